# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The game's beat: its clock ticks as the seconds label shows them, its
spawn ticks as strace sees each one open a face file."""

import os
import signal
import statistics
import subprocess
import time

from measuring.game_facts import FIRST_LOOK, SECOND_LOOK, spawn_interval_after
from measuring.looks import WINDOW_SECONDS, wait_closed
from measuring.phases import FULL
from measuring.player import hit_figure, press_start
from measuring.polling import POLL_SECONDS, wait_until
from measuring.spawn_trace import SpawnTrace
from measuring.watched_areas import SCENE_PATCH, SECONDS

SETTLE_SECONDS = 1
STOP_SECONDS = 5
TRACE_SECONDS = 5
# The interval before each spawn tick, as the game's rule sets it: at
# 1200 ms, 10 ms sooner with each tick, tick 70 is due 59,850 ms after the
# start, plus the time the handlers took.
SPAWN_INTERVALS_MS = [spawn_interval_after(k) for k in range(FULL.spawn_ticks)]
# The spawn ticks wanted may come this much later than due, and then some.
SPAWN_SLACK = 1.5
SPAWN_SLACK_SECONDS = 5
CLOCK_PERIOD_MS = 1000
# Two clock ticks closer than this are one tick painted in two parts.
SAME_TICK_SECONDS = 0.2
STRACE = ["strace", "-f", "--seccomp-bpf", "-ttt", "-qq", "-e", "trace=openat,close", "-e", "signal=none"]


def measure_ticks(program, stage, screen, looks, ticks):
    """The game under strace, which shows each spawn tick as the open of a
    face file; the clock ticks are the seconds label changing on screen."""
    read_end, write_end = os.pipe()
    process = stage.launch(program, [*STRACE, "-o", f"/dev/fd/{write_end}"], pass_fds=(write_end,))
    os.close(write_end)
    figure_shown = []
    # Read from the first line on: a full pipe would halt strace and the game.
    trace = SpawnTrace(os.fdopen(read_end), lambda name: figure_shown.append(name) if name == FIRST_LOOK else None)
    try:
        wait_until(lambda: looks.shown(screen, (SCENE_PATCH,)), WINDOW_SECONDS, program.name + "'s window")
        time.sleep(SETTLE_SECONDS)
        start = press_start(stage.desktop, screen)
        clock, blind_spells = watch_clock(stage.desktop, screen, trace, figure_shown, ticks)
    finally:
        # Ended, strace would only let go of the game; the game ends it.
        stop_traced(process, stage)
    wait_closed(program, screen, looks)
    trace.thread.join(timeout=TRACE_SECONDS)
    figures = tick_figures(start, clock, trace.spawn_loads(SECOND_LOOK)[:ticks])
    figures["clock_seen_within_ms"] = max(blind_spells, default=0) * 1000
    return figures


def stop_traced(tracer, stage):
    with open(f"/proc/{tracer.pid}/task/{tracer.pid}/children") as children:
        for child in children.read().split():
            os.kill(int(child), signal.SIGTERM)
    try:
        tracer.wait(timeout=STOP_SECONDS)
    except subprocess.TimeoutExpired:
        stage.stop(tracer)


def watch_clock(desktop, screen, trace, figure_shown, ticks):
    """Polls the seconds label until the spawn tick wanted has come; hits
    the special figure whenever strace saw her file opened."""
    changes, blind_spells, clicks = [], [], []
    shown = screen.grab(SECONDS)
    last_look = time.time()
    deadline = time.perf_counter() + sum(SPAWN_INTERVALS_MS[:ticks]) / 1000 * SPAWN_SLACK + SPAWN_SLACK_SECONDS
    while len(trace.spawn_loads(SECOND_LOOK)) < ticks and time.perf_counter() < deadline:
        looked = time.time()
        now = screen.grab(SECONDS)
        seen = time.time()
        if now != shown:
            shown = now
            if not changes or seen - changes[-1] > SAME_TICK_SECONDS:
                changes.append(seen)
                # The change came after the look before this one began.
                blind_spells.append(seen - last_look)
        last_look = looked
        if figure_shown:
            figure_shown.clear()
            clicks.append(hit_figure(desktop, screen))
        time.sleep(POLL_SECONDS)
    for click in clicks:
        click.wait()
    return changes, blind_spells


def tick_figures(start, clock, loads):
    clock_errors = [(seen - start) * 1000 - CLOCK_PERIOD_MS * (k + 1) for k, seen in enumerate(clock)]
    figures = {"clock_ticks": len(clock), "clock_errors_ms": clock_errors, "spawn_ticks": len(loads)}
    if len(loads) < 2:
        return figures
    handler_ms = [load.handler_ms() for load in loads]
    count = len(loads)
    # Each tick's handler restarts the timer with its new interval, so the
    # time a handler takes is added to the schedule.
    handlers_before_last = sum(handler_ms[:count - 1])
    due_after_start = sum(SPAWN_INTERVALS_MS[:count]) + handlers_before_last
    due_after_first = sum(SPAWN_INTERVALS_MS[1:count]) + handlers_before_last
    figures.update(
        last_spawn_tick=count,
        spawn_due_ms=due_after_start,
        spawn_late_after_start_ms=(loads[-1].opened - start) * 1000 - due_after_start,
        spawn_late_after_first_ms=(loads[-1].opened - loads[0].opened) * 1000 - due_after_first,
        handler_median_ms=statistics.median(handler_ms),
        handler_total_ms=handlers_before_last,
    )
    return figures
