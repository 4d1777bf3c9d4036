# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The RPM as a Fedora player meets it, as far as this machine allows:
installed by rpm into an empty root, its command started from an empty
folder with this machine's libraries, and played until a face shows.

    rpm_story.py BUILD_DIR VERSION

rpm --nodeps installs it without Fedora's packages; the command finds the
program and the face files from where it lies, under the root, so no
chroot is needed. Nothing outside the story's own folder changes.
"""

import subprocess
import sys
import unittest
from pathlib import Path

from check_command import parse_onto
from installed_game import TOOL_SECONDS, PlaysTheInstalledGame, RunningGame
from rpm_checks import rpm_path
from story import Story, end_stories_on_sigterm, run_stories
from waiting import wait_for

# Where Fedora's layout puts them, under the root.
COMMAND = Path("usr/bin/bramur")
PROGRAM = Path("usr/libexec/bramur/bramur")
DATA = Path("usr/share/bramur")
APPEAR_SECONDS = 30


class RpmStory(PlaysTheInstalledGame, Story):
    directory_prefix = "bramur-rpm-"
    build: Path
    version: str

    def setUp(self):
        self.root = self.directory / "root"
        self.root.mkdir()
        self.start_x_server()
        self.environment = self.session_environment()

    def test_install_into_an_empty_root_and_play(self):
        package = rpm_path(self.build, self.version)
        subprocess.run(["rpm", "--root", str(self.root), "--dbpath", "/var/lib/rpm", "--nodeps", "--install",
                        str(package)], check=True, capture_output=True, timeout=TOOL_SECONDS)
        installed = subprocess.run(["rpm", "--root", str(self.root), "--dbpath", "/var/lib/rpm", "--query",
                                    "--queryformat", "%{VERSION}", "bramur"],
                                   check=True, capture_output=True, text=True, timeout=TOOL_SECONDS).stdout
        self.assertEqual(installed, self.version)

        empty = self.directory / "empty"
        empty.mkdir()
        log = open(self.directory / "bramur.log", "wb")
        self.addCleanup(log.close)
        process = subprocess.Popen([str(self.root / COMMAND)], cwd=empty, env=self.environment,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        window = wait_for(lambda: self.desktop.visible_windows(process.pid), APPEAR_SECONDS,
                          "the game's window")[0]
        game = RunningGame(self.desktop, window, process.pid, process)
        self.addCleanup(game.stop)
        self.assert_runs_installed(game, self.root / PROGRAM, self.root / DATA)

        self.play_until_a_face_shows(game)


def main() -> int:
    parse_onto(RpmStory, __doc__, ("build", Path), ("version", str))
    end_stories_on_sigterm()
    return run_stories(unittest.TestLoader().loadTestsFromTestCase(RpmStory))


if __name__ == "__main__":
    sys.exit(main())
