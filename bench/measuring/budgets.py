# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The performance budgets: each a figure of the run held to a limit."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Budget:
    """`figure` and a `limit` given by name are figures the report derives;
    `text` is formatted with them and with the limit. A figure that could
    not be taken misses its budget."""

    text: str
    figure: str
    limit: float | str
    # The figure must stay under the limit rather than reach it at most.
    below: bool = False
    # A limit given for a whole run, scaled by this figure for a shorter one.
    scaled_by: str | None = None
    # The run that takes the figure: the whole measurement, or --punctuality.
    run: str = "full"

    def limit_in(self, figures: dict) -> float:
        limit = figures[self.limit] if isinstance(self.limit, str) else self.limit
        return limit * figures[self.scaled_by] if self.scaled_by else limit

    def met_by(self, figures: dict) -> bool:
        value, limit = figures[self.figure], self.limit_in(figures)
        if value is None:
            return False
        return value < limit if self.below else value <= limit

    def describe(self, figures: dict) -> str:
        return self.text.format(limit=self.limit_in(figures), **figures)


BUDGETS = (
    Budget("start-up to first frame <= {limit:g}x the bare window", "start_up_ratio", 1.15),
    Budget("peak memory <= {limit:g}x the bare window", "peak_memory_ratio", 1.10),
    # A timer of ours wakes the main thread at least every 1.2 s.
    Budget("halted: no armed timer of ours (main thread woken fewer than {limit} times in {idle_seconds} s)",
           "halted_main_wakeups", "timer_wakeups", below=True),
    Budget("halted: <= {limit:g} ms CPU in 30 s", "halted_cpu_ms_in_30_s", 5),
    Budget("running round: <= {limit:g} ms CPU a minute", "round_cpu_ms_a_minute", 150),
    Budget("clock ticks, both cores loaded: <= {limit:g} ms off at the median", "loaded_clock_median_ms", 5),
    Budget("clock ticks, both cores loaded: <= {limit:g} ms off at worst", "loaded_clock_worst_ms", 16),
    Budget("icon load: <= {limit:g} us median", "icon_load_us", 50),
    # The Windows game beside the bare window, both under Wine (measure_windows.py).
    Budget("Windows: start-up to first frame <= {limit:g}x the bare window", "start_up_ratio", 1.15, run="windows"),
    Budget("Windows: peak memory <= {limit:g}x the bare window", "peak_memory_ratio", 1.10, run="windows"),
    # Wine's own services and the wineserver cost as much under the bare window.
    Budget("Windows, halted: <= {limit:g} ms CPU in 30 s beyond the bare window's, the wineserver's included",
           "halted_cpu_over_bare_ms_in_30_s", 5, run="windows"),
    # The spawn clock beside a plain QTimer doing the same work (--punctuality).
    Budget("spawn ticks, idle: <= {limit:g} ms late at the median", "idle_median_ms", 0.5, run="punctuality"),
    Budget("spawn tick {ticks}, idle: <= {limit:.0f} ms late from tick 1", "idle_last_ms", 35,
           scaled_by="tick_share", run="punctuality"),
    Budget("spawn ticks, both cores busy: no later than the plain QTimer at the median", "busy_median_ms",
           "plain_busy_median_ms", run="punctuality"),
    Budget("spawn tick {ticks}, both cores busy: no later than the plain QTimer's", "busy_last_ms",
           "plain_busy_last_ms", run="punctuality"),
    # The measurement's own checks: it tells a late clock from a slow load.
    Budget("measurement: +{late_variant_ms} ms a set reads {late_variant_ms} ms (+-{limit:g}) later"
           " than the plain QTimer", "late_variant_error_ms", 0.5, run="punctuality"),
    Budget("measurement: a {work_variant_ms} ms load reads no later than the plain QTimer ({limit:g} ms margin)",
           "slow_variant_extra_ms", 0.5, run="punctuality"),
)


def budgets_of(run: str) -> tuple[Budget, ...]:
    return tuple(budget for budget in BUDGETS if budget.run == run)
