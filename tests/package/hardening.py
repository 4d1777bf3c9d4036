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
  then be among the files the debug information names. Whatever it says,
  every unit the program's debug information names must have been compiled
  with _FORTIFY_SOURCE at level 2 or more and optimised, as the compile
  database of the build records its command line.
- Stack clash protection: "unknown" when no stack frame is large enough to
  need probing; every unit must then have been compiled with the option.
- Control flow integrity: "no" when one of the C library's start-up files
  (Scrt1.o, crti.o) lacks the CET mark, as on Debian 12 and Debian 13: the
  linker then leaves the mark off the program, which runs without CET, and
  the test says so. Every unit must still have been compiled for it, so
  that the program gains the mark where the start-up files have it.
"""

import functools
import json
import re
import shlex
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
START_FILES = ("Scrt1.o", "crti.o")
FORTIFY_LEVEL = 2
FORTIFY_MACRO = "_FORTIFY_SOURCE"
DEFINE = re.compile(r"(?:-Wp,)?-D_FORTIFY_SOURCE(?:=(\d+))?$")
UNDEFINE = re.compile(r"(?:-Wp,)?-U_FORTIFY_SOURCE$")
OPTIMISE = re.compile(r"-O(\d*|s|z|fast|g)$")
PREFIX_MAP = re.compile(r"-f(?:file|debug)-prefix-map=(.*)=(.*)$")
UNIT_NAME = re.compile(r"DW_TAG_compile_unit.*?DW_AT_name\s*:\s*(?:\(.*?\):\s*)?(.*?)$", re.MULTILINE | re.DOTALL)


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


def unit_names(elf: Path) -> list[str]:
    """The source each unit of the program was compiled from, as its debug
    information names it."""
    dump = run("readelf", "--debug-dump=info", "--dwarf-depth=1", str(elf))
    return UNIT_NAME.findall(dump)


def recorded_name(words: list[str], source: str) -> str:
    """The name the compiler wrote for `source`: the longest prefix map
    that matches, as the build's maps are laid out for both compilers."""
    maps = [match.groups() for match in map(PREFIX_MAP.match, words) if match]
    matching = [(old, new) for old, new in maps if source == old or source.startswith(old.rstrip("/") + "/")]
    if not matching:
        return source
    old, new = max(matching, key=lambda pair: len(pair[0]))
    return new + source[len(old):]


def compile_lines(build: Path) -> dict[str, list[list[str]]]:
    """Each compiled source's command lines, by the name the compiler wrote
    for it."""
    lines: dict[str, list[list[str]]] = {}
    for entry in json.loads((build / "compile_commands.json").read_text(encoding="utf-8")):
        words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        source = str(Path(entry["directory"], entry["file"]))
        lines.setdefault(recorded_name(words, source), []).append(words)
    return lines


@functools.cache
def builtin_fortify_level(compiler: str) -> int:
    """The level a compiler defines by itself in an optimised build."""
    macros = run(compiler, "-O2", "-dM", "-E", "-x", "c++", "/dev/null")
    match = re.search(rf"^#define {FORTIFY_MACRO} (\d+)$", macros, re.MULTILINE)
    return int(match.group(1)) if match else 0


def joined_macros(words: list[str]) -> list[str]:
    """The command line with each "-D NAME" written "-DNAME", and "-U" so."""
    joined: list[str] = []
    for word in words:
        if joined and joined[-1] in ("-D", "-U"):
            joined[-1] += word
        else:
            joined.append(word)
    return joined


def fortify_level(words: list[str]) -> int:
    """The level of _FORTIFY_SOURCE a command line leaves in force, 0 when
    it does not optimise, as glibc then ignores it."""
    level, optimised = builtin_fortify_level(words[0]), False
    for word in joined_macros(words[1:]):
        if define := DEFINE.match(word):
            level = int(define.group(1) or 1)
        elif UNDEFINE.match(word):
            level = 0
        elif optimise := OPTIMISE.match(word):
            optimised = optimise.group(1) != "0"
    return level if optimised else 0


def start_files_without_cet_mark() -> list[str]:
    """The C library's start-up files linked into every program that lack
    the CET mark; the linker marks a program only when all its parts are."""
    return [name for name in START_FILES
            if CET_MARK not in run("readelf", "-n", run("c++", f"-print-file-name={name}").strip())]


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
                    unmarked = start_files_without_cet_mark()
                    self.assertTrue(unmarked, "the C library's start-up files are marked for CET but the program not")
                    print(f"Control flow integrity: absent, the program runs without CET; {', '.join(unmarked)} "
                          "lack the CET mark", file=sys.stderr)
                    self.assert_every_unit_compiled_with(CONTROL_FLOW_OPTION)

    def test_every_unit_of_the_program_is_fortified(self):
        units = unit_names(self.built)
        self.assertTrue(units, "the program's units in its debug information")
        self.assertEqual(unit_names(self.debug_file), units)
        lines = compile_lines(self.build)
        for unit in units:
            with self.subTest(unit=unit):
                self.assertIn(unit, lines, "the unit's command line in the compile database")
                for words in lines[unit]:
                    self.assertGreaterEqual(fortify_level(words), FORTIFY_LEVEL, shlex.join(words))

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
