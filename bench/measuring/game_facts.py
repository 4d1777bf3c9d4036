# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game's places, faces, spawn rule and texts, as the build writes them
to the file named in BRAMUR_FACTS (by default the one in the build folder)."""

import json
import os
from pathlib import Path

_DEFAULT = Path(__file__).resolve().parents[2] / "build" / "bramur-facts.json"
FACTS = json.loads(Path(os.environ.get("BRAMUR_FACTS", _DEFAULT)).read_text(encoding="utf-8"))
PLACES = {control["name"]: tuple(control["rect"]) for control in FACTS["controls"]}
FIRST_LOOK, SECOND_LOOK = FACTS["special_looks"]
FACES = tuple(face["file"] for face in FACTS["faces"])
SPAWN_RULE = FACTS["spawn_rule"]


def spawn_interval_after(ticks):
    """The spawn timer's interval once it has ticked `ticks` times; the last
    one the facts list stays."""
    intervals = SPAWN_RULE["intervals"]
    return intervals[min(ticks, len(intervals) - 1)]
