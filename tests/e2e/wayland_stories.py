# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The player's stories with the game as a native Wayland client of weston.

    wayland_stories.py PROGRAM FACE_WRITER [STORY]

Weston's X11 back end runs in the story's X server and gives the compositor
a seat, so the stories' X input reaches the game as Wayland input and the X
screen shows weston's output. Every story first takes the window as the game
paints it on X11; the game's window on Wayland is found by that frame's most
telling row. One story runs weston headless instead and compares the whole
frame with weston's own screenshot.

A story that fails after weston died of a signal is told again, from the
start, in a fresh compositor, up to three tellings in all: weston is not
the game, and now and then crashes on a click from its X11 back end, more
often on a busy machine. A crash in the last telling too fails the story,
naming weston and its signals.
"""

import sys
import unittest
from pathlib import Path

from face import FACES
from game_program import GameProgram
from player_stories import QUIT_SECONDS, PlayerStories
from rgb_image import RgbImage
from story import FAILURE_ARTEFACTS, tell_stories
from waiting import wait_for
from wayland_game import WaylandGame
from weston import HEADLESS, NESTED, Weston, signal_text
from weston_desktop import SCREEN_GEOMETRY, WestonDesktop

# Each look is a screenshot of weston's, read from a PNG file.
FRAME_SECONDS = 60
# On a busy machine a click can reach weston before the title bar Qt draws
# has the pointer, and is lost; a player would click again.
CLOSE_CLICKS = 4
CLICK_AGAIN_SECONDS = 5
# Qt draws the title and the buttons of an active window's title bar in
# black, of an inactive one's in grey (190 here); these rows above the
# window hold them.
ACTIVE_INK = 100
TITLE_BAR_ROWS = 20
# Clicked to make the window active: a corner of the street, which answers
# no click.
INERT_INSET = 10
# How often a story is told at most, each time weston's crash broke it.
MOST_TELLINGS = 3
# What the artefacts of a telling weston broke are named after, before the last.
ORDINALS = ("first", "second")
# What a story's test result hears of: held back during a telling.
HELD_OUTCOMES = frozenset({"addSuccess", "addFailure", "addError", "addSubTest", "addSkip", "addExpectedFailure",
                           "addUnexpectedSuccess", "addDuration", "stopTest"})


class Telling:
    """Stands for the runner's `result` in one telling of a story, and holds
    back what the telling comes to until the story knows whether it counts.
    Its failures and errors are the telling's own, so that Story.run keeps
    the artefacts of a failed telling. The runner hears of the story's start
    once, however often it is told: from the telling that is not `again`."""

    def __init__(self, result: unittest.TestResult, again: bool):
        self.result = result
        self.again = again
        self.held: list[tuple[str, tuple]] = []
        self.failures: list = []
        self.errors: list = []

    def startTest(self, test):
        if not self.again:
            self.result.startTest(test)

    def addFailure(self, test, err):
        self.failures.append(err)
        self.held.append(("addFailure", (test, err)))

    def addError(self, test, err):
        self.errors.append(err)
        self.held.append(("addError", (test, err)))

    def addSubTest(self, test, subtest, err):
        if err is not None:
            (self.failures if issubclass(err[0], test.failureException) else self.errors).append(err)
        self.held.append(("addSubTest", (test, subtest, err)))

    def __getattr__(self, name):
        forwarded = getattr(self.result, name)
        if name in HELD_OUTCOMES:
            return lambda *arguments: self.held.append((name, arguments))
        return forwarded

    def failed(self) -> bool:
        return bool(self.failures or self.errors)

    def summary(self) -> str:
        """The first line of each failure and error."""
        return "; ".join(f"{kind.__name__}: {next(iter(str(exception).splitlines()), '')}"
                         for kind, exception, _traceback in self.failures + self.errors)

    def count(self) -> None:
        """Tells the runner what the telling came to."""
        for name, arguments in self.held:
            getattr(self.result, name)(*arguments)
        self.held.clear()


class WaylandStories(PlayerStories):
    """Tells PlayerStories' stories of a round, and its own, on Wayland; the
    game writes nothing to its output in any of them."""

    directory_prefix = "bramur-wayland-"
    # The telling under way: 2 and on once weston's crash made the story start again.
    telling = 1

    def run(self, result=None):
        result = result or self.defaultTestResult()
        crashes = []
        for telling in range(1, MOST_TELLINGS + 1):
            told = self._tell(result, telling)
            crash = self.compositor_crash()
            if crash is None or not told.failed():
                told.count()
                return result
            crashes.append(signal_text(crash))
            if telling < MOST_TELLINGS:
                print(f"weston ended by {signal_text(crash)} during the story; telling it again in a fresh compositor\n"
                      f"  the {ORDINALS[telling - 1]} telling: {told.summary()}", file=sys.stderr)
        weston = self.failureException(f"weston ended by {', then '.join(crashes)}, in each of the story's "
                                       f"{MOST_TELLINGS} tellings: the compositor broke the story every time")
        result.addFailure(self, (type(weston), weston, None))
        told.count()
        return result

    def _tell(self, result: unittest.TestResult, telling: int) -> Telling:
        self.telling = telling
        # Nothing of the last telling's is taken for this one's.
        for name in ("compositor", "desktop", "game"):
            vars(self).pop(name, None)
        told = Telling(result, again=telling > 1)
        try:
            super().run(told)
        except BaseException:
            told.count()
            raise
        return told

    def compositor_crash(self) -> int | None:
        """The signal this telling's weston died of, if one did."""
        compositor = getattr(self, "compositor", None)
        return compositor.fatal_signal() if compositor is not None else None

    def artefact_name(self) -> str:
        name = super().artefact_name()
        if self.telling < MOST_TELLINGS and self.compositor_crash() is not None:
            return f"{name}-{ORDINALS[self.telling - 1]}-telling"
        return name

    def setUp(self):
        self.start_x_server(screen_geometry=SCREEN_GEOMETRY)
        self.desktop = WestonDesktop(self.server)
        self.compositor: Weston | None = None
        # Takes the picture the game's window is looked for in.
        self.look = None
        self.frame = self.x11_frame()

    def tearDown(self):
        self.assertEqual(self.game.log(), "", "the game's output")

    # The stories told here alone

    def test_close_box_ends_the_game(self):
        self.start_game()
        close_box = self.close_box()
        for _click in range(CLOSE_CLICKS - 1):
            self.desktop.click(*close_box)
            if self.game_ends_within(CLICK_AGAIN_SECONDS):
                break
        else:
            self.desktop.click(*close_box)
        code = wait_for(self.game.exit_code, QUIT_SECONDS, "the game to end on its close box",
                        lambda code: code is not None)
        self.assertEqual(code, 0)

    def test_headless_weston_shows_the_x11_frame(self):
        self.start_weston(HEADLESS)
        self.look = self.compositor.shot
        self.game = self.make_game(self.directory, ())
        for face in FACES:
            face.write(self.face_writer, self.game.directory)
        self.addCleanup(self.game.stop)
        self.game.start()
        wait_for(lambda: self.game.window_pixels().differing_pixels(self.frame),
                 FRAME_SECONDS, "the window to show the X11 frame pixel for pixel", lambda differing: differing == 0)

    # Steps of the stories

    def game_ends_within(self, seconds: float) -> bool:
        try:
            wait_for(self.game.exit_code, seconds, "the game to end", lambda code: code is not None)
        except AssertionError:
            return False
        return True

    def x11_frame(self) -> RgbImage:
        """The game's window as it first paints it on X11, settled."""
        home = self.directory / "x11"
        home.mkdir()
        PlayerStories.start_game(self, home=home)
        settled = self.settled_window()
        self.game.stop()
        return RgbImage.from_screenshot(settled.shot, settled.window)

    def start_weston(self, backend: tuple[str, ...]):
        self.compositor = Weston(self.directory, self.desktop.environment, backend)
        self.addCleanup(self.compositor.stop)
        self.compositor.start()

    def start_game(self, leave_out=frozenset(), home=None, arguments=()):
        """The game on weston nested in the X server."""
        if self.compositor is None:
            self.desktop.rest_pointer()
            self.start_weston(NESTED)
            self.desktop.focus(self.compositor.x_window())
            self.look = lambda: RgbImage.from_screenshot(self.desktop.shot())
        super().start_game(leave_out, home, arguments)
        self.game.main_window = self.compositor.x_window()
        if isinstance(self.game, WaylandGame):
            self.activate()

    def activate(self) -> None:
        """On a busy machine weston can leave the new window inactive, and
        keys then go nowhere; a player clicks into it first."""
        window = self.game.geometry()
        self.desktop.click(window.x + window.width - INERT_INSET, window.y + window.height - INERT_INSET)
        wait_for(self.title_ink, FRAME_SECONDS, "the window to become active", lambda ink: ink < ACTIVE_INK)

    def title_ink(self) -> int:
        """The darkest pixel of the title bar's right half, where its
        buttons and half its title are."""
        shot = RgbImage.from_screenshot(self.desktop.shot())
        window = self.game.geometry()
        return min(max(shot.pixel(x, y)) for y in range(window.y - TITLE_BAR_ROWS, window.y)
                   for x in range(window.x + window.width // 2, window.x + window.width))

    def make_game(self, home: Path, arguments: tuple[str, ...], settings: dict[str, str] | None = None) -> GameProgram:
        if self.compositor is None:
            return super().make_game(home, arguments, settings)
        return WaylandGame(self.program, self.desktop, home, self.compositor, self.look, self.frame, arguments)

    def close_box(self) -> tuple[int, int]:
        """A point in the close box of the title bar that Qt draws above the
        window: the crossing of its X, first thing met from the right in the
        middle row of the bar."""
        shot = RgbImage.from_screenshot(self.desktop.shot())
        window = self.game.geometry()
        edge = window.x + window.width
        bar = shot.pixel(edge, window.y - 1)
        height = next(rows for rows in range(1, window.y + 1) if shot.pixel(edge, window.y - rows) != bar) - 1
        middle = window.y - 1 - height // 2
        x = next(x for x in range(edge, window.x, -1) if shot.pixel(x, middle) != bar)
        return x, middle

    def _keep_artefacts(self):
        super()._keep_artefacts()
        # What the game's window was last looked for in.
        look = getattr(getattr(self, "game", None), "last_look", None)
        if look:
            look.save_ppm(FAILURE_ARTEFACTS / f"{self.artefact_name()}-wayland.ppm")


def main() -> int:
    return tell_stories(WaylandStories, __doc__)


if __name__ == "__main__":
    sys.exit(main())
