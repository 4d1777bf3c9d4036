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

    def limit_in(self, figures: dict) -> float:
        return figures[self.limit] if isinstance(self.limit, str) else self.limit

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
)
