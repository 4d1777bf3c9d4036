# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game's places, faces and texts, as the build writes them to the file
named in BRAMUR_FACTS (by default the one in the build folder)."""

import json
import os
from pathlib import Path

_DEFAULT = Path(__file__).resolve().parents[2] / "build" / "bramur-facts.json"
FACTS = json.loads(Path(os.environ.get("BRAMUR_FACTS", _DEFAULT)).read_text(encoding="utf-8"))
PLACES = {control["name"]: tuple(control["rect"]) for control in FACTS["controls"]}
FIRST_LOOK, SECOND_LOOK = FACTS["special_looks"]
