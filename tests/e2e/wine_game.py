# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game built for Windows, run by 64-bit Wine from a copy of its
portable folder, as a player unpacks and starts it."""

import shutil
import subprocess
from pathlib import Path

import layout
from desktop import Desktop
from game_program import GameProgram
from rect import Rect

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"
# Wine's first start in a prefix sets up a whole Windows folder tree.
BOOT_SECONDS = 120
TOOL_SECONDS = 60
X11_DRIVER_KEY = r"HKCU\Software\Wine\X11 Driver"
# Quiet, and with no offer to install Mono or Gecko in a fresh prefix.
WINE_SETTINGS = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


class WinePrefix:
    """A Windows folder tree of our own, made once and shared by the stories:
    `environment()` runs Wine in it."""

    def __init__(self, directory: Path):
        self.directory = directory
        self.log_path = directory.parent / f"{directory.name}.log"

    def environment(self, base: dict[str, str]) -> dict[str, str]:
        return dict(base, WINEPREFIX=str(self.directory), **WINE_SETTINGS)

    def make(self, base: dict[str, str]) -> None:
        self._run(base, BOOT_SECONDS, WINE, "wineboot", "--init")
        # The services wineboot starts go on starting after it returns; one
        # ended halfway would wait for a wineserver forever.
        self._run(base, BOOT_SECONDS, WINESERVER, "-w")

    def manage_windows(self, base: dict[str, str], managed: bool) -> None:
        """Whether a window manager frames Wine's windows. Unmanaged, Wine
        draws the frames itself and waits for no window manager when a
        window goes. Run on the story's display: Wine's desktop process,
        which the first program started brings up, stays on it."""
        self._run(base, TOOL_SECONDS, WINE, "reg", "add", X11_DRIVER_KEY, "/v", "Managed",
                  "/d", "Y" if managed else "N", "/f")

    def stop(self, base: dict[str, str]) -> None:
        """Ends every Windows process of the prefix, and its wineserver."""
        self._run(base, TOOL_SECONDS, WINESERVER, "-k", check=False)

    def _run(self, base: dict[str, str], timeout: float, *command: str, check: bool = True) -> None:
        with open(self.log_path, "ab") as log:
            result = subprocess.run(command, env=self.environment(base), stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=subprocess.STDOUT, timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} ended with {result.returncode}:\n{self.log_path.read_text()}")


class WineGame(GameProgram):
    """`program` is bramur.exe in its portable folder; the folder is copied to
    the game's directory and the copy's program runs there, its face files
    beside it."""

    def __init__(self, program: Path, desktop: Desktop, home: Path, prefix: WinePrefix,
                 arguments: tuple[str, ...] = ()):
        super().__init__(program, desktop, home, arguments)
        self.prefix = prefix
        shutil.copytree(program.parent, self.directory, dirs_exist_ok=True)

    def run(self, environment: dict[str, str]) -> None:
        super().run(self.prefix.environment(environment))

    def command(self) -> list[str]:
        return [WINE, self.program.name, *self.arguments]

    def geometry(self) -> Rect:
        """The window's client area. An unmanaged window's frame is Wine's own
        and lies inside its X window, its borders alike at the sides and the
        bottom, the caption above."""
        outer = super().geometry()
        width, height = layout.CLIENT_SIZE
        border = (outer.width - width) // 2
        top = outer.height - height - border
        return Rect(outer.x + border, outer.y + top, width, height)
