#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Measures the Windows game against the bare window under Wine, side by
side on a private X server, in one run, and checks the results against the
Windows budgets.

    PYTHONPATH=xdriver:tests/e2e bench/measure_windows.py [--build DIR] [--quick] [--save FILE]

DIR is the Windows build directory (default: build-windows), with the
portable folder installed in DIR/portable; the game's facts are read from
BRAMUR_FACTS (default: DIR/bramur-facts.json). scripts/check-windows
--bench builds and runs it in its Debian root. It takes about fifteen
minutes; --quick shortens every phase to see that the script works. How
each figure is taken is told in docs/PERFORMANCE.md.
"""

import argparse
import io
import json
import os
import shutil
import statistics
import sys
import tempfile
import time
import zipfile
from pathlib import Path

sys.dont_write_bytecode = True
BENCH = Path(__file__).resolve().parent
_arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
_arguments.add_argument("--build", default=str(BENCH.parent / "build-windows"), help="the Windows build directory")
_arguments.add_argument("--quick", action="store_true", help="short phases, to try the script")
_arguments.add_argument("--save", metavar="FILE", help="also write every reading to FILE as JSON")
ARGUMENTS = _arguments.parse_args()
os.environ.setdefault("BRAMUR_FACTS", str(Path(ARGUMENTS.build).resolve() / "bramur-facts.json"))

from measuring import alarm_probes, punctuality  # noqa: E402
from measuring.budgets import budgets_of  # noqa: E402
from measuring.busy_load import BusyLoad  # noqa: E402
from measuring.game_facts import FACES  # noqa: E402
from measuring.looks import started, wait_closed  # noqa: E402
from measuring.observers import boost_observers, subject_prefix  # noqa: E402
from measuring.phases import FULL, QUICK  # noqa: E402
from measuring.process_meter import ProcessMeter  # noqa: E402
from measuring.program import BARE_WINDOW, GAME, Program  # noqa: E402
from measuring.report import clock_summary, tell_budgets  # noqa: E402
from measuring.start_up import measure_start  # noqa: E402
from measuring.ticks import measure_ticks  # noqa: E402
from measuring.wine import GAME_EXE, WINE, WineStage, deploy_bench  # noqa: E402

TOOLS = ("Xvfb", "xauth", "xdotool", "xwininfo", "strace", WINE)
SETTLE_SECONDS = 2
PROBE_RUNS = 5
# The wineserver serves Wine's own services too, which makes its share noisy.
HALTED_RUNS = 3


def measure_halted(program, stage, screen, looks, seconds):
    """CPU while nobody plays: the program's, and the wineserver's meanwhile,
    which serves the program alone then."""
    process = started(program, stage, screen, looks)
    server = stage.prefix.server_meter()
    try:
        time.sleep(SETTLE_SECONDS)
        meter = ProcessMeter(process.pid)
        before, server_before = meter.sample(), server.cpu_ns()
        time.sleep(seconds)
        after, server_after = meter.sample(), server.cpu_ns()
        peak = meter.peak_memory_kb()
    finally:
        stage.stop(process)
    wait_closed(program, screen, looks)
    return {"cpu_ms": (after["cpu_ns"] - before["cpu_ns"]) / 1e6,
            "ticks_cpu_ms": after["ticks_ms"] - before["ticks_ms"],
            "all_wakeups": after["all_wakeups"] - before["all_wakeups"],
            "server_cpu_ms": (server_after - server_before) / 1e6, "peak_kb": peak}


def seconds_clock(game, stage, view, ticks):
    """The seconds clock as the screen shows it, or why it could not be seen."""
    try:
        return measure_ticks(game, stage, *view, ticks)
    except RuntimeError as error:
        return {"not_taken": str(error)}


def zipped_kb(folder, leave_out=(), add=()):
    """The folder's size as a zip at the strongest deflate, less some files
    and with others added."""
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in sorted(folder.rglob("*")):
            if path.is_file() and path.relative_to(folder).as_posix() not in leave_out:
                archive.write(path, path.relative_to(folder))
        for path in add:
            archive.write(path, path.name)
    return len(data.getvalue()) / 1024


def measure(build, phases, halted_runs, probe_runs):
    boosted = boost_observers()
    portable = build / "portable"
    with tempfile.TemporaryDirectory(prefix="bramur-measure-") as home_name:
        home = Path(home_name)
        bench = deploy_bench(build, portable, home / "bench")
        game, bare = Program(GAME, portable / GAME_EXE), Program(BARE_WINDOW, bench / "bare_window.exe")
        sizes = {GAME: zipped_kb(portable),
                 BARE_WINDOW: zipped_kb(portable, (GAME_EXE, *FACES), (bench / "bare_window.exe",))}
        with WineStage(home) as stage:
            starts, views = measure_start([game, bare], stage, phases.start_runs)
            halted = {game.name: [], bare.name: []}
            for _ in range(halted_runs):
                for program in (game, bare):
                    halted[program.name].append(measure_halted(program, stage, *views[program.name],
                                                               phases.idle_seconds))
            clock = seconds_clock(game, stage, views[game.name], phases.spawn_ticks)
            spawn = punctuality.measure(stage, game.path, bench / "plain_timer.exe", portable, BusyLoad,
                                        [*subject_prefix(), WINE], ticks=phases.spawn_ticks)
            alarms = alarm_probes.measure(bench, stage.environment(), probe_runs, phases.spawn_ticks)
    return {"observers_boosted": boosted, "start": starts, "halted": halted, "zip_kb": sizes, "ticks_idle": clock,
            "punctuality": spawn, "alarms": alarms}


def halted_median(runs, key):
    return statistics.median(run[key] for run in runs)


def halted_cpu_ms(runs):
    """The median over the runs of the program's and the wineserver's CPU."""
    return statistics.median(run["cpu_ms"] + run["server_cpu_ms"] for run in runs)


def clock_beat(clock):
    """The seconds clock's ticks against its own first one: how the start
    is seen cancels."""
    errors = clock.get("clock_errors_ms", [])
    if len(errors) < 2:
        return ""
    spread = [abs(error - errors[0]) for error in errors[1:]]
    return f"; counted from the first tick, {statistics.median(spread):.2f} ms median, {max(spread):.2f} ms worst"


def figures_of(readings, phases):
    starts, halted = readings["start"], readings["halted"]
    scale = 30 / phases.idle_seconds

    def peak(name):
        return max(statistics.median(starts[name]["peak_kb"]), halted_median(halted[name], "peak_kb"))
    return {
        "start_up_ratio": (statistics.median(starts[GAME]["start_ms"])
                           / statistics.median(starts[BARE_WINDOW]["start_ms"])),
        "peak_memory_ratio": peak(GAME) / peak(BARE_WINDOW),
        "game_peak_kb": peak(GAME), "bare_peak_kb": peak(BARE_WINDOW),
        "halted_cpu_over_bare_ms_in_30_s": (halted_cpu_ms(halted[GAME]) - halted_cpu_ms(halted[BARE_WINDOW])) * scale,
        "idle_seconds": phases.idle_seconds,
    }


def report(readings, phases):
    print("Observers (X server, strace, this script) " +
          ("ran 10 nice levels above the programs under Wine." if readings["observers_boosted"]
           else "ran at the programs' priority."))
    figures = figures_of(readings, phases)
    starts = readings["start"]
    for name in (GAME, BARE_WINDOW):
        median = statistics.median(starts[name]["start_ms"])
        runs = " ".join(f"{ms:.0f}" for ms in starts[name]["start_ms"])
        print(f"Start-up to first frame under Wine, {name}: median {median:.1f} ms of {runs}"
              f"; CPU to it {statistics.median(starts[name]['start_cpu_ms']):.1f} ms at the median")
    print(f"    ratio {figures['start_up_ratio']:.3f}")
    print(f"Peak memory (VmHWM of the Wine process): game {figures['game_peak_kb'] / 1024:.1f} MiB, bare window "
          f"{figures['bare_peak_kb'] / 1024:.1f} MiB, ratio {figures['peak_memory_ratio']:.3f}")
    for name, runs in readings["halted"].items():
        print(f"Halted, {phases.idle_seconds} s, {name}, median of {len(runs)}: "
              f"{halted_median(runs, 'cpu_ms'):.2f} ms CPU ({halted_median(runs, 'ticks_cpu_ms'):.0f} ms "
              f"in 10 ms ticks), threads woken {halted_median(runs, 'all_wakeups'):.0f} times; wineserver meanwhile "
              f"{halted_median(runs, 'server_cpu_ms'):.2f} ms; both together " +
              " ".join(f"{run['cpu_ms'] + run['server_cpu_ms']:.1f}" for run in runs) + " ms")
    sizes = readings["zip_kb"]
    print(f"Zipped (deflate, level 9): game's portable folder {sizes[GAME]:.0f} KiB, bare window deployed the same "
          f"way {sizes[BARE_WINDOW]:.0f} KiB, ratio {sizes[GAME] / sizes[BARE_WINDOW]:.3f}")
    clock = readings["ticks_idle"]
    print("Seconds clock, machine otherwise idle: " +
          (f"not taken: {clock['not_taken']}" if "not_taken" in clock else clock_summary(clock)[2] + clock_beat(clock)))
    print(punctuality.report(readings["punctuality"]))
    print(alarm_probes.report(readings["alarms"], phases.spawn_ticks))
    print()
    tell_budgets(budgets_of("windows"), figures)
    tell_budgets(budgets_of("punctuality"), punctuality.figures(readings["punctuality"]))


def main():
    build = Path(ARGUMENTS.build).resolve()
    for needed in (build / "portable" / GAME_EXE, build / "bare_window.exe", build / "plain_timer.exe"):
        if not needed.exists():
            sys.exit(f"{needed} is missing: run scripts/check-windows first")
    for tool in TOOLS:
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: scripts/check-windows --bench installs the benchmark packages")
    phases = QUICK if ARGUMENTS.quick else FULL
    readings = measure(build, phases, *((1, 1) if ARGUMENTS.quick else (HALTED_RUNS, PROBE_RUNS)))
    if ARGUMENTS.save:
        with open(ARGUMENTS.save, "w") as saved:
            json.dump(readings, saved, indent=1)
    report(readings, phases)


if __name__ == "__main__":
    main()
