# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Reads captions off the screen with tesseract."""

import os
import subprocess

from rect import Rect
from screenshot import Screenshot

# Tesseract reads the game's bold captions well once they are large and
# clean: scaled up smoothly, then light made white and dark black. Blocky
# scaling made it take 5 for 6 and 3 for 9. What counts as dark is found
# for each area (Otsu's threshold), since the captions are black on
# grounds from pale plaster to grey asphalt.
SCALE = 4
MARGIN = 16
WHITE, BLACK = 255, 0
# An area whose lumas spread less than this holds no black text, only the
# grain of the picture: all of it reads as white.
TEXT_CONTRAST = 64
# In a block of lines, such as a message box's, a pixel whose channels
# spread more than this belongs to a coloured picture beside the text (the
# box's icon, which tesseract reads as letters): it counts as ground, and so
# does all within this many pixels of it, the picture's grey rim and shadow.
COLOURFUL = 64
COLOUR_RIM = 3
SINGLE_LINE = "7"
BLOCK_OF_LINES = "6"
OCR_SECONDS = 30


def _luma(colour: tuple[int, int, int]) -> int:
    red, green, blue = colour
    return (299 * red + 587 * green + 114 * blue) // 1000


def _greys(shot: Screenshot, area: Rect) -> list[list[int]]:
    return [[_luma(colour) for colour in shot.row(y, area.x, area.width)]
            for y in range(area.y, area.y + area.height)]


def _grey_ink(shot: Screenshot, area: Rect) -> list[list[int]]:
    """The area's greys, with coloured pictures and their rims made white."""
    rows = [shot.row(y, area.x, area.width) for y in range(area.y, area.y + area.height)]
    rim = range(-COLOUR_RIM, COLOUR_RIM + 1)
    ground = {(x + across, y + down) for y, row in enumerate(rows) for x, colour in enumerate(row)
              if max(colour) - min(colour) > COLOURFUL for across in rim for down in rim}
    return [[WHITE if (x, y) in ground else _luma(colour) for x, colour in enumerate(row)]
            for y, row in enumerate(rows)]


class TextReader:
    def __init__(self):
        # One thread each: parallel stories share two cores with a build.
        self.environment = dict(os.environ, OMP_THREAD_LIMIT="1")

    def line(self, shot: Screenshot, area: Rect, language: str = "rus") -> str:
        return " ".join(self._read(shot, area, ["-l", language, "--psm", SINGLE_LINE]).split())

    def lines(self, shot: Screenshot, area: Rect, language: str = "eng") -> list[str]:
        """The grey text on a light ground in the area, line by line."""
        text = self._read(shot, area, ["-l", language, "--psm", BLOCK_OF_LINES], _grey_ink)
        return [" ".join(line.split()) for line in text.splitlines() if line.strip()]

    def number(self, shot: Screenshot, area: Rect) -> int | None:
        # A digit whitelist makes tesseract drop some digits altogether.
        text = self.line(shot, area)
        return int(text) if text.isascii() and text.isdigit() else None

    def _read(self, shot: Screenshot, area: Rect, options: list[str], greys=_greys) -> str:
        bitmap = self._bitmap(greys(shot, area))
        result = subprocess.run(["tesseract", "stdin", "stdout", *options], input=bitmap,
                                capture_output=True, env=self.environment, timeout=OCR_SECONDS)
        if result.returncode != 0:
            raise RuntimeError(f"tesseract failed: {result.stderr.decode(errors='replace')}")
        return result.stdout.decode()

    @staticmethod
    def _bitmap(grey: list[list[int]]) -> bytes:
        """An area's greys as a scaled-up black and white PGM with a white
        margin."""
        height, width = len(grey), len(grey[0])
        dark_below = _otsu_threshold([value for row in grey for value in row])
        columns = [_neighbours(x, width) for x in range(width * SCALE)]
        blank_row = bytes([WHITE]) * (width * SCALE + 2 * MARGIN)
        rows = [blank_row] * MARGIN
        for y in range(height * SCALE):
            above, below, down = _neighbours(y, height)
            inked = bytearray([WHITE]) * MARGIN
            for left, right, across in columns:
                top = grey[above][left] + (grey[above][right] - grey[above][left]) * across
                bottom = grey[below][left] + (grey[below][right] - grey[below][left]) * across
                inked.append(BLACK if top + (bottom - top) * down < dark_below else WHITE)
            inked.extend([WHITE] * MARGIN)
            rows.append(bytes(inked))
        rows.extend([blank_row] * MARGIN)
        return b"P5\n%d %d\n255\n" % (len(blank_row), len(rows)) + b"".join(rows)


def _otsu_threshold(values: list[int]) -> float:
    """The luma that best splits the values into a dark and a light class:
    the one with the largest variance between the two."""
    if max(values) - min(values) < TEXT_CONTRAST:
        return 0.0
    histogram = [0] * 256
    for value in values:
        histogram[value] += 1
    total = len(values)
    sum_all = sum(level * count for level, count in enumerate(histogram))
    best, threshold = -1.0, 128.0
    dark_count = dark_sum = 0
    for level, count in enumerate(histogram[:-1]):
        dark_count += count
        dark_sum += level * count
        light_count = total - dark_count
        if dark_count == 0 or light_count == 0:
            continue
        dark_mean = dark_sum / dark_count
        light_mean = (sum_all - dark_sum) / light_count
        between = dark_count * light_count * (dark_mean - light_mean) ** 2
        if between > best:
            best, threshold = between, level + 0.5
    return threshold


def _neighbours(scaled: int, size: int) -> tuple[int, int, float]:
    """The two source pixels a scaled-up pixel lies between, and how far
    along from the first it is."""
    position = min(max((scaled + 0.5) / SCALE - 0.5, 0.0), size - 1.0)
    first = int(position)
    return first, min(first + 1, size - 1), position - first
