# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""How a program's window looks once settled, to tell when it is painted,
shown or gone."""

import time

from waiting import wait_for

from measuring.polling import wait_until
from measuring.watched_areas import SCENE_PATCH, WATCHED

WINDOW_SECONDS = 30
SETTLE_SECONDS = 2
CLOSE_SECONDS = 5


class Looks:
    """How a settled, halted window looks in each watched rectangle."""

    def __init__(self, screen):
        self.patches = {rect: screen.grab(rect) for rect in WATCHED}

    def shown(self, screen, rects):
        return all(screen.grab(rect) == self.patches[rect] for rect in rects)


def settled_looks(program, stage):
    """Starts the program once to learn where its window is and how it looks."""
    process = stage.launch(program)
    try:
        window = wait_for(stage.desktop.named_windows, WINDOW_SECONDS, program.name + "'s window")[0]
        time.sleep(SETTLE_SECONDS)
        place = stage.desktop.window_geometry(window)
        screen = stage.desktop.live_screen((place.x, place.y))
        return screen, Looks(screen)
    finally:
        stage.stop(process)


def started(program, stage, screen, looks):
    process = stage.launch(program)
    wait_until(lambda: looks.shown(screen, (SCENE_PATCH,)), WINDOW_SECONDS, program.name + "'s window")
    return process


def wait_closed(program, screen, looks):
    wait_until(lambda: not looks.shown(screen, (SCENE_PATCH,)), CLOSE_SECONDS, program.name + "'s window to close")
