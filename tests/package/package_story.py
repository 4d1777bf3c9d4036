# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The package as a desktop user meets it: installed with apt, started from
its menu entry, played, closed by the window manager, started again from
its command in an empty folder, and removed without a trace.

    package_story.py BUILD_DIR VERSION APP_ID

It installs the package on this system, so it needs root; without root it
is skipped (exit code 77). A package an earlier run left installed is
removed first, and the package is removed again however the story ends.
"""

import ctypes
import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

from check_command import SKIPPED, parse_onto
from deb_checks import package_path
from debian_package import DebianPackage
from installed_game import TOOL_SECONDS, PlaysTheInstalledGame, RunningGame
from story import Story, end_stories_on_sigterm, run_stories
from waiting import wait_for
from window_manager import WindowManager

PR_SET_CHILD_SUBREAPER = 36
PREFIX = Path("/usr")
COMMAND = PREFIX / "games/bramur"
PROGRAM = PREFIX / "lib/games/bramur/bramur"
DATA = PREFIX / "share/games/bramur"
# Generous: the machine may be building something else meanwhile.
APPEAR_SECONDS = 30


class PackageStory(PlaysTheInstalledGame, Story):
    directory_prefix = "bramur-package-"
    build: Path
    version: str
    app_id: str

    def setUp(self):
        self.package = DebianPackage(package_path(self.build, self.version))
        # Whatever an earlier run left, and whatever this one leaves.
        if self.package.is_installed():
            self.package.purge()
        self.addCleanup(self._purge_if_installed)
        self.start_x_server()
        self.window_manager = WindowManager(self.server.environment(), self.directory)
        self.addCleanup(self.window_manager.stop)
        self.window_manager.start()
        self.environment = self.session_environment()

    def test_install_play_and_remove(self):
        files, folders = self.package.contents()
        folders_before = {folder for folder in folders if folder.exists()}
        self.package.install()
        self.assertEqual([path for path in files if not path.exists()], [])

        self.entry = self.read_desktop_entry()
        game = self.start_from_menu()
        self.play_until_a_face_shows(game)
        self.window_manager.ask_to_close(game.main_window)
        self.assertEqual(self.wait_for_exit(game), 0)

        empty = self.directory / "empty"
        empty.mkdir()
        game = self.start_from_command(empty)
        self.play_until_a_face_shows(game)
        self.window_manager.ask_to_close(game.main_window)
        self.assertEqual(self.wait_for_exit(game), 0)

        self.package.remove()
        self.assertFalse(self.package.is_installed())
        left = [path for path in files if path.exists() or path.is_symlink()]
        left += [folder for folder in folders if folder.exists() and folder not in folders_before]
        self.assertEqual(left, [], "files and folders of the package left after its removal")

    # Steps of the story

    def read_desktop_entry(self) -> dict[str, str]:
        path = PREFIX / f"share/applications/{self.app_id}.desktop"
        lines = path.read_text(encoding="utf-8").splitlines()
        return dict(line.split("=", 1) for line in lines if "=" in line)

    def start_from_menu(self) -> RunningGame:
        """As a desktop starts an entry: by its file, from the root folder."""
        path = PREFIX / f"share/applications/{self.app_id}.desktop"
        subprocess.run(["gio", "launch", str(path)], cwd="/", env=self.environment, check=True,
                       stdin=subprocess.DEVNULL, timeout=TOOL_SECONDS)
        # gio has gone; the game it started is now this story's child.
        return self.find_game()

    def start_from_command(self, folder: Path) -> RunningGame:
        # A Debian user's path holds the games folder; root's does not.
        environment = dict(self.environment, PATH=f"{os.environ['PATH']}:{COMMAND.parent}")
        self.assertEqual(shutil.which("bramur", path=environment["PATH"]), str(COMMAND))
        log = open(self.directory / "bramur.log", "wb")
        self.addCleanup(log.close)
        process = subprocess.Popen(["bramur"], cwd=folder, env=environment, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT)
        game = self.find_game(process)
        self.assertEqual(game.pid, process.pid, "the command hands over to the program")
        return game

    def find_game(self, process: subprocess.Popen | None = None) -> RunningGame:
        """The game's window, found by the class its menu entry expects."""
        window_class = self.entry["StartupWMClass"]
        window = wait_for(lambda: self.windows_of_class(window_class), APPEAR_SECONDS,
                          f"a window of class {window_class}")[0]
        pid = int(subprocess.run(["xdotool", "getwindowpid", window], env=self.environment, check=True,
                                 capture_output=True, text=True, timeout=TOOL_SECONDS).stdout)
        game = RunningGame(self.desktop, window, pid, process)
        self.addCleanup(game.stop)
        self.assert_runs_installed(game, PROGRAM, DATA)
        return game

    def windows_of_class(self, window_class: str) -> list[str]:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", f"^{window_class}$"],
                               env=self.environment, capture_output=True, text=True, timeout=TOOL_SECONDS)
        windows = found.stdout.split()
        # WM_CLASS holds the instance and the class; a dock matches the class.
        return [window for window in windows if self.window_class(window) == window_class]

    def window_class(self, window: str) -> str | None:
        line = subprocess.run(["xprop", "-id", window, "WM_CLASS"], env=self.environment, capture_output=True,
                              text=True, timeout=TOOL_SECONDS).stdout
        names = line.split("=", 1)[-1].split(",")
        return names[-1].strip().strip('"') if len(names) == 2 else None

    def _purge_if_installed(self):
        if self.package.is_installed():
            self.package.purge()


def main() -> int:
    parse_onto(PackageStory, __doc__, ("build", Path), ("version", str), ("app_id", str))
    if os.geteuid() != 0:
        print("the package story installs a package: it runs as root", file=sys.stderr)
        return SKIPPED
    end_stories_on_sigterm()
    # A game that a launcher starts and leaves becomes our child.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
    return run_stories(unittest.TestLoader().loadTestsFromTestCase(PackageStory))


if __name__ == "__main__":
    sys.exit(main())
