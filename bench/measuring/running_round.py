# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A running round: what the game costs while it is played."""

import time

from measuring.looks import started, wait_closed
from measuring.player import hit_figure, press_start
from measuring.process_meter import ProcessMeter
from measuring.watched_areas import FIGURE, SECONDS

SETTLE_SECONDS = 1
LOOK_SECONDS = 0.1


def measure_round(program, stage, screen, looks, seconds):
    """CPU used in a running round. The special figure is hit whenever she
    shows, or she would end the round after six seconds."""
    process = started(program, stage, screen, looks)
    try:
        time.sleep(SETTLE_SECONDS)
        press_start(stage.desktop, screen)
        meter = ProcessMeter(process.pid)
        before = meter.sample()
        seconds_shown = screen.grab(SECONDS)
        clock_ticks = figure_hits = 0
        end = time.perf_counter() + seconds
        while time.perf_counter() < end:
            time.sleep(LOOK_SECONDS)
            now_shown = screen.grab(SECONDS)
            if now_shown != seconds_shown:
                clock_ticks += 1
                seconds_shown = now_shown
            if screen.grab(FIGURE) != looks.patches[FIGURE]:
                hit_figure(stage.desktop, screen).wait()
                figure_hits += 1
        after = meter.sample()
        peak = meter.peak_memory_kb()
    finally:
        stage.stop(process)
    wait_closed(program, screen, looks)
    return {"cpu_ms": (after["cpu_ns"] - before["cpu_ns"]) / 1e6,
            "ticks_cpu_ms": after["ticks_ms"] - before["ticks_ms"],
            "clock_ticks": clock_ticks, "figure_hits": figure_hits, "peak_kb": peak,
            "all_wakeups": after["all_wakeups"] - before["all_wakeups"]}
