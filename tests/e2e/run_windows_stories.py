# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Tells the Windows game's stories under Wine, or one of them:

    run_windows_stories.py PROGRAM [STORY]

PROGRAM is bramur.exe in the portable folder (cmake --install of the
windows build), run by 64-bit Wine from a copy of the folder; STORY the name
of a test_ method in WindowsStories without "test_". BRAMUR_FACTS names the
windows build's facts.
"""

import sys

from story import tell_stories
from windows_stories import WINDOWS_STORIES, WindowsStories


def main() -> int:
    return tell_stories(WindowsStories, __doc__, helpers=(), told=WINDOWS_STORIES)


if __name__ == "__main__":
    sys.exit(main())
