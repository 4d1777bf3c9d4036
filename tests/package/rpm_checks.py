# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The RPM as `cmake --build BUILD --target package` makes it beside the
.deb, laid out as Fedora lays out games.

    rpm_checks.py BUILD SOURCE_DIR VERSION

It holds the command in /usr/bin, the program in /usr/libexec/bramur, the
face files in /usr/share/bramur, and the desktop entry, metadata, icons,
manual page and licence where Fedora keeps them; it requires the libraries
rpmbuild finds, the window's fonts and Qt's Wayland plugin by Fedora's
names; rpmlint, with packaging/rpmlint.toml, finds no error in it.
"""

import platform
import subprocess
import sys
import unittest
from pathlib import Path

from check_command import parse_onto, run_checks
from layout import FACE_FILES

TOOL_SECONDS = 120
# Fedora's packages of the fonts the window names (Liberation Sans, Roboto)
# and of Qt's Wayland plugin.
NAMED_REQUIREMENTS = ("liberation-sans-fonts", "google-roboto-fonts", "qt6-qtwayland")
# Sonames rpmbuild finds in the program.
QT_WIDGETS = "libQt6Widgets.so.6()(64bit)"


def rpm_path(build: Path, version: str) -> Path:
    return build / f"bramur-{version}-1.{platform.machine()}.rpm"


def query(path: Path, *options: str) -> list[str]:
    # rpm on Debian warns on its error output that it is not dpkg.
    return subprocess.run(["rpm", "--query", "--package", *options, str(path)], capture_output=True, text=True,
                          check=True, timeout=TOOL_SECONDS).stdout.splitlines()


class RpmChecks(unittest.TestCase):
    build: Path
    source: Path
    version: str

    @classmethod
    def setUpClass(cls):
        cls.path = rpm_path(cls.build, cls.version)
        cls.files = query(cls.path, "--list")

    def test_fields(self):
        name, version, release, licence, url = query(
            self.path, "--queryformat", "%{NAME}\\n%{VERSION}\\n%{RELEASE}\\n%{LICENSE}\\n%{URL}\\n")
        self.assertEqual((name, version, release, licence), ("bramur", self.version, "1", "MIT"))
        self.assertTrue(url.startswith("https://"), url)

    def test_requires_the_libraries_found_and_the_named_packages(self):
        requires = query(self.path, "--requires")
        for name in (*NAMED_REQUIREMENTS, QT_WIDGETS):
            self.assertIn(name, requires)

    def test_fedora_layout(self):
        app_id = "io.github.bramur.bramur"
        for name in ("/usr/bin/bramur", "/usr/libexec/bramur/bramur",
                     *(f"/usr/share/bramur/{face}" for face in FACE_FILES),
                     f"/usr/share/applications/{app_id}.desktop", f"/usr/share/metainfo/{app_id}.metainfo.xml",
                     f"/usr/share/icons/hicolor/scalable/apps/{app_id}.svg", "/usr/share/man/man6/bramur.6.gz",
                     "/usr/share/licenses/bramur/LICENSE"):
            self.assertIn(name, self.files)
        self.assertEqual([name for name in self.files if "/games" in name or "/doc/" in name], [])
        self.assertEqual(query(self.path, "--licensefiles"), ["/usr/share/licenses/bramur/LICENSE"])

    def test_every_folder_and_file_is_open_to_every_user(self):
        # The game runs as the player, who must reach the face files.
        modes = dict(reversed(line.split(" ", 1)) for line in query(
            self.path, "--queryformat", "[%{FILEMODES:perms} %{FILENAMES}\\n]"))
        wrong = {name: mode for name, mode in modes.items()
                 if mode[0] != "l" and mode not in ("drwxr-xr-x", "-rwxr-xr-x", "-rw-r--r--")}
        self.assertIn("/usr/share/bramur", modes)
        self.assertEqual(wrong, {})

    def test_rpmlint_finds_no_error(self):
        config = self.source / "packaging/rpmlint.toml"
        result = subprocess.run(["rpmlint", "--config", str(config), str(self.path)], capture_output=True,
                                text=True, timeout=TOOL_SECONDS)
        # The warnings are listed for a person to read.
        print(f"rpmlint:\n{result.stdout}{result.stderr}", file=sys.stderr)
        self.assertEqual(result.returncode, 0)
        self.assertIn(" 0 errors,", result.stdout)


def main() -> int:
    parse_onto(RpmChecks, __doc__, ("build", Path), ("source", Path), ("version", str))
    return run_checks(RpmChecks)


if __name__ == "__main__":
    sys.exit(main())
