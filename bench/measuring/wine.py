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
    """A fresh prefix in `folder` with its wineserver running; a context
    manager that makes it and ends the wineserver."""

    def __init__(self, folder: Path):
        self.folder = folder
        self.server: subprocess.Popen | None = None

    def environment(self) -> dict[str, str]:
        return {"WINEPREFIX": str(self.folder), "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}

    def __enter__(self) -> "WinePrefix":
        env = dict(os.environ, **self.environment())
        self.server = subprocess.Popen([WINESERVER, "--foreground", "--persistent"], env=env)
        subprocess.run([WINE, "wineboot", "--init"], env=env, check=True, capture_output=True)
        subprocess.run([WINE, *UNMANAGED], env=env, check=True, capture_output=True)
        return self

    def __exit__(self, *_exception) -> None:
        subprocess.run([WINESERVER, "--kill"], env=dict(os.environ, **self.environment()), check=False)
        end(self.server, STOP_SECONDS)

    def server_meter(self) -> ProcessMeter:
        return ProcessMeter(self.server.pid)


class WineStage(Stage):
    """The private X server, with the programs started under Wine, each in
    its own folder, as a player starting it from there would."""

    def __init__(self, home: Path, prefix: WinePrefix):
        super().__init__(home)
        self.prefix = prefix

    def environment(self) -> dict[str, str]:
        return dict(super().environment(), **self.prefix.environment())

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
