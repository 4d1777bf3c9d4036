# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Tells one of the player's stories, or all of them:

    run_story.py PROGRAM FACE_WRITER [STORY]

PROGRAM is the built game, FACE_WRITER the helper that writes the stand-in
faces, STORY the name of a test_ method in PlayerStories without "test_".
"""

import sys

from player_stories import PlayerStories
from story import tell_stories


def main() -> int:
    return tell_stories(PlayerStories, __doc__)


if __name__ == "__main__":
    sys.exit(main())
