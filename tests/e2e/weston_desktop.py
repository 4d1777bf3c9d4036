# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The X screen when weston's X11 back end shows its output on it."""

from desktop import LEFT_BUTTON, Desktop
from weston import OUTPUT_HEIGHT, OUTPUT_WIDTH

# Weston's window fills the screen's width and leaves a strip below it.
OUTSIDE_STRIP = 32
SCREEN_GEOMETRY = f"{OUTPUT_WIDTH}x{OUTPUT_HEIGHT + OUTSIDE_STRIP}x24"
OUTSIDE = (OUTPUT_WIDTH // 2, OUTPUT_HEIGHT + OUTSIDE_STRIP // 2)
# On weston's panel, which no window covers.
POINTER_REST = (600, 8)


class WestonDesktop(Desktop):
    """Weston draws the pointer into the output, and so into the screen the
    stories read: after each click it goes back to rest on the panel.

    Weston's X11 back end follows the X pointer by its moves, and takes its
    place afresh only when it enters the back end's window. On a busy
    machine the two can part, and clicks then land elsewhere, on the
    panel's terminal launcher as like as not: each click comes into the
    window from the strip outside it.

    Weston's window is the one X window there is, and takes the X focus
    once. Focusing it again would make weston take the keyboard from its
    client and give it back, and on a busy machine the client can be left
    inactive, deaf to keys."""

    def __init__(self, server):
        super().__init__(server)
        self.focused: str | None = None

    def click(self, x: int, y: int, button: str = LEFT_BUTTON) -> None:
        self._xdotool("mousemove", *map(str, OUTSIDE))
        super().click(x, y, button)
        self.rest_pointer()

    def rest_pointer(self) -> None:
        self._xdotool("mousemove", *map(str, POINTER_REST))

    def focus(self, window: str) -> None:
        if window != self.focused:
            super().focus(window)
            self.focused = window
