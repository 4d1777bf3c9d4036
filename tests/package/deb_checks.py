# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The Debian package as `cmake --build BUILD --target package` makes it.

    deb_checks.py build BUILD VERSION    makes the packages (a fixture)
    deb_checks.py check BUILD VERSION    checks the .deb and its debug symbols

The package holds what `cmake --install` lays out under /usr, depends on
the libraries dpkg-shlibdeps finds, on the window's fonts and on Qt's
Wayland plugin; bramur-dbgsym holds the program's debug symbols as
Debian's dbgsym packages do; lintian, with every tag it has shown, finds
nothing in either.
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from check_command import run_checks
from debian_package import DebianPackage, architecture
from layout import FACE_FILES
from rpm_checks import rpm_path

MAX_BYTES = 2 * 1024 * 1024
LINTIAN_SECONDS = 300
# The window's fonts, and Qt's Wayland plugin, which the program loads
# rather than links to.
UNLINKED_DEPENDENCIES = ("fonts-liberation2", "fonts-roboto-unhinted", "qt6-wayland")
# dpkg-shlibdeps names Qt's widgets for the program.
QT_WIDGETS_PREFIX = "libqt6widgets6"


PRIVATE_UMASK = 0o077


def package_path(build: Path, version: str) -> Path:
    return build / f"bramur_{version}_{architecture()}.deb"


def debug_package_path(build: Path, version: str) -> Path:
    """CPack names it as Ubuntu does its debug packages; the file is an
    ordinary .deb."""
    return build / f"bramur-dbgsym_{version}_{architecture()}.ddeb"


def make(build: Path, version: str) -> int:
    path = package_path(build, version)
    for made in (path, debug_package_path(build, version), rpm_path(build, version)):
        made.unlink(missing_ok=True)
    started = time.monotonic()
    # Under a builder's private umask, as the packages must come out the
    # same whoever makes them.
    result = subprocess.run(["cmake", "--build", str(build), "--target", "package"], capture_output=True,
                            text=True, umask=PRIVATE_UMASK)
    took = time.monotonic() - started
    print(result.stdout[-4000:], result.stderr[-4000:], sep="\n")
    if result.returncode != 0:
        return 1
    print(f"made {path.name}, {path.stat().st_size} bytes, in {took:.1f} s")
    return 0


class PackageChecks(unittest.TestCase):
    build: Path
    version: str

    @classmethod
    def setUpClass(cls):
        cls.package = DebianPackage(package_path(cls.build, cls.version))
        cls.debug_package = DebianPackage(debug_package_path(cls.build, cls.version))

    def test_fields(self):
        self.assertEqual(self.package.name, "bramur")
        self.assertEqual(self.package.field("Version"), self.version)
        self.assertEqual(self.package.field("Architecture"), architecture())
        self.assertEqual(self.package.field("Section"), "games")
        description = self.package.field("Description").splitlines()
        self.assertGreater(len(description), 2, "a summary and a long description")
        depends = [alternative.split()[0] for alternative in self.package.field("Depends").split(", ")]
        for package in UNLINKED_DEPENDENCIES:
            self.assertIn(package, depends)
        self.assertTrue(any(name.startswith(QT_WIDGETS_PREFIX) for name in depends), depends)

    def test_installed_size_counts_the_files_not_the_blocks_they_took(self):
        for package in (self.package, self.debug_package):
            self.assertEqual(int(package.field("Installed-Size")), package.counted_size(), package.name)

    def test_small(self):
        self.assertLess(self.package.path.stat().st_size, MAX_BYTES)

    def test_holds_the_installed_game_under_usr(self):
        files, _ = self.package.contents()
        names = {str(path) for path in files}
        for name in ("/usr/games/bramur", "/usr/lib/games/bramur/bramur",
                     *(f"/usr/share/games/bramur/{face}" for face in FACE_FILES),
                     "/usr/share/doc/bramur/copyright", "/usr/share/doc/bramur/changelog.gz",
                     "/usr/share/man/man6/bramur.6.gz"):
            self.assertIn(name, names)
        self.assertEqual([name for name in names if not name.startswith("/usr/")], [])

    def test_debug_symbols_in_their_own_package(self):
        debug = self.debug_package
        self.assertEqual(debug.name, "bramur-dbgsym")
        for field, value in (("Source", "bramur"), ("Version", self.version), ("Section", "debug"),
                             ("Depends", f"bramur (= {self.version})"), ("Auto-Built-Package", "debug-symbols")):
            self.assertEqual(debug.field(field), value, field)
        build_id = debug.field("Build-Ids")
        files, _ = debug.contents()
        debug_file = f"/usr/lib/debug/.build-id/{build_id[:2]}/{build_id[2:]}.debug"
        self.assertEqual(sorted(str(path) for path in files), [debug_file, "/usr/share/doc/bramur-dbgsym"])
        # dpkg --verify reads these: each file by its path in the package.
        sums = debug.control_file("md5sums").split()
        self.assertEqual(sums[1::2], [debug_file.lstrip("/")])

    def test_lintian_shows_no_tag(self):
        # Renamed for lintian, which takes a .deb by its name.
        with tempfile.TemporaryDirectory() as folder:
            debug = Path(folder) / self.debug_package.path.with_suffix(".deb").name
            shutil.copy(self.debug_package.path, debug)
            result = subprocess.run(["lintian", "--display-info", "--pedantic", str(self.package.path), str(debug)],
                                    capture_output=True, text=True, timeout=LINTIAN_SECONDS)
        print(f"lintian:\n{result.stdout}{result.stderr}", file=sys.stderr)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("action", choices=("build", "check"))
    parser.add_argument("build", type=Path)
    parser.add_argument("version")
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    if arguments.action == "build":
        return make(build, arguments.version)
    PackageChecks.build = build
    PackageChecks.version = arguments.version
    return run_checks(PackageChecks)


if __name__ == "__main__":
    sys.exit(main())
