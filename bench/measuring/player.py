# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""What the measuring run does as a player: starts a round, hits the
special figure."""

import time

from measuring.polling import POLL_SECONDS, wait_until
from measuring.watched_areas import FIGURE_SPOT, START_BUTTON

FOCUS_SECONDS = 0.3
PRESSED_SECONDS = 0.1
PRESS_SECONDS = 5


def focus_start_button(desktop):
    window = desktop.named_windows()[0]
    desktop.focus(window)
    time.sleep(FOCUS_SECONDS)
    desktop.press("Tab")
    time.sleep(FOCUS_SECONDS)


def press_start(desktop, screen):
    """Starts a round with the keyboard, as a player would: Tab to СТАРТ,
    Space down and up. Returns when the button was seen released: the
    handler ran just before that repaint, so it stands for the start with
    the same paint delay as every clock tick seen after it."""
    focus_start_button(desktop)
    resting = screen.grab(START_BUTTON)
    desktop.key_down("space")
    wait_until(lambda: screen.grab(START_BUTTON) != resting, PRESS_SECONDS, "СТАРТ to look pressed")
    time.sleep(PRESSED_SECONDS)
    pressed = screen.grab(START_BUTTON)
    release = desktop.start_key_up("space")
    while screen.grab(START_BUTTON) == pressed:
        time.sleep(POLL_SECONDS)
    seen = time.time()
    release.wait()
    return seen


def hit_figure(desktop, screen):
    """Clicks the special figure without waiting for xdotool, so that the
    watching goes on meanwhile."""
    x, y = (spot + origin for spot, origin in zip(FIGURE_SPOT, screen.origin))
    return desktop.start_click(x, y)
