# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The program carries Debian's hardening as hardening-check reads it: as
built, as the .deb holds it and as the .rpm holds it.

    hardening.py BUILD_DIR VERSION

Three of hardening-check's findings can only say "yes" when there is
something for them to see, so each of those may give its other answer where
the build shows the defence is in place all the same:

- Fortify Source: "only unprotected functions" when no call is left for
  fortification to check at run time; glibc's fortified string header must
  then be among the files the debug information names.
- Stack clash protection: "unknown" when no stack frame is large enough to
  need probing; every unit must then have been compiled with the option.
- Control flow integrity: "no" when the C library's own start-up files lack
  the CET mark, as on Debian 12; every unit must then have been compiled
  for it.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from check_command import parse_onto, run_checks

from deb_checks import debug_package_path, package_path
from rpm_checks import rpm_path

TOOL_SECONDS = 120
DEBIAN_PROGRAM = "usr/lib/games/bramur/bramur"
FEDORA_PROGRAM = "usr/libexec/bramur/bramur"
ALWAYS_YES = ("Position Independent Executable", "Stack protected", "Read-only relocations", "Immediate binding")
FORTIFY = "Fortify Source functions"
STACK_CLASH = "Stack clash protection"
CONTROL_FLOW = "Control flow integrity"
# What each of the three says when it cannot see the defence, and what
# the compiler records in every unit when it was asked for it.
NOTHING_TO_FORTIFY = "no, only unprotected functions found!"
NOTHING_TO_PROBE = "unknown, no -fstack-clash-protection instructions found"
NO_CET_MARK = "no, not found!"
STACK_CLASH_OPTION = "-fstack-clash-protection"
CONTROL_FLOW_OPTION = "-fcf-protection=full"
FORTIFIED_HEADER = "string_fortified.h"
CET_MARK = "x86 feature: IBT, SHSTK"


def run(*command: str) -> str:
    return subprocess.run(command, capture_output=True, text=True, check=True, timeout=TOOL_SECONDS).stdout


def hardening_report(program: Path) -> dict[str, str]:
    # Exit code 1 means some check failed; the lines tell which.
    result = subprocess.run(["hardening-check", str(program)], capture_output=True, text=True,
                            timeout=TOOL_SECONDS)
    print(result.stdout, end="", file=sys.stderr)
    lines = result.stdout.splitlines()[1:]
    return dict(line.strip().split(": ", 1) for line in lines if ": " in line)


def build_id(elf: Path) -> str:
    return re.search(r"Build ID: ([0-9a-f]+)", run("readelf", "-n", str(elf))).group(1)


def debug_strings(elf: Path, section: str) -> list[str]:
    dump = subprocess.run(["readelf", "-p", section, str(elf)], capture_output=True, text=True,
                          timeout=TOOL_SECONDS).stdout
    return [match.group(1) for match in re.finditer(r"^\s*\[\s*[0-9a-f]+\]\s+(.*)$", dump, re.MULTILINE)]


def compiled_units(elf: Path) -> list[str]:
    """The command lines GCC and Clang record for each unit, one a kind."""
    return sorted({text for text in debug_strings(elf, ".debug_str") if text.startswith(("GNU C", "clang"))})


def c_library_has_cet_mark() -> bool:
    start_file = run("c++", "-print-file-name=Scrt1.o").strip()
    return CET_MARK in run("readelf", "-n", start_file)


class Hardening(unittest.TestCase):
    build: Path
    version: str

    @classmethod
    def setUpClass(cls):
        cls.unpacked = Path(tempfile.mkdtemp(prefix="bramur-hardening-"))
        deb, debug, rpm = (cls.unpacked / name for name in ("deb", "dbgsym", "rpm"))
        run("dpkg-deb", "--extract", str(package_path(cls.build, cls.version)), str(deb))
        run("dpkg-deb", "--extract", str(debug_package_path(cls.build, cls.version)), str(debug))
        rpm.mkdir()
        payload = subprocess.run(["rpm2cpio", str(rpm_path(cls.build, cls.version))], capture_output=True,
                                 check=True, timeout=TOOL_SECONDS).stdout
        subprocess.run(["cpio", "--extract", "--make-directories", "--quiet"], input=payload, cwd=rpm, check=True,
                       timeout=TOOL_SECONDS)
        cls.built = cls.build / "bramur"
        cls.programs = {"built": cls.built, "deb": deb / DEBIAN_PROGRAM, "rpm": rpm / FEDORA_PROGRAM}
        identity = build_id(cls.built)
        cls.debug_file = debug / f"usr/lib/debug/.build-id/{identity[:2]}/{identity[2:]}.debug"

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.unpacked, ignore_errors=True)

    def test_the_packages_hold_the_program_as_built(self):
        for name, program in self.programs.items():
            with self.subTest(program=name):
                self.assertEqual(build_id(program), build_id(self.built))
        self.assertTrue(self.debug_file.is_file(), "the debug symbols under the program's build id")

    def test_hardening_check_finds_every_defence(self):
        for name, program in self.programs.items():
            with self.subTest(program=name):
                report = hardening_report(program)
                for line in ALWAYS_YES:
                    self.assertEqual(report[line], "yes", line)
                if not report[FORTIFY].startswith("yes"):
                    self.assertEqual(report[FORTIFY], NOTHING_TO_FORTIFY)
                    self.assert_fortified()
                if report[STACK_CLASH] != "yes":
                    self.assertEqual(report[STACK_CLASH], NOTHING_TO_PROBE)
                    self.assert_every_unit_compiled_with(STACK_CLASH_OPTION)
                if report[CONTROL_FLOW] != "yes":
                    self.assertEqual(report[CONTROL_FLOW], NO_CET_MARK)
                    self.assertFalse(c_library_has_cet_mark(), "the C library is marked for CET but the program not")
                    self.assert_every_unit_compiled_with(CONTROL_FLOW_OPTION)

    def test_the_debug_symbols_describe_the_hardened_build(self):
        self.assertEqual(compiled_units(self.debug_file), compiled_units(self.built))
        self.assertIn(FORTIFIED_HEADER, debug_strings(self.debug_file, ".debug_line_str"))

    def assert_fortified(self):
        self.assertIn(FORTIFIED_HEADER, debug_strings(self.built, ".debug_line_str"),
                      "glibc's fortified header among the sources of the program")

    def assert_every_unit_compiled_with(self, option: str):
        units = compiled_units(self.built)
        self.assertTrue(units, "the compilers' command lines in the debug information")
        for unit in units:
            self.assertIn(option, unit.split())


def main() -> int:
    parse_onto(Hardening, __doc__, ("build", Path), ("version", str))
    return run_checks(Hardening)


if __name__ == "__main__":
    sys.exit(main())
