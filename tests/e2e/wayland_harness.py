# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The Wayland stories' harness, checked on itself without a display.

    wayland_harness.py

A story that fails after its weston died of a signal is told again in a
fresh compositor, up to three tellings, and counts as the last; a crash in
the third too fails it,
naming weston; a story that fails with weston alive fails at once. A fake
story and a fake compositor stand for the game's and weston, and a short
process stands for weston where its end is told apart from the story's.
"""

import contextlib
import io
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

import wayland_stories
from story import FAILURE_ARTEFACTS
from weston import STOP_SECONDS, Weston

BROKE = "The Wayland connection broke. Did the Wayland compositor die?"
RETOLD = "weston ended by signal 11 (SIGSEGV) during the story; telling it again in a fresh compositor"


class FakeCompositor:
    def __init__(self, fatal_signal: int | None):
        self._fatal_signal = fatal_signal

    def fatal_signal(self) -> int | None:
        return self._fatal_signal


def tell(crashes: int = 0, breaks: bool = False, survives: bool = False):
    """A fake story told as the runner tells one, its weston dying of
    SIGSEGV in the first `crashes` tellings; it fails when weston dies,
    unless it `survives`, and in every telling if the game `breaks` its
    connection itself. The story, the runner's result, and what the story
    wrote to stderr."""

    class FakeStories(wayland_stories.WaylandStories):
        tellings = 0

        def setUp(self):
            self.tellings += 1
            self.compositor = FakeCompositor(int(signal.SIGSEGV) if self.tellings <= crashes else None)
            (self.directory / "weston.log").write_text(f"telling {self.tellings}\n", encoding="utf-8")

        def tearDown(self):
            pass

        def test_story(self):
            if breaks or (self.compositor.fatal_signal() and not survives):
                self.fail(BROKE)

    story = FakeStories("test_story")
    with contextlib.redirect_stderr(io.StringIO()) as stderr:
        result = unittest.TextTestRunner(stream=io.StringIO(), verbosity=2).run(story)
    return story, result, stderr.getvalue()


class RetellingTest(unittest.TestCase):

    def setUp(self):
        # Where the fake stories leave their artefacts.
        self.enterContext(contextlib.chdir(self.enterContext(tempfile.TemporaryDirectory())))

    def test_a_story_weston_broke_is_told_again_and_passes(self):
        story, result, stderr = tell(crashes=1)
        self.assertEqual(story.tellings, 2)
        self.assertTrue(result.wasSuccessful(), result.failures + result.errors)
        self.assertEqual(result.testsRun, 1)
        self.assertIn(RETOLD, stderr)
        self.assertIn(f"the first telling: AssertionError: {BROKE}", stderr)
        self.assertEqual(self.artefact("story-first-telling-weston.log"), "telling 1\n")
        self.assertFalse((FAILURE_ARTEFACTS / "story-weston.log").exists())

    def test_a_story_weston_broke_twice_is_told_a_third_time(self):
        story, result, stderr = tell(crashes=2)
        self.assertEqual(story.tellings, 3)
        self.assertTrue(result.wasSuccessful(), result.failures + result.errors)
        self.assertEqual(result.testsRun, 1)
        self.assertEqual(stderr.count(RETOLD), 2)
        self.assertIn(f"the second telling: AssertionError: {BROKE}", stderr)
        self.assertEqual(self.artefact("story-first-telling-weston.log"), "telling 1\n")
        self.assertEqual(self.artefact("story-second-telling-weston.log"), "telling 2\n")

    def test_a_crash_in_every_telling_fails_the_story_naming_weston(self):
        story, result, stderr = tell(crashes=3)
        self.assertEqual(story.tellings, 3)
        self.assertEqual(result.testsRun, 1)
        self.assertEqual(result.errors, [])
        weston, game = (text for _story, text in result.failures)
        self.assertIn("AssertionError: weston ended by signal 11 (SIGSEGV), then signal 11 (SIGSEGV), then "
                      "signal 11 (SIGSEGV), in each of the story's 3 tellings", weston)
        self.assertIn(BROKE, game)
        self.assertEqual(stderr.count(RETOLD), 2)
        self.assertEqual(self.artefact("story-first-telling-weston.log"), "telling 1\n")
        self.assertEqual(self.artefact("story-second-telling-weston.log"), "telling 2\n")
        self.assertEqual(self.artefact("story-weston.log"), "telling 3\n")

    def test_a_game_that_breaks_its_connection_fails_at_once(self):
        story, result, stderr = tell(breaks=True)
        self.assertEqual(story.tellings, 1)
        self.assertEqual(result.testsRun, 1)
        self.assertEqual(len(result.failures), 1)
        self.assertIn(BROKE, result.failures[0][1])
        self.assertNotIn("weston", stderr)
        self.assertEqual(self.artefact("story-weston.log"), "telling 1\n")

    def test_a_story_that_passes_despite_a_crash_is_told_once(self):
        story, result, stderr = tell(crashes=1, survives=True)
        self.assertEqual(story.tellings, 1)
        self.assertTrue(result.wasSuccessful())
        self.assertEqual(stderr, "")

    def artefact(self, name: str) -> str:
        return (FAILURE_ARTEFACTS / name).read_text(encoding="utf-8")


class FatalSignalTest(unittest.TestCase):
    """Weston's signal, with `sleep` in weston's place: unlike weston, it
    dies of the story's SIGTERM."""

    def setUp(self):
        self.weston = Weston(Path(self.enterContext(tempfile.TemporaryDirectory())), {}, ())
        self.weston.process = subprocess.Popen(["sleep", "60"])
        self.addCleanup(self.weston.process.kill)

    def test_a_signal_weston_died_of_is_its_own(self):
        self.weston.process.send_signal(signal.SIGSEGV)
        self.weston.process.wait(STOP_SECONDS)
        self.weston.stop()
        self.assertEqual(self.weston.fatal_signal(), signal.SIGSEGV)

    def test_the_story_ending_weston_is_no_crash(self):
        self.assertIsNone(self.weston.fatal_signal())
        self.weston.stop()
        self.assertEqual(self.weston.process.returncode, -signal.SIGTERM)
        self.assertIsNone(self.weston.fatal_signal())


if __name__ == "__main__":
    unittest.main()
