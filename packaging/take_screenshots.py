#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Takes the screenshots the AppStream metadata shows, of the real game with
its real faces, on a private X server:

    PYTHONPATH=xdriver:tests/e2e BRAMUR_FACTS=build/bramur-facts.json \
        packaging/take_screenshots.py build/bramur packaging/screenshots

round.png: a round under way, one face hit and the next one out;
girl.png: the girl with the flower on the street.

The window's pixels go through ImageMagick to a PNG of 256 colours, which
keeps the files small (imagemagick, among the hardening packages).
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import layout
from desktop import Desktop
from game_program import GameProgram
from game_screen import GameScreen
from waiting import wait_for
from x_server import XServer

HERE = Path(__file__).resolve().parent
FACES = tuple(face["file"] for face in layout.FACTS["faces"])
FIRST_PAINT_SECONDS = 20
FACE_SECONDS = 30
GIRL_SECONDS = 300
WARM_UP_SECONDS = 4
START = layout.BUTTONS["Button2"][0]
STOP = layout.BUTTONS["Button4"][0]


class Photographer:
    def __init__(self, program: Path, assets: Path, home: Path):
        self.home = home
        self.server = XServer(home)
        self.server.start()
        self.desktop = Desktop(self.server)
        self.game = GameProgram(program, self.desktop, home)
        for face in FACES:
            shutil.copy(assets / face, self.game.directory)

    def take(self, out: Path) -> None:
        self.game.start()
        self.screen = GameScreen(self.desktop, self.game)
        caption_area, caption = layout.CAPTIONS[0]
        wait_for(lambda: self.screen.line(caption_area), FIRST_PAINT_SECONDS, "the first paint",
                 lambda seen: seen == caption)
        self.empty_scene = self.prints()
        self.screen.click(START)
        wait_for(self.seconds, FACE_SECONDS, "a few seconds of play", lambda s: s and s >= WARM_UP_SECONDS)
        slot = self.wait_for_a_change(layout.ORDINARY_SLOTS, FACE_SECONDS, "a face")
        self.screen.click(layout.SLOTS[slot][0])
        self.wait_for_a_change(layout.ORDINARY_SLOTS, FACE_SECONDS, "the next face")
        self.save(out / "round.png")
        self.wait_for_a_change([layout.SPECIAL_SLOT], GIRL_SECONDS, "the girl")
        self.save(out / "girl.png")

    def stop(self) -> None:
        self.game.stop()
        self.server.stop()

    def seconds(self) -> int | None:
        return self.screen.number(layout.SECONDS)

    def prints(self) -> dict[str, str]:
        shot = self.screen.shot()
        return {slot: self.screen.fingerprint(area, shot) for slot, (area, _) in layout.SLOTS.items()}

    def wait_for_a_change(self, slots, seconds: float, what: str) -> str:
        """A slot that shows something besides the empty scene."""
        def changed():
            now = self.prints()
            return next((slot for slot in slots if now[slot] != self.empty_scene[slot]), None)
        return wait_for(changed, seconds, what)

    def save(self, path: Path) -> None:
        raw = self.home / f"{path.stem}.ppm"
        self.desktop.window_shot(self.game.main_window).save_ppm(raw)
        # No dithering: it would cost half as much again in bytes. No time
        # stamps either, so that the same screen gives the same file.
        subprocess.run(["convert", str(raw), "+dither", "-colors", "256", "-strip", f"png8:{path}"], check=True)
        print(f"{path}: {path.stat().st_size} bytes")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", type=Path)
    parser.add_argument("out", type=Path)
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)
    home = Path(tempfile.mkdtemp(prefix="bramur-screenshots-"))
    photographer = Photographer(arguments.program.resolve(), HERE.parent / "assets", home)
    try:
        photographer.take(arguments.out)
    finally:
        photographer.stop()
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
