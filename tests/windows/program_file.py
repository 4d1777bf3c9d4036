# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""bramur.exe as Windows reads it: the loader's defences, the stack
protector and fortified calls built in, Explorer's icon, the version details
and the manifest.

    program_file.py PROGRAM BUILD_DIR ICON_FILE VERSION OBJDUMP

The stack protector's guard and check would be in the program for the sake
of Qt's static entry point alone, so each of the program's own units must
also record the option in its debug information.

Fortification leaves a checked call (__memcpy_chk and its kin) only where
the compiler knows the destination's size and not the length; a program
with no such call shows nothing, and then every unit the build compiled must
have been compiled with _FORTIFY_SOURCE at level 2 or more and optimised, as
the build's compile database records its command line.
"""

import json
import re
import shlex
import struct
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pefile

GUI_SUBSYSTEM = pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]
LOADER_DEFENCES = ("IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE", "IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA",
                   "IMAGE_DLLCHARACTERISTICS_NX_COMPAT")
STACK_PROTECTOR = ("__stack_chk_fail", "__stack_chk_guard")
PROTECTOR_OPTION = re.compile(r"^-f(?:no-)?stack-protector(?:-\w+)?$")
PROTECTING = ("-fstack-protector-strong", "-fstack-protector-all")
PRODUCER = re.compile(r"DW_AT_producer\s*:\s*(?:\(.*?\):\s*)?(.*?)$", re.MULTILINE)
CXX_PRODUCER = "GNU C++"
TOOL_SECONDS = 60
# The checked calls of MinGW-w64's runtime, and the failure the inline
# checks of its headers call.
FORTIFIED = re.compile(r"^__(?:\w+_chk|chk_fail)$")
FORTIFY_LEVEL = 2
DEFINE = re.compile(r"(?:-Wp,)?-D_FORTIFY_SOURCE(?:=(\d+))?$")
UNDEFINE = re.compile(r"(?:-Wp,)?-U_FORTIFY_SOURCE$")
OPTIMISE = re.compile(r"-O(\d*|s|z|fast|g)$")
CXX_SOURCE = re.compile(r"\.(?:cpp|cxx|cc)$")

RT_ICON = pefile.RESOURCE_TYPE["RT_ICON"]
RT_GROUP_ICON = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]
RT_MANIFEST = pefile.RESOURCE_TYPE["RT_MANIFEST"]
ICON_GROUP = "MAINICON"
# The manifest a process is created with.
PROCESS_MANIFEST_ID = 1
WINDOW_ICON_SIZE = (32, 32, 8)
# ICONDIR and its entries in an .ico file; GRPICONDIR's entries in a
# resource, which name an RT_ICON in place of the offset.
ICON_HEADER = struct.Struct("<HHH")
FILE_ENTRY = struct.Struct("<BBBBHHII")
GROUP_ENTRY = struct.Struct("<BBBBHHIH")
ICON_KIND = 1

PRODUCT_NAME = "Брамур"
COPYRIGHT = "The Брамур developers"
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
SETTINGS_2019 = "http://schemas.microsoft.com/SMI/2019/WindowsSettings"
WINDOWS_SETTINGS = f"{{{ASM_V3}}}application/{{{ASM_V3}}}windowsSettings"
# Each setting's path below <assembly>, its attribute or None for its text,
# and the value Windows must read there.
MANIFEST_SETTINGS = (
    (f"{WINDOWS_SETTINGS}/{{{SETTINGS_2016}}}dpiAwareness", None, "PerMonitorV2"),
    (f"{WINDOWS_SETTINGS}/{{{SETTINGS_2005}}}dpiAware", None, "true/pm"),
    (f"{WINDOWS_SETTINGS}/{{{SETTINGS_2019}}}activeCodePage", None, "UTF-8"),
    (f"{{{COMPATIBILITY}}}compatibility/{{{COMPATIBILITY}}}application/{{{COMPATIBILITY}}}supportedOS",
     "Id", WINDOWS_10),
    (f"{{{ASM_V3}}}trustInfo/{{{ASM_V3}}}security/{{{ASM_V3}}}requestedPrivileges/"
     f"{{{ASM_V3}}}requestedExecutionLevel", "level", "asInvoker"),
)

# COFF's symbol records: an 8-byte name or an offset into the string table
# that follows them, the value, the section's number (from 1; 0 for an
# undefined one), type, class and how many auxiliary records follow.
SYMBOL = struct.Struct("<8sIhHBB")


def symbols(pe: pefile.PE, data: bytes) -> dict[str, int]:
    """The names in the program's COFF symbol table, each with the number
    of the section that defines it."""
    start = pe.FILE_HEADER.PointerToSymbolTable
    count = pe.FILE_HEADER.NumberOfSymbols
    strings = start + count * SYMBOL.size
    found: dict[str, int] = {}
    index = 0
    while index < count:
        raw, _, section, _, _, aux = SYMBOL.unpack_from(data, start + index * SYMBOL.size)
        if raw[:4] == b"\0\0\0\0":
            offset = strings + struct.unpack_from("<I", raw, 4)[0]
            raw = data[offset:data.index(b"\0", offset)]
        name = raw.rstrip(b"\0").decode("utf-8", "replace")
        found[name] = max(found.get(name, 0), section)
        index += 1 + aux
    return found


def cxx_units(objdump: str, program: Path) -> list[str]:
    """The command line GCC recorded for each C++ unit of the program."""
    dump = subprocess.run([objdump, "--dwarf=info", "--dwarf-depth=1", str(program)], capture_output=True,
                          text=True, check=True, timeout=TOOL_SECONDS).stdout
    return [producer for producer in PRODUCER.findall(dump) if producer.startswith(CXX_PRODUCER)]


def imports(pe: pefile.PE) -> dict[str, str]:
    """Each name the program imports, with the DLL it comes from."""
    return {entry.name.decode(): library.dll.decode()
            for library in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])
            for entry in library.imports if entry.name}


def resources(pe: pefile.PE, kind: int) -> dict[object, bytes]:
    """The resources of one type, by their name or number, each in its
    first language."""
    found: dict[object, bytes] = {}
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return found
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if type_entry.id != kind:
            continue
        for entry in type_entry.directory.entries:
            key = str(entry.name) if entry.name is not None else entry.id
            data = entry.directory.entries[0].data.struct
            found[key] = pe.get_data(data.OffsetToData, data.Size)
    return found


def icon_file_images(icon_file: bytes) -> dict[tuple[int, int, int], bytes]:
    _, kind, count = ICON_HEADER.unpack_from(icon_file)
    assert kind == ICON_KIND, "not an icon file"
    images = {}
    for index in range(count):
        width, height, _, _, _, bits, size, offset = FILE_ENTRY.unpack_from(
            icon_file, ICON_HEADER.size + index * FILE_ENTRY.size)
        images[(width or 256, height or 256, bits)] = icon_file[offset:offset + size]
    return images


def group_members(group: bytes) -> dict[tuple[int, int, int], int]:
    """The images of an icon group by size and depth, each with the number
    of its RT_ICON."""
    _, kind, count = ICON_HEADER.unpack_from(group)
    assert kind == ICON_KIND, "not an icon group"
    members = {}
    for index in range(count):
        width, height, _, _, _, bits, _, number = GROUP_ENTRY.unpack_from(
            group, ICON_HEADER.size + index * GROUP_ENTRY.size)
        members[(width or 256, height or 256, bits)] = number
    return members


def version_strings(pe: pefile.PE) -> dict[str, str]:
    found = {}
    for info in getattr(pe, "FileInfo", []):
        for block in info:
            for table in getattr(block, "StringTable", []):
                for key, value in table.entries.items():
                    found[key.decode() if isinstance(key, bytes) else key] = (
                        value.decode() if isinstance(value, bytes) else value)
    return found


def fortified_units(build: Path) -> dict[str, str]:
    """Each C++ unit of the build that is not fortified at the level wanted,
    with what its command line lacks."""
    faults = {}
    entries = json.loads((build / "compile_commands.json").read_text())
    units = [entry for entry in entries if CXX_SOURCE.search(entry["file"])]
    assert units, "the compile database names no C++ unit"
    for entry in units:
        words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        level = 0
        optimised = False
        for word in words:
            if match := DEFINE.match(word):
                level = int(match.group(1) or 1)
            elif UNDEFINE.match(word):
                level = 0
            elif match := OPTIMISE.match(word):
                optimised = match.group(1) != "0"
        if level < FORTIFY_LEVEL or not optimised:
            faults[entry["file"]] = f"_FORTIFY_SOURCE at {level}, {'' if optimised else 'not '}optimised"
    return faults


class ProgramFile(unittest.TestCase):
    program: Path
    build: Path
    icon_file: Path
    version: str
    objdump: str

    @classmethod
    def setUpClass(cls):
        cls.data = cls.program.read_bytes()
        cls.pe = pefile.PE(data=cls.data)

    def test_is_a_gui_program(self):
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem, GUI_SUBSYSTEM)

    def test_loader_defences_are_on(self):
        characteristics = self.pe.OPTIONAL_HEADER.DllCharacteristics
        for name in LOADER_DEFENCES:
            with self.subTest(name):
                self.assertTrue(characteristics & pefile.DLL_CHARACTERISTICS[name], f"{characteristics:#06x}")

    def test_keeps_its_relocations(self):
        # A program without them stays at its preferred address, whatever
        # its header asks for.
        directory = self.pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
        self.assertGreater(directory.Size, 0)

    def test_stack_protector_is_the_programs_own(self):
        # Its guard and check come from MinGW-w64's runtime inside the
        # program; the portable folder carries no libssp-0.dll.
        self.assertTrue(self.pe.FILE_HEADER.PointerToSymbolTable, "no symbol table: is the program stripped?")
        defined = symbols(self.pe, self.data)
        imported = imports(self.pe)
        for name in STACK_PROTECTOR:
            with self.subTest(name):
                self.assertGreater(defined.get(name, 0), 0, f"{name} is not defined in the program")
                self.assertIsNone(imported.get(name), f"{name} is imported")

    def test_own_units_are_stack_protected(self):
        units = cxx_units(self.objdump, self.program)
        self.assertTrue(units, "the debug information names no C++ unit")
        for producer in units:
            with self.subTest(producer):
                options = [word for word in producer.split() if PROTECTOR_OPTION.match(word)]
                self.assertIn(options[-1] if options else None, PROTECTING)

    def test_calls_are_fortified(self):
        names = set(symbols(self.pe, self.data)) | set(imports(self.pe))
        checked = sorted(name for name in names if FORTIFIED.match(name))
        if checked:
            print(f"fortified calls: {', '.join(checked)}", file=sys.stderr)
            return
        print("no fortified call in the program; every unit must have been compiled for them", file=sys.stderr)
        self.assertEqual(fortified_units(self.build), {})

    def test_icon_group_holds_the_window_icons_images(self):
        groups = resources(self.pe, RT_GROUP_ICON)
        self.assertIn(ICON_GROUP, groups)
        members = group_members(groups[ICON_GROUP])
        icons = resources(self.pe, RT_ICON)
        images = icon_file_images(self.icon_file.read_bytes())
        self.assertIn(WINDOW_ICON_SIZE, sorted(images))
        self.assertEqual(sorted(members), sorted(images))
        for size, image in images.items():
            with self.subTest(size=size):
                # Compared by hand: a difference printed in full would be
                # the whole image twice.
                self.assertTrue(icons.get(members[size]) == image,
                                f"RT_ICON {members[size]} is not the icon file's image")

    def test_version_details(self):
        strings = version_strings(self.pe)
        expected = {
            "ProductName": PRODUCT_NAME,
            "FileVersion": self.version,
            "ProductVersion": self.version,
            "OriginalFilename": self.program.name,
            "InternalName": self.program.stem,
        }
        for key, value in expected.items():
            with self.subTest(key):
                self.assertEqual(strings.get(key), value)
        self.assertIn(COPYRIGHT, strings.get("LegalCopyright", ""))
        self.assertTrue(strings.get("FileDescription", "").startswith(PRODUCT_NAME))

    def test_fixed_version_numbers(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        parts = [int(part) for part in self.version.split(".")] + [0] * 3
        ms = parts[0] << 16 | parts[1]
        ls = parts[2] << 16 | parts[3]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (ms, ls))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), (ms, ls))

    def test_one_manifest_with_the_programs_settings(self):
        manifests = resources(self.pe, RT_MANIFEST)
        self.assertEqual(list(manifests), [PROCESS_MANIFEST_ID])
        assembly = ElementTree.fromstring(manifests[PROCESS_MANIFEST_ID])
        self.assertEqual(assembly.tag, f"{{{ASM_V1}}}assembly")
        for path, attribute, value in MANIFEST_SETTINGS:
            with self.subTest(path.rsplit("}", 1)[-1]):
                found = [element.get(attribute) if attribute else (element.text or "").strip()
                         for element in assembly.findall(path)]
                self.assertIn(value, found)


def main() -> None:
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    program, build, icon_file, version, objdump = sys.argv[1:]
    ProgramFile.program = Path(program)
    ProgramFile.build = Path(build)
    ProgramFile.icon_file = Path(icon_file)
    ProgramFile.version = version
    ProgramFile.objdump = objdump
    unittest.main(argv=sys.argv[:1], verbosity=2)


if __name__ == "__main__":
    main()
