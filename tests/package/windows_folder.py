# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Checks the portable folder a Windows player unpacks, as the Windows
build installs it: twice, into two folders, which must hold the same bytes.
Every DLL the program and its plugins load is in the folder or one of
Windows' own (those Wine has), and every DLL in the folder is loaded by
something there; the one platform plugin is Windows'. The texts a player
reads are UTF-8 with Windows' line ends and name no folder of the build
machine and no moment of the build. Runs in scripts/check-windows' root.

    python3 tests/package/windows_folder.py build-windows
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

OBJDUMP = "x86_64-w64-mingw32-objdump"
WINDOWS_OWN = Path("/usr/lib/x86_64-linux-gnu/wine/x86_64-windows")
# Names the loader maps to Windows' own DLLs, with no file of their own.
API_SETS = ("api-ms-win-", "ext-ms-win-")
PLATFORM_PLUGINS = {"qwindows.dll"}
WRITTEN_TEXTS = ["README.txt", "licenses/Qt.txt"]
MOMENT = re.compile(rb"\b\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}")


def install(build, prefix):
    subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True,
                   stdout=subprocess.DEVNULL)
    return {path.relative_to(prefix).as_posix(): path.read_bytes()
            for path in sorted(prefix.rglob("*")) if path.is_file()}


def imports(binary):
    dump = subprocess.run([OBJDUMP, "-p", str(binary)], check=True, capture_output=True, text=True).stdout
    return {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}


def library_faults(folder, files):
    faults = []
    windows_own = {path.name.lower() for path in WINDOWS_OWN.glob("*.dll")}
    if not windows_own:
        return [f"no DLLs of Windows' own in {WINDOWS_OWN} to tell them from the folder's"]
    beside = {name.lower() for name in files if "/" not in name and name.lower().endswith(".dll")}
    binaries = [name for name in files if name.lower().endswith((".exe", ".dll"))]
    if "bramur.exe" not in files:
        faults.append("no bramur.exe")
    loaded = set()
    for name in binaries:
        for library in sorted(imports(folder / name)):
            loaded.add(library)
            if library not in beside and library not in windows_own and not library.startswith(API_SETS):
                faults.append(f"{name} loads {library}, which is neither in the folder nor Windows' own")
    faults += [f"{library} is in the folder, yet nothing there loads it" for library in sorted(beside - loaded)]
    platforms = {name.split("/", 1)[1] for name in files if name.startswith("platforms/")}
    if platforms != PLATFORM_PLUGINS:
        faults.append(f"the platform plugins are {sorted(platforms)}, not {sorted(PLATFORM_PLUGINS)}")
    return faults


def build_places(build):
    """The folders of the build machine a text might give away. Qt's own
    prefix is not among them: it is part of Qt's configure line, which the
    folder quotes on purpose."""
    tree = Path(__file__).resolve().parents[2]
    return sorted({str(tree), str(build), tempfile.gettempdir(), str(Path.home())})


def text_faults(files, places):
    faults = []
    texts = [name for name in files if name.endswith(".txt")]
    missing = [name for name in WRITTEN_TEXTS if name not in files]
    faults += [f"no {name}" for name in missing]
    if not any(name.startswith("licenses/") for name in texts):
        faults.append("no licences")
    for name in texts:
        data = files[name]
        if not data.strip():
            faults.append(f"{name} is empty")
        try:
            data.decode("utf-8")
        except UnicodeDecodeError as error:
            faults.append(f"{name} is not UTF-8: {error}")
        faults += [f"{name} names {place}" for place in places if place.encode() in data]
        if MOMENT.search(data):
            faults.append(f"{name} holds a moment: {MOMENT.search(data).group().decode()}")
    for name in WRITTEN_TEXTS:
        if name in files and re.search(rb"(?<!\r)\n", files[name]):
            faults.append(f"{name} has a line end without a carriage return")
    return faults


def main():
    build = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as work:
        first, second = Path(work, "first"), Path(work, "second")
        files = install(build, first)
        again = install(build, second)
        faults = [f"{name} differs between two installs" for name in sorted(files) if files[name] != again.get(name)]
        faults += [f"{name} is only in the second install" for name in sorted(again.keys() - files.keys())]
        faults += library_faults(first, files)
        faults += text_faults(files, build_places(build))
    for fault in faults:
        print(f"windows_folder: {fault}", file=sys.stderr)
    print(f"windows_folder: {len(files)} files, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
