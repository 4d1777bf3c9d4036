# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game's timer on each way the Windows alarm might wait
(bench/windows/AlarmProbe.cpp), side by side under Wine, run after run.
Each probe times its own ticks; its CPU time over the spawn ticks is read
from /proc between the line it prints when enabled and the one it prints
when the ticks are done."""

import json
import statistics
import subprocess
import threading
import time
from pathlib import Path

from measuring.observers import subject_prefix
from measuring.process_meter import ProcessMeter
from measuring.punctuality import percentile
from measuring.wine import ALARM_WAYS, WINE

STAGGER_SECONDS = 0.3
PROBE_SECONDS = 180


class Probe:
    """One probe's process, with its lines read as they come."""

    def __init__(self, folder: Path, way: str, environment, ticks: int):
        self.way = way
        self.process = subprocess.Popen(
            [*subject_prefix(), WINE, str(folder / f"alarm_probe_{way}.exe"), f"--ticks={ticks}"], cwd=folder,
            env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.meter = ProcessMeter(self.process.pid)
        self.readings = {}
        self.cpu_ns = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.cpu_ns.append(self.meter.cpu_ns())
            self.readings.update(json.loads(line))

    def result(self):
        self.process.wait(timeout=PROBE_SECONDS)
        self.reader.join()
        spawn_cpu_ms = (self.cpu_ns[1] - self.cpu_ns[0]) / 1e6 if len(self.cpu_ns) > 1 else None
        return dict(self.readings, spawn_cpu_ms=spawn_cpu_ms)


def measure(folder: Path, environment, runs: int, ticks: int):
    """Every probe's readings, run by run."""
    results = {way: [] for way in ALARM_WAYS}
    for _ in range(runs):
        probes = []
        for way in ALARM_WAYS:
            probes.append(Probe(folder, way, environment, ticks))
            time.sleep(STAGGER_SECONDS)
        for probe in probes:
            results[probe.way].append(probe.result())
    return results


def summary(runs):
    """Medians over the runs of each run's figures; None where a run gave
    no readings."""
    def median_of(key):
        values = [value for value in key_values(runs, key) if value is not None]
        return statistics.median(values) if values else None
    return {
        "median_ms": median_of("median_ms"), "p90_ms": median_of("p90_ms"), "worst_ms": median_of("worst_ms"),
        "first_ms": median_of("first_ms"), "last_tick_ms": median_of("last_tick_ms"),
        "cpu_ms_a_tick": median_of("cpu_ms_a_tick"), "caught_up_late_ms": median_of("caught_up_late_ms"),
        "off_beat_ms": median_of("after_catch_up_off_beat_ms"),
        "piled_up": sum(bool(run.get("piled_up", True)) for run in runs), "runs": len(runs),
    }


def key_values(runs, key):
    return [figures_of(run).get(key) for run in runs]


def figures_of(run):
    late = run.get("spawn_late_ms", [])
    if not late:
        return {}
    return {"first_ms": late[0], "median_ms": statistics.median(late[1:] or late),
            "p90_ms": percentile(late, 90), "worst_ms": max(late), "last_tick_ms": sum(late[1:]),
            "cpu_ms_a_tick": run["spawn_cpu_ms"] / len(late) if run.get("spawn_cpu_ms") is not None else None,
            "caught_up_late_ms": run.get("caught_up_late_ms"),
            "after_catch_up_off_beat_ms": run.get("after_catch_up_off_beat_ms")}


def report(results, ticks):
    lines = [f"The game's timer on each way of waiting, {ticks} spawn ticks, medians over the runs "
             "(lateness beyond the interval set, timed by the probe on the performance counter):"]
    for way, runs in results.items():
        s = summary(runs)
        if s["median_ms"] is None:
            lines.append(f"    {way}: no readings")
            continue
        lines.append(
            f"    {way}: first tick {s['first_ms']:+.2f} ms after a full period; then {s['median_ms']:+.3f} ms a tick "
            f"at the median, 90th percentile {s['p90_ms']:+.2f}, worst {s['worst_ms']:+.2f}; tick {ticks} "
            f"{s['last_tick_ms']:+.1f} ms counted from tick 1; CPU {s['cpu_ms_a_tick']:.2f} ms a tick; after "
            f"blocking, one tick {s['caught_up_late_ms']:.0f} ms late, the next {s['off_beat_ms']:+.2f} ms off "
            f"the old beat, piled up in {s['piled_up']} of {s['runs']} runs")
    return "\n".join(lines)
