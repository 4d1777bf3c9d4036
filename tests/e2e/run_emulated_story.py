# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Tells one of the emulated program's stories, or all of them:

    run_emulated_story.py PROGRAM FACE_WRITER NATIVE_PROGRAM [STORY]

PROGRAM is the game built for another machine, run by $BRAMUR_EMULATOR
(qemu-aarch64-static unless set); FACE_WRITER the helper that writes the
stand-in faces; NATIVE_PROGRAM the game built for this machine, to compare
with; STORY the name of a test_ method in EmulatedStories without "test_".
"""

import sys

from emulated_stories import EmulatedStories
from story import tell_stories


def main() -> int:
    return tell_stories(EmulatedStories, __doc__, ("face_writer", "native_program"))


if __name__ == "__main__":
    sys.exit(main())
