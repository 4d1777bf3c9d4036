# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The icon a window gives the window manager and the task bar
(_NET_WM_ICON), and the pixels of an icon file, to hold them side by side.
Pixels are ARGB numbers; every transparent pixel is 0."""

import struct
import subprocess
from pathlib import Path

TOOL_SECONDS = 30
OPAQUE = 0xFF000000


def window_icons(environment: dict[str, str], window: str) -> dict[tuple[int, int], list[int]]:
    """Every size the window offers, with its pixels row by row."""
    result = subprocess.run(["xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"],
                            capture_output=True, text=True, env=environment, timeout=TOOL_SECONDS, check=True)
    _, equals, values = result.stdout.partition("=")
    numbers = [int(value) for value in values.split(",")] if equals else []
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[:2]
        pixels = numbers[2:2 + width * height]
        icons[(width, height)] = [pixel if pixel >> 24 else 0 for pixel in pixels]
        numbers = numbers[2 + width * height:]
    return icons


def icon_file_pixels(path: Path) -> tuple[tuple[int, int], list[int]]:
    """The first image of an icon file whose images are bitmaps of 8 bits or
    fewer per pixel with a 1-bit mask, as the window icon is."""
    data = path.read_bytes()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    if kind != 1 or count < 1:
        raise ValueError(f"{path} is no icon file")
    offset = struct.unpack_from("<I", data, 6 + 12)[0]
    header_size, width, doubled_height, _, bits = struct.unpack_from("<IiiHH", data, offset)
    height = doubled_height // 2
    if bits > 8:
        raise ValueError(f"{path}: {bits} bits per pixel; only palettes are read here")
    palette_at = offset + header_size
    palette = [OPAQUE | (red << 16) | (green << 8) | blue
               for blue, green, red, _ in struct.iter_unpack("<BBBB", data[palette_at:palette_at + 4 * (1 << bits)])]
    colour_row = (width * bits + 31) // 32 * 4
    mask_row = (width + 31) // 32 * 4
    colours_at = palette_at + 4 * (1 << bits)
    mask_at = colours_at + colour_row * height
    pixels = []
    for y in range(height):
        stored = height - 1 - y  # rows are stored bottom up
        colours = data[colours_at + stored * colour_row:]
        mask = data[mask_at + stored * mask_row:]
        for x in range(width):
            bit = x * bits
            index = (colours[bit // 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1)
            transparent = mask[x // 8] & (0x80 >> (x % 8))
            pixels.append(0 if transparent else palette[index])
    return (width, height), pixels
