# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""One object of the game's accessibility tree, as a screen reader read it."""

from dataclasses import dataclass, field


@dataclass
class AccessibleNode:
    # AT-SPI's role, as pyatspi.ROLE_LABEL.
    role: int
    name: str
    showing: bool
    # AT-SPI's relation type (pyatspi.RELATION_LABELLED_BY, say) to the
    # names of its targets.
    relations: dict[int, list[str]] = field(default_factory=dict)
    actions: list[str] = field(default_factory=list)
    # Left, top, width, height in the window.
    extents: tuple[int, int, int, int] = (0, 0, 0, 0)
