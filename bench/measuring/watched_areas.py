# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Client coordinates of what is watched on the screen."""

from measuring.game_facts import FACTS, PLACES

CLIENT = (0, 0, *FACTS["client_size"])
SCENE_PATCH = (600, 500, 16, 16)
EXIT_BUTTON = PLACES["Button1"]
START_BUTTON = PLACES["Button2"]
POINTS_CAPTION = PLACES["Label3"]
SECONDS = (*PLACES["Label2"][:2], 40, 22)
FIGURE = PLACES[FACTS["special_slot"]]
FIGURE_SPOT = (FIGURE[0] + 32, FIGURE[1] + 50)
# Cheap patches that tell a painted window from an unpainted one; the whole
# client area is compared once they match.
FIRST_FRAME_SENTINELS = (SCENE_PATCH, EXIT_BUTTON, POINTS_CAPTION)
WATCHED = (CLIENT, SCENE_PATCH, EXIT_BUTTON, START_BUTTON, POINTS_CAPTION, SECONDS, FIGURE)
