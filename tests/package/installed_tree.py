# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The installed tree: `cmake --install` into a staging folder (DESTDIR)
lays out the game, its command and what a desktop reads, under any prefix,
and the freedesktop.org validators accept what they read.

    installed_tree.py BUILD_DIR SOURCE_DIR VERSION APP_ID
"""

import configparser
import gzip
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from check_command import parse_onto, run_checks

from waiting import wait_for

# The face files, from the facts the build writes.
FACTS = json.loads(Path(os.environ["BRAMUR_FACTS"]).read_text(encoding="utf-8"))
FACES = tuple(face["file"] for face in FACTS["faces"])
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The debian prefix, and one that is nobody's.
PREFIXES = ("/usr", "/opt/bramur-test")
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_RGBA = 6
# A bare JPEG XL codestream, and one in its container.
JXL_SIGNATURES = (b"\xff\x0a", b"\x00\x00\x00\x0cJXL \r\n\x87\n")
# How far, on average, a catalogue icon's premultiplied channels may stray
# from ours of its size: compose draws its 2x icons anew from the scalable
# icon, whose edges librsvg smooths a shade differently from our painter
# (about 0.3 of 255 apart), and keeps the others as they are.
ICON_MEAN_DIFFERENCE = 1.0
LAUNCH_SECONDS = 20
TOOL_SECONDS = 120
# The command is tried without a display.
HEADLESS = {"QT_QPA_PLATFORM": "offscreen"}


def appstream_hints() -> set[str]:
    """What AppStream says of the metadata naming its developer both ways,
    for software centres before AppStream 1.0 and since: an older validator,
    as Debian 12's, calls the new element unknown, a newer one the old
    element deprecated."""
    version = subprocess.run(["appstreamcli", "--version"], capture_output=True, text=True,
                             timeout=TOOL_SECONDS).stdout
    major = int(re.search(r"(\d+)\.\d+", version).group(1))
    return {"unknown-tag developer"} if major < 1 else {"developer-name-tag-deprecated"}


def png_size_and_colour(path: Path) -> tuple[int, int, int]:
    data = path.read_bytes()
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        raise AssertionError(f"{path} is no PNG")
    width, height, _depth, colour = struct.unpack(">IIBB", data[16:26])
    return width, height, colour


def png_pixels(path: Path) -> tuple[int, int, bytes]:
    """The width, height and RGBA rows of a PNG file, eight bits a channel,
    as ImageMagick reads them."""
    width, height, _ = png_size_and_colour(path)
    pixels = subprocess.run(["convert", str(path), "-depth", "8", "rgba:-"], check=True, capture_output=True,
                            timeout=TOOL_SECONDS).stdout
    if len(pixels) != width * height * 4:
        raise AssertionError(f"{path}: {len(pixels)} bytes of RGBA for {width} by {height}")
    return width, height, pixels


def mean_difference(ours: bytes, theirs: bytes) -> float:
    """The mean gap between two RGBA images' premultiplied channels: what
    a transparent pixel's colour is does not count."""
    def premultiplied(pixels: bytes) -> list[int]:
        return [pixels[i] * pixels[i - i % 4 + 3] // 255 if i % 4 != 3 else pixels[i] for i in range(len(pixels))]
    return sum(map(lambda a, b: abs(a - b), premultiplied(ours), premultiplied(theirs))) / len(ours)


def scale_suffix(icon: ElementTree.Element) -> str:
    scale = icon.get("scale", "1")
    return "" if scale == "1" else f"@{scale}"


def desktop_entry(path: Path) -> configparser.SectionProxy:
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


class InstalledTree(unittest.TestCase):
    build: Path
    source: Path
    version: str
    app_id: str

    def setUp(self):
        self.staging = Path(tempfile.mkdtemp(prefix="bramur-staging-"))
        self.addCleanup(shutil.rmtree, self.staging, ignore_errors=True)

    def test_every_prefix_holds_the_game_and_nothing_else(self):
        for prefix in PREFIXES:
            with self.subTest(prefix=prefix):
                root = self.install(prefix)
                self.assertEqual(sorted(self.installed_files(root)), sorted(self.expected_files(prefix)))
                for face in FACES:
                    self.assertEqual((root / f"share/games/bramur/{face}").read_bytes(),
                                     (self.source / "assets" / face).read_bytes(), face)
                for name in ("games/bramur", "lib/games/bramur/bramur"):
                    self.assertTrue(os.access(root / name, os.X_OK), f"{name} is not executable")

    def test_the_command_starts_the_program_in_the_data_folder_from_anywhere(self):
        for prefix in PREFIXES:
            with self.subTest(prefix=prefix):
                root = self.install(prefix)
                anywhere = Path(tempfile.mkdtemp(dir=self.staging))
                program = subprocess.Popen([str(root / "games/bramur")], cwd=anywhere,
                                           env=dict(os.environ, **HEADLESS),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    # The command execs the program, which keeps its pid.
                    program_file = (root / "lib/games/bramur/bramur").resolve()
                    wait_for(lambda: Path(os.readlink(f"/proc/{program.pid}/exe")), LAUNCH_SECONDS,
                             "the command to exec the program", lambda seen: seen == program_file)
                    self.assertEqual(Path(os.readlink(f"/proc/{program.pid}/cwd")),
                                     (root / "share/games/bramur").resolve())
                finally:
                    program.terminate()
                    program.wait()

    def test_the_desktop_entry_names_the_command_icon_and_window(self):
        for prefix in PREFIXES:
            with self.subTest(prefix=prefix):
                root = self.install(prefix)
                path = root / f"share/applications/{self.app_id}.desktop"
                self.validate("desktop-file-validate", str(path))
                entry = desktop_entry(path)
                self.assertEqual(entry["Name"], FACTS["title"])
                self.assertEqual(entry["Exec"], f"{prefix}/games/bramur")
                self.assertEqual(entry["Icon"], self.app_id)
                self.assertEqual(entry["Categories"], "Game;ArcadeGame;")
                # Qt names the window's class after the program's file.
                self.assertEqual(entry["StartupWMClass"], "bramur")
                for key in ("Comment", "Comment[ru]"):
                    self.assertTrue(entry.get(key), key)

    def test_the_metadata_validates_and_carries_the_version(self):
        root = self.install("/usr")
        path = root / f"share/metainfo/{self.app_id}.metainfo.xml"
        pedantic = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic", str(path)],
                                  capture_output=True, text=True, timeout=TOOL_SECONDS)
        print(f"appstreamcli --pedantic:\n{pedantic.stdout}{pedantic.stderr}", file=sys.stderr)
        self.assertEqual(pedantic.returncode, 0)
        issues = re.findall(r"^[EWIP]: [^:]*:\d*: (.*)$", pedantic.stdout, re.MULTILINE)
        self.assertLessEqual(set(issues), appstream_hints(), issues)

        component = ElementTree.parse(path).getroot()
        self.assertEqual(component.findtext("id"), self.app_id)
        self.assertEqual(component.findtext("launchable"), f"{self.app_id}.desktop")
        self.assertEqual(component.findtext("provides/binary"), "bramur")
        self.assertEqual([release.get("version") for release in component.iter("release")], [self.version])
        developer = component.find("developer")
        self.assertTrue(developer.get("id"))
        self.assertEqual(developer.findtext("name"), component.findtext("developer_name"))
        self.assert_shown_in_full(component)
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        for tag in ("summary", "description/p"):
            with self.subTest(tag=tag):
                self.assertEqual({element.get(lang) for element in component.findall(tag)}, {None, "ru"})
        copyright_text = (root / "share/doc/bramur/copyright").read_text()
        self.assertIn(f"License: {component.findtext('project_license')}\n", copyright_text)

    def test_a_software_centre_catalogue_takes_the_metadata_and_icon(self):
        root = self.install("/usr")
        result = self.staging / "catalogue"
        compose = subprocess.run(["appstreamcli", "compose", "--no-net", "--no-color", "--print-report=full",
                                  f"--result-root={result}", "--origin=bramur", "--prefix=/usr", str(root.parent)],
                                 capture_output=True, text=True, timeout=TOOL_SECONDS)
        print(f"appstreamcli compose:\n{compose.stdout}{compose.stderr}", file=sys.stderr)
        self.assertEqual(compose.returncode, 0)
        # It colours its report whatever it is told.
        report = re.sub(r"\x1b\[[0-9;]*m", "", compose.stdout)
        hints = re.findall(r"^ +[EWIP]: asv-(\S+)\n +`[^`]*` - (.*)$", report, re.MULTILINE)
        self.assertEqual(len(hints), len(re.findall(r"^ +[EWIP]: ", report, re.MULTILINE)), "every hint read")
        self.assertLessEqual({f"{tag} {what}".strip() for tag, what in hints}, appstream_hints())

        catalogue = result / "usr/share/swcatalog"
        components = ElementTree.fromstring(gzip.decompress((catalogue / "xml/bramur.xml.gz").read_bytes()))
        [component] = components.findall("component")
        self.assertEqual(component.findtext("id"), self.app_id)
        cached = component.findall("icon[@type='cached']")
        self.assertIn("64", [icon.get("width") for icon in cached if icon.get("scale", "1") == "1"])
        # Each icon lies in the folder of its size and scale, 64x64@2 for 64
        # at scale 2, and compose writes none that the catalogue does not name.
        named = [(f"{icon.get('width')}x{icon.get('height')}{scale_suffix(icon)}/{icon.text}", icon)
                 for icon in cached]
        icons = catalogue / "icons/bramur"
        self.assertEqual(sorted(str(path.relative_to(icons)) for path in icons.rglob("*") if not path.is_dir()),
                         sorted(name for name, _ in named))
        for name, icon in named:
            with self.subTest(icon=name):
                self.assertEqual(icon.get("width"), icon.get("height"))
                pixels = int(icon.get("width")) * int(icon.get("scale", "1"))
                width, height, theirs = self.catalogue_icon_pixels(icons / name)
                self.assertEqual((width, height), (pixels, pixels))
                self.assertIn(pixels, ICON_SIZES, "no icon of ours to hold it to")
                _, _, ours = png_pixels(root / f"share/icons/hicolor/{pixels}x{pixels}/apps/{self.app_id}.png")
                self.assertLessEqual(mean_difference(ours, theirs), ICON_MEAN_DIFFERENCE)
        self.assert_shown_in_full(component)

    def catalogue_icon_pixels(self, path: Path) -> tuple[int, int, bytes]:
        """A catalogue icon's size and RGBA rows, in the format its name
        gives, which its first bytes must bear out: PNG from AppStream
        before 1.2, JPEG XL since, read back through djxl."""
        head = path.read_bytes()[:12]
        if path.suffix == ".png":
            self.assertTrue(head.startswith(PNG_SIGNATURE), f"{path} is no PNG")
            self.assertEqual(png_size_and_colour(path)[2], PNG_RGBA, f"{path} keeps no alpha channel")
            return png_pixels(path)
        self.assertEqual(path.suffix, ".jxl", f"{path}: a format this test does not read")
        self.assertTrue(head.startswith(JXL_SIGNATURES), f"{path} is no JPEG XL")
        self.assertTrue(shutil.which("djxl"), "djxl, from libjxl-tools, reads the catalogue's JPEG XL icons")
        decoded = Path(tempfile.mkdtemp(dir=self.staging)) / "icon.png"
        subprocess.run(["djxl", str(path), str(decoded), "--bits_per_sample=8"], check=True,
                       capture_output=True, timeout=TOOL_SECONDS)
        return png_pixels(decoded)

    def assert_shown_in_full(self, component: ElementTree.Element) -> None:
        """What a software centre shows beyond the name: where to report and
        read, colours to frame the icon, and what the game needs."""
        self.assertEqual(sorted(url.get("type") for url in component.findall("url")),
                         ["bugtracker", "help", "homepage", "vcs-browser"])
        self.assertEqual(sorted(colour.get("scheme_preference") for colour in component.findall("branding/color")),
                         ["dark", "light"])
        self.assertEqual(component.findtext("recommends/control"), "pointing")
        self.assertEqual(component.findtext("requires/display_length"), "600")

    def test_icons_are_drawn_at_each_size(self):
        root = self.install("/usr")
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = root / f"share/icons/hicolor/{size}x{size}/apps/{self.app_id}.png"
                self.assertEqual(png_size_and_colour(path), (size, size, PNG_RGBA))
        svg = ElementTree.parse(root / f"share/icons/hicolor/scalable/apps/{self.app_id}.svg").getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")

    def test_the_manual_page_reads_cleanly_and_names_the_folders(self):
        for prefix in PREFIXES:
            with self.subTest(prefix=prefix):
                root = self.install(prefix)
                path = root / "share/man/man6/bramur.6.gz"
                page = gzip.decompress(path.read_bytes()).decode()
                self.assertTrue(page.startswith('.TH BRAMUR 6 "'), page[:40])
                self.assertIn(f'"bramur {self.version}"', page.splitlines()[0])
                for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "HOW TO PLAY", "FILES", "EXIT STATUS"):
                    self.assertIn(f"\n.SH {section}\n", page)
                # The page's text names the faces itself, so it is held to
                # the facts here.
                self.assertIn(f"{prefix}/share/games/bramur/{FACES[0]}", page)
                for face in FACES:
                    self.assertIn(face, page)
                # As lintian reads a manual page.
                rendered = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", str(path)],
                                          capture_output=True, text=True, timeout=TOOL_SECONDS,
                                          env=dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80"))
                self.assertEqual((rendered.returncode, rendered.stderr), (0, ""))

    def test_the_changelog_names_the_version(self):
        root = self.install("/usr")
        changelog = gzip.decompress((root / "share/doc/bramur/changelog.gz").read_bytes()).decode()
        self.assertTrue(changelog.startswith(f"bramur ({self.version}) "), changelog.splitlines()[0])

    # Steps

    def install(self, prefix: str) -> Path:
        """Installs into a staging folder of its own; returns where the prefix lands."""
        destination = Path(tempfile.mkdtemp(dir=self.staging))
        subprocess.run(["cmake", "--install", str(self.build), "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL, env=dict(os.environ, DESTDIR=str(destination)),
                       timeout=TOOL_SECONDS)
        return destination / prefix.lstrip("/")

    def expected_files(self, prefix: str) -> list[str]:
        icons = [f"share/icons/hicolor/{size}x{size}/apps/{self.app_id}.png" for size in ICON_SIZES]
        return [
            "games/bramur",
            "lib/games/bramur/bramur",
            *(f"share/games/bramur/{face}" for face in FACES),
            f"share/applications/{self.app_id}.desktop",
            f"share/metainfo/{self.app_id}.metainfo.xml",
            *icons,
            f"share/icons/hicolor/scalable/apps/{self.app_id}.svg",
            "share/man/man6/bramur.6.gz",
            "share/doc/bramur/copyright",
            "share/doc/bramur/changelog.gz",
            "share/lintian/overrides/bramur",
        ]

    @staticmethod
    def installed_files(root: Path) -> list[str]:
        return [str(path.relative_to(root)) for path in root.rglob("*") if not path.is_dir()]

    def validate(self, *command: str) -> None:
        result = subprocess.run(command, capture_output=True, text=True, timeout=TOOL_SECONDS)
        if result.stdout or result.stderr:
            print(f"{command[0]}:\n{result.stdout}{result.stderr}", file=sys.stderr)
        self.assertEqual(result.returncode, 0, f"{' '.join(command)}:\n{result.stdout}{result.stderr}")


def main() -> int:
    parse_onto(InstalledTree, __doc__, ("build", Path), ("source", Path), ("version", str), ("app_id", str))
    return run_checks(InstalledTree)


if __name__ == "__main__":
    sys.exit(main())
