# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Tells one of the stories of the game on a finer screen, or all of them:

    run_scale_story.py PROGRAM FACE_WRITER PICTURE_WRITER [STORY]

PROGRAM is the built game, FACE_WRITER the helper that writes the stand-in
faces, PICTURE_WRITER the one that writes the scene as the screen should
show it, STORY the name of a test_ method in ScaleStories without "test_".
"""

import sys

from scale_stories import ScaleStories
from story import tell_stories


def main() -> int:
    return tell_stories(ScaleStories, __doc__, ("face_writer", "picture_writer"))


if __name__ == "__main__":
    sys.exit(main())
