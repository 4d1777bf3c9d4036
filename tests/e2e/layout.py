# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Where the window puts things, in client coordinates, and which faces
each picture slot may show: the game's own facts, which the build writes to
the file named in BRAMUR_FACTS."""

import json
import os
from pathlib import Path

from rect import Rect

FACTS = json.loads(Path(os.environ["BRAMUR_FACTS"]).read_text(encoding="utf-8"))
_CONTROLS = {control["name"]: control for control in FACTS["controls"]}


def place(name: str) -> Rect:
    return Rect(*_CONTROLS[name]["rect"])


def caption(name: str) -> str:
    return _CONTROLS[name]["caption"]


TITLE = FACTS["title"]
CLIENT_SIZE = tuple(FACTS["client_size"])
# The outer top-left corner of the window, frame and all, where it opens.
WINDOW_PLACE = tuple(FACTS["window_place"])

# Slots: the four ordinary ones take any of the four faces, the special one
# the figure in both its looks.
ORDINARY_FACES = frozenset(FACTS["ordinary_faces"])
# Every face file the game loads, as the packages hold them.
FACE_FILES = tuple(face["file"] for face in FACTS["faces"])
SPECIAL_FIRST_LOOK, SPECIAL_SECOND_LOOK = FACTS["special_looks"]
ORDINARY_SLOTS = tuple(FACTS["ordinary_slots"])
SPECIAL_SLOT = FACTS["special_slot"]
SLOTS = {
    **{slot: (place(slot), ORDINARY_FACES) for slot in ORDINARY_SLOTS},
    SPECIAL_SLOT: (place(SPECIAL_SLOT), frozenset(FACTS["special_looks"])),
}


def _reading_area(label: str, width: int, height: int, margin: tuple[int, int] = (4, 3)) -> Rect:
    corner = place(label)
    return Rect(corner.x - margin[0], corner.y - margin[1], width, height)


# Labels size themselves to their captions; these areas hold the longest
# caption each one shows in a story, and nothing of their neighbours.
SCORE = _reading_area("Label1", 92, 28)
SECONDS = _reading_area("Label2", 92, 28)
SCORE_CAPTION = _reading_area("Label3", 90, 28)
SECONDS_CAPTION = _reading_area("Label4", 94, 28)
COUNTDOWN = _reading_area("Label5", 60, 28)
VERDICT = _reading_area("Label6", 64, 24, (3, 2))  # up to the house wall
RECORD = _reading_area("Label7", 170, 24)

BUTTONS = {name: (place(name), caption(name)) for name in ("Button2", "Button3", "Button4", "Button1")}

# What a player reads at start-up, and where; a button's caption is read
# inside its frame.
CAPTIONS = [
    (SCORE_CAPTION, caption("Label3")),
    (SECONDS_CAPTION, caption("Label4")),
    *((area.shrunk_by(2), text) for area, text in BUTTONS.values()),
]

RECORD_CAPTION = FACTS["record_caption"]
VERDICT_CAPTION = FACTS["verdict_caption"]
SCENE_NAME = FACTS["scene_name"]
PICTURE_NAMES = {slot: frozenset(names) for slot, names in FACTS["picture_names"].items()}
