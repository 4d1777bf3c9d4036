# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The spawn ticks as strace sees them: each one opens a face file."""

import re
import threading

from measuring.game_facts import FACES

LINE = re.compile(r"^(?:\[pid\s+)?(\d+)\]?\s+(\d+\.\d+) (.*)$")
FACE_OPEN = re.compile(r'openat\(AT_FDCWD, "(' + "|".join(map(re.escape, FACES)) + r')"')
RESULT = re.compile(r"= (\d+)")
OPEN_RESUMED = re.compile(r"<\.\.\. openat resumed>")
CLOSE = re.compile(r"close\((\d+)")


class FaceLoad:
    def __init__(self, name, opened):
        self.name = name
        self.opened = opened  # seconds since the epoch, as strace -ttt prints
        self.closed = None

    def handler_ms(self):
        """Open to close: reading and decoding the face, the bulk of a tick."""
        return (self.closed - self.opened) * 1000


class SpawnTrace:
    """Reads strace -f -ttt -e trace=openat,close output from a pipe in a
    thread of its own and keeps every face file's open and close times.
    `on_open(name)` is called as each face file is opened."""

    def __init__(self, stream, on_open=lambda name: None):
        self.stream = stream
        self.on_open = on_open
        self.loads = []
        self.lock = threading.Lock()
        self._unfinished = {}  # pid -> FaceLoad waiting for its descriptor
        self._open_faces = {}  # descriptor -> FaceLoad
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        for line in self.stream:
            self._parse(line.rstrip("\n"))

    def _parse(self, line):
        match = LINE.match(line)
        if not match:
            return
        pid, stamp, call = match.group(1), float(match.group(2)), match.group(3)
        face = FACE_OPEN.search(call)
        if face:
            load = FaceLoad(face.group(1), stamp)
            with self.lock:
                self.loads.append(load)
            self.on_open(load.name)
            self._opened(pid, load, call)
        elif OPEN_RESUMED.search(call) and pid in self._unfinished:
            self._opened(pid, self._unfinished.pop(pid), call)
        else:
            closed = CLOSE.search(call)
            if closed and closed.group(1) in self._open_faces:
                self._open_faces.pop(closed.group(1)).closed = stamp

    def _opened(self, pid, load, call):
        if "<unfinished" in call:
            self._unfinished[pid] = load
            return
        result = RESULT.search(call)
        if result:
            self._open_faces[result.group(1)] = load

    def spawn_loads(self, countdown_look):
        """Face loads made by spawn ticks: all but the special figure's
        second look, which the countdown loads."""
        with self.lock:
            return [load for load in self.loads if load.name != countdown_look and load.closed is not None]
