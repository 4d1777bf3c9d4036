# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The hardening flags are defaults that a packager can change: flags given
in CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS come after the project's on
every command line, so they win in what is built, and BRAMUR_HARDENING=OFF
leaves out the project's own.

    packager_flags.py SOURCE_DIR

Configures the source in a folder of its own for each case, and builds the
smallest program, the facts writer, to read what its compiler recorded.
"""

import json
import platform
import re
import shlex
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from check_command import parse_onto, run_checks

CONFIGURE_SECONDS = 300
TOOL_SECONDS = 120
PROGRAM = "bramur_facts"
PROGRAM_FILE = "core/bramur_facts"
# Each flag of the project's, and what a packager gives to take it back;
# the compiler records -fcf-protection as its level, full. Arm's branch
# protection is another flag, which this does not try.
COUNTERPARTS = {"-fstack-clash-protection": "-fno-stack-clash-protection"}
RECORDED = {"-fstack-clash-protection": "-fstack-clash-protection"}
if platform.machine() in ("x86_64", "i686"):
    COUNTERPARTS["-fcf-protection"] = "-fcf-protection=none"
    RECORDED["-fcf-protection"] = "-fcf-protection=full"
LINKER_COUNTERPART = ("-Wl,-z,now", "-Wl,-z,lazy")
PACKAGER_FLAGS = " ".join(COUNTERPARTS.values())
PROJECT_FLAGS = ("-fstack-protector-strong", "-fstack-clash-protection", "-fcf-protection", "-Werror=format-security")
# What GCC and Clang record of the options each unit was compiled with.
PRODUCER = re.compile(r"DW_AT_producer\s*:.*?: ((?:GNU C|clang).*)$", re.MULTILINE)


def configure(source: Path, build: Path, *options: str):
    subprocess.run(["cmake", "-S", str(source), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DBUILD_TESTING=OFF", *options], check=True, stdout=subprocess.DEVNULL,
                   timeout=CONFIGURE_SECONDS)


def compile_lines(build: Path) -> list[list[str]]:
    entries = json.loads((build / "compile_commands.json").read_text(encoding="utf-8"))
    return [shlex.split(entry["command"]) for entry in entries]


def last_of(words: list[str], family: tuple[str, ...]) -> str:
    """The last word that is one of `family` (a flag and its counterpart)."""
    chosen = [word for word in words if word in family]
    return chosen[-1] if chosen else ""


class PackagerFlags(unittest.TestCase):
    source: Path

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="bramur-packager-flags-")
        cls.packaged = Path(cls.folder.name) / "packaged"
        configure(cls.source, cls.packaged, f"-DCMAKE_CXX_FLAGS={PACKAGER_FLAGS}",
                  f"-DCMAKE_EXE_LINKER_FLAGS={LINKER_COUNTERPART[1]}")
        subprocess.run(["cmake", "--build", str(cls.packaged), "--target", PROGRAM], check=True,
                       stdout=subprocess.DEVNULL, timeout=CONFIGURE_SECONDS)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_compile_line_ends_with_the_packagers_choice(self):
        lines = compile_lines(self.packaged)
        self.assertTrue(lines, "the compile database lists the units")
        for words in lines:
            for project, packager in COUNTERPARTS.items():
                with self.subTest(unit=words[-1], flag=project):
                    self.assertIn(project, words, "the project's default is there to be overridden")
                    self.assertEqual(last_of(words, (project, packager)), packager)

    def test_the_program_records_the_packagers_choice(self):
        dump = subprocess.run(["readelf", "--debug-dump=info", "--dwarf-depth=1", str(self.packaged / PROGRAM_FILE)],
                              capture_output=True, text=True, check=True, timeout=TOOL_SECONDS).stdout
        producers = PRODUCER.findall(dump)
        self.assertTrue(producers, "the compiler's command line in the debug information")
        for producer in producers:
            words = producer.split()
            for project, packager in COUNTERPARTS.items():
                with self.subTest(producer=producer, flag=project):
                    self.assertEqual(last_of(words, (RECORDED[project], packager)), packager)

    def test_the_packagers_linker_flags_win(self):
        dynamic = subprocess.run(["readelf", "--dynamic", str(self.packaged / PROGRAM_FILE)], capture_output=True,
                                 text=True, check=True, timeout=TOOL_SECONDS).stdout
        self.assertIn("FLAGS_1", dynamic, "the program's dynamic flags")
        self.assertNotRegex(dynamic, r"\bBIND_NOW\b|Flags:.*\bNOW\b", "-z lazy given last: no immediate binding")
        link = (self.packaged / "build.ninja").read_text(encoding="utf-8")
        for line in re.findall(r"^\s*LINK_FLAGS = (.*)$", link, re.MULTILINE):
            with self.subTest(link=line):
                self.assertEqual(last_of(line.split(), LINKER_COUNTERPART), LINKER_COUNTERPART[1])

    def test_without_hardening_the_project_adds_none_of_its_flags(self):
        bare = Path(self.folder.name) / "bare"
        configure(self.source, bare, "-DBRAMUR_HARDENING=OFF")
        lines = compile_lines(bare)
        self.assertTrue(lines, "the compile database lists the units")
        for words in lines:
            with self.subTest(unit=words[-1]):
                self.assertEqual([word for word in words if word in PROJECT_FLAGS or "_FORTIFY_SOURCE" in word], [])
        link = (bare / "build.ninja").read_text(encoding="utf-8")
        self.assertNotIn("-z,relro", link)


def main() -> int:
    parse_onto(PackagerFlags, __doc__, ("source", Path))
    return run_checks(PackagerFlags)


if __name__ == "__main__":
    sys.exit(main())
