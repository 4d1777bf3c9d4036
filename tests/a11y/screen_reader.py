# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A screen reader in this very process: it reads the game over AT-SPI
with pyatspi, presses its buttons and hears what it announces."""

import os

import pyatspi
from gi.repository import GLib

from accessible_node import AccessibleNode

# Roles and relations by what they are: at-spi2-core's display names for
# them change between releases.
FRAME, LABEL, IMAGE, BUTTON = pyatspi.ROLE_FRAME, pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE, pyatspi.ROLE_PUSH_BUTTON
LABELLED_BY, LABEL_FOR = pyatspi.RELATION_LABELLED_BY, pyatspi.RELATION_LABEL_FOR
PRESS = "Press"
# libatspi finds the buses through these when it is first used.
BUS_VARIABLES = ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XAUTHORITY")


class ScreenReader:
    def __init__(self, environment: dict[str, str]):
        for variable in BUS_VARIABLES:
            os.environ[variable] = environment[variable]
        self.main_context = GLib.MainContext.default()
        self.heard: list[tuple[str, object]] = []
        self.listened: list[str] = []

    def window(self, pid: int, title: str):
        """The application's frame of that title, once it is on the bus."""
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid:
                application.clear_cache()
                return next((child for child in application
                             if child.getRole() == FRAME and child.name == title), None)
        return None

    def tree(self, window) -> list[tuple[AccessibleNode, object]]:
        """Every object under the window, in the order of a walk, each with
        what the reader reads of it."""
        window.clear_cache()
        origin = self._extents(window)
        found = []
        pending = list(window)
        while pending:
            accessible = pending.pop(0)
            found.append((self._read(accessible, origin), accessible))
            pending.extend(accessible)
        return found

    def name(self, accessible) -> str:
        self.pump()
        accessible.clear_cache()
        return accessible.name

    def press(self, accessible) -> None:
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index(PRESS))

    def listen(self, *event_types: str) -> None:
        pyatspi.Registry.registerEventListener(self._hear, *event_types)
        self.listened.extend(event_types)

    def stop_listening(self) -> None:
        if self.listened:
            pyatspi.Registry.deregisterEventListener(self._hear, *self.listened)
            self.listened.clear()

    def heard_from(self, accessible, event_type: str) -> bool:
        self.pump()
        return any(heard_type == event_type and source == accessible for heard_type, source in self.heard)

    def pump(self) -> None:
        """Takes in the events that came while the story was not looking."""
        while self.main_context.iteration(False):
            pass

    def _hear(self, event) -> None:
        self.heard.append((event.type, event.source))

    def _read(self, accessible, origin: tuple[int, int, int, int]) -> AccessibleNode:
        relations = {}
        for relation in accessible.getRelationSet():
            relations[relation.getRelationType()] = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        actions = []
        if "Action" in accessible.get_interfaces():
            action = accessible.queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
        x, y, width, height = self._extents(accessible)
        return AccessibleNode(role=accessible.getRole(), name=accessible.name,
                              showing=accessible.getState().contains(pyatspi.STATE_SHOWING),
                              relations=relations, actions=actions,
                              extents=(x - origin[0], y - origin[1], width, height))

    def _extents(self, accessible) -> tuple[int, int, int, int]:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height
