# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The registry as a Wine prefix keeps it on disk (user.reg, system.reg):
its keys, and the string values of one."""

import re
from pathlib import Path

KEY_LINE = re.compile(r"^\[(.*)\] \d+$")
STRING_VALUE = re.compile(r'^"((?:[^"\\]|\\.)*)"="((?:[^"\\]|\\.)*)"$')
ESCAPE = re.compile(r"\\(x[0-9a-fA-F]{1,4}|.)")


def _unescape(text: str) -> str:
    def character(match: re.Match) -> str:
        escaped = match.group(1)
        return chr(int(escaped[1:], 16)) if escaped[0] == "x" and len(escaped) > 1 else escaped
    return ESCAPE.sub(character, text)


class WineRegistry:
    def __init__(self, path: Path):
        self.keys: dict[str, dict[str, str]] = {}
        values: dict[str, str] = {}
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            if key := KEY_LINE.match(line):
                values = self.keys.setdefault(_unescape(key.group(1)).lower(), {})
            elif value := STRING_VALUE.match(line):
                values[_unescape(value.group(1))] = _unescape(value.group(2))

    def subkeys(self, parent: str) -> set[str]:
        """The names of the keys right under `parent`."""
        start = parent.lower() + "\\"
        return {key[len(start):] for key in self.keys if key.startswith(start) and "\\" not in key[len(start):]}

    def values(self, key: str) -> dict[str, str]:
        return self.keys.get(key.lower(), {})
