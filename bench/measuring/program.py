# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""One of the programs measured side by side."""

from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Program:
    name: str
    path: Path


GAME = "game"
# The toolkit's floor: the same window with no game behind it.
BARE_WINDOW = "bare window"
