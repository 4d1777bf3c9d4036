# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""What a player does with the X display: looks at it, points, clicks,
types. Every input goes through the XTEST extension, like real hardware."""

import subprocess

from rect import Rect
from screenshot import Screenshot
from x_screen import XScreen
from x_server import XServer

TOOL_SECONDS = 30
LEFT_BUTTON = "1"
WHEEL_DOWN = "5"
WHEEL_RIGHT = "7"
# What takes a screenshot: X's own dump, or ImageMagick's, which sees what
# Wine draws in a message box where xwd finds black. Both write xwd's format.
XWD = "xwd"
IMPORT = "import"
ROOT = "root"


class Desktop:
    def __init__(self, server: XServer, shooter: str = XWD):
        self.environment = server.environment()
        self.shooter = shooter
        self.last_shot: Screenshot | None = None

    def shot(self) -> Screenshot:
        self.last_shot = self._dump(ROOT)
        return self.last_shot

    def window_shot(self, window: str) -> Screenshot:
        """One window's own pixels, from its top-left corner. Without a window
        manager Xvfb leaves a Qt dialog out of the root window's pixels, though
        it shows on a real screen."""
        return self._dump(window)

    def live_screen(self, origin: tuple[int, int] = (0, 0)) -> XScreen:
        """Rectangles of the screen read straight from the server, relative
        to origin: fast enough to poll, where a shot takes a process."""
        return XScreen(self.environment, origin)

    def visible_windows(self, pid: int) -> list[str]:
        # xdotool exits with 1 when nothing matches yet.
        result = self._xdotool("search", "--onlyvisible", "--pid", str(pid), check=False)
        return result.split()

    def named_windows(self) -> list[str]:
        """Every visible window with a name, whoever started it."""
        return self._xdotool("search", "--onlyvisible", "--name", ".", check=False).split()

    def window_name(self, window: str) -> str:
        # A window may go between being found and being asked about.
        return self._xdotool("getwindowname", window, check=False).rstrip("\n")

    def window_geometry(self, window: str) -> Rect:
        """The window's own area on the screen. (xdotool's getwindowgeometry
        counts a window manager's frame twice.)"""
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True,
                              env=self.environment, timeout=TOOL_SECONDS).stdout
        fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
        return Rect(int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                    int(fields["Width"]), int(fields["Height"]))

    def focus(self, window: str) -> None:
        self._xdotool("windowfocus", "--sync", window)

    def resize(self, window: str, width: int, height: int) -> None:
        self._xdotool("windowsize", "--sync", window, str(width), str(height))

    def click(self, x: int, y: int, button: str = LEFT_BUTTON) -> None:
        # No --sync: it waits for the pointer to move, forever when it is
        # already there. The server keeps the motion ahead of the click.
        self._xdotool("mousemove", str(x), str(y), "click", button)

    def move_pointer(self, x: int, y: int) -> None:
        self._xdotool("mousemove", str(x), str(y))

    def start_click(self, x: int, y: int, button: str = LEFT_BUTTON) -> subprocess.Popen:
        """A click that goes on while the caller watches the screen."""
        return self._start_xdotool("mousemove", str(x), str(y), "click", button)

    def press(self, *keys: str) -> None:
        self._xdotool("key", "--clearmodifiers", *keys)

    def key_down(self, key: str) -> None:
        self._xdotool("keydown", key)

    def start_key_up(self, key: str) -> subprocess.Popen:
        """A key let go of while the caller watches: xdotool's own start-up
        takes milliseconds."""
        return self._start_xdotool("keyup", key)

    def _dump(self, window: str) -> Screenshot:
        if self.shooter == IMPORT:
            command = ["import", "-silent", "-window", window, "xwd:-"]
        else:
            command = ["xwd", "-silent", *(["-root"] if window == ROOT else ["-id", window])]
        dump = subprocess.run(command, capture_output=True, check=True, env=self.environment,
                              timeout=TOOL_SECONDS).stdout
        return Screenshot(dump)

    def _xdotool(self, *arguments: str, check: bool = True) -> str:
        result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                                env=self.environment, timeout=TOOL_SECONDS)
        if check and result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(arguments)} failed: {result.stderr.strip()}")
        return result.stdout

    def _start_xdotool(self, *arguments: str) -> subprocess.Popen:
        return subprocess.Popen(["xdotool", *arguments], env=self.environment, stdin=subprocess.DEVNULL)
