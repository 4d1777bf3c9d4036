# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A halted game: what it costs while nobody plays."""

import time

from measuring.looks import started, wait_closed
from measuring.process_meter import ProcessMeter

SETTLE_SECONDS = 2


def measure_halted(program, stage, screen, looks, seconds):
    process = started(program, stage, screen, looks)
    try:
        time.sleep(SETTLE_SECONDS)
        meter = ProcessMeter(process.pid)
        before = meter.sample()
        time.sleep(seconds)
        after = meter.sample()
        peak = meter.peak_memory_kb()
    finally:
        stage.stop(process)
    wait_closed(program, screen, looks)
    used = {key: after[key] - before[key] for key in before}
    return {"cpu_ms": used["cpu_ns"] / 1e6, "ticks_cpu_ms": used["ticks_ms"],
            "main_wakeups": used["main_wakeups"], "all_wakeups": used["all_wakeups"], "peak_kb": peak}
