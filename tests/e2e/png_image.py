# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Reads the PNG files a Wayland compositor's screenshooter writes: eight
bits a channel, RGB or RGBA, not interlaced."""

import struct
import zlib
from pathlib import Path

from rgb_image import RGB, RgbImage

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHUNK_HEAD = struct.Struct(">I4s")
CHUNK_CRC_BYTES = 4
HEADER = struct.Struct(">IIBBBBB")
CHANNELS = {2: 3, 6: 4}
NONE, SUB, UP, AVERAGE, PAETH = range(5)


def read_png(path: Path) -> RgbImage:
    data = path.read_bytes()
    if not data.startswith(SIGNATURE):
        raise ValueError(f"{path} is no PNG file")
    chunks: dict[bytes, list[bytes]] = {}
    at = len(SIGNATURE)
    while at < len(data):
        length, kind = CHUNK_HEAD.unpack_from(data, at)
        at += CHUNK_HEAD.size
        chunks.setdefault(kind, []).append(data[at:at + length])
        at += length + CHUNK_CRC_BYTES
    width, height, depth, colour_type, _, _, interlace = HEADER.unpack(chunks[b"IHDR"][0])
    if depth != 8 or colour_type not in CHANNELS or interlace:
        raise ValueError(f"{path}: {depth}-bit colour type {colour_type}, interlace {interlace}")
    channels = CHANNELS[colour_type]
    rows = _unfiltered(zlib.decompress(b"".join(chunks[b"IDAT"])), width * channels, height, channels)
    if channels != RGB:
        rows = [b"".join(row[x:x + RGB] for x in range(0, len(row), channels)) for row in rows]
    return RgbImage(width, height, rows)


def _unfiltered(raw: bytes, stride: int, height: int, step: int) -> list[bytes]:
    rows = []
    prior = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == SUB:
            for i in range(step, stride):
                line[i] = (line[i] + line[i - step]) & 0xff
        elif kind == UP:
            line = bytearray((a + b) & 0xff for a, b in zip(line, prior))
        elif kind == AVERAGE:
            for i in range(stride):
                left = line[i - step] if i >= step else 0
                line[i] = (line[i] + ((left + prior[i]) >> 1)) & 0xff
        elif kind == PAETH:
            for i in range(stride):
                left, corner = (line[i - step], prior[i - step]) if i >= step else (0, 0)
                line[i] = (line[i] + _paeth(left, prior[i], corner)) & 0xff
        elif kind != NONE:
            raise ValueError(f"unknown PNG filter {kind} in row {y}")
        rows.append(bytes(line))
        prior = line
    return rows


def _paeth(left: int, up: int, corner: int) -> int:
    guess = left + up - corner
    to_left, to_up, to_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
    if to_left <= to_up and to_left <= to_corner:
        return left
    return up if to_up <= to_corner else corner
