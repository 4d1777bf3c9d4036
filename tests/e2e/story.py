# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""What every story of the real program shares: a scratch folder of its
own, the last screen and the logs kept when it fails, and an end by signal
that still runs its cleanups."""

import argparse
import shutil
import signal
import sys
import tempfile
import unittest
from pathlib import Path

from desktop import XWD, Desktop
from x_server import XServer

FAILURE_ARTEFACTS = Path("e2e-failures")


class Story(unittest.TestCase):
    """A story with `self.directory`, made before setUp; a failed one leaves
    `self.desktop`'s last screen and the folder's logs in FAILURE_ARTEFACTS."""

    directory_prefix = "bramur-story-"
    # How the story's desktop takes its screenshots (xdriver/desktop.py).
    shooter = XWD

    def run(self, result=None):
        # The folder outlives the cleanups, which end the processes, so a
        # failed story can keep their output.
        self.directory = Path(tempfile.mkdtemp(prefix=self.directory_prefix))
        try:
            result = result or self.defaultTestResult()
            problems = len(result.failures) + len(result.errors)
            super().run(result)
            if len(result.failures) + len(result.errors) > problems:
                self._keep_artefacts()
            return result
        finally:
            shutil.rmtree(self.directory, ignore_errors=True)

    def start_x_server(self, directory: Path | None = None, **options) -> None:
        """An X server of the story's own, ended with it, and `self.desktop` on
        it; its files in `directory`, the story's folder unless given."""
        self.server = XServer(directory or self.directory, **options)
        self.addCleanup(self.server.stop)
        self.server.start()
        self.desktop = Desktop(self.server, self.shooter)

    def artefact_name(self) -> str:
        """What the files a failed story leaves are named after."""
        return self._testMethodName.removeprefix("test_")

    def _keep_artefacts(self):
        FAILURE_ARTEFACTS.mkdir(exist_ok=True)
        story = self.artefact_name()
        desktop = getattr(self, "desktop", None)
        if desktop and desktop.last_shot:
            desktop.last_shot.save_ppm(FAILURE_ARTEFACTS / f"{story}.ppm")
        for log in self.directory.glob("*.log"):
            shutil.copy(log, FAILURE_ARTEFACTS / f"{story}-{log.name}")
        print(f"the last screen and the logs are in {FAILURE_ARTEFACTS.resolve()}", file=sys.stderr)


def _end_story(signal_number, _frame):
    # Raised inside the story, so its cleanups end what it started.
    raise SystemExit(f"ended by signal {signal_number}")


def end_stories_on_sigterm() -> None:
    """ctest ends a story that runs out of time with SIGTERM."""
    signal.signal(signal.SIGTERM, _end_story)


def run_stories(suite: unittest.TestSuite) -> int:
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


def tell_stories(stories: type[unittest.TestCase], usage: str, helpers: tuple[str, ...] = ("face_writer",),
                 told: tuple[str, ...] = ()) -> int:
    """The command line of a story runner: PROGRAM, the path of each of the
    helper programs named in `helpers`, and the story to tell (when none is
    named, those in `told`, or all of them). Each path lands on `stories`
    under its name."""
    end_stories_on_sigterm()
    parser = argparse.ArgumentParser(description=usage, formatter_class=argparse.RawDescriptionHelpFormatter)
    for name in ("program", *helpers):
        parser.add_argument(name, type=Path)
    parser.add_argument("story", nargs="?")
    arguments = parser.parse_args()
    for name in ("program", *helpers):
        setattr(stories, name, getattr(arguments, name).resolve())
    loader = unittest.TestLoader()
    if arguments.story:
        return run_stories(loader.loadTestsFromName(f"test_{arguments.story}", stories))
    if told:
        return run_stories(loader.loadTestsFromNames([f"test_{story}" for story in told], stories))
    return run_stories(loader.loadTestsFromTestCase(stories))
