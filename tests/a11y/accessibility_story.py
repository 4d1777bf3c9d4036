# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A screen reader's story, told to the real program under Xvfb with the
session's buses and the accessibility bus of its own:

    accessibility_story.py PROGRAM FACE_WRITER

PROGRAM is the built game, FACE_WRITER the helper that writes the stand-in
faces. The reader finds the window, its buttons, its captioned values and
the street; presses СТАРТ through the buttons' press action and hears the
seconds change; finds a face by name where it shows; stops and quits.
"""

import argparse
import sys
import unittest
from pathlib import Path

import layout
from accessibility_bus import AccessibilityBus
from face import FACES
from game_program import GameProgram
from screen_reader import BUTTON, IMAGE, LABEL, LABEL_FOR, LABELLED_BY, PRESS, ScreenReader
from story import Story, end_stories_on_sigterm, run_stories
from waiting import wait_for

# Generous: the machine may be building something else meanwhile.
APPEAR_SECONDS = 30
TICK_SECONDS = 5
ANNOUNCE_SECONDS = 30
FACE_SECONDS = 30
QUIT_SECONDS = 10
# Qt's bridge to the bus leaves unanswered a question libatspi asks of every
# program it reads, and Qt 6.11 says so as a warning where 6.8 kept it for
# debugging. The words are Qt's, not the game's, and change nothing a
# reader hears: the story looks past this line alone.
QT_UNANSWERED_QUESTION = ('qt.accessibility.atspi: AtSpiAdaptor::applicationInterface does not implement '
                          '"GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"')

NAME_CHANGED = "object:property-change:accessible-name"
SHOWING_CHANGED = "object:state-changed:showing"
SCORE_CAPTION, SECONDS_CAPTION = (caption for _, caption in layout.CAPTIONS[:2])
STREET = layout.SCENE_NAME
# What a picture slot on show is called, by the slot.
SLOT_NAMES = layout.PICTURE_NAMES
NO_RECORD_YET = f"{layout.RECORD_CAPTION}0"
EMPTY_LABELS = 3


def _dump(tree) -> str:
    return "\n".join(f"  {node}" for node, _ in tree)


class AccessibilityStory(Story):
    directory_prefix = "bramur-a11y-"
    program: Path
    face_writer: Path

    def setUp(self):
        self.start_x_server()
        self.bus = AccessibilityBus(self.directory, self.server.environment())
        self.addCleanup(self.bus.stop)
        self.bus.start()
        # As a desktop with a screen reader running tells Qt to speak up.
        self.desktop.environment = dict(self.bus.environment(), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def test_screen_reader_reads_the_window_and_starts_the_clock(self):
        self.start_game()
        reader = ScreenReader(self.desktop.environment)
        self.addCleanup(reader.stop_listening)
        window = wait_for(lambda: reader.window(self.game.pid, layout.TITLE), APPEAR_SECONDS,
                          "the game's frame on the accessibility bus", lambda frame: frame is not None)

        # The frame comes onto the bus before the window is mapped and its
        # controls are in sight: the tree is read once all four buttons show.
        captions = {caption for _, caption in layout.BUTTONS.values()}
        tree = wait_for(lambda: reader.tree(window), APPEAR_SECONDS, "the buttons in sight",
                        lambda tree: {node.name for node, _ in tree
                                      if node.showing and node.role == BUTTON} == captions)
        in_sight = [(node, accessible) for node, accessible in tree if node.showing]
        buttons = {node.name: (node, accessible) for node, accessible in in_sight if node.role == BUTTON}
        for name, (node, _) in buttons.items():
            self.assertIn(PRESS, node.actions, name)

        values = {}
        for caption in (SCORE_CAPTION, SECONDS_CAPTION):
            labelled = [(node, accessible) for node, accessible in in_sight
                        if node.role == LABEL and node.relations.get(LABELLED_BY) == [caption]]
            self.assertEqual(len(labelled), 1, f"one value labelled by {caption}:\n{_dump(tree)}")
            values[caption] = labelled[0]
            self.assertEqual(labelled[0][0].name, "0")
            caption_node = next(node for node, _ in in_sight if node.name == caption)
            self.assertEqual(caption_node.relations.get(LABEL_FOR), ["0"])

        self.assertEqual([node.name for node, _ in in_sight if node.role == IMAGE], [STREET], _dump(tree))
        self.assertEqual([node.name for node, _ in in_sight if node.role in (LABEL, IMAGE, BUTTON) and not node.name],
                         [], f"nothing unnamed in sight:\n{_dump(tree)}")
        out_of_sight = [node for node, _ in tree if node.role == LABEL and not node.showing]
        self.assertEqual([node.name for node in out_of_sight], [""] * EMPTY_LABELS, _dump(tree))

        reader.listen(NAME_CHANGED, SHOWING_CHANGED)
        reader.press(buttons[layout.caption("Button2")][1])
        seconds = values[SECONDS_CAPTION][1]
        # The name is read far oftener than once a second, so the first
        # change seen is the clock's first tick.
        first = wait_for(lambda: reader.name(seconds), TICK_SECONDS, "the clock's first second",
                         lambda name: name != "0")
        self.assertEqual(first, "1")
        # Qt hears of a new listener through the registry, maybe a tick late.
        wait_for(lambda: reader.heard_from(seconds, NAME_CHANGED), ANNOUNCE_SECONDS,
                 "the seconds to announce their change")

        shown = wait_for(lambda: self.pictures_on_show(reader, window), FACE_SECONDS, "a named picture on show")
        for node in shown:
            slot = next((slot for slot, (place, _) in layout.SLOTS.items() if tuple(place) == node.extents), None)
            self.assertIsNotNone(slot, f"{node} lies on no slot")
            self.assertIn(node.name, SLOT_NAMES[slot], slot)

        reader.press(buttons[layout.caption("Button4")][1])
        record = next(accessible for node, accessible in tree
                      if node.role == LABEL and not node.showing and self.lies_in(node, layout.RECORD))
        wait_for(lambda: reader.name(record), TICK_SECONDS, "the record", lambda name: name == NO_RECORD_YET)
        wait_for(lambda: reader.heard_from(record, SHOWING_CHANGED), ANNOUNCE_SECONDS,
                 "the record to come into sight")

        reader.press(buttons[layout.caption("Button1")][1])
        code = wait_for(self.game.exit_code, QUIT_SECONDS, "the game to quit", lambda code: code is not None)
        self.assertEqual(code, 0, self.game.log())
        self.assertEqual(self.games_own_output(), "", "nothing on stderr")

    def start_game(self):
        self.game = GameProgram(self.program, self.desktop, self.directory)
        for face in FACES:
            face.write(self.face_writer, self.game.directory)
        self.addCleanup(self.game.stop)
        self.game.start()

    def games_own_output(self) -> str:
        return "".join(line for line in self.game.log().splitlines(keepends=True)
                       if line.rstrip("\n") != QT_UNANSWERED_QUESTION)

    @staticmethod
    def pictures_on_show(reader: ScreenReader, window):
        """The named pictures on show that have their place: a picture just
        shown may be read before its size reaches the bus, with none."""
        return [node for node, _ in reader.tree(window) if node.showing and node.role == IMAGE and node.name != STREET
                and node.extents[2] > 0 and node.extents[3] > 0]

    @staticmethod
    def lies_in(node, area) -> bool:
        x, y, _, _ = node.extents
        return area.x <= x < area.x + area.width and area.y <= y < area.y + area.height


def main() -> int:
    end_stories_on_sigterm()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", type=Path)
    parser.add_argument("face_writer", type=Path)
    arguments = parser.parse_args()
    AccessibilityStory.program = arguments.program.resolve()
    AccessibilityStory.face_writer = arguments.face_writer.resolve()
    return run_stories(unittest.TestLoader().loadTestsFromTestCase(AccessibilityStory))


if __name__ == "__main__":
    sys.exit(main())
