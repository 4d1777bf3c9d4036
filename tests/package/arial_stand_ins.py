# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Writes stand-ins for Windows' Arial Bold and Arial Black, Liberation Sans
Bold and Roboto Black under their names, into FOLDER: for a Wine that is
to look like a Windows that has the layout's own fonts. Arial Black is a
family of its own, with one face of the black weight, as on Windows.

    python3 arial_stand_ins.py FOLDER
"""

import sys
from pathlib import Path

from fontTools.ttLib import TTFont

# Source, file, family, subfamily, full name, PostScript name.
STAND_INS = [
    ("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", "arialbd.ttf",
     "Arial", "Bold", "Arial Bold", "Arial-BoldMT"),
    ("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf", "ariblk.ttf",
     "Arial Black", "Regular", "Arial Black", "Arial-Black"),
]
# Family, subfamily, full name, PostScript name; the typographic and WWS
# names go, so that nothing groups the face under the font's own family.
NAMES = (1, 2, 4, 6)
DROPPED = (16, 17, 21, 22)


def write(source, target, *names):
    font = TTFont(source)
    table = font["name"]
    table.names = [record for record in table.names if record.nameID not in DROPPED]
    for name_id, text in zip(NAMES, names):
        for record in [record for record in table.names if record.nameID == name_id]:
            table.setName(text, name_id, record.platformID, record.platEncID, record.langID)
    font.save(target)


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for source, file, *names in STAND_INS:
        write(source, folder / file, *names)


if __name__ == "__main__":
    main()
