"""The package as a desktop user meets it: installed with apt, started from
its menu entry, played, closed by the window manager, started again from
its command in an empty folder, and removed without a trace.

    package_story.py BUILD_DIR VERSION APP_ID

It installs the package on this system, so it needs root; without root it
is skipped (exit code 77). A package an earlier run left installed is
removed first, and the package is removed again however the story ends.
"""

import argparse
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import unittest
from pathlib import Path

import layout
from deb_checks import package_path
from debian_package import DebianPackage
from desktop import Desktop
from game_screen import GameScreen
from rect import Rect
from screenshot import Screenshot
from story import Story, end_stories_on_sigterm, run_stories
from waiting import wait_for
from window_manager import WindowManager

SKIPPED = 77
PR_SET_CHILD_SUBREAPER = 36
PREFIX = Path("/usr")
COMMAND = PREFIX / "games/bramur"
PROGRAM = PREFIX / "lib/games/bramur/bramur"
DATA = PREFIX / "share/games/bramur"
# Generous: the machine may be building something else meanwhile.
APPEAR_SECONDS = 30
FIRST_PAINT_SECONDS = 20
FACE_SECONDS = 30
QUIT_SECONDS = 10
TOOL_SECONDS = 30


def _exit_code(pid: int) -> int | None:
    done, status = os.waitpid(pid, os.WNOHANG)
    return os.waitstatus_to_exitcode(status) if done else None


class RunningGame:
    """The game's window and process, however it was started. A game that a
    launcher started and left is a child of this story's process, which is
    a subreaper, so its exit code can be read all the same."""

    def __init__(self, desktop: Desktop, window: str, pid: int, process: subprocess.Popen | None = None):
        self.desktop = desktop
        self.main_window = window
        self.pid = pid
        self.process = process
        self.code: int | None = None

    def geometry(self) -> Rect:
        # Within a window manager's frame xdotool gives the place in the
        # frame; xwininfo gives the place on the screen.
        info = subprocess.run(["xwininfo", "-id", self.main_window], env=self.desktop.environment, check=True,
                              capture_output=True, text=True, timeout=TOOL_SECONDS).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return Rect(*(int(fields[name]) for name in ("Absolute upper-left X", "Absolute upper-left Y",
                                                     "Width", "Height")))

    def other_windows(self) -> list[str]:
        return [window for window in self.desktop.visible_windows(self.pid) if window != self.main_window]

    def exit_code(self) -> int | None:
        if self.process:
            return self.process.poll()
        if self.code is None:
            self.code = _exit_code(self.pid)
        return self.code

    def stop(self) -> None:
        if self.exit_code() is None:
            os.kill(self.pid, signal.SIGKILL)
            wait_for(self.exit_code, QUIT_SECONDS, "the killed game to end", lambda code: code is not None)


class PackageStory(Story):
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
        runtime = self.directory / "runtime"
        runtime.mkdir(mode=0o700)
        # A desktop session without a session bus; Qt picks X11 from DISPLAY.
        self.environment = dict(self.desktop.environment, XDG_RUNTIME_DIR=str(runtime),
                                DBUS_SESSION_BUS_ADDRESS="disabled:", QT_QPA_PLATFORM="xcb")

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
        self.assertEqual(Path(os.readlink(f"/proc/{pid}/exe")), PROGRAM)
        self.assertEqual(Path(os.readlink(f"/proc/{pid}/cwd")), DATA)
        self.assertEqual(self.desktop.window_name(window), layout.TITLE)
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

    def play_until_a_face_shows(self, game: RunningGame) -> None:
        """Starts a round with the keyboard and waits for a face: with the
        real faces installed, a slot whose pixels leave the empty scene."""
        screen = GameScreen(self.desktop, game)
        caption_area, caption = layout.CAPTIONS[0]
        wait_for(lambda: screen.line(caption_area), FIRST_PAINT_SECONDS, "the first paint",
                 lambda seen: seen == caption)
        empty_scene = self.slot_prints(screen, screen.shot())

        self.desktop.focus(game.main_window)
        self.desktop.press("Tab", "space")
        changed = wait_for(lambda: self.changed_slots(screen, empty_scene), FACE_SECONDS,
                           "a face in one of the slots")
        print(f"a face in {', '.join(changed)}", file=sys.stderr)
        self.assertEqual(game.other_windows(), [], "no error box")

    @staticmethod
    def slot_prints(screen: GameScreen, shot: Screenshot) -> dict[str, str]:
        return {slot: screen.fingerprint(area, shot) for slot, (area, _) in layout.SLOTS.items()}

    def changed_slots(self, screen: GameScreen, empty_scene: dict[str, str]) -> list[str]:
        now = self.slot_prints(screen, screen.shot())
        return [slot for slot, print_ in now.items() if print_ != empty_scene[slot]]

    @staticmethod
    def wait_for_exit(game: RunningGame) -> int:
        return wait_for(game.exit_code, QUIT_SECONDS, "the game to end", lambda code: code is not None)

    def _purge_if_installed(self):
        if self.package.is_installed():
            self.package.purge()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=Path)
    parser.add_argument("version")
    parser.add_argument("app_id")
    arguments = parser.parse_args()
    if os.geteuid() != 0:
        print("the package story installs a package: it runs as root", file=sys.stderr)
        return SKIPPED
    end_stories_on_sigterm()
    # A game that a launcher starts and leaves becomes our child.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
    PackageStory.build = arguments.build.resolve()
    PackageStory.version = arguments.version
    PackageStory.app_id = arguments.app_id
    return run_stories(unittest.TestLoader().loadTestsFromTestCase(PackageStory))


if __name__ == "__main__":
    sys.exit(main())
