# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A Wine prefix of a story's own: a fresh Windows for one user, its
programs run on the story's X server, its registry read from its files."""

import subprocess
from pathlib import Path

from child_process import dies_with_parent
from wine_registry import WineRegistry

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
# Generous: a fresh prefix takes a while to set up on a busy machine.
SETUP_SECONDS = 300
STOP_SECONDS = 5
# Without a window manager, Wine waits at every window that hides or closes
# unless its X11 driver manages none.
UNMANAGED = ("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N", "/f")


class WinePrefix:
    def __init__(self, folder: Path, environment: dict[str, str], log: Path):
        self.folder = folder
        self.environment = dict(environment, WINEPREFIX=str(folder), WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml=")
        self.log = log

    @property
    def drive(self) -> Path:
        return self.folder / "drive_c"

    def make(self) -> None:
        self.run(("wineboot", "--init"))
        self.run(UNMANAGED)
        self.wait()

    def run(self, command: tuple[str, ...], folder: Path | None = None) -> int:
        """Runs a Windows command and returns its exit code."""
        with open(self.log, "ab") as log:
            return subprocess.run([WINE, *command], cwd=folder or self.folder.parent, env=self.environment,
                                  stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                  timeout=SETUP_SECONDS, preexec_fn=dies_with_parent).returncode

    def start(self, command: tuple[str, ...], folder: Path) -> subprocess.Popen:
        log = open(self.log, "ab")
        try:
            return subprocess.Popen([WINE, *command], cwd=folder, env=self.environment, stdin=subprocess.DEVNULL,
                                    stdout=log, stderr=subprocess.STDOUT, preexec_fn=dies_with_parent)
        finally:
            log.close()

    def wait(self) -> None:
        """Until every program of the prefix has ended and Wine has written
        the registry to its files."""
        subprocess.run([WINESERVER, "--wait"], env=self.environment, timeout=SETUP_SECONDS, check=True)

    def unix_path(self, windows_path: str) -> Path:
        found = subprocess.run([WINE, "winepath", "--unix", windows_path], env=self.environment, check=True,
                               capture_output=True, text=True, timeout=SETUP_SECONDS).stdout
        return Path(found.strip())

    def registry(self) -> dict[str, WineRegistry]:
        return {name: WineRegistry(self.folder / name) for name in ("user.reg", "system.reg")}

    def end(self) -> None:
        """Ends whatever of the prefix still runs: its programs and server."""
        subprocess.run([WINESERVER, "--kill"], env=self.environment, timeout=STOP_SECONDS)
