# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The source as it leaves the repository: the tarball that
`cmake --build BUILD --target source_tarball` writes holds exactly the files
git tracks, under one folder, and the list of them (MANIFEST), the same
bytes however it is made; unpacked where there is no git, the checks list
the same files there as here; and `reuse lint` finds the licence of every
file.

    source_checks.py BUILD_DIR SOURCE_DIR VERSION TARBALL RELEASE_EPOCH

Both read git's list of files, so outside a git checkout (in the unpacked
tarball, say) they are skipped (exit code 77); scripts/release lints the
unpacked tarball itself.
"""

import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest
from pathlib import Path

from check_command import SKIPPED, parse_onto, run_checks

TOOL_SECONDS = 300
MANIFEST = "MANIFEST"
# What the checks read to learn which files the source holds.
SOURCE_FILES = "scripts/source-files"
# Each making of the tarball in a world of its own.
MAKERS = (
    {"TZ": "UTC", "LC_ALL": "C.UTF-8", "umask": 0o022},
    {"TZ": "Asia/Vladivostok", "LC_ALL": "POSIX", "umask": 0o077},
)


def tracked_files(source: Path) -> list[str]:
    listing = subprocess.run(["git", "-C", str(source), "ls-files", "-z"], capture_output=True, check=True,
                             timeout=TOOL_SECONDS).stdout
    return [name.decode() for name in listing.split(b"\0") if name]


def source_files(tree: Path) -> list[str]:
    return subprocess.run([str(tree / SOURCE_FILES)], capture_output=True, text=True, check=True,
                          timeout=TOOL_SECONDS).stdout.splitlines()


class SourceChecks(unittest.TestCase):
    build: Path
    source: Path
    version: str
    tarball: Path
    release_epoch: int

    @classmethod
    def setUpClass(cls):
        cls.made = cls.make_tarball(MAKERS[0])

    @classmethod
    def make_tarball(cls, maker: dict) -> bytes:
        environment = dict(os.environ, TZ=maker["TZ"], LC_ALL=maker["LC_ALL"])
        # SOURCE_DATE_EPOCH would take the release date's place.
        environment.pop("SOURCE_DATE_EPOCH", None)
        cls.tarball.unlink(missing_ok=True)
        old_umask = os.umask(maker["umask"])
        try:
            subprocess.run(["cmake", "--build", str(cls.build), "--target", "source_tarball"], env=environment,
                           check=True, stdout=subprocess.DEVNULL, timeout=TOOL_SECONDS)
        finally:
            os.umask(old_umask)
        return cls.tarball.read_bytes()

    def test_the_tarball_holds_the_tracked_files_under_one_folder(self):
        top = f"bramur-{self.version}"
        tracked = tracked_files(self.source)
        with tarfile.open(fileobj=io.BytesIO(self.made)) as archive:
            members = archive.getmembers()
            manifest = archive.extractfile(f"{top}/{MANIFEST}").read().decode()
        self.assertEqual([member.name for member in members], [f"{top}/{name}" for name in [*tracked, MANIFEST]])
        self.assertEqual(manifest.splitlines(), tracked)
        for member in members:
            with self.subTest(member=member.name):
                self.assertEqual((member.uid, member.gid, member.uname, member.gname), (0, 0, "", ""))
                self.assertEqual(member.mtime, self.release_epoch)
                self.assertTrue(member.isfile() or member.issym(), "a file or a link, no folder")
                if member.isfile() and member.name != f"{top}/{MANIFEST}":
                    source_file = self.source / member.name.removeprefix(f"{top}/")
                    executable = os.access(source_file, os.X_OK)
                    self.assertEqual(member.mode, 0o755 if executable else 0o644)
                    self.assertEqual(member.size, source_file.stat().st_size)

    def test_the_checks_list_the_same_files_without_git(self):
        here = source_files(self.source)
        self.assertEqual(here, tracked_files(self.source))
        with tempfile.TemporaryDirectory(prefix="bramur-unpacked-") as folder:
            subprocess.run(["tar", "--extract", "--xz", "--directory", folder], input=self.made, check=True,
                           timeout=TOOL_SECONDS)
            unpacked = Path(folder) / f"bramur-{self.version}"
            self.assertFalse((unpacked / ".git").exists(), "the tarball holds no git")
            self.assertEqual(source_files(unpacked), here)
            # Without its list, the unpacked tree names no file rather than
            # an empty list.
            (unpacked / MANIFEST).unlink()
            self.assertNotEqual(subprocess.run([str(unpacked / SOURCE_FILES)], capture_output=True,
                                               timeout=TOOL_SECONDS).returncode, 0)

    def test_the_tarball_is_the_same_however_it_is_made(self):
        for maker in MAKERS[1:]:
            with self.subTest(maker=maker):
                self.assertEqual(self.make_tarball(maker), self.made)

    def test_reuse_finds_the_licence_of_every_file(self):
        # reuse reads the files git tracks; the build folder is ignored.
        result = subprocess.run(["reuse", "--root", str(self.source), "lint"], capture_output=True, text=True,
                                timeout=TOOL_SECONDS)
        if result.returncode != 0:
            print(result.stdout, result.stderr, file=sys.stderr)
        self.assertEqual(result.returncode, 0)


def main() -> int:
    parse_onto(SourceChecks, __doc__, ("build", Path), ("source", Path), ("version", str), ("tarball", Path),
               ("release_epoch", int))
    if not (SourceChecks.source / ".git").exists():
        print("not a git checkout: nothing tells which files the source holds", file=sys.stderr)
        return SKIPPED
    if not shutil.which("git"):
        print("a git checkout, but no git to list its files", file=sys.stderr)
        return 1
    return run_checks(SourceChecks)


if __name__ == "__main__":
    sys.exit(main())
