# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The built game as a native client of a Wayland compositor."""

from typing import Callable

from desktop import Desktop
from game_program import APPEAR_SECONDS, GameProgram
from rect import Rect
from rgb_image import RgbImage
from waiting import wait_for
from weston import Weston


class WaylandGame(GameProgram):
    """The game on `compositor`, with no X display to fall back on. Its
    window is found where `look()` shows the most telling row of `frame`,
    the window as the game first paints it; `geometry()` is where it was
    found."""

    def __init__(self, program, desktop: Desktop, home, compositor: Weston, look: Callable[[], RgbImage],
                 frame: RgbImage, arguments: tuple[str, ...] = ()):
        super().__init__(program, desktop, home, arguments)
        self.compositor = compositor
        self.look = look
        self.frame = frame
        self.area: Rect | None = None
        self.last_look: RgbImage | None = None

    def start(self) -> None:
        environment = dict(self.compositor.environment, QT_QPA_PLATFORM="wayland",
                           XDG_RUNTIME_DIR=str(self.runtime_directory), LC_ALL="C.UTF-8")
        for name in ("DISPLAY", "XAUTHORITY", "LANGUAGE"):
            environment.pop(name, None)
        self.run(environment)
        x, y = wait_for(self._find_window, APPEAR_SECONDS, "the game's window on the compositor's screen")
        self.area = Rect(x, y, self.frame.width, self.frame.height)

    def geometry(self) -> Rect:
        return self.area

    def window_pixels(self) -> RgbImage:
        return self._look().crop(self.area)

    def _find_window(self) -> tuple[int, int] | None:
        if self.exit_code() is not None:
            raise AssertionError(f"the game ended with {self.exit_code()}:\n{self.log()}")
        return self._look().find(self.frame)

    def _look(self) -> RgbImage:
        # Kept for a failed story to leave behind.
        self.last_look = self.look()
        return self.last_look
