# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game on a finer screen, each story on its own X server: Qt scales
the window by QT_SCALE_FACTOR, and the scene and the faces come out sharp,
each where the window puts it."""

import math
import subprocess
import time
from pathlib import Path
from typing import NamedTuple

import layout
from face import BORDER, COLOUR_TOLERANCE, FACES
from game_program import GameProgram
from rect import Rect
from screenshot import Colour, Screenshot
from story import Story
from waiting import wait_for
from window_icon import icon_file_pixels, window_icons

# Room for the window at 2x, where it opens: (15, 105) scaled.
SCREEN_GEOMETRY = "2048x1536x24"
ASSETS = Path(__file__).resolve().parents[2] / "assets"
PLAIN_SCENE = ASSETS / "scene.jpg"
SHARP_SCENE = ASSETS / "scene@2x.jpg"
SHARP_WINDOW_ICON = ASSETS / "bramur@2x.ico"
SHARP_RATIO = 2

# The four ordinary faces come with a second image, twice as large, in a
# colour of its own: which one the screen shows tells which image was taken.
PLAIN_SIDE, SHARP_SIDE = 65, 130
SHARP_COLOURS = dict(zip(layout.FACTS["ordinary_faces"],
                         ((255, 128, 0), (128, 128, 255), (255, 255, 128), (0, 128, 128)), strict=True))
ORDINARY_FACES = [face for face in FACES if face.file in SHARP_COLOURS]


class Scale(NamedTuple):
    factor: float
    # The side of the image a 65 by 65 slot takes from a file of both: the
    # one nearer to the slot's side in device pixels.
    face_side: int


SCALES = {
    "1": Scale(1.0, PLAIN_SIDE),
    "1_25": Scale(1.25, PLAIN_SIDE),
    "1_5": Scale(1.5, SHARP_SIDE),
    "2": Scale(2.0, SHARP_SIDE),
}

# A stretch of brick wall between the first two windows of the top row,
# with the edges of both: fine lines, on the painting's own pixels at 2x.
BRICK_WALL = Rect(346, 170, 46, 110)
# How much of the wall a picture of 800 by 600 can show, brought to 2x: a
# pixel-doubled one has no aligned 2 by 2 block of more than one colour.
MIN_DETAILED_BLOCKS = 0.5
# How far, on average over the wall, the painting at 1600 by 1200 lies from
# the 800 by 600 one doubled or smoothly stretched.
MIN_MEAN_DIFFERENCE = 3.0

START_SECONDS = 30
TICK_SECONDS = 5
# Long enough for every ordinary slot to have shown a face and lost it.
FACES_SECONDS = 100
# A round that the special figure ended is started again after this long
# without a new face.
QUIET_SECONDS = 8
PLACE_TOLERANCE = 1


def _close(seen: Colour, colour: Colour) -> bool:
    return all(abs(a - b) <= COLOUR_TOLERANCE for a, b in zip(seen, colour))


class Picture:
    """A PPM file, as the picture writer leaves it."""

    def __init__(self, path: Path):
        data = path.read_bytes()
        fields = data.split(maxsplit=4)
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise ValueError(f"{path} is no 8-bit binary PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = memoryview(data)[len(data) - 3 * self.width * self.height:]

    def pixel(self, x: int, y: int) -> Colour:
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])


class ScaleStories(Story):
    directory_prefix = "bramur-scale-"
    program: Path
    face_writer: Path
    picture_writer: Path

    def setUp(self):
        self.start_x_server(screen_geometry=SCREEN_GEOMETRY)

    def tell(self, scale: Scale):
        self.factor = scale.factor
        self.start_game()
        geometry = self.game.geometry()
        self.assertEqual((geometry.width, geometry.height), self.device_size(*layout.CLIENT_SIZE),
                         "the window's size in device pixels")
        self.origin = (geometry.x, geometry.y)
        empty = self.settled_shot()

        self.assert_scene_is_sharp(empty)
        if self.factor == SHARP_RATIO:
            self.assert_window_icon_is_sharp()
        self.assert_faces_placed_and_cleared(empty, scale.face_side)

    # Steps of the stories

    def start_game(self):
        self.desktop.environment["QT_SCALE_FACTOR"] = f"{self.factor:g}"
        self.game = GameProgram(self.program, self.desktop, self.directory)
        for face in FACES:
            if face.file in SHARP_COLOURS:
                self.write_face_of_two_sizes(face.file, face.colour, SHARP_COLOURS[face.file])
            else:
                face.write(self.face_writer, self.game.directory)
        self.addCleanup(self.game.stop)
        self.game.start()

    def write_face_of_two_sizes(self, file: str, plain: Colour, sharp: Colour):
        images = [(PLAIN_SIDE, plain, BORDER), (SHARP_SIDE, sharp, BORDER * SHARP_SIDE // PLAIN_SIDE)]
        arguments = [str(self.face_writer), str(self.game.directory / file)]
        for side, colour, border in images:
            arguments += [str(side), str(side), "#%02x%02x%02x" % colour, str(border)]
        subprocess.run(arguments, check=True)

    def device_size(self, width: int, height: int) -> tuple[int, int]:
        return round(width * self.factor), round(height * self.factor)

    def on_screen(self, area: Rect, margin: int = 0) -> Rect:
        """The device pixels the area touches, and `margin` more all round."""
        left, top = math.floor(area.x * self.factor), math.floor(area.y * self.factor)
        right = math.ceil((area.x + area.width) * self.factor)
        bottom = math.ceil((area.y + area.height) * self.factor)
        return Rect(self.origin[0] + left - margin, self.origin[1] + top - margin,
                    right - left + 2 * margin, bottom - top + 2 * margin)

    def click(self, area: Rect):
        self.desktop.click(*self.on_screen(area).centre)

    def settled_shot(self) -> Screenshot:
        """The window once it is painted and two looks in a row agree."""
        client = self.on_screen(Rect(0, 0, *layout.CLIENT_SIZE))
        last = self.desktop.shot()

        def settled() -> Screenshot | None:
            nonlocal last
            shot = self.desktop.shot()
            agreed = all(shot.raw_row(y, client.x, client.width) == last.raw_row(y, client.x, client.width)
                         for y in range(client.y, client.y + client.height))
            painted = len(set(shot.row(client.centre[1], client.x, client.width))) > 1
            last = shot
            return shot if agreed and painted else None
        return wait_for(settled, START_SECONDS, "the window to settle")

    def picture(self, path: Path, size: tuple[int, int], scaling: str) -> Picture:
        out = self.directory / f"{path.stem}-{size[0]}x{size[1]}-{scaling}.ppm"
        subprocess.run([str(self.picture_writer), str(path), str(size[0]), str(size[1]), scaling, str(out)],
                       check=True)
        return Picture(out)

    def wall(self, shot: Screenshot) -> list[list[Colour]]:
        area = self.on_screen(BRICK_WALL)
        return [shot.row(y, area.x, area.width) for y in range(area.y, area.y + area.height)]

    def wall_of(self, picture: Picture) -> list[list[Colour]]:
        area = self.on_screen(BRICK_WALL).moved_by(-self.origin[0], -self.origin[1])
        return [[picture.pixel(x, y) for x in range(area.x, area.x + area.width)]
                for y in range(area.y, area.y + area.height)]

    def assert_scene_is_sharp(self, shot: Screenshot):
        """The scene is the one painted for the finest screen at hand, brought
        down smoothly to the screen's pixels where it is finer than those."""
        size = self.device_size(*layout.CLIENT_SIZE)
        painted = PLAIN_SCENE if self.factor == 1 else SHARP_SCENE
        seen = self.wall(shot)
        expected = self.wall_of(self.picture(painted, size, "smooth"))
        differing = sum(pixel != twin for row, other in zip(seen, expected) for pixel, twin in zip(row, other))
        self.assertEqual(differing, 0, f"pixels of the brick wall unlike {painted.name} at {size[0]}x{size[1]}")
        if self.factor != SHARP_RATIO:
            return
        self.assertGreater(detailed_blocks(seen), MIN_DETAILED_BLOCKS,
                           "aligned 2x2 blocks of the wall of more than one colour")
        for scaling in ("pixelated", "smooth"):
            with self.subTest(plain_scene=scaling):
                stretched = self.wall_of(self.picture(PLAIN_SCENE, size, scaling))
                self.assertGreater(mean_difference(seen, stretched), MIN_MEAN_DIFFERENCE,
                                   f"the wall against {PLAIN_SCENE.name} {scaling} to {size[0]}x{size[1]}")

    def assert_window_icon_is_sharp(self):
        """The task bar gets the sight drawn at 64 by 64, not the plain one
        enlarged."""
        size, pixels = icon_file_pixels(SHARP_WINDOW_ICON)
        icons = window_icons(self.desktop.environment, self.game.main_window)
        self.assertIn(size, icons, "the sizes the window offers")
        self.assertEqual(icons[size], pixels)

    def assert_faces_placed_and_cleared(self, empty: Screenshot, face_side: int):
        """Every ordinary slot shows the face image that fits, where the slot
        lies on the screen, and shows the empty scene again once it is gone."""
        expected = {face.file: (face.colour if face_side == PLAIN_SIDE else SHARP_COLOURS[face.file])
                    for face in ORDINARY_FACES}
        other = {face.file: (SHARP_COLOURS[face.file] if face_side == PLAIN_SIDE else face.colour)
                 for face in ORDINARY_FACES}
        placed: set[str] = set()
        cleared: set[str] = set()
        last_news = time.monotonic()
        self.click(layout.BUTTONS["Button2"][0])

        def every_slot_done() -> set[str]:
            nonlocal last_news
            shot = self.desktop.shot()
            for slot in layout.ORDINARY_SLOTS:
                area = self.on_screen(layout.SLOTS[slot][0])
                centre = shot.pixel(*area.centre)
                face = next((file for file, colour in expected.items() if _close(centre, colour)), None)
                wrong = next((file for file, colour in other.items() if _close(centre, colour)), None)
                self.assertIsNone(wrong, f"{slot} shows the other image of {wrong}")
                if face and slot not in placed:
                    self.assert_face_placed(slot, shot, expected[face])
                    placed.add(slot)
                    last_news = time.monotonic()
                elif not face and slot in placed and slot not in cleared and self.shows_no_face(slot, shot):
                    self.assert_cleared(slot, shot, empty)
                    cleared.add(slot)
                    last_news = time.monotonic()
            if time.monotonic() - last_news > QUIET_SECONDS:
                # The special figure ended the round.
                self.click(layout.BUTTONS["Button2"][0])
                last_news = time.monotonic()
            return cleared
        wait_for(every_slot_done, FACES_SECONDS, "a face placed and cleared in every ordinary slot",
                 lambda done: len(done) == len(layout.ORDINARY_SLOTS))

    def shows_no_face(self, slot: str, shot: Screenshot) -> bool:
        area = self.on_screen(layout.SLOTS[slot][0], margin=1)
        colours = [face.colour for face in FACES] + list(SHARP_COLOURS.values())
        return not any(_close(pixel, colour) for y in range(area.y, area.y + area.height)
                       for pixel in shot.row(y, area.x, area.width) for colour in colours)

    def assert_face_placed(self, slot: str, shot: Screenshot, colour: Colour):
        """The face's coloured square, inside its transparent border, lies
        within a device pixel of where the scaled slot puts it."""
        slot_area = layout.SLOTS[slot][0]
        search = self.on_screen(slot_area, margin=2)
        rows = [y for y in range(search.y, search.y + search.height)
                if any(_close(pixel, colour) for pixel in shot.row(y, search.x, search.width))]
        columns = [x for x in range(search.x, search.x + search.width)
                   if any(_close(shot.pixel(x, y), colour) for y in rows)]
        self.assertTrue(rows and columns, f"{slot} shows its face")
        seen = (columns[0], rows[0], columns[-1] + 1, rows[-1] + 1)
        square = slot_area.shrunk_by(BORDER)
        wanted = (self.origin[0] + square.x * self.factor, self.origin[1] + square.y * self.factor,
                  self.origin[0] + (square.x + square.width) * self.factor,
                  self.origin[1] + (square.y + square.height) * self.factor)
        for edge, at, should in zip(("left", "top", "right", "bottom"), seen, wanted):
            self.assertLessEqual(abs(at - should), PLACE_TOLERANCE,
                                 f"the {edge} edge of the face in {slot}: {seen} against {wanted}")

    def assert_cleared(self, slot: str, shot: Screenshot, empty: Screenshot):
        area = self.on_screen(layout.SLOTS[slot][0], margin=1)
        for y in range(area.y, area.y + area.height):
            self.assertEqual(shot.raw_row(y, area.x, area.width), empty.raw_row(y, area.x, area.width),
                             f"row {y} of {slot} once its face is gone, against the empty scene")


def detailed_blocks(rows: list[list[Colour]]) -> float:
    """The share of aligned 2x2 blocks that hold more than one colour."""
    blocks = [{rows[y][x], rows[y][x + 1], rows[y + 1][x], rows[y + 1][x + 1]}
              for y in range(0, len(rows) - 1, 2) for x in range(0, len(rows[0]) - 1, 2)]
    return sum(len(block) > 1 for block in blocks) / len(blocks)


def mean_difference(rows: list[list[Colour]], others: list[list[Colour]]) -> float:
    differences = [abs(a - b) for row, other in zip(rows, others) for pixel, twin in zip(row, other)
                   for a, b in zip(pixel, twin)]
    return sum(differences) / len(differences)


def _story(scale: Scale):
    def story(self):
        self.tell(scale)
    story.__doc__ = f"The window at QT_SCALE_FACTOR {scale.factor:g}."
    return story


for _name, _scale in SCALES.items():
    setattr(ScaleStories, f"test_sharp_at_scale_{_name}", _story(_scale))
