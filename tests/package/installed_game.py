# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The installed game as the package stories meet it, however it was
installed: its window and process, and a round played until a face shows.
The stories run with the end-to-end tests' folder and the X driver on
their module path, as CMake sets it."""

import os
import signal
import subprocess
import sys
from pathlib import Path

import layout
from desktop import Desktop
from game_screen import GameScreen
from rect import Rect
from screenshot import Screenshot
from waiting import wait_for

# Generous: the machine may be building something else meanwhile.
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


def running_program(pid: int) -> Path:
    """The file a process runs. binfmt_misc hands a program built for
    another machine to its emulator, named in BRAMUR_EMULATOR, which is
    given the program's path, as the command wrote it, as its first
    argument."""
    executable = Path(os.readlink(f"/proc/{pid}/exe"))
    emulator = os.environ.get("BRAMUR_EMULATOR")
    if emulator and executable == Path(emulator):
        written = os.fsdecode(Path(f"/proc/{pid}/cmdline").read_bytes().split(b"\0")[1])
        return (Path(os.readlink(f"/proc/{pid}/cwd")) / written).resolve()
    return executable


class PlaysTheInstalledGame:
    """Steps of a story with `self.desktop` and `self.directory`, for a
    unittest.TestCase."""

    def session_environment(self) -> dict[str, str]:
        """A desktop session without a session bus; Qt picks X11 from DISPLAY."""
        runtime = self.directory / "runtime"
        runtime.mkdir(mode=0o700)
        return dict(self.desktop.environment, XDG_RUNTIME_DIR=str(runtime), DBUS_SESSION_BUS_ADDRESS="disabled:",
                    QT_QPA_PLATFORM="xcb")

    def assert_runs_installed(self, game: RunningGame, program: Path, data: Path) -> None:
        """The command has handed over to the installed program, which runs
        in the face files' folder and shows the game's window."""
        self.assertEqual(running_program(game.pid), program)
        self.assertEqual(Path(os.readlink(f"/proc/{game.pid}/cwd")), data)
        self.assertEqual(self.desktop.window_name(game.main_window), layout.TITLE)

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
