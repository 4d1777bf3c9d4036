# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The stand-in faces: one solid colour each, framed by a transparent border
so that the scene shows around a face on show."""

import subprocess
from pathlib import Path
from typing import NamedTuple

from layout import FACTS
from screenshot import Colour

BORDER = 6
# Far enough from every colour the scene has in the slots.
COLOUR_TOLERANCE = 24


class Face(NamedTuple):
    file: str
    width: int
    height: int
    colour: Colour

    def shows_in(self, colour: Colour) -> bool:
        return all(abs(seen - own) <= COLOUR_TOLERANCE for seen, own in zip(colour, self.colour))

    def write(self, writer: Path, directory: Path) -> None:
        subprocess.run([str(writer), str(directory / self.file), str(self.width), str(self.height),
                        "#%02x%02x%02x" % self.colour, str(BORDER)], check=True)


# The stand-in's own colour for each face file, in the order of the files.
_COLOURS = ((255, 0, 0), (0, 200, 0), (0, 0, 255), (255, 255, 0), (255, 0, 255), (0, 255, 255))
FACES = tuple(Face(face["file"], face["width"], face["height"], colour)
              for face, colour in zip(FACTS["faces"], _COLOURS, strict=True))


def face_showing(colour: Colour) -> Face | None:
    return next((face for face in FACES if face.shows_in(colour)), None)
