# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Windows programs under Wine on the private X server, each started from
a folder deployed as the game's portable folder is: the same DLLs and
plugins beside it.

The run has a Wine prefix of its own, and its wineserver is started first
and kept running until the end, so no program pays for starting it or for
Wine's own services (explorer, services, plugplay), and the CPU the
wineserver spends for a program can be read apart from the program's."""

import os
import shutil
import subprocess
from pathlib import Path

from child_process import end
from desktop import Desktop
from rect import Rect

from measuring.game_facts import FACTS
from measuring.observers import subject_prefix
from measuring.process_meter import ProcessMeter
from measuring.stage import Stage

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
GAME_EXE = "bramur.exe"
ALARM_WAYS = ("precise", "coarse", "waitable")
BENCH_PROGRAMS = ("bare_window.exe", "plain_timer.exe", *(f"alarm_probe_{way}.exe" for way in ALARM_WAYS))
STOP_SECONDS = 10
# Without a window manager, Wine waits two seconds at every window that
# hides or closes unless its X11 driver leaves the windows unmanaged.
UNMANAGED = ("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N", "/f")


class WinePrefix:
    """A fresh prefix in `folder` with its wineserver running."""

    def __init__(self, folder: Path):
        self.folder = folder
        self.server: subprocess.Popen | None = None

    def environment(self) -> dict[str, str]:
        return {"WINEPREFIX": str(self.folder), "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}

    def start(self, display: dict[str, str]) -> None:
        """Made on the display its programs will show on: Wine's desktop
        process, which wineboot starts, keeps the one it was started on."""
        env = dict(display, **self.environment())
        self.folder.mkdir()
        self.server = subprocess.Popen([WINESERVER, "--foreground", "--persistent"], env=env)
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        subprocess.run([WINE, "wineboot", "--init"], env=env, check=True, **quiet)
        subprocess.run([WINE, *UNMANAGED], env=env, check=True, **quiet)

    def stop(self) -> None:
        if self.server:
            subprocess.run([WINESERVER, "--kill"], env=dict(os.environ, **self.environment()), check=False)
            end(self.server, STOP_SECONDS)

    def server_meter(self) -> ProcessMeter:
        return ProcessMeter(self.server.pid)


def client_offset(frame: Rect) -> tuple[int, int]:
    """Where the client area lies in a window's X window: with no window
    manager Wine draws the frame itself, a border all round and the title
    bar above."""
    width, height = FACTS["client_size"]
    border = (frame.width - width) // 2
    return border, frame.height - height - border


class WineDesktop(Desktop):
    """The desktop, with a window's place meaning its client area's."""

    def window_geometry(self, window: str) -> Rect:
        frame = super().window_geometry(window)
        width, height = FACTS["client_size"]
        return Rect(frame.x, frame.y, width, height).moved_by(*client_offset(frame))


class WineStage(Stage):
    """The private X server, with the programs started under Wine, each in
    its own folder, as a player starting it from there would; the Wine
    prefix is made in `home` once the X server runs."""

    def __init__(self, home: Path):
        super().__init__(home)
        self.prefix = WinePrefix(home / "wine")

    def __enter__(self) -> "WineStage":
        super().__enter__()
        self.desktop = WineDesktop(self.server)
        try:
            self.prefix.start(self.server.environment())
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exception) -> None:
        self.prefix.stop()
        super().__exit__(*exception)

    def environment(self) -> dict[str, str]:
        return dict(super().environment(), **self.prefix.environment())

    def client_offset(self, window: str) -> tuple[int, int]:
        return client_offset(Desktop.window_geometry(self.desktop, window))

    def launch(self, program, prefix=(), **popen) -> subprocess.Popen:
        return subprocess.Popen([*prefix, *subject_prefix(), WINE, str(program.path)], cwd=program.path.parent,
                                env=self.environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                **popen)


def deploy_bench(build: Path, portable: Path, folder: Path) -> Path:
    """The bench's programs (which the Windows build puts beside the game in
    `build`) in a copy of the portable folder, in place of the game; returns the copy."""
    shutil.copytree(portable, folder)
    (folder / GAME_EXE).unlink()
    for name in BENCH_PROGRAMS:
        shutil.copy(build / name, folder)
    return folder
