# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Face files opened and closed in one folder, as inotify sees them. The
program that opens them runs on undisturbed: nothing stops it at a system
call, as a tracer would."""

import ctypes
import os
import select
import struct
import threading
import time

IN_CLOSE_NOWRITE = 0x10
IN_OPEN = 0x20
IN_ISDIR = 0x40000000
EVENT = struct.Struct("iIII")  # wd, mask, cookie, length of the name
# How often the reading thread looks whether it should end; events wake it
# at once.
STOP_CHECK_MS = 200
REAL_TIME_PRIORITY = 1


class FaceLoad:
    def __init__(self, name, opened):
        self.name = name
        self.opened = opened  # seconds on the monotonic clock
        self.closed = None

    def load_ms(self):
        return (self.closed - self.opened) * 1000


class FaceWatch:
    """Watches a folder from a thread of its own and keeps every file's
    open and close times, in the order they came."""

    def __init__(self, folder):
        libc = ctypes.CDLL(None, use_errno=True)
        self.descriptor = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.descriptor < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1 failed")
        if libc.inotify_add_watch(self.descriptor, os.fsencode(folder), IN_OPEN | IN_CLOSE_NOWRITE) < 0:
            os.close(self.descriptor)
            raise OSError(ctypes.get_errno(), f"cannot watch {folder}")
        self.loads = []
        self.lock = threading.Lock()
        self._open = {}  # name -> FaceLoad
        self._stopping = False
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        self._stopping = True
        self.thread.join()
        os.close(self.descriptor)

    def _read(self):
        # A real-time thread wakes at once when a file is opened or closed,
        # however busy the machine, so each stamp is taken as it happens.
        try:
            os.sched_setscheduler(0, os.SCHED_FIFO, os.sched_param(REAL_TIME_PRIORITY))
        except PermissionError:
            pass
        poller = select.poll()
        poller.register(self.descriptor, select.POLLIN)
        while not self._stopping:
            if not poller.poll(STOP_CHECK_MS):
                continue
            data = os.read(self.descriptor, 65536)
            stamp = time.monotonic()
            for mask, name in self._events(data):
                self._note(mask, name, stamp)

    @staticmethod
    def _events(data):
        offset = 0
        while offset < len(data):
            _, mask, _, length = EVENT.unpack_from(data, offset)
            offset += EVENT.size
            name = data[offset:offset + length].rstrip(b"\0").decode()
            offset += length
            if name and not mask & IN_ISDIR:
                yield mask, name

    def _note(self, mask, name, stamp):
        if mask & IN_OPEN:
            load = FaceLoad(name, stamp)
            self._open[name] = load
            with self.lock:
                self.loads.append(load)
        elif mask & IN_CLOSE_NOWRITE and name in self._open:
            self._open.pop(name).closed = stamp

    def finished_loads(self, leaving=()):
        """Loads that have closed, but those of the files named in leaving."""
        with self.lock:
            return [load for load in self.loads if load.closed is not None and load.name not in leaving]
