# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""How well a caption reads on the face it is drawn on, as WCAG 2 measures
the contrast of two colours."""

from collections import Counter

from rect import Rect
from screenshot import Colour, Screenshot

# The least contrast at which text of an ordinary size reads well (WCAG 2, AA).
READABLE_CONTRAST = 4.5


def _linear(channel: int) -> float:
    encoded = channel / 255
    return encoded / 12.92 if encoded <= 0.04045 else ((encoded + 0.055) / 1.055) ** 2.4


def luminance(colour: Colour) -> float:
    red, green, blue = map(_linear, colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first: Colour, second: Colour) -> float:
    darker, lighter = sorted((luminance(first), luminance(second)))
    return (lighter + 0.05) / (darker + 0.05)


def lettering(shot: Screenshot, area: Rect) -> tuple[Colour, Colour]:
    """The face and the caption in an area: the colour most common along
    its top and bottom rows, which the caption does not reach, and the one
    that stands off it furthest, the caption's core, where smoothing has
    not blended it with the face."""
    edges = Counter([*shot.row(area.y, area.x, area.width), *shot.row(area.y + area.height - 1, area.x, area.width)])
    face = edges.most_common(1)[0][0]
    colours = {colour for y in range(area.y, area.y + area.height) for colour in shot.row(y, area.x, area.width)}
    caption = max(colours, key=lambda colour: contrast(colour, face))
    return face, caption
