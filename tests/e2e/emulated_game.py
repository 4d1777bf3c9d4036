# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game built for another machine, run by a user-mode emulator."""

import os
import shlex

from game_program import GameProgram

# The command that runs the program, and its options; an arm64 build by default.
EMULATOR = shlex.split(os.environ.get("BRAMUR_EMULATOR", "qemu-aarch64-static"))


class EmulatedGame(GameProgram):
    def command(self) -> list[str]:
        return [*EMULATOR, *super().command()]
