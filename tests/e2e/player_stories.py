# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A player's stories, each told to the real program on its own X server."""

import sys
from pathlib import Path

import layout
from desktop import WHEEL_DOWN, WHEEL_RIGHT
from face import FACES
from game_program import GameProgram
from game_screen import SCENE, UNCLEAR, GameScreen
from lettering import READABLE_CONTRAST, contrast, lettering
from ocr_form import ocr_form, ocr_pattern
from rect import Rect
from screenshot import Screenshot
from story import Story
from waiting import holds_for, wait_for
from window_icon import icon_file_pixels, window_icons
from window_manager import WindowManager
from window_reference import WindowReference

# Generous: the machine may be building something else meanwhile.
FIRST_PAINT_SECONDS = 20
QUIT_SECONDS = 10
TICK_SECONDS = 5
FACE_SECONDS = 30
# A 17 in 45 draws comes with a chance of about 93%; a round that misses it
# is stopped and started again.
SPECIAL_ROUND_SECONDS = 45
SPECIAL_ROUNDS = 4
# The figure's countdown is six seconds, started again by every 17.
COUNTDOWN_SECONDS = 40
# One face and the figure come with 5 draws in 17.
MISSING_FACE_SECONDS = 60
# The figure's first look is left out beside a face, so that no special
# figure can end the round behind the box; the box speaks of whichever was
# drawn first.
MISSING_FACES = (layout.FACTS["ordinary_faces"][-1], layout.SPECIAL_FIRST_LOOK)
MISSING_FACE_MESSAGE = ('Cannot open file "', '/{file}". No such file or directory')
# Long enough for a running clock to show a new second.
STILL_SECONDS = 3
HIT_POINTS = 130
HIT_ATTEMPTS = 3
SMALL_SIZE = (400, 300)
SCROLL_BAR_WIDTHS = range(6, 41)
WINDOW_ICON = Path(__file__).resolve().parents[2] / "assets" / "bramur.ico"
# Qt's own options; read, each would change the window or where it goes.
QT_OPTIONS = ("-reverse", "-qwindowtitle", "Другое", "-qwindowgeometry", "300x200+40+50", "-style", "windows",
              "-platform", "offscreen", "-display", "nowhere:99")
LARGER_SIZE = (900, 700)
# qt6ct's own dark colour scheme, under the style that follows it in full.
DARK_SCHEME_SETTINGS = """[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
"""
# Inside a button's frame and focus mark.
BUTTON_FRAME = 4
WHITE = (255, 255, 255)
# Alt+F4 as the X server's very first key: under openbox it may come while
# openbox takes its key grabs again, and with no window manager nothing but
# the game takes it. Each case: whether openbox runs, whether a round is on.
ALT_F4_FIRST_KEY_CASES = (
    ("openbox, at rest", True, False),
    ("openbox, during a round", True, True),
    ("no window manager, at rest", False, False),
    ("no window manager, during a round", False, True),
)

START = layout.BUTTONS["Button2"][0]
STOP = layout.BUTTONS["Button4"][0]
VERDICT = layout.VERDICT_CAPTION


def _has_face(seen: str) -> bool:
    return seen not in (SCENE, UNCLEAR)


class PlayerStories(Story):
    directory_prefix = "bramur-e2e-"
    program: Path
    face_writer: Path
    # The box's words around the missing file's path, {file} its name, in
    # parts with anything but quotes between them: any one of them.
    missing_face_messages = (MISSING_FACE_MESSAGE,)

    def setUp(self):
        self.start_x_server()

    # The stories

    def test_window_at_start_up(self):
        self.start_game()
        self.assertEqual(self.desktop.window_name(self.game.main_window), layout.TITLE)
        geometry = self.game.geometry()
        self.assertEqual((geometry.width, geometry.height), layout.CLIENT_SIZE)

        shot = self.screen.shot()
        for slot in layout.SLOTS:
            with self.subTest(slot=slot):
                self.assertEqual(self.screen.face_colours_in(slot, shot), set())
        for area, caption in layout.CAPTIONS:
            with self.subTest(caption=caption):
                # Set in capitals of one height, most Cyrillic letters look
                # the same in either case, and tesseract guesses.
                self.assertEqual(self.screen.line(area, shot).casefold(), caption.casefold())
        for name, area in (("score", layout.SCORE), ("seconds", layout.SECONDS)):
            with self.subTest(number=name):
                self.assertEqual(self.screen.number(area, shot), 0)

    def test_enter_at_start_up_quits(self):
        self.start_game()
        self.desktop.focus(self.game.main_window)
        self.desktop.press("Return")
        code = wait_for(self.game.exit_code, QUIT_SECONDS, "the game to quit", lambda code: code is not None)
        self.assertEqual(code, 0, self.game.log())

    def test_tab_and_space_start_the_clock(self):
        self.start_game()
        self.desktop.focus(self.game.main_window)
        at_rest = self.screen.fingerprint(layout.SECONDS, self.screen.shot())
        self.desktop.press("Tab", "space")
        # Screenshots come far oftener than seconds, so the first that shows
        # a change shows the clock's first tick, however slow the reading.
        first = wait_for(self.screen.shot, TICK_SECONDS, "the clock's first second",
                         lambda shot: self.screen.fingerprint(layout.SECONDS, shot) != at_rest)
        self.assertEqual(self.screen.number(layout.SECONDS, first), 1, "the clock's first second")
        wait_for(self.seconds, TICK_SECONDS, "the clock's next second", lambda s: s and s > 1)

    def test_hit_a_face_then_stop(self):
        self.start_game()
        scene = self.screen.shot()
        self.screen.click(START)
        for attempt in range(1, HIT_ATTEMPTS + 1):
            slot, face, shot = self.wait_for_ordinary_face()
            self.assert_border_shows_scene(slot, shot, scene)
            self.screen.click(layout.SLOTS[slot][0])
            wait_for(lambda: self.screen.slot(slot, self.screen.shot()), TICK_SECONDS,
                     f"{face} in {slot} to vanish", lambda seen: seen != face)
            if self.hit_scored():
                break
            # Nothing scored, so the next spawn tick hid the face before the
            # click came.
            print(f"attempt {attempt}: {face} in {slot} went before the click", file=sys.stderr)
        else:
            self.fail(f"no hit scored in {HIT_ATTEMPTS} attempts")
        self.stop_with_the_record()

    def stop_with_the_record(self):
        """STOP, after one hit: the record shows it, and the clock stands still."""
        self.screen.click(STOP)
        wait_for(lambda: self.screen.line(layout.RECORD), TICK_SECONDS, "the record",
                 lambda record: record == f"{layout.RECORD_CAPTION}{HIT_POINTS}")
        still = self.clock(self.screen.shot())
        holds_for(lambda: self.clock(self.screen.shot()), STILL_SECONDS,
                  f"the clock to stand still at {still}", lambda seen: seen == still)

    def test_special_figure_turns_and_expires(self):
        self.start_game()
        self.screen.click(START)
        self.wait_for_special_figure()
        wait_for(self.special_slot, COUNTDOWN_SECONDS, "the figure's second look",
                 lambda seen: seen == layout.SPECIAL_SECOND_LOOK)
        wait_for(lambda: self.screen.line(layout.VERDICT), COUNTDOWN_SECONDS, "the verdict",
                 lambda verdict: verdict == VERDICT)

        halted = self.screen.shot()
        self.assertEqual(self.screen.slot(layout.SPECIAL_SLOT, halted), layout.SPECIAL_SECOND_LOOK)
        self.assertEqual(self.screen.number(layout.COUNTDOWN, halted), 0)
        still = self.clock_and_slots(halted)
        holds_for(lambda: self.clock_and_slots(self.screen.shot()), STILL_SECONDS,
                  f"the clock and the slots to stand still at {still}", lambda seen: seen == still)

    def test_missing_face_file_is_reported(self):
        self.start_game(leave_out=set(MISSING_FACES))
        self.screen.click(START)
        box = wait_for(self.game.other_windows, MISSING_FACE_SECONDS, "the error box")[0]
        self.assertEqual(self.desktop.window_name(box), layout.TITLE)
        # The folder's path is the machine's, not the game's, and reads back
        # differently with every process id: only its form is checked.
        messages = [ocr_pattern(*(part.format(file=file) for part in parts))
                    for parts in self.missing_face_messages for file in MISSING_FACES]
        wait_for(lambda: ocr_form(self.screen.text_in_window(box)), TICK_SECONDS, "the message in the box",
                 lambda text: any(message.search(text) for message in messages))

        # The clock goes on: its digits change twice while the box is up.
        readings = {self.screen.fingerprint(layout.SECONDS, self.screen.shot())}

        def clock_readings() -> int:
            readings.add(self.screen.fingerprint(layout.SECONDS, self.screen.shot()))
            return len(readings)
        wait_for(clock_readings, 3 * TICK_SECONDS, "the clock to go on behind the box", lambda seen: seen >= 3)
        self.assertIn(box, self.game.other_windows())

    def test_smaller_window_scrolls(self):
        self.start_game()
        whole = WindowReference(self.screen.shot(), self.game.geometry())
        self.desktop.resize(self.game.main_window, *SMALL_SIZE)
        bars = wait_for(lambda: self.scroll_bars(self.screen.shot(), whole), TICK_SECONDS,
                        "scroll bars along the right and the bottom")
        view = Rect(0, 0, SMALL_SIZE[0] - bars[0], SMALL_SIZE[1] - bars[1])

        for wheel in (WHEEL_DOWN, WHEEL_RIGHT):
            self.desktop.click(*self.screen.on_screen(view).centre, button=wheel)
        wait_for(lambda: whole.offset_in(self.screen.shot(), view), TICK_SECONDS,
                 "the wheel to scroll the scene up and left", lambda offset: offset and min(offset) > 0)

        self.desktop.resize(self.game.main_window, *layout.CLIENT_SIZE)
        wait_for(lambda: whole.offset_in(self.screen.shot(), Rect(0, 0, *layout.CLIENT_SIZE)), TICK_SECONDS,
                 "the whole scene again, without scroll bars", lambda offset: offset == (0, 0))

    def test_command_line_changes_nothing(self):
        plain, options = self.directory / "plain", self.directory / "options"
        plain.mkdir()
        options.mkdir()
        self.start_game(home=plain)
        unread = self.settled_window()
        self.game.stop()
        self.start_game(home=options, arguments=QT_OPTIONS)
        self.assertEqual(self.game.geometry(), unread.window)
        self.settled_window(like=unread)
        self.desktop.resize(self.game.main_window, *LARGER_SIZE)
        wait_for(lambda: unread.shows_at(self.screen.shot(), Rect(0, 0, *layout.CLIENT_SIZE), 0, 0), TICK_SECONDS,
                 "the scene at the top left of a larger window")

    def test_window_icon_is_the_gun_sight(self):
        self.start_game()
        size, pixels = icon_file_pixels(WINDOW_ICON)
        self.assertEqual(size, (32, 32))
        icons = window_icons(self.desktop.environment, self.game.main_window)
        self.assertEqual(list(icons), [size], "the sizes the window offers")
        self.assertEqual(icons[size], pixels)

    def test_every_close_request_ends_the_game(self):
        self.start_window_manager()
        ways = {
            "close box": lambda window: self.desktop.click(
                *self.window_manager.close_box(window, self.desktop.window_geometry(window))),
            "Alt+F4": lambda window: self.desktop.press("alt+F4"),
            "task bar's Close": self.window_manager.ask_to_close,
        }
        for number, (way, close) in enumerate(ways.items(), 1):
            with self.subTest(way=way):
                home = self.directory / str(number)
                home.mkdir()
                self.start_game(home=home)
                self.desktop.focus(self.game.main_window)
                self.window_manager.hold_focused(self.game.main_window)
                close(self.game.main_window)
                code = wait_for(self.game.exit_code, QUIT_SECONDS, f"the game to end on the {way}",
                                lambda code: code is not None)
                self.assertEqual(code, 0, self.game.log())

    def test_alt_f4_as_the_first_key_ends_the_game(self):
        for number, (case, managed, in_round) in enumerate(ALT_F4_FIRST_KEY_CASES, 1):
            with self.subTest(case=case):
                home = self.start_fresh_x_server(str(number))
                if managed:
                    self.start_window_manager(home, shift_first=False)
                self.start_game(home=home)
                if in_round:
                    self.screen.click(START)
                    wait_for(self.seconds, TICK_SECONDS, "the round's first second", lambda s: s and s >= 1)
                self.desktop.focus(self.game.main_window)
                if managed:
                    self.window_manager.hold_focused(self.game.main_window)
                self.desktop.press("alt+F4")
                code = wait_for(self.game.exit_code, QUIT_SECONDS, f"the game to end on Alt+F4, {case}",
                                lambda code: code is not None)
                self.assertEqual(code, 0, self.game.log())

    def test_window_opens_at_its_place_under_a_window_manager(self):
        self.start_window_manager()
        self.start_game()
        client = self.game.geometry()
        frame = self.window_manager.frame(self.game.main_window, client)
        self.assertEqual((frame.x, frame.y), layout.WINDOW_PLACE, f"the frame {frame} around {client}")
        self.assertEqual((client.width, client.height), layout.CLIENT_SIZE)

    def test_buttons_read_under_a_dark_colour_scheme(self):
        configuration = self.directory / "config"
        (configuration / "qt6ct").mkdir(parents=True)
        (configuration / "qt6ct" / "qt6ct.conf").write_text(DARK_SCHEME_SETTINGS, encoding="utf-8")
        self.start_game(settings={"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": str(configuration)})
        shot = self.screen.shot()
        for name, (area, caption) in layout.BUTTONS.items():
            with self.subTest(button=caption):
                face, letters = lettering(shot, self.screen.on_screen(area).shrunk_by(BUTTON_FRAME))
                # Light letters on a dark face: the scheme is in force.
                self.assertGreaterEqual(contrast(face, WHITE), READABLE_CONTRAST, f"{name}'s face {face}")
                self.assertGreaterEqual(contrast(letters, face), READABLE_CONTRAST,
                                        f"{name}: {letters} on {face}")

    # Steps of the stories

    def start_window_manager(self, directory: Path | None = None, shift_first: bool = True):
        self.window_manager = WindowManager(self.desktop.environment, directory or self.directory)
        self.addCleanup(self.window_manager.stop)
        self.window_manager.start(shift_first)

    def start_fresh_x_server(self, name: str) -> Path:
        """Ends what the story has started so far, then starts an X server
        whose first key is yet to come, in a folder `name` of its own."""
        self.doCleanups()
        directory = self.directory / name
        directory.mkdir()
        self.start_x_server(directory)
        return directory

    def settled_window(self, like: WindowReference | None = None) -> WindowReference:
        """The game's window, focused, once two looks in a row agree, and
        agree with `like` if given."""
        self.desktop.focus(self.game.main_window)
        whole = Rect(0, 0, *layout.CLIENT_SIZE)
        last = WindowReference(self.screen.shot(), self.game.geometry())

        def settled() -> bool:
            nonlocal last
            seen = WindowReference(self.screen.shot(), self.game.geometry())
            agreed = last.shows_at(seen.shot, whole, 0, 0)
            last = seen
            return agreed and (not like or like.shows_at(seen.shot, whole, 0, 0))
        wait_for(settled, TICK_SECONDS, "the window to settle" + (" as it looked before" if like else ""))
        return last

    def start_game(self, leave_out: frozenset[str] | set[str] = frozenset(), home: Path | None = None,
                   arguments: tuple[str, ...] = (), settings: dict[str, str] | None = None):
        self.game = self.make_game(home or self.directory, arguments, settings)
        self.put_faces(leave_out)
        self.addCleanup(self.game.stop)
        self.game.start()
        self.screen = GameScreen(self.desktop, self.game)
        caption_area, caption = layout.CAPTIONS[0]
        wait_for(lambda: self.screen.line(caption_area), FIRST_PAINT_SECONDS, "the first paint",
                 lambda seen: seen == caption)

    def put_faces(self, leave_out: frozenset[str] | set[str]):
        for face in FACES:
            if face.file not in leave_out:
                face.write(self.face_writer, self.game.directory)

    def make_game(self, home: Path, arguments: tuple[str, ...], settings: dict[str, str] | None = None) -> GameProgram:
        return GameProgram(self.program, self.desktop, home, arguments, settings)

    def seconds(self) -> int | None:
        return self.screen.number(layout.SECONDS)

    def hit_scored(self) -> bool:
        try:
            wait_for(lambda: self.screen.number(layout.SCORE), TICK_SECONDS, f"{HIT_POINTS} points",
                     lambda score: score == HIT_POINTS)
            return True
        except AssertionError:
            self.assertEqual(self.screen.number(layout.SCORE), 0, "a hit on a face scores 130 or nothing")
            return False

    def special_slot(self) -> str:
        shot = self.screen.shot()
        self.assert_spawn_rules(shot)
        return self.screen.slot(layout.SPECIAL_SLOT, shot)

    def wait_for_special_figure(self):
        for _ in range(SPECIAL_ROUNDS - 1):
            try:
                wait_for(self.special_slot, SPECIAL_ROUND_SECONDS, "the special figure",
                         lambda seen: seen == layout.SPECIAL_FIRST_LOOK)
                return
            except AssertionError:
                self.screen.click(STOP)
                self.screen.click(START)
        wait_for(self.special_slot, SPECIAL_ROUND_SECONDS, "the special figure",
                 lambda seen: seen == layout.SPECIAL_FIRST_LOOK)

    def wait_for_ordinary_face(self) -> tuple[str, str, Screenshot]:
        def ordinary_face():
            shot = self.screen.shot()
            self.assert_spawn_rules(shot)
            return next(((slot, seen, shot) for slot, seen in self.screen.slots(shot).items()
                         if slot in layout.ORDINARY_SLOTS and _has_face(seen)), None)
        return wait_for(ordinary_face, FACE_SECONDS, "a face in an ordinary slot")

    def assert_spawn_rules(self, shot: Screenshot):
        slots = self.screen.slots(shot)
        for slot, seen in slots.items():
            if _has_face(seen):
                self.assertIn(seen, layout.SLOTS[slot][1], f"{seen} in {slot}")
        on_show = [slot for slot in layout.ORDINARY_SLOTS if _has_face(slots[slot])]
        self.assertLessEqual(len(on_show), 1, f"more than one ordinary face on show: {slots}")

    def assert_border_shows_scene(self, slot: str, shot: Screenshot, scene: Screenshot):
        area = self.screen.on_screen(layout.SLOTS[slot][0]).shrunk_by(1)
        right, bottom = area.x + area.width - 1, area.y + area.height - 1
        for x, y in [(area.x, area.y), (area.centre[0], area.y), (right, area.centre[1]), (right, bottom)]:
            self.assertEqual(shot.pixel(x, y), scene.pixel(x, y), f"the border of {slot} at ({x}, {y})")

    def clock(self, shot: Screenshot) -> tuple[str, str]:
        """What the seconds read, and a fingerprint that shows any change."""
        return self.screen.line(layout.SECONDS, shot), self.screen.fingerprint(layout.SECONDS, shot)

    def clock_and_slots(self, shot: Screenshot) -> tuple[tuple[str, str], dict[str, str]]:
        return self.clock(shot), self.screen.slots(shot)

    def scroll_bars(self, shot: Screenshot, whole: WindowReference) -> tuple[int, int] | None:
        """The thickness of the bars along the right and the bottom edge: the
        window shows the scene unmoved up to them, and they are no scene."""
        width, height = SMALL_SIZE
        for bar in SCROLL_BAR_WIDTHS:
            view = Rect(0, 0, width - bar, height - bar)
            if (whole.shows_at(shot, view, 0, 0) and whole.changed_column(shot, view.width, view.height)
                    and whole.changed_row(shot, view.height, view.width)):
                return bar, bar
        return None
