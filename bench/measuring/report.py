# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The readings of a measuring run, told and held to the budgets."""

import statistics

from measuring.budgets import budgets_of
from measuring.game_facts import FACTS
from measuring.observers import OBSERVER_BOOST
from measuring.program import BARE_WINDOW, GAME

SLOWEST_TIMER_MS = max(control["interval"] for control in FACTS["controls"] if control["kind"] == "timer")
# A round that stopped early would pass on too few ticks.
ROUND_TICKS_MISSED_AT_MOST = 2


def clock_summary(figures):
    errors = [abs(error) for error in figures["clock_errors_ms"]]
    if not errors:
        return None, None, "no clock tick seen"
    median, worst = statistics.median(errors), max(errors)
    return median, worst, (f"{figures['clock_ticks']} clock ticks: off the schedule by {median:.1f} ms median, "
                           f"{worst:.1f} ms worst (signed mean {statistics.mean(figures['clock_errors_ms']):+.1f} ms), "
                           f"each seen within {figures['clock_seen_within_ms']:.1f} ms")


def spawn_summary(figures):
    if "last_spawn_tick" not in figures:
        return f"{figures['spawn_ticks']} spawn ticks traced, too few to judge"
    return (f"spawn tick {figures['last_spawn_tick']}: due {figures['spawn_due_ms']:.1f} ms after the start "
            f"(intervals + {figures['handler_total_ms']:.1f} ms of handlers, {figures['handler_median_ms']:.2f} ms "
            f"median), came {figures['spawn_late_after_start_ms']:+.1f} ms from that; "
            f"{figures['spawn_late_after_first_ms']:+.1f} ms counted from tick 1")


def verdict(passed):
    return "PASS" if passed else "MISS"


def derived_figures(readings, phases):
    """What the report tells and the budgets hold, from the readings."""
    starts, halted, running = readings["start"], readings["halted"], readings["running"]
    idle, playing = phases.idle_seconds, phases.round_seconds
    game_start = statistics.median(starts[GAME]["start_ms"])
    bare_start = statistics.median(starts[BARE_WINDOW]["start_ms"])
    game_peak = max(statistics.median(starts[GAME]["peak_kb"]), halted[GAME]["peak_kb"], running["peak_kb"])
    bare_peak = max(statistics.median(starts[BARE_WINDOW]["peak_kb"]), halted[BARE_WINDOW]["peak_kb"])
    per_minute = running["cpu_ms"] * 60 / playing
    loaded_median, loaded_worst, _ = clock_summary(readings["ticks_loaded"])
    round_whole = running["clock_ticks"] >= playing - ROUND_TICKS_MISSED_AT_MOST
    return {
        "idle_seconds": idle, "round_seconds": playing,
        "game_start_ms": game_start, "bare_start_ms": bare_start, "start_up_ratio": game_start / bare_start,
        "paired_start_up_ratio": statistics.median(
            game / bare for game, bare in zip(starts[GAME]["start_ms"], starts[BARE_WINDOW]["start_ms"])),
        "game_start_cpu_ms": statistics.median(starts[GAME]["start_cpu_ms"]),
        "bare_start_cpu_ms": statistics.median(starts[BARE_WINDOW]["start_cpu_ms"]),
        "game_peak_kb": game_peak, "bare_peak_kb": bare_peak, "peak_memory_ratio": game_peak / bare_peak,
        "timer_wakeups": idle * 1000 // SLOWEST_TIMER_MS,
        "halted_main_wakeups": halted[GAME]["main_wakeups"],
        "halted_cpu_ms_in_30_s": halted[GAME]["cpu_ms"] * 30 / idle,
        "round_cpu_ms_per_minute": per_minute,
        "round_cpu_ms_a_minute": per_minute if round_whole else None,
        "loaded_clock_median_ms": loaded_median, "loaded_clock_worst_ms": loaded_worst,
        "icon_load_us": readings["icon_load_us"],
    }


def report(readings, phases):
    print("Observers (X server, strace, this script) " +
          (f"ran {OBSERVER_BOOST} nice levels above the programs." if readings["observers_boosted"]
           else "ran at the programs' priority."))
    figures = derived_figures(readings, phases)
    tell_start_up(readings["start"], figures)
    tell_halted(readings["halted"], figures)
    tell_round(readings["running"], figures)
    tell_ticks(readings)
    print()
    tell_budgets(budgets_of("full"), figures)


def tell_start_up(starts, figures):
    game_start, bare_start = figures["game_start_ms"], figures["bare_start_ms"]
    game_cpu, bare_cpu = figures["game_start_cpu_ms"], figures["bare_start_cpu_ms"]
    game_peak, bare_peak = figures["game_peak_kb"], figures["bare_peak_kb"]
    print(f"Start-up to first frame, median of {len(starts[GAME]['start_ms'])}: game {game_start:.1f} ms, "
          f"bare window {bare_start:.1f} ms, ratio {game_start / bare_start:.3f} "
          f"(median of paired ratios {figures['paired_start_up_ratio']:.3f})")
    for name in (GAME, BARE_WINDOW):
        print(f"    {name}: " + " ".join(f"{ms:.0f}" for ms in starts[name]["start_ms"]))
    print(f"    CPU time to the first frame, median: game {game_cpu:.1f} ms, bare window {bare_cpu:.1f} ms, "
          f"ratio {game_cpu / bare_cpu:.3f}")
    print(f"Peak memory (VmHWM): game {game_peak / 1024:.1f} MiB, bare window {bare_peak / 1024:.1f} MiB, "
          f"ratio {game_peak / bare_peak:.3f}")


def tell_halted(halted, figures):
    for name, used in halted.items():
        print(f"Halted, {figures['idle_seconds']} s, {name}: {used['cpu_ms']:.2f} ms CPU "
              f"({used['ticks_cpu_ms']:.0f} ms in 10 ms ticks), "
              f"main thread woken {used['main_wakeups']} times, all threads {used['all_wakeups']}")


def tell_round(running, figures):
    print(f"Running round, {figures['round_seconds']} s: {running['cpu_ms']:.1f} ms CPU "
          f"({running['ticks_cpu_ms']:.0f} ms in 10 ms ticks), {figures['round_cpu_ms_per_minute']:.1f} ms a minute; "
          f"threads woken {running['all_wakeups']} times; {running['clock_ticks']} clock ticks seen, "
          f"special figure hit {running['figure_hits']} times")


def tell_ticks(readings):
    for heading, key in (("Ticks, machine otherwise idle: ", "ticks_idle"),
                         ("Ticks, both cores loaded: ", "ticks_loaded")):
        print(heading + clock_summary(readings[key])[2])
        print("    " + spawn_summary(readings[key]))
    print(f"Icon load, 65x65 at 8 bpp, median of 10 (CPU time): {readings['icon_load_us']:.1f} us")


def tell_budgets(budgets, figures):
    for budget in budgets:
        print(f"{verdict(budget.met_by(figures))}  {budget.describe(figures)}")
