# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Weston, the reference Wayland compositor, for one story: nested in the
story's X server, whose input reaches it through the X11 back end's window
as a seat of its own, or headless, with screenshots on request."""

import signal
import socket
import subprocess
from pathlib import Path

from child_process import dies_with_parent, end
from png_image import read_png
from rgb_image import RgbImage
from waiting import wait_for

START_SECONDS = 20
STOP_SECONDS = 5
TOOL_SECONDS = 30
SOCKET_NAME = "wayland-story"
# The CPU renderer draws the same pixels on every machine; no idle time, so
# that the output never blanks in the middle of a story.
COMMON_OPTIONS = ("--use-pixman", "--idle-time=0", "--no-config")
# The output: the top of the X screen when nested.
OUTPUT_WIDTH, OUTPUT_HEIGHT = 1024, 768
NESTED = ("--backend=x11-backend.so",)
X11_WINDOW_CLASS = "Weston Compositor"
# --debug lets any client, weston-screenshooter among them, take screenshots.
HEADLESS = ("--backend=headless-backend.so", "--debug")


class Weston:
    """Weston with `backend`'s options, its socket and log in `directory`;
    `environment` takes a client to it."""

    def __init__(self, directory: Path, environment: dict[str, str], backend: tuple[str, ...]):
        self.runtime_directory = directory / "weston-runtime"
        self.runtime_directory.mkdir(mode=0o700)
        self.shots_directory = directory / "weston-shots"
        self.shots_directory.mkdir()
        self.log_path = directory / "weston.log"
        self.environment = dict(environment, XDG_RUNTIME_DIR=str(self.runtime_directory),
                                WAYLAND_DISPLAY=str(self.runtime_directory / SOCKET_NAME))
        self.backend = backend
        self.process: subprocess.Popen | None = None
        self._x_window: str | None = None
        self._ended_by_story = False

    def start(self) -> None:
        command = ["weston", *self.backend, *COMMON_OPTIONS, f"--width={OUTPUT_WIDTH}",
                   f"--height={OUTPUT_HEIGHT}", f"--socket={SOCKET_NAME}", f"--log={self.log_path}"]
        self.process = subprocess.Popen(command, env=self.environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        preexec_fn=dies_with_parent)
        wait_for(self._accepts_clients, START_SECONDS, "weston to take clients")

    def stop(self) -> None:
        if self.process is not None and self.process.poll() is None:
            self._ended_by_story = True
            end(self.process, STOP_SECONDS)

    def fatal_signal(self) -> int | None:
        """The signal weston died of, if it died of one and the story did
        not end it. Weston ends with 0 on the story's SIGTERM, and the story
        kills it only when it lingers; any other signal is weston's own,
        even should it die of it just as the story ends it."""
        code = self.process.poll() if self.process is not None else None
        if code is None or code >= 0:
            return None
        if self._ended_by_story and -code in (signal.SIGTERM, signal.SIGKILL):
            return None
        return -code

    def x_window(self) -> str:
        """The window of the X11 back end, which shows the output (nested
        only); looked for once, as it lasts as long as weston."""
        if self._x_window is None:
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", X11_WINDOW_CLASS],
                                    capture_output=True, text=True, env=self.environment, timeout=TOOL_SECONDS)
            self._x_window = result.stdout.split()[0]
        return self._x_window

    def shot(self) -> RgbImage:
        """The whole output, as the compositor has it (headless only)."""
        for old in self.shots_directory.glob("*.png"):
            old.unlink()
        subprocess.run(["weston-screenshooter"], cwd=self.shots_directory, env=self.environment,
                       capture_output=True, check=True, timeout=TOOL_SECONDS)
        return read_png(next(self.shots_directory.glob("*.png")))

    def _accepts_clients(self) -> bool:
        if self.process.poll() is not None:
            raise RuntimeError(f"weston ended with {self.process.returncode}:\n{self.log_path.read_text()}")
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(self.environment["WAYLAND_DISPLAY"])
                return True
            except OSError:
                return False


def signal_text(number: int) -> str:
    """signal 11 (SIGSEGV)"""
    try:
        return f"signal {number} ({signal.Signals(number).name})"
    except ValueError:
        return f"signal {number}"
