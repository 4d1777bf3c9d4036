# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game's window as the screen shows it: captions, faces, buttons."""

import hashlib

from desktop import Desktop
from face import BORDER, face_showing
from game_program import GameProgram
from layout import SLOTS
from rect import Rect
from screenshot import Screenshot
from text_reader import TextReader

# How far inside a face's border its colour is sampled, and where.
SAMPLE_INSET = BORDER + 3
SCENE = "scene"
UNCLEAR = "unclear"


class GameScreen:
    def __init__(self, desktop: Desktop, program: GameProgram):
        self.desktop = desktop
        self.reader = TextReader()
        self.origin = program.geometry()

    def shot(self) -> Screenshot:
        return self.desktop.shot()

    def on_screen(self, area: Rect) -> Rect:
        return area.moved_by(self.origin.x, self.origin.y)

    def line(self, area: Rect, shot: Screenshot | None = None, language: str = "rus") -> str:
        return self.reader.line(shot or self.shot(), self.on_screen(area), language)

    def number(self, area: Rect, shot: Screenshot | None = None) -> int | None:
        return self.reader.number(shot or self.shot(), self.on_screen(area))

    def fingerprint(self, area: Rect, shot: Screenshot) -> str:
        """A digest of the area's pixels: equal while nothing there changes."""
        screen_area = self.on_screen(area)
        digest = hashlib.sha1()
        for y in range(screen_area.y, screen_area.y + screen_area.height):
            digest.update(shot.raw_row(y, screen_area.x, screen_area.width))
        return digest.hexdigest()

    def text_in_window(self, window: str) -> str:
        """All the text in another window, such as a message box, in one line."""
        shot = self.desktop.window_shot(window)
        return " ".join(self.reader.lines(shot, Rect(0, 0, shot.width, shot.height), language="eng"))

    def click(self, area: Rect) -> None:
        self.desktop.click(*self.on_screen(area).centre)

    def slot(self, slot: str, shot: Screenshot) -> str:
        """The face file a slot shows, SCENE when it shows none, UNCLEAR when
        the samples disagree (a repaint caught halfway)."""
        area, _ = SLOTS[slot]
        seen = {face_showing(shot.pixel(x, y)) for x, y in self._samples(self.on_screen(area))}
        if len(seen) != 1:
            return UNCLEAR
        face = seen.pop()
        return face.file if face else SCENE

    def slots(self, shot: Screenshot) -> dict[str, str]:
        return {slot: self.slot(slot, shot) for slot in SLOTS}

    def face_colours_in(self, slot: str, shot: Screenshot) -> set[str]:
        """Every face whose colour shows anywhere in the slot's area."""
        area = self.on_screen(SLOTS[slot][0])
        found: set[str] = set()
        for y in range(area.y, area.y + area.height):
            found.update(face.file for face in map(face_showing, shot.row(y, area.x, area.width)) if face)
        return found

    @staticmethod
    def _samples(area: Rect) -> list[tuple[int, int]]:
        inner = area.shrunk_by(SAMPLE_INSET)
        right, bottom = inner.x + inner.width - 1, inner.y + inner.height - 1
        return [area.centre, (inner.x, inner.y), (right, inner.y), (inner.x, bottom), (right, bottom)]
