# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The buses a desktop session gives a screen reader: a session bus of the
story's own, and behind it the accessibility bus, where the game and the
screen reader meet."""

import subprocess
from pathlib import Path

from child_process import dies_with_parent, end
from waiting import wait_for

BUS_LAUNCHER = Path("/usr/libexec/at-spi-bus-launcher")
ACCESSIBILITY_BUS_NAME = "org.a11y.Bus"
START_SECONDS = 30
STOP_SECONDS = 5
TOOL_SECONDS = 30


class AccessibilityBus:
    """Starts dbus-daemon and at-spi-bus-launcher, which starts the
    accessibility bus and its registry; ends them by their pids."""

    def __init__(self, directory: Path, environment: dict[str, str]):
        self.directory = directory
        self.runtime_directory = directory / "bus-runtime"
        self.base_environment = environment
        self.address = ""
        self.processes: list[subprocess.Popen] = []

    def environment(self) -> dict[str, str]:
        return dict(self.base_environment, DBUS_SESSION_BUS_ADDRESS=self.address,
                    XDG_RUNTIME_DIR=str(self.runtime_directory))

    def start(self) -> None:
        self.runtime_directory.mkdir(mode=0o700)
        session = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                               f"--address=unix:path={self.directory / 'session-bus'}"],
                              self.base_environment, "session-bus.log", stdout=subprocess.PIPE)
        # The daemon prints its address once it listens.
        self.address = session.stdout.readline().decode().strip()
        if not self.address:
            raise RuntimeError(f"dbus-daemon gave no address:\n{self._log('session-bus.log')}")
        # Started here rather than on demand, so that it ends with the story.
        self._spawn([str(BUS_LAUNCHER), "--launch-immediately"], self.environment(), "bus-launcher.log")
        wait_for(self._launcher_ready, START_SECONDS, "the accessibility bus")

    def stop(self) -> None:
        # The launcher ends the accessibility bus and the registry with it.
        for process in reversed(self.processes):
            end(process, STOP_SECONDS)
        self.processes.clear()

    def _spawn(self, command: list[str], environment: dict[str, str], log_name: str,
               stdout=None) -> subprocess.Popen:
        with open(self.directory / log_name, "wb") as log:
            process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                                       stdout=stdout or log, stderr=log, preexec_fn=dies_with_parent)
        self.processes.append(process)
        return process

    def _launcher_ready(self) -> bool:
        # Asks the bus itself: a call to the launcher's name would start a
        # second one by activation.
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                f"string:{ACCESSIBILITY_BUS_NAME}"],
                               env=self.environment(), capture_output=True, text=True, timeout=TOOL_SECONDS)
        return "boolean true" in reply.stdout

    def _log(self, name: str) -> str:
        return (self.directory / name).read_text(errors="replace")
