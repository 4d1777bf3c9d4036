# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The whole screen at one moment, as xwd dumps it."""

import struct
from pathlib import Path


Colour = tuple[int, int, int]

# XWDFileHeader: 25 big-endian CARD32 fields, then the window name.
HEADER_FIELDS = 25
HEADER = struct.Struct(f">{HEADER_FIELDS}I")
XWD_VERSION = 7
Z_PIXMAP = 2
TRUE_COLOR = 4
DIRECT_COLOR = 5
MSB_FIRST = 1
COLOR_ENTRY_BYTES = 12


def _mask_shift(mask: int) -> int:
    return (mask & -mask).bit_length() - 1


class Screenshot:
    """Pixels of a 24- or 32-bit TrueColor dump, read by screen position."""

    def __init__(self, xwd: bytes):
        fields = HEADER.unpack_from(xwd)
        (header_size, version, pixmap_format, _depth, self.width, self.height, _xoffset, byte_order,
         _unit, _bit_order, _pad, bits_per_pixel, self.bytes_per_line, visual_class,
         red_mask, green_mask, blue_mask, _bits_per_rgb, _colormap_entries, colour_count) = fields[:20]
        if (version != XWD_VERSION or pixmap_format != Z_PIXMAP or bits_per_pixel not in (24, 32)
                or visual_class not in (TRUE_COLOR, DIRECT_COLOR)):
            raise ValueError(f"unexpected xwd dump: version {version}, format {pixmap_format}, "
                             f"{bits_per_pixel} bpp, visual class {visual_class}")
        self.data = memoryview(xwd)
        self.pixels_at = header_size + colour_count * COLOR_ENTRY_BYTES
        self.bytes_per_pixel = bits_per_pixel // 8
        self.byte_order = "big" if byte_order == MSB_FIRST else "little"
        self.channels = [(mask, _mask_shift(mask)) for mask in (red_mask, green_mask, blue_mask)]

    def pixel(self, x: int, y: int) -> Colour:
        at = self._offset(x, y)
        value = int.from_bytes(self.data[at:at + self.bytes_per_pixel], self.byte_order)
        red, green, blue = ((value & mask) >> shift for mask, shift in self.channels)
        return red, green, blue

    def raw_row(self, y: int, left: int, width: int) -> bytes:
        """Pixels as stored: for comparing with another shot, quickly."""
        self._offset(left + width - 1, y)
        at = self._offset(left, y)
        return bytes(self.data[at:at + width * self.bytes_per_pixel])

    def row(self, y: int, left: int, width: int) -> list[Colour]:
        return [self.pixel(x, y) for x in range(left, left + width)]

    def _offset(self, x: int, y: int) -> int:
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"({x}, {y}) is off the {self.width}x{self.height} screen")
        return self.pixels_at + y * self.bytes_per_line + x * self.bytes_per_pixel

    def save_ppm(self, path: Path) -> None:
        """Keeps the screen of a failed story for a person to look at."""
        body = bytearray()
        for y in range(self.height):
            for colour in self.row(y, 0, self.width):
                body.extend(colour)
        path.write_bytes(b"P6\n%d %d\n255\n" % (self.width, self.height) + bytes(body))
