# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The Windows artefacts as a player meets them, in a fresh Wine prefix.
The installer: installed silently, the game started as its Start-menu entry
starts it and played until a face shows, quit with its ВЫХОД button, and
uninstalled silently as the registered uninstaller says, without a trace.
The portable zip: unpacked into a folder of the player's, whose name has
spaces and Cyrillic in it, and played there, started from its folder.

    windows_installer_story.py SETUP ZIP VERSION

ZIP is the portable zip of the same release: the installer must install
its files. The game's facts come from BRAMUR_FACTS, as for every story.
"""

import sys
import unittest
import zipfile
from pathlib import Path, PurePosixPath

import layout
from check_command import parse_onto
from game_screen import GameScreen
from installed_game import RunningGame
from rect import Rect
from screenshot import Screenshot
from shell_link import ShellLink
from story import Story, end_stories_on_sigterm, run_stories
from waiting import holds_for, wait_for
from wine_prefix import WinePrefix

UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
# Where an installer may put things, for this user or for all.
PROGRAM_FOLDERS = ("Program Files", "Program Files (x86)", "users/*/AppData/Local/Programs",
                   "users/*/AppData/Roaming/Microsoft/Windows/Start Menu", "ProgramData/Microsoft/Windows/Start Menu")
START_MENU = "users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
UNINSTALLER = "uninstall.exe"
START = layout.BUTTONS["Button2"][0]
EXIT = layout.BUTTONS["Button1"][0]
# Generous: the machine may be building something else meanwhile.
APPEAR_SECONDS = 60
FACE_SECONDS = 30
QUIT_SECONDS = 30
# The street scene has many colours along a row of the window; a window
# not yet painted has a few at most.
PAINTED_COLOURS = 32
STILL_SECONDS = 1


def command_line(line: str) -> tuple[str, ...]:
    """A Windows command line of a program, quoted where it must be, and
    plain arguments."""
    if line.startswith('"'):
        program, _, rest = line[1:].partition('"')
    else:
        program, _, rest = line.partition(" ")
    return (program, *rest.split())


class WineGame(RunningGame):
    """The game's window as Wine shows it without a window manager: Wine
    draws the frame itself, inside the X window, its sides and bottom edge
    alike."""

    def geometry(self) -> Rect:
        outer = super().geometry()
        width, height = layout.CLIENT_SIZE
        edge = (outer.width - width) // 2
        return Rect(outer.x + edge, outer.y + outer.height - height - edge, width, height)


class WindowsInstallerStory(Story):
    directory_prefix = "bramur-windows-installer-"
    setup: Path
    zip: Path
    version: str

    def setUp(self):
        self.start_x_server()
        self.prefix = WinePrefix(self.directory / "prefix", self.server.environment(), self.directory / "wine.log")
        self.addCleanup(self.prefix.end)
        self.prefix.make()

    def test_install_play_and_uninstall(self):
        before = self.what_installers_leave()
        self.assertEqual(self.prefix.run((str(self.setup), "/S")), 0, "the silent install's exit code")
        self.prefix.wait()

        registered = self.registered_uninstaller()
        self.assertEqual((registered.get("DisplayName"), registered.get("DisplayVersion")),
                         (layout.TITLE, self.version))
        link = ShellLink(self.menu_entry())
        folder = self.prefix.unix_path(link.working_dir)
        self.assertEqual(folder, self.prefix.unix_path(registered["InstallLocation"]))
        self.assertEqual(self.prefix.unix_path(link.target), folder / "bramur.exe")
        self.assertEqual(self.files_in(folder), self.zip_files() | {UNINSTALLER})

        # As the Start menu starts its entry: the target, in the working folder.
        game = self.start_game(link.target, self.prefix.unix_path(link.working_dir))
        self.play_until_a_face_shows(game)
        self.quit(game)

        self.assertEqual(self.prefix.run(command_line(registered["QuietUninstallString"])), 0,
                         "the silent uninstall's exit code")
        # The uninstaller runs on from a copy of itself, so that it can
        # delete its own file; the prefix's end waits for the copy too.
        self.prefix.wait()
        after = self.what_installers_leave()
        for what, was, left in zip(("files and folders", "uninstallers for the user", "uninstallers for all"),
                                   before, after, strict=True):
            self.assertEqual((left - was, was - left), (set(), set()), f"{what} the uninstall left or took")

    def test_portable_zip_plays_where_it_is_unpacked(self):
        unpacked = self.prefix.drive / "Мои игры" / "new folder"
        unpacked.mkdir(parents=True)
        with zipfile.ZipFile(self.zip) as archive:
            archive.extractall(unpacked)
        folder = unpacked / f"bramur-{self.version}"
        game = self.start_game(str(folder / "bramur.exe"), folder)
        self.play_until_a_face_shows(game)
        self.quit(game)

    # Steps of the stories

    def what_installers_leave(self) -> tuple[set[str], set[str], set[str]]:
        """What lies in the program folders and the Start menu, and the
        uninstallers registered for this user and for all."""
        found = set()
        for pattern in PROGRAM_FOLDERS:
            for top in self.prefix.drive.glob(pattern):
                found |= {str(path.relative_to(self.prefix.drive)) for path in top.rglob("*")}
        registry = self.prefix.registry()
        return found, registry["user.reg"].subkeys(UNINSTALL), registry["system.reg"].subkeys(UNINSTALL)

    def registered_uninstaller(self) -> dict[str, str]:
        registry = self.prefix.registry()["user.reg"]
        added = registry.subkeys(UNINSTALL)
        self.assertEqual(len(added), 1, f"one uninstaller registered for the user: {added}")
        return registry.values(f"{UNINSTALL}\\{added.pop()}")

    def menu_entry(self) -> Path:
        entries = [path for folder in self.prefix.drive.glob(START_MENU) for path in folder.rglob("*.lnk")]
        self.assertEqual([entry.name for entry in entries], [f"{layout.TITLE}.lnk"], "the Start menu's entries")
        return entries[0]

    def zip_files(self) -> set[str]:
        with zipfile.ZipFile(self.zip) as archive:
            names = [PurePosixPath(name) for name in archive.namelist() if not name.endswith("/")]
        self.assertEqual({name.parts[0] for name in names}, {f"bramur-{self.version}"})
        return {str(PurePosixPath(*name.parts[1:])) for name in names}

    @staticmethod
    def files_in(folder: Path) -> set[str]:
        return {str(path.relative_to(folder)) for path in folder.rglob("*") if path.is_file()}

    def start_game(self, program: str, folder: Path) -> WineGame:
        process = self.prefix.start((program,), folder)
        game = WineGame(self.desktop, "", process.pid, process)
        self.addCleanup(game.stop)
        game.main_window = wait_for(lambda: self.titled_windows(game), APPEAR_SECONDS, "the game's window")[0]
        return game

    def quit(self, game: WineGame) -> None:
        GameScreen(self.desktop, game).click(EXIT)
        code = wait_for(game.exit_code, QUIT_SECONDS, "the game to quit", lambda code: code is not None)
        self.assertEqual(code, 0, "the game's exit code")
        self.prefix.wait()

    def titled_windows(self, game: WineGame) -> list[str]:
        """The game's windows with its title. Wine gives a window the process
        id of the program that shows it."""
        return [window for window in self.desktop.visible_windows(game.pid)
                if self.desktop.window_name(window) == layout.TITLE]

    def play_until_a_face_shows(self, game: WineGame) -> None:
        screen = GameScreen(self.desktop, game)
        scene_row = Rect(0, layout.CLIENT_SIZE[1] // 2, layout.CLIENT_SIZE[0], 1)
        wait_for(lambda: self.colours(screen, scene_row), APPEAR_SECONDS, "the scene painted",
                 lambda colours: colours >= PAINTED_COLOURS)
        empty_scene = self.slot_prints(screen, screen.shot())
        holds_for(lambda: self.slot_prints(screen, screen.shot()), STILL_SECONDS, "the empty scene, still",
                  lambda prints: prints == empty_scene)
        screen.click(START)
        changed = wait_for(lambda: [slot for slot, print_ in self.slot_prints(screen, screen.shot()).items()
                                    if print_ != empty_scene[slot]], FACE_SECONDS, "a face in one of the slots")
        # A message box over the slots changes their pixels too.
        self.assertEqual(game.other_windows(), [], "no message box")
        print(f"a face in {', '.join(changed)}", file=sys.stderr)

    @staticmethod
    def colours(screen: GameScreen, area: Rect) -> int:
        area = screen.on_screen(area)
        return len(set(screen.shot().row(area.y, area.x, area.width)))

    @staticmethod
    def slot_prints(screen: GameScreen, shot: Screenshot) -> dict[str, str]:
        return {slot: screen.fingerprint(area, shot) for slot, (area, _) in layout.SLOTS.items()}


def main() -> int:
    parse_onto(WindowsInstallerStory, __doc__, ("setup", Path), ("zip", Path), ("version", str))
    end_stories_on_sigterm()
    return run_stories(unittest.TestLoader().loadTestsFromTestCase(WindowsInstallerStory))


if __name__ == "__main__":
    sys.exit(main())
