# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game built for another machine and run by its emulator, told the
player's stories on its own X server, and held against the build machine's
own program there: the same window and the same faces, pixel for pixel."""

from pathlib import Path

import layout
from emulated_game import EmulatedGame
from game_program import GameProgram
from game_screen import SCENE, UNCLEAR
from player_stories import FACE_SECONDS, QUIT_SECONDS, PlayerStories
from rect import Rect
from screenshot import Screenshot
from waiting import wait_for

EXIT = layout.BUTTONS["Button1"][0]
START = layout.BUTTONS["Button2"][0]
# The native round is watched this long for the faces the emulated one may show.
NATIVE_ROUND_SECONDS = 20
# Where the pointer rests while each program starts, off the window: over a
# button it would light the button up.
POINTER_AT_REST = (0, 0)


class EmulatedStories(PlayerStories):
    """PlayerStories with `program` run by the emulator; `native_program` is
    the build machine's own build of the same source."""

    directory_prefix = "bramur-emulated-"
    native_program: Path
    emulated = True

    def make_game(self, home: Path, arguments: tuple[str, ...], settings: dict[str, str] | None = None) -> GameProgram:
        if self.emulated:
            return EmulatedGame(self.program, self.desktop, home, arguments, settings)
        return GameProgram(self.native_program, self.desktop, home, arguments, settings)

    def test_round_shows_what_the_native_program_shows(self):
        native_window, native_faces = self.native_round()
        self.emulated = True
        self.desktop.move_pointer(*POINTER_AT_REST)
        self.start_game(home=self.home("emulated"))
        self.assert_same_pixels(self.pixels(Rect(0, 0, *layout.CLIENT_SIZE), self.screen.shot()), native_window,
                                "the window at start-up")
        self.screen.click(START)

        def a_face_seen_natively():
            shot = self.screen.shot()
            return next(((slot, seen, shot) for slot, seen in self.screen.slots(shot).items()
                         if (slot, seen) in native_faces), None)
        slot, face, shot = wait_for(a_face_seen_natively, FACE_SECONDS * 2, "a face the native round showed")
        self.assert_same_pixels(self.pixels(layout.SLOTS[slot][0], shot), native_faces[slot, face], f"{face} in {slot}")

        self.screen.click(EXIT)
        code = wait_for(self.game.exit_code, QUIT_SECONDS * 3, "the game to quit", lambda code: code is not None)
        self.assertEqual(code, 0, self.game.log())

    def native_round(self) -> tuple[list[bytes], dict[tuple[str, str], list[bytes]]]:
        """The native program's window at start-up, and the pixels of each
        slot with each face a round of it showed there."""
        self.emulated = False
        self.desktop.move_pointer(*POINTER_AT_REST)
        self.start_game(home=self.home("native"))
        window = self.pixels(Rect(0, 0, *layout.CLIENT_SIZE), self.screen.shot())
        self.screen.click(START)
        faces: dict[tuple[str, str], list[bytes]] = {}

        def faces_seen() -> int:
            shot = self.screen.shot()
            for slot, seen in self.screen.slots(shot).items():
                if seen not in (SCENE, UNCLEAR):
                    faces.setdefault((slot, seen), self.pixels(layout.SLOTS[slot][0], shot))
            return len(faces)
        try:
            wait_for(faces_seen, NATIVE_ROUND_SECONDS, "every face in every slot", lambda _: False)
        except AssertionError:
            pass
        self.assertTrue(faces, "the native round showed no face")
        self.game.stop()
        return window, faces

    def assert_same_pixels(self, seen: list[bytes], native: list[bytes], what: str):
        self.assertEqual(len(seen), len(native), what)
        differing = [y for y, (row, native_row) in enumerate(zip(seen, native)) if row != native_row]
        self.assertEqual(differing, [], f"{what}: the rows that differ from the native program's")

    def home(self, name: str) -> Path:
        home = self.directory / name
        home.mkdir()
        return home

    def pixels(self, area: Rect, shot: Screenshot) -> list[bytes]:
        on_screen = self.screen.on_screen(area)
        return [shot.raw_row(on_screen.y + y, on_screen.x, on_screen.width) for y in range(on_screen.height)]
