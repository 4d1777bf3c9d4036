#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Measures the game against the bare window, side by side, under a private
X server, and checks the results against the performance budgets.

    PYTHONPATH=xdriver:tests/e2e bench/measure.py [--build DIR] [--quick] [--save FILE]
    PYTHONPATH=xdriver:tests/e2e bench/measure.py --punctuality [--build DIR] [--game FILE] [--quick] [--save FILE]

DIR is the build directory (default: build); BRAMUR_FACTS names the file of
the game's facts the build writes (default: build/bramur-facts.json). It
takes about five minutes; --quick shortens every phase to see that the
script works. --punctuality measures only how late the spawn clock ticks,
beside Qt's plain timer (about two and a half minutes); --game measures
another build of the game. How each figure
is taken is told in docs/PERFORMANCE.md; the budgets are the table in
measuring/budgets.py.
"""

import argparse
import json
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
BENCH = Path(__file__).resolve().parent
from measuring import punctuality  # noqa: E402
from measuring.busy_load import BusyLoad  # noqa: E402
from measuring.halted import measure_halted  # noqa: E402
from measuring.icon_load import icon_load_us  # noqa: E402
from measuring.observers import boost_observers, subject_prefix  # noqa: E402
from measuring.phases import FULL, QUICK  # noqa: E402
from measuring.program import BARE_WINDOW, GAME, Program  # noqa: E402
from measuring.budgets import budgets_of  # noqa: E402
from measuring.report import report, tell_budgets  # noqa: E402
from measuring.running_round import measure_round  # noqa: E402
from measuring.stage import ASSETS, Stage  # noqa: E402
from measuring.start_up import measure_start  # noqa: E402
from measuring.ticks import measure_ticks  # noqa: E402

TOOLS = ("Xvfb", "xauth", "xdotool", "xwininfo", "strace")


def measure(game, bare, bench, phases):
    """Every reading of one run, as --save writes them."""
    boosted = boost_observers()
    icon_us = icon_load_us(bench)
    with tempfile.TemporaryDirectory(prefix="bramur-measure-") as home, Stage(Path(home)) as stage:
        starts, views = measure_start([game, bare], stage, phases.start_runs)
        halted = {program.name: measure_halted(program, stage, *views[program.name], phases.idle_seconds)
                  for program in (game, bare)}
        running = measure_round(game, stage, *views[game.name], phases.round_seconds)
        quiet_ticks = measure_ticks(game, stage, *views[game.name], phases.spawn_ticks)
        with BusyLoad():
            loaded_ticks = measure_ticks(game, stage, *views[game.name], phases.spawn_ticks)
    return {"observers_boosted": boosted, "start": starts, "halted": halted, "running": running,
            "ticks_idle": quiet_ticks, "ticks_loaded": loaded_ticks, "icon_load_us": icon_us}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(BENCH.parent / "build"), help="the build directory")
    parser.add_argument("--quick", action="store_true", help="short phases, to try the script")
    parser.add_argument("--save", metavar="FILE", help="also write every reading to FILE as JSON")
    parser.add_argument("--punctuality", action="store_true", help="measure only the spawn clock's punctuality")
    parser.add_argument("--game", metavar="FILE", help="the game to measure (default: DIR/bramur)")
    arguments = parser.parse_args()
    build = Path(arguments.build).resolve()
    game = Program(GAME, Path(arguments.game).resolve() if arguments.game else build / "bramur")
    if arguments.punctuality:
        measure_punctuality(game, build / "bench" / "plain_timer", arguments)
        return
    bare = Program(BARE_WINDOW, build / "bench" / "bare_window")
    bench = build / "bench" / "bramur_bench"
    for needed in (game.path, bare.path, bench):
        if not needed.exists():
            sys.exit(f"{needed} is missing: build the project first")
    for tool in TOOLS:
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: run ./check once, it installs the benchmark packages")

    phases = QUICK if arguments.quick else FULL
    readings = measure(game, bare, bench, phases)
    if arguments.save:
        with open(arguments.save, "w") as saved:
            json.dump(readings, saved, indent=1)
    report(readings, phases)


def measure_punctuality(game, plain, arguments):
    for needed in (game.path, plain):
        if not needed.exists():
            sys.exit(f"{needed} is missing: build the project first")
    boosted = boost_observers()
    with tempfile.TemporaryDirectory(prefix="bramur-measure-") as home, Stage(Path(home)) as stage:
        results = punctuality.measure(stage, game.path, plain, ASSETS, BusyLoad, subject_prefix(),
                                      ticks=8 if arguments.quick else punctuality.SPAWN_TICKS)
    if arguments.save:
        with open(arguments.save, "w") as saved:
            json.dump({"observers_boosted": boosted, "punctuality": results}, saved, indent=1)
    print(punctuality.report(results))
    print()
    tell_budgets(budgets_of("punctuality"), punctuality.figures(results))


if __name__ == "__main__":
    main()
