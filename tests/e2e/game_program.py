# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The built game, run as a player runs it, in a directory of our own."""

import subprocess
from pathlib import Path

from child_process import dies_with_parent, end
from desktop import Desktop
from layout import TITLE
from rect import Rect
from waiting import wait_for

APPEAR_SECONDS = 30
STOP_SECONDS = 5


class GameProgram:
    """The game with `directory` as its working directory, where its face
    files go before start(); its output goes to `home`/bramur.log. Its
    command line holds `arguments` after the program's name, and its
    environment `settings` on top of the story's own."""

    def __init__(self, program: Path, desktop: Desktop, home: Path, arguments: tuple[str, ...] = (),
                 settings: dict[str, str] | None = None):
        self.program = program
        self.arguments = arguments
        self.settings = settings or {}
        self.desktop = desktop
        self.directory = home / "game"
        self.directory.mkdir()
        self.runtime_directory = home / "runtime"
        self.runtime_directory.mkdir(mode=0o700)
        self.log_path = home / "bramur.log"
        self.process: subprocess.Popen | None = None
        self.main_window = ""

    def start(self) -> None:
        # The system's texts in its error messages follow the locale; the
        # stories read them in the C locale's English, whatever the machine's.
        environment = dict(self.desktop.environment, QT_QPA_PLATFORM="xcb",
                           XDG_RUNTIME_DIR=str(self.runtime_directory), LC_ALL="C.UTF-8", **self.settings)
        environment.pop("LANGUAGE", None)
        self.run(environment)
        self.main_window = wait_for(self._titled_windows, APPEAR_SECONDS, "the game's window")[0]

    def run(self, environment: dict[str, str]) -> None:
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(self.command(), cwd=self.directory, env=environment,
                                            stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                            preexec_fn=dies_with_parent)

    def command(self) -> list[str]:
        return [str(self.program), *self.arguments]

    @property
    def pid(self) -> int:
        return self.process.pid

    def geometry(self) -> Rect:
        return self.desktop.window_geometry(self.main_window)

    def other_windows(self) -> list[str]:
        """Windows on show besides the main one: message boxes."""
        return [window for window in self.desktop.visible_windows(self.pid) if window != self.main_window]

    def exit_code(self) -> int | None:
        return self.process.poll()

    def log(self) -> str:
        return self.log_path.read_text(errors="replace") if self.log_path.exists() else ""

    def stop(self) -> None:
        if self.process is not None:
            end(self.process, STOP_SECONDS)

    def _titled_windows(self) -> list[str]:
        return [window for window in self.desktop.visible_windows(self.pid)
                if self.desktop.window_name(window) == TITLE]
