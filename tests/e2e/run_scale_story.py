"""Tells one of the stories of the game on a finer screen, or all of them:

    run_scale_story.py PROGRAM FACE_WRITER PICTURE_WRITER [STORY]

PROGRAM is the built game, FACE_WRITER the helper that writes the stand-in
faces, PICTURE_WRITER the one that writes the scene as the screen should
show it, STORY the name of a test_ method in ScaleStories without "test_".
"""

import argparse
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(1, str(HERE.parent.parent / "harness"))

from scale_stories import ScaleStories  # noqa: E402
from story import end_stories_on_sigterm, run_stories  # noqa: E402


def main() -> int:
    end_stories_on_sigterm()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", type=Path)
    parser.add_argument("face_writer", type=Path)
    parser.add_argument("picture_writer", type=Path)
    parser.add_argument("story", nargs="?")
    arguments = parser.parse_args()
    ScaleStories.program = arguments.program.resolve()
    ScaleStories.face_writer = arguments.face_writer.resolve()
    ScaleStories.picture_writer = arguments.picture_writer.resolve()

    loader = unittest.TestLoader()
    if arguments.story:
        suite = loader.loadTestsFromName(f"test_{arguments.story}", ScaleStories)
    else:
        suite = loader.loadTestsFromTestCase(ScaleStories)
    return run_stories(suite)


if __name__ == "__main__":
    sys.exit(main())
