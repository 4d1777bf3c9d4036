# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A private X server for one story or one measuring run: Xvfb on a display
nobody else holds."""

import os
import secrets
import socket
import subprocess
import time
from pathlib import Path

from child_process import dies_with_parent, end
from waiting import POLL_SECONDS

SCREEN_GEOMETRY = "1024x768x24"
# Xvfb writes its lock and socket here whatever TMPDIR says.
LOCK_DIRECTORY = Path("/tmp")
SOCKET_DIRECTORY = Path("/tmp/.X11-unix")
# Above the numbers that desktops and xvfb-run reach for first; the start
# is spread by our pid so parallel stories rarely probe the same number.
FIRST_DISPLAY = 300
DISPLAY_SPREAD = 500
DISPLAY_ATTEMPTS = 20
START_SECONDS = 20
STOP_SECONDS = 5


class XServer:
    """Starts Xvfb with a cookie of its own and ends it by its pid; given
    `options`, Xvfb gets them after its own. Also a context manager that
    starts and stops it."""

    def __init__(self, directory: Path, options: tuple[str, ...] = (), screen_geometry: str = SCREEN_GEOMETRY):
        self.directory = directory
        self.options = options
        self.screen_geometry = screen_geometry
        self.authority = directory / "Xauthority"
        self.log_path = directory / "Xvfb.log"
        self.process: subprocess.Popen | None = None
        self.number: int | None = None

    @property
    def display(self) -> str:
        return f":{self.number}"

    def environment(self) -> dict[str, str]:
        env = dict(os.environ)
        env.update(DISPLAY=self.display, XAUTHORITY=str(self.authority))
        return env

    def start(self) -> None:
        self._write_cookie()
        first = FIRST_DISPLAY + os.getpid() % DISPLAY_SPREAD
        for number in range(first, first + DISPLAY_ATTEMPTS):
            if self._lock_path(number).exists():
                continue
            if self._try_display(number):
                return
        raise RuntimeError(f"no free X display from :{first}; last Xvfb log:\n{self._log()}")

    def __enter__(self) -> "XServer":
        self.start()
        return self

    def __exit__(self, *_exception) -> None:
        self.stop()

    def stop(self) -> None:
        if self.process is None:
            return
        process, self.process = self.process, None
        end(process, STOP_SECONDS)
        # A server that had to be killed leaves its lock and socket behind.
        if self._lock_owner(self.number) == process.pid:
            self._lock_path(self.number).unlink(missing_ok=True)
            (SOCKET_DIRECTORY / f"X{self.number}").unlink(missing_ok=True)

    def _write_cookie(self) -> None:
        # A wildcard entry (family ffff, no display number) fits whichever
        # display the server ends up on.
        entry = f"ffff 0000  0000  0012 {b'MIT-MAGIC-COOKIE-1'.hex()} 0010 {secrets.token_hex(16)}\n"
        self.authority.touch(mode=0o600)
        subprocess.run(["xauth", "-q", "-f", str(self.authority), "nmerge", "-"],
                       input=entry, text=True, check=True)

    def _try_display(self, number: int) -> bool:
        with open(self.log_path, "wb") as log:
            process = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", self.screen_geometry, "-auth", str(self.authority),
                 "-nolisten", "tcp", "-noreset", *self.options],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, preexec_fn=dies_with_parent)
        self.process, self.number = process, number
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            if process.poll() is not None:
                # Somebody else took this number first.
                self.process = None
                return False
            if self._lock_owner(number) == process.pid and self._accepts_connections(number):
                return True
            time.sleep(POLL_SECONDS)
        self.stop()
        raise RuntimeError(f"Xvfb :{number} did not come up in {START_SECONDS} s:\n{self._log()}")

    @staticmethod
    def _lock_path(number: int) -> Path:
        return LOCK_DIRECTORY / f".X{number}-lock"

    @classmethod
    def _lock_owner(cls, number: int) -> int | None:
        try:
            return int(cls._lock_path(number).read_text().strip())
        except (OSError, ValueError):
            return None

    @staticmethod
    def _accepts_connections(number: int) -> bool:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(str(SOCKET_DIRECTORY / f"X{number}"))
                return True
            except OSError:
                return False

    def _log(self) -> str:
        try:
            return self.log_path.read_text(errors="replace")
        except OSError:
            return ""
