# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The built Debian package: its fields, its files, and apt to put it on
the system and take it off again."""

import io
import os
import subprocess
import tarfile
from pathlib import Path

APT_SECONDS = 600
# Other work on the machine may hold dpkg's lock for a while.
APT_OPTIONS = ["-y", "-q", "--no-install-recommends", "-o", "DPkg::Lock::Timeout=300"]


def architecture() -> str:
    """The machine's own, or, as dpkg-architecture sets it, the one a cross
    build made the package for."""
    return os.environ.get("DEB_HOST_ARCH") or subprocess.run(
        ["dpkg", "--print-architecture"], capture_output=True, text=True, check=True).stdout.strip()


class DebianPackage:
    def __init__(self, path: Path):
        self.path = path

    @property
    def name(self) -> str:
        return self.field("Package")

    def field(self, name: str) -> str:
        return subprocess.run(["dpkg-deb", "--field", str(self.path), name], capture_output=True, text=True,
                              check=True).stdout.strip()

    def control_file(self, name: str) -> str:
        return subprocess.run(["dpkg-deb", "--info", str(self.path), name], capture_output=True, text=True,
                              check=True).stdout

    def contents(self) -> tuple[list[Path], list[Path]]:
        """The files and the folders the package unpacks, as absolute paths."""
        tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", str(self.path)], capture_output=True,
                             check=True).stdout
        files, folders = [], []
        with tarfile.open(fileobj=io.BytesIO(tar)) as archive:
            for member in archive.getmembers():
                path = Path("/", member.name)
                (folders if member.isdir() else files).append(path)
        return files, folders

    def counted_size(self) -> int:
        """The KiB the package unpacks to as dpkg-gencontrol counts them:
        each file rounded up, one for each folder and link, whatever file
        system it was built on."""
        tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", str(self.path)], capture_output=True,
                             check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(tar)) as archive:
            return sum(-(-member.size // 1024) if member.isfile() else 1
                       for member in archive.getmembers() if member.name not in (".", "./"))

    def is_installed(self) -> bool:
        status = subprocess.run(["dpkg-query", "--show", "--showformat=${db:Status-Status}", self.name],
                                capture_output=True, text=True).stdout
        return status not in ("", "not-installed")

    def install(self) -> None:
        # apt takes a package file by a path with a slash in it.
        self._apt("install", str(self.path.resolve()))

    def remove(self) -> None:
        self._apt("remove", self.name)

    def purge(self) -> None:
        self._apt("purge", self.name)

    @staticmethod
    def _apt(*arguments: str) -> None:
        environment = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        result = subprocess.run(["apt-get", *APT_OPTIONS, *arguments], capture_output=True, text=True,
                                env=environment, timeout=APT_SECONDS)
        if result.returncode != 0:
            raise RuntimeError(f"apt-get {' '.join(arguments)} failed:\n{result.stdout}\n{result.stderr}")
