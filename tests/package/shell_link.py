# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A Windows shortcut (.lnk, the Shell Link Binary File Format): the
program it starts and the folder it starts it in."""

import struct
from pathlib import Path

HEADER_SIZE = 0x4C
LINK_FLAGS_AT = 0x14
HAS_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The optional strings, in the order they follow the link's other parts.
STRINGS = (("name", 0x04), ("relative_path", 0x08), ("working_dir", 0x10), ("arguments", 0x20),
           ("icon_location", 0x40))
LOCAL_BASE_PATH = 0x01
# A LinkInfo header this long or longer holds the Unicode paths too.
UNICODE_LINK_INFO_HEADER = 0x24


def _c_string(data: bytes, at: int) -> str:
    return data[at:data.index(b"\0", at)].decode("latin-1")


def _wide_string(data: bytes, at: int) -> str:
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le")


class ShellLink:
    def __init__(self, path: Path):
        data = path.read_bytes()
        if struct.unpack_from("<I", data)[0] != HEADER_SIZE:
            raise ValueError(f"{path} is no shell link")
        flags = struct.unpack_from("<I", data, LINK_FLAGS_AT)[0]
        at = HEADER_SIZE
        if flags & HAS_ID_LIST:
            at += 2 + struct.unpack_from("<H", data, at)[0]
        self.target = ""
        if flags & HAS_LINK_INFO:
            self.target = self._target(data, at)
            at += struct.unpack_from("<I", data, at)[0]
        self.strings: dict[str, str] = {}
        for name, flag in STRINGS:
            if flags & flag:
                count = struct.unpack_from("<H", data, at)[0]
                at += 2
                width = 2 if flags & IS_UNICODE else 1
                text = data[at:at + count * width].decode("utf-16-le" if width == 2 else "latin-1")
                # Wine counts the string's terminating null, which Windows leaves out.
                self.strings[name] = text.rstrip("\0")
                at += count * width

    @property
    def working_dir(self) -> str:
        return self.strings.get("working_dir", "")

    @staticmethod
    def _target(data: bytes, at: int) -> str:
        """The local path in the LinkInfo that starts at `at`, Unicode where it has one."""
        info = data[at:at + struct.unpack_from("<I", data, at)[0]]
        header_size, info_flags, _volume, base, _network, suffix = struct.unpack_from("<6I", info, 4)
        if not info_flags & LOCAL_BASE_PATH:
            return ""
        if header_size >= UNICODE_LINK_INFO_HEADER:
            wide_base, wide_suffix = struct.unpack_from("<2I", info, 28)
            return _wide_string(info, wide_base) + _wide_string(info, wide_suffix)
        return _c_string(info, base) + _c_string(info, suffix)
