# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Start-up: from starting the process to its whole window shown."""

import time

from measuring.looks import settled_looks, wait_closed
from measuring.polling import wait_until
from measuring.process_meter import ProcessMeter
from measuring.watched_areas import CLIENT, FIRST_FRAME_SENTINELS

FIRST_FRAME_SECONDS = 20
# Long enough for the memory the first frame took to show in the peak.
PEAK_SECONDS = 0.3


def first_frame(program, stage, screen, looks):
    """Milliseconds from starting the process to its whole window shown as
    it settles; the CPU time it used to get there, which a busy machine
    disturbs less; and its peak memory once shown."""
    started = time.perf_counter()
    process = stage.launch(program)
    try:
        def painted():
            return (looks.shown(screen, FIRST_FRAME_SENTINELS) and looks.shown(screen, (CLIENT,)))
        shown = wait_until(painted, FIRST_FRAME_SECONDS, program.name + "'s first frame")
        meter = ProcessMeter(process.pid)
        cpu_ns = meter.cpu_ns()
        time.sleep(PEAK_SECONDS)
        peak = meter.peak_memory_kb()
    finally:
        stage.stop(process)
    wait_closed(program, screen, looks)
    return {"start_ms": (shown - started) * 1000, "start_cpu_ms": cpu_ns / 1e6, "peak_kb": peak}


def measure_start(programs, stage, runs):
    """Alternates the programs run by run, so a busy spell of the machine
    hits both alike. Also returns each program's screen and looks, which
    the later measurements watch."""
    results = {program.name: {"start_ms": [], "start_cpu_ms": [], "peak_kb": []} for program in programs}
    views = {program.name: settled_looks(program, stage) for program in programs}
    for _ in range(runs):
        for program in programs:
            screen, looks = views[program.name]
            for key, value in first_frame(program, stage, screen, looks).items():
                results[program.name][key].append(value)
    return results, views
