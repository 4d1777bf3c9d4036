# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game built for Windows, told the player's stories under Wine on its
own X server, from a copy of its portable folder and with the face files
the folder holds."""

import os
import shutil
import sys
import tempfile
from pathlib import Path

import layout
from desktop import IMPORT
from game_program import GameProgram
from player_stories import (FACE_SECONDS, HIT_ATTEMPTS, QUIT_SECONDS, START, TICK_SECONDS, WINDOW_ICON,
                            PlayerStories)
from screenshot import Screenshot
from waiting import wait_for
from window_icon import icon_file_pixels, window_icons
from wine_game import WineGame, WinePrefix

EXIT = layout.BUTTONS["Button1"][0]
# Windows asks a window for a big icon and a small one, half its size,
# which Qt scales down smoothly: within this much of the big one's 2x2
# averages, in each channel.
SMALL_ICON_TOLERANCE = 8
# The full path as Wine shows it, the root of the machine's file system
# being drive Z:, and the system's words for a missing file: Windows' own, or
# Wine's. Tesseract may read a blank after a backslash.
MISSING_FILE_REASONS = ("The system cannot find the file specified.", "File not found.")
WINDOWS_MISSING_FACE_MESSAGES = tuple(('Cannot open file "Z:\\', "\\", '{file}". ' + reason)
                                      for reason in MISSING_FILE_REASONS)
# Told with openbox managing the window, for its frame and its close
# requests; the others run with no window manager and Wine unmanaged.
MANAGED_STORIES = frozenset({"every_close_request_ends_the_game"})
# What the Windows game is told when no story is named: few, for time.
WINDOWS_STORIES = (
    "hit_a_face_then_stop",
    "missing_face_file_is_reported",
    "ways_out_end_the_game",
    "every_close_request_ends_the_game",
    "window_icon_is_the_gun_sight",
)


class WindowsStories(PlayerStories):
    """PlayerStories with `program`, bramur.exe in its portable folder, run by
    Wine in a prefix the stories share."""

    directory_prefix = "bramur-windows-"
    shooter = IMPORT
    missing_face_messages = WINDOWS_MISSING_FACE_MESSAGES
    prefix: WinePrefix

    @classmethod
    def setUpClass(cls):
        folder = Path(tempfile.mkdtemp(prefix="bramur-wine-"))
        cls.addClassCleanup(shutil.rmtree, folder, ignore_errors=True)
        cls.prefix = WinePrefix(folder / "prefix")
        # Made with no display, so that its desktop process holds none.
        cls.addClassCleanup(cls.prefix.stop, cls._without_display())
        cls.prefix.make(cls._without_display())

    def setUp(self):
        super().setUp()
        # Before the X server goes: Wine's processes are on it.
        self.addCleanup(self.prefix.stop, self.desktop.environment)
        self.prefix.manage_windows(self.desktop.environment, self.artefact_name() in MANAGED_STORIES)

    # The stories the Windows game tells in its own way

    def test_hit_a_face_then_stop(self):
        # The folder's own faces: a face shows as a change from the scene.
        self.start_game()
        scene = self.screen.shot()
        self.screen.click(START)
        for attempt in range(1, HIT_ATTEMPTS + 1):
            slot, face = wait_for(lambda: self.face_in_an_ordinary_slot(scene), FACE_SECONDS,
                                  "a face in an ordinary slot")
            self.screen.click(layout.SLOTS[slot][0])
            wait_for(lambda: self.slot_pixels(slot, self.screen.shot()) != face, TICK_SECONDS,
                     f"the face in {slot} to vanish")
            if self.hit_scored():
                break
            print(f"attempt {attempt}: the face in {slot} went before the click", file=sys.stderr)
        else:
            self.fail(f"no hit scored in {HIT_ATTEMPTS} attempts")
        self.stop_with_the_record()

    def test_ways_out_end_the_game(self):
        ways = {
            "ВЫХОД": lambda: self.screen.click(EXIT),
            # With no window manager the key reaches the game's window, which
            # closes on it as any window on Windows does.
            "Alt+F4": lambda: self.desktop.press("alt+F4"),
        }
        for number, (way, leave) in enumerate(ways.items(), 1):
            with self.subTest(way=way):
                home = self.directory / str(number)
                home.mkdir()
                self.start_game(home=home)
                self.desktop.focus(self.game.main_window)
                leave()
                code = wait_for(self.game.exit_code, QUIT_SECONDS, f"the game to end on {way}",
                                lambda code: code is not None)
                self.assertEqual(code, 0, self.game.log())

    def test_window_icon_is_the_gun_sight(self):
        self.start_game()
        size, pixels = icon_file_pixels(WINDOW_ICON)
        small = (size[0] // 2, size[1] // 2)
        icons = window_icons(self.desktop.environment, self.game.main_window)
        self.assertEqual(sorted(icons), [small, size], "the sizes the window offers")
        self.assertEqual(icons[size], pixels)
        for index, (seen, average) in enumerate(zip(icons[small], halved(pixels, size[0]), strict=True)):
            self.assertLessEqual(max(abs(a - b) for a, b in zip(channels(seen), average)), SMALL_ICON_TOLERANCE,
                                 f"the small icon at {divmod(index, small[0])[::-1]}: {seen:08x}")

    # Steps of the stories

    def make_game(self, home: Path, arguments: tuple[str, ...], settings: dict[str, str] | None = None) -> GameProgram:
        # Wine hands the program no Qt variable.
        self.assertFalse(settings, "settings for Qt, which Wine does not pass on")
        return WineGame(self.program, self.desktop, home, self.prefix, arguments)

    def put_faces(self, leave_out: frozenset[str] | set[str]):
        for file in leave_out:
            (self.game.directory / file).unlink()

    def face_in_an_ordinary_slot(self, scene: Screenshot) -> tuple[str, list[bytes]] | None:
        """An ordinary slot that shows other pixels than the empty scene, and
        its pixels."""
        shot = self.screen.shot()
        return next(((slot, pixels) for slot in layout.ORDINARY_SLOTS
                     if (pixels := self.slot_pixels(slot, shot)) != self.slot_pixels(slot, scene)), None)

    def slot_pixels(self, slot: str, shot: Screenshot) -> list[bytes]:
        area = self.screen.on_screen(layout.SLOTS[slot][0])
        return [shot.raw_row(y, area.x, area.width) for y in range(area.y, area.y + area.height)]

    @staticmethod
    def _without_display() -> dict[str, str]:
        return {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}


def channels(pixel: int) -> tuple[int, int, int, int]:
    """Alpha, red, green and blue of an ARGB pixel."""
    return tuple((pixel >> shift) & 0xFF for shift in (24, 16, 8, 0))


def halved(pixels: list[int], width: int) -> list[tuple[float, float, float, float]]:
    """The picture at half its size, each pixel the average of four: alpha
    plainly, the colours weighted by their alpha."""
    height = len(pixels) // width
    averages = []
    for y in range(0, height, 2):
        for x in range(0, width, 2):
            block = [channels(pixels[(y + down) * width + x + across]) for down in (0, 1) for across in (0, 1)]
            alpha = sum(pixel[0] for pixel in block)
            colours = (sum(pixel[0] * pixel[channel] for pixel in block) / alpha if alpha else 0
                       for channel in (1, 2, 3))
            averages.append((alpha / 4, *colours))
    return averages
