# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The private X server a measuring run plays on, and how the programs
are started there."""

import subprocess
from pathlib import Path

from child_process import end
from desktop import Desktop
from x_server import XServer

from measuring.observers import subject_prefix
from measuring.program import Program

ASSETS = Path(__file__).resolve().parent.parent.parent / "assets"
# A black root, so that a window that is not painted yet cannot pass for one
# that is; no smart scheduler, so that our reading of the screen cannot hold
# up the game's drawing for a time slice.
SERVER_OPTIONS = ("-br", "-dumbSched")
STOP_SECONDS = 5


class Stage:
    """The X server in `home`, with the desktop that drives it; also a
    context manager that starts and stops it."""

    def __init__(self, home: Path):
        self.server = XServer(home, SERVER_OPTIONS)
        self.runtime_directory = home / "runtime"
        self.desktop: Desktop | None = None

    def __enter__(self) -> "Stage":
        self.runtime_directory.mkdir(mode=0o700)
        self.server.start()
        self.desktop = Desktop(self.server)
        return self

    def __exit__(self, *_exception) -> None:
        self.server.stop()

    def environment(self) -> dict[str, str]:
        """The environment a program on this display gets."""
        return dict(self.server.environment(), QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(self.runtime_directory))

    @staticmethod
    def client_offset(_window: str) -> tuple[int, int]:
        """Where the client area lies in the window: the window is all
        client area here."""
        return 0, 0

    def launch(self, program: Program, prefix=(), **popen) -> subprocess.Popen:
        """Starts the program among the game's assets, under the prefix's
        command (strace) when one is given."""
        return subprocess.Popen([*prefix, *subject_prefix(), str(program.path)], cwd=ASSETS,
                                env=self.environment(), stdout=subprocess.DEVNULL, **popen)

    @staticmethod
    def stop(process: subprocess.Popen) -> None:
        end(process, STOP_SECONDS)
