# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Pixels as rows of RGB bytes, whatever they were read from: an X screen
dump or a compositor's PNG. Rows of bytes compare and search quickly."""

from functools import cached_property
from pathlib import Path

from rect import Rect
from screenshot import Screenshot

RGB = 3
# An X dump with 32 bits a pixel, blue in the lowest byte: BGRX in memory.
XRGB_MASKS = [(0xff0000, 16), (0xff00, 8), (0xff, 0)]


class RgbImage:
    def __init__(self, width: int, height: int, rows: list[bytes]):
        self.width = width
        self.height = height
        self.rows = rows

    @classmethod
    def from_screenshot(cls, shot: Screenshot, area: Rect | None = None) -> "RgbImage":
        area = area or Rect(0, 0, shot.width, shot.height)
        return cls(area.width, area.height, [_rgb_row(shot, area.x, y, area.width)
                                             for y in range(area.y, area.y + area.height)])

    def crop(self, area: Rect) -> "RgbImage":
        if area.x < 0 or area.y < 0 or area.x + area.width > self.width or area.y + area.height > self.height:
            raise IndexError(f"{area} is off the {self.width}x{self.height} image")
        return RgbImage(area.width, area.height, [row[area.x * RGB:(area.x + area.width) * RGB]
                                                  for row in self.rows[area.y:area.y + area.height]])

    def pixel(self, x: int, y: int) -> tuple[int, int, int]:
        red, green, blue = self.rows[y][x * RGB:(x + 1) * RGB]
        return red, green, blue

    @cached_property
    def key_row(self) -> int:
        """The row with the most colours: the likeliest to be found nowhere else."""
        return max(range(self.height), key=lambda y: len({self.rows[y][x:x + RGB]
                                                          for x in range(0, self.width * RGB, RGB)}))

    def find(self, part: "RgbImage") -> tuple[int, int] | None:
        """Where `part`'s key row shows: the top-left corner of `part` there."""
        key = part.key_row
        for y in range(key, self.height - part.height + key + 1):
            at = self.rows[y].find(part.rows[key])
            while at >= 0 and at % RGB:
                at = self.rows[y].find(part.rows[key], at + 1)
            if at >= 0:
                return at // RGB, y - key
        return None

    def differing_pixels(self, other: "RgbImage") -> int:
        if (self.width, self.height) != (other.width, other.height):
            raise ValueError(f"a {self.width}x{self.height} image against a {other.width}x{other.height} one")
        return sum(mine[x:x + RGB] != theirs[x:x + RGB]
                   for mine, theirs in zip(self.rows, other.rows) if mine != theirs
                   for x in range(0, len(mine), RGB))

    def save_ppm(self, path: Path) -> None:
        path.write_bytes(b"P6\n%d %d\n255\n" % (self.width, self.height) + b"".join(self.rows))


def _rgb_row(shot: Screenshot, left: int, y: int, width: int) -> bytes:
    if shot.bytes_per_pixel == 4 and shot.byte_order == "little" and shot.channels == XRGB_MASKS:
        raw = shot.raw_row(y, left, width)
        row = bytearray(width * RGB)
        row[0::RGB], row[1::RGB], row[2::RGB] = raw[2::4], raw[1::4], raw[0::4]
        return bytes(row)
    return b"".join(bytes(colour) for colour in shot.row(y, left, width))
