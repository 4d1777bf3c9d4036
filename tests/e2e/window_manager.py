# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A light window manager (openbox, with its stock settings) in a story's X
server, for what only a managed window meets: a frame, a close request."""

import subprocess
from pathlib import Path

from child_process import dies_with_parent, end
from rect import Rect
from waiting import wait_for

START_SECONDS = 20
STOP_SECONDS = 5
TOOL_SECONDS = 30


class WindowManager:
    def __init__(self, environment: dict[str, str], directory: Path):
        # A home of its own, so that no settings of the machine's user count.
        self.home = directory / "window-manager"
        self.home.mkdir()
        self.environment = dict(environment, HOME=str(self.home), XDG_CONFIG_HOME=str(self.home / "config"),
                                XDG_CACHE_HOME=str(self.home / "cache"), XDG_DATA_HOME=str(self.home / "data"))
        self.log_path = directory / "openbox.log"
        self.process: subprocess.Popen | None = None

    def start(self, shift_first: bool = True) -> None:
        """Starts openbox; with `shift_first` it gets the X server's first
        key, Shift, before any window comes up."""
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(["openbox", "--sm-disable"], env=self.environment,
                                            stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                            preexec_fn=dies_with_parent)
        wait_for(self._managing, START_SECONDS, "the window manager to take the screen")
        # The X server's first key through XTEST comes from another keyboard
        # than its own, so it tells every client that the keyboard map
        # changed; openbox then lets go of every key it binds and grabs them
        # again, one by one, and a key pressed in between goes to the window
        # with the focus instead. A key no binding holds has that done now:
        # openbox reads its events in order, so before it manages a window.
        if shift_first:
            self._run("xdotool", "key", "shift")

    def stop(self) -> None:
        if self.process is not None:
            end(self.process, STOP_SECONDS)

    def frame(self, window: str, client: Rect) -> Rect:
        """The outer rectangle of the frame around the window's own area."""
        left, right, top, bottom = wait_for(lambda: self._cardinals(window, "_NET_FRAME_EXTENTS"), START_SECONDS,
                                            "the frame around the window", lambda seen: len(seen) == 4)
        return Rect(client.x - left, client.y - top, client.width + left + right, client.height + top + bottom)

    def close_box(self, window: str, client: Rect) -> tuple[int, int]:
        """The middle of the close box, at the right end of the title bar."""
        frame = self.frame(window, client)
        top = client.y - frame.y
        return frame.x + frame.width - top // 2, frame.y + top // 2

    def hold_focused(self, window: str) -> None:
        """Waits until openbox names the window as the one with the focus
        (_NET_ACTIVE_WINDOW): the window its key bindings act on."""
        wait_for(self._active_window, START_SECONDS, f"openbox to hold window {window} as focused",
                 lambda seen: seen == int(window))

    def ask_to_close(self, window: str) -> None:
        """What a task bar's Close does: the window manager hands the request on
        to the window as the close box does."""
        self._run("wmctrl", "-i", "-c", window)

    def _managing(self) -> bool:
        if self.process.poll() is not None:
            raise RuntimeError(f"openbox ended with {self.process.returncode}:\n{self.log_path.read_text()}")
        return "window id" in self._xprop("-root", "_NET_SUPPORTING_WM_CHECK")

    def _active_window(self) -> int | None:
        # xprop writes a window as "window id # 0x…", or the property is unset.
        _, sign, value = self._xprop("-root", "_NET_ACTIVE_WINDOW").partition("#")
        return int(value, 16) if sign else None

    def _cardinals(self, window: str, name: str) -> list[int]:
        _, equals, values = self._xprop("-id", window, "-f", name, "32c", name).partition("=")
        if not equals:
            return []
        return [int(value) for value in values.split(",")]

    def _xprop(self, *arguments: str) -> str:
        result = subprocess.run(["xprop", "-notype", *arguments], capture_output=True, text=True,
                                env=self.environment, timeout=TOOL_SECONDS)
        return result.stdout if result.returncode == 0 else ""

    def _run(self, *command: str) -> None:
        result = subprocess.run(command, capture_output=True, text=True, env=self.environment, timeout=TOOL_SECONDS)
        if result.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} failed: {result.stderr.strip()}")
