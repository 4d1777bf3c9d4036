# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""How long each phase of a measuring run lasts."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Phases:
    start_runs: int
    idle_seconds: int
    round_seconds: int
    spawn_ticks: int


FULL = Phases(start_runs=10, idle_seconds=30, round_seconds=30, spawn_ticks=70)
# Enough of each phase to see that the script works.
QUICK = Phases(start_runs=3, idle_seconds=3, round_seconds=5, spawn_ticks=8)
