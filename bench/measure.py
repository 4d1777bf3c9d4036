#!/usr/bin/python3
"""Measures the game against the bare window, side by side, under a private
X server, and checks the results against the performance budgets.

    bench/measure.py [--build DIR] [--quick] [--save FILE]
    bench/measure.py --punctuality [--build DIR] [--game FILE] [--quick]

DIR is the build directory (default: build). It takes about five minutes;
--quick shortens every phase to see that the script works. --punctuality
measures only how late the spawn clock ticks, beside Qt's plain timer
(about two and a half minutes); --game measures another build of the game. How each figure
is taken is told in the README, "Performance".
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from measuring import punctuality  # noqa: E402
from measuring.process_meter import ProcessMeter  # noqa: E402
from measuring.spawn_trace import SpawnTrace  # noqa: E402
from measuring.virtual_display import VirtualDisplay  # noqa: E402
from measuring.x_screen import XScreen  # noqa: E402

SOURCE = Path(__file__).resolve().parent.parent
ASSETS = SOURCE / "assets"

# Client coordinates of what is watched on the screen.
CLIENT = (0, 0, 800, 600)
SCENE_PATCH = (600, 500, 16, 16)
EXIT_BUTTON = (672, 16, 91, 25)
START_BUTTON = (208, 16, 75, 25)
POINTS_CAPTION = (16, 8, 55, 22)
SECONDS = (112, 48, 40, 22)
FIGURE = (176, 336, 65, 100)
FIGURE_SPOT = (176 + 32, 336 + 50)
# Cheap patches that tell a painted window from an unpainted one; the whole
# client area is compared once they match.
FIRST_FRAME_SENTINELS = (SCENE_PATCH, EXIT_BUTTON, POINTS_CAPTION)
WATCHED = (CLIENT, SCENE_PATCH, EXIT_BUTTON, START_BUTTON, POINTS_CAPTION, SECONDS, FIGURE)

POLL_SECONDS = 0.0005
START_RUNS = 10
IDLE_SECONDS = 30
ROUND_SECONDS = 30
SPAWN_TICKS = 70
# Timer1 ticks at 1200 ms, 10 ms sooner with each tick: tick 70 is due
# 59,850 ms after the start, plus the time the handlers took.
SPAWN_INTERVALS_MS = [1200 - 10 * k for k in range(SPAWN_TICKS)]
CLOCK_PERIOD_MS = 1000
SLOWEST_TIMER_MS = 1200
# Two clock ticks closer than this are one tick painted in two parts.
SAME_TICK_SECONDS = 0.2


class Program:
    def __init__(self, name, path):
        self.name = name
        self.path = path


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=display.environment(), check=True,
                          capture_output=True, text=True).stdout


# The X server, strace and this script watch from a higher priority than
# the programs and the busy load, so that a tick is late by the program's
# doing, not the observer's. Lowering a priority needs root; without it
# everything runs at one priority and the figures include the observers.
OBSERVER_BOOST = 10
subject_prefix = []


def boost_observers():
    try:
        os.setpriority(os.PRIO_PROCESS, 0, os.getpriority(os.PRIO_PROCESS, 0) - OBSERVER_BOOST)
    except PermissionError:
        return False
    subject_prefix[:] = ["nice", "-n", str(OBSERVER_BOOST)]
    return True


def as_subject():
    if subject_prefix:
        os.nice(OBSERVER_BOOST)


def launch(program, display, prefix=(), **popen):
    return subprocess.Popen([*prefix, *subject_prefix, str(program.path)], cwd=ASSETS, env=display.environment(),
                            stdout=subprocess.DEVNULL, **popen)


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def stop_traced(tracer):
    with open(f"/proc/{tracer.pid}/task/{tracer.pid}/children") as children:
        for child in children.read().split():
            os.kill(int(child), signal.SIGTERM)
    try:
        tracer.wait(timeout=5)
    except subprocess.TimeoutExpired:
        stop(tracer)


def wait_until(condition, timeout, what):
    deadline = time.perf_counter() + timeout
    while not condition():
        if time.perf_counter() > deadline:
            raise RuntimeError("timed out waiting for " + what)
        time.sleep(POLL_SECONDS)
    return time.perf_counter()


class Looks:
    """How a settled, halted window looks in each watched rectangle."""

    def __init__(self, screen):
        self.patches = {rect: screen.grab(rect) for rect in WATCHED}

    def shown(self, screen, rects):
        return all(screen.grab(rect) == self.patches[rect] for rect in rects)


def settled_looks(program, display):
    """Starts the program once to learn where its window is and how it looks."""
    process = launch(program, display)
    try:
        window = xdotool(display, "search", "--sync", "--onlyvisible", "--name", ".").split()[0]
        time.sleep(2)
        geometry = xdotool(display, "getwindowgeometry", "--shell", window)
        place = dict(line.split("=") for line in geometry.split())
        screen = XScreen(display.name, (int(place["X"]), int(place["Y"])))
        return screen, Looks(screen)
    finally:
        stop(process)


def gone(screen, looks):
    return lambda: not looks.shown(screen, (SCENE_PATCH,))


def first_frame(program, display, screen, looks):
    """Milliseconds from starting the process to its whole window shown as
    it settles; the CPU time it used to get there, which a busy machine
    disturbs less; and its peak memory once shown."""
    started = time.perf_counter()
    process = launch(program, display)
    try:
        def painted():
            return (looks.shown(screen, FIRST_FRAME_SENTINELS) and looks.shown(screen, (CLIENT,)))
        shown = wait_until(painted, 20, program.name + "'s first frame")
        meter = ProcessMeter(process.pid)
        cpu_ns = meter.cpu_ns()
        time.sleep(0.3)
        peak = meter.peak_memory_kb()
    finally:
        stop(process)
    wait_until(gone(screen, looks), 5, program.name + "'s window to close")
    return {"start_ms": (shown - started) * 1000, "start_cpu_ms": cpu_ns / 1e6, "peak_kb": peak}


def measure_start(programs, display, runs):
    """Alternates the programs run by run, so a busy spell of the machine
    hits both alike."""
    results = {program.name: {"start_ms": [], "start_cpu_ms": [], "peak_kb": []} for program in programs}
    views = {program.name: settled_looks(program, display) for program in programs}
    for _ in range(runs):
        for program in programs:
            screen, looks = views[program.name]
            for key, value in first_frame(program, display, screen, looks).items():
                results[program.name][key].append(value)
    return results, views


def started(program, display, screen, looks):
    process = launch(program, display)
    wait_until(lambda: looks.shown(screen, (SCENE_PATCH,)), 30, program.name + "'s window")
    return process


def measure_halted(program, display, screen, looks, seconds):
    process = started(program, display, screen, looks)
    try:
        time.sleep(2)
        meter = ProcessMeter(process.pid)
        before = meter.sample()
        time.sleep(seconds)
        after = meter.sample()
        peak = meter.peak_memory_kb()
    finally:
        stop(process)
    wait_until(gone(screen, looks), 5, program.name + "'s window to close")
    used = {key: after[key] - before[key] for key in before}
    return {"cpu_ms": used["cpu_ns"] / 1e6, "ticks_cpu_ms": used["ticks_ms"],
            "main_wakeups": used["main_wakeups"], "all_wakeups": used["all_wakeups"], "peak_kb": peak}


def focus_start_button(display):
    window = xdotool(display, "search", "--onlyvisible", "--name", ".").split()[0]
    xdotool(display, "windowfocus", "--sync", window)
    time.sleep(0.3)
    xdotool(display, "key", "Tab")
    time.sleep(0.3)


def press_start(display, screen):
    """Starts a round with the keyboard, as a player would: Tab to СТАРТ,
    Space down and up. Returns when the button was seen released: the
    handler ran just before that repaint, so it stands for the start with
    the same paint delay as every clock tick seen after it."""
    focus_start_button(display)
    resting = screen.grab(START_BUTTON)
    xdotool(display, "keydown", "space")
    wait_until(lambda: screen.grab(START_BUTTON) != resting, 5, "СТАРТ to look pressed")
    time.sleep(0.1)
    pressed = screen.grab(START_BUTTON)
    # Watched while xdotool runs: its own start-up takes milliseconds.
    release = subprocess.Popen(["xdotool", "keyup", "space"], env=display.environment())
    while screen.grab(START_BUTTON) == pressed:
        time.sleep(POLL_SECONDS)
    seen = time.time()
    release.wait()
    return seen


def hit_figure(display, screen):
    """Clicks the special figure without waiting for xdotool, so that the
    watching goes on meanwhile."""
    x, y = (spot + origin for spot, origin in zip(FIGURE_SPOT, screen.origin))
    return subprocess.Popen(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=display.environment())


def measure_round(program, display, screen, looks, seconds):
    """CPU used in a running round. The special figure is hit whenever she
    shows, or she would end the round after six seconds."""
    process = started(program, display, screen, looks)
    try:
        time.sleep(1)
        press_start(display, screen)
        meter = ProcessMeter(process.pid)
        before = meter.sample()
        seconds_shown = screen.grab(SECONDS)
        clock_ticks = figure_hits = 0
        end = time.perf_counter() + seconds
        while time.perf_counter() < end:
            time.sleep(0.1)
            now_shown = screen.grab(SECONDS)
            if now_shown != seconds_shown:
                clock_ticks += 1
                seconds_shown = now_shown
            if screen.grab(FIGURE) != looks.patches[FIGURE]:
                hit_figure(display, screen).wait()
                figure_hits += 1
        after = meter.sample()
        peak = meter.peak_memory_kb()
    finally:
        stop(process)
    wait_until(gone(screen, looks), 5, program.name + "'s window to close")
    return {"cpu_ms": (after["cpu_ns"] - before["cpu_ns"]) / 1e6, "ticks_cpu_ms": after["ticks_ms"] - before["ticks_ms"],
            "clock_ticks": clock_ticks, "figure_hits": figure_hits, "peak_kb": peak,
            "all_wakeups": after["all_wakeups"] - before["all_wakeups"]}


class BusyLoad:
    """Two processes that keep both cores busy while they live."""

    def __init__(self, count=2):
        self.count = count
        self.processes = []

    def __enter__(self):
        self.processes = [subprocess.Popen([sys.executable, "-c", "while True: pass"], preexec_fn=as_subject)
                          for _ in range(self.count)]
        return self

    def __exit__(self, *exc):
        for process in self.processes:
            stop(process)


def measure_ticks(program, display, screen, looks, ticks):
    """The game under strace, which shows each spawn tick as the open of a
    face file; the clock ticks are the seconds label changing on screen."""
    read_end, write_end = os.pipe()
    strace = ["strace", "-f", "--seccomp-bpf", "-ttt", "-qq", "-e", "trace=openat,close", "-e", "signal=none",
              "-o", f"/dev/fd/{write_end}"]
    process = launch(program, display, strace, pass_fds=(write_end,))
    os.close(write_end)
    figure_shown = []
    # Read from the first line on: a full pipe would halt strace and the game.
    trace = SpawnTrace(os.fdopen(read_end), lambda name: figure_shown.append(name) if name == "f3.ico" else None)
    try:
        wait_until(lambda: looks.shown(screen, (SCENE_PATCH,)), 30, program.name + "'s window")
        time.sleep(1)
        start = press_start(display, screen)
        clock, blind_spells = watch_clock(display, screen, trace, figure_shown, ticks)
    finally:
        # Ended, strace would only let go of the game; the game ends it.
        stop_traced(process)
    wait_until(gone(screen, looks), 5, program.name + "'s window to close")
    trace.thread.join(timeout=5)
    figures = tick_figures(start, clock, trace.spawn_loads()[:ticks])
    figures["clock_seen_within_ms"] = max(blind_spells, default=0) * 1000
    return figures


def watch_clock(display, screen, trace, figure_shown, ticks):
    """Polls the seconds label until the spawn tick wanted has come; hits
    the special figure whenever strace saw her file opened."""
    changes, blind_spells, clicks = [], [], []
    shown = screen.grab(SECONDS)
    last_look = time.time()
    deadline = time.perf_counter() + sum(SPAWN_INTERVALS_MS[:ticks]) / 1000 * 1.5 + 5
    while len(trace.spawn_loads()) < ticks and time.perf_counter() < deadline:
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
            clicks.append(hit_figure(display, screen))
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


def icon_load_us(bench):
    output = subprocess.run(
        [str(bench), "--benchmark_filter=IconLoad/bpp:8$", "--benchmark_repetitions=10",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True, capture_output=True, text=True).stdout
    for row in json.loads(output)["benchmarks"]:
        if row.get("aggregate_name") == "median":
            scale = {"ns": 1e-3, "us": 1, "ms": 1e3}[row["time_unit"]]
            # CPU time: a load of a busy machine's other work leaves it be.
            return row["cpu_time"] * scale
    raise RuntimeError("no median in the benchmark's output")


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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(SOURCE / "build"), help="the build directory")
    parser.add_argument("--quick", action="store_true", help="short phases, to try the script")
    parser.add_argument("--save", metavar="FILE", help="also write every reading to FILE as JSON")
    parser.add_argument("--punctuality", action="store_true", help="measure only the spawn clock's punctuality")
    parser.add_argument("--game", metavar="FILE", help="the game to measure (default: DIR/bramur)")
    arguments = parser.parse_args()
    build = Path(arguments.build).resolve()
    game = Program("game", Path(arguments.game).resolve() if arguments.game else build / "bramur")
    if arguments.punctuality:
        measure_punctuality(game, build / "bench" / "plain_timer", arguments)
        return
    bare = Program("bare window", build / "bench" / "bare_window")
    bench = build / "bench" / "bramur_bench"
    for needed in (game.path, bare.path, bench):
        if not needed.exists():
            sys.exit(f"{needed} is missing: build the project first")
    for tool in ("Xvfb", "xdotool", "strace"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: run ./check once, it installs the benchmark packages")

    runs = 3 if arguments.quick else START_RUNS
    idle = 3 if arguments.quick else IDLE_SECONDS
    playing = 5 if arguments.quick else ROUND_SECONDS
    ticks = 8 if arguments.quick else SPAWN_TICKS

    boosted = boost_observers()
    icon_us = icon_load_us(bench)
    with VirtualDisplay() as display:
        starts, views = measure_start([game, bare], display, runs)
        halted = {program.name: measure_halted(program, display, *views[program.name], idle)
                  for program in (game, bare)}
        running = measure_round(game, display, *views[game.name], playing)
        quiet_ticks = measure_ticks(game, display, *views[game.name], ticks)
        with BusyLoad():
            loaded_ticks = measure_ticks(game, display, *views[game.name], ticks)

    if arguments.save:
        with open(arguments.save, "w") as saved:
            json.dump({"observers_boosted": boosted, "start": starts, "halted": halted, "running": running,
                       "ticks_idle": quiet_ticks, "ticks_loaded": loaded_ticks, "icon_load_us": icon_us},
                      saved, indent=1)
    print("Observers (X server, strace, this script) " +
          (f"ran {OBSERVER_BOOST} nice levels above the programs." if boosted else "ran at the programs' priority."))
    report(starts, halted, running, quiet_ticks, loaded_ticks, icon_us, idle, playing)


def measure_punctuality(game, plain, arguments):
    for needed in (game.path, plain):
        if not needed.exists():
            sys.exit(f"{needed} is missing: build the project first")
    boosted = boost_observers()
    with VirtualDisplay() as display:
        results = punctuality.measure(display, game.path, plain, ASSETS, BusyLoad, subject_prefix,
                                      ticks=8 if arguments.quick else punctuality.SPAWN_TICKS)
    if arguments.save:
        with open(arguments.save, "w") as saved:
            json.dump({"observers_boosted": boosted, "punctuality": results}, saved, indent=1)
    print(punctuality.report(results))
    print()
    for text, passed in punctuality.budgets(results):
        print(f"{verdict(passed)}  {text}")


def report(starts, halted, running, quiet_ticks, loaded_ticks, icon_us, idle, playing):
    game_start = statistics.median(starts["game"]["start_ms"])
    bare_start = statistics.median(starts["bare window"]["start_ms"])
    game_peak = max(statistics.median(starts["game"]["peak_kb"]), halted["game"]["peak_kb"], running["peak_kb"])
    bare_peak = max(statistics.median(starts["bare window"]["peak_kb"]), halted["bare window"]["peak_kb"])
    runs = len(starts["game"]["start_ms"])
    per_minute = running["cpu_ms"] * 60 / playing

    paired = statistics.median(game / bare for game, bare in zip(starts["game"]["start_ms"],
                                                                 starts["bare window"]["start_ms"]))
    game_cpu = statistics.median(starts["game"]["start_cpu_ms"])
    bare_cpu = statistics.median(starts["bare window"]["start_cpu_ms"])
    print(f"Start-up to first frame, median of {runs}: game {game_start:.1f} ms, bare window {bare_start:.1f} ms, "
          f"ratio {game_start / bare_start:.3f} (median of paired ratios {paired:.3f})")
    for name in ("game", "bare window"):
        print(f"    {name}: " + " ".join(f"{ms:.0f}" for ms in starts[name]["start_ms"]))
    print(f"    CPU time to the first frame, median: game {game_cpu:.1f} ms, bare window {bare_cpu:.1f} ms, "
          f"ratio {game_cpu / bare_cpu:.3f}")
    print(f"Peak memory (VmHWM): game {game_peak / 1024:.1f} MiB, bare window {bare_peak / 1024:.1f} MiB, "
          f"ratio {game_peak / bare_peak:.3f}")
    for name, used in halted.items():
        print(f"Halted, {idle} s, {name}: {used['cpu_ms']:.2f} ms CPU ({used['ticks_cpu_ms']:.0f} ms in 10 ms ticks), "
              f"main thread woken {used['main_wakeups']} times, all threads {used['all_wakeups']}")
    print(f"Running round, {playing} s: {running['cpu_ms']:.1f} ms CPU ({running['ticks_cpu_ms']:.0f} ms in 10 ms "
          f"ticks), {per_minute:.1f} ms a minute; threads woken {running['all_wakeups']} times; "
          f"{running['clock_ticks']} clock ticks seen, "
          f"special figure hit {running['figure_hits']} times")
    quiet_median, quiet_worst, quiet_text = clock_summary(quiet_ticks)
    loaded_median, loaded_worst, loaded_text = clock_summary(loaded_ticks)
    print("Ticks, machine otherwise idle: " + quiet_text)
    print("    " + spawn_summary(quiet_ticks))
    print("Ticks, both cores loaded: " + loaded_text)
    print("    " + spawn_summary(loaded_ticks))
    print(f"Icon load, 65x65 at 8 bpp, median of 10 (CPU time): {icon_us:.1f} us")

    # A timer of ours wakes the main thread at least every 1.2 s.
    timer_wakeups = idle * 1000 // SLOWEST_TIMER_MS
    budgets = [
        ("start-up to first frame <= 1.15x the bare window", game_start / bare_start <= 1.15),
        ("peak memory <= 1.1x the bare window", game_peak / bare_peak <= 1.10),
        (f"halted: no armed timer of ours (main thread woken fewer than {timer_wakeups} times in {idle} s)",
         halted["game"]["main_wakeups"] < timer_wakeups),
        ("halted: <= 5 ms CPU in 30 s", halted["game"]["cpu_ms"] * 30 / idle <= 5),
        # A round that stopped early would pass on too few ticks.
        ("running round: <= 150 ms CPU a minute", per_minute <= 150 and running["clock_ticks"] >= playing - 2),
        ("clock ticks, both cores loaded: <= 5 ms off at the median",
         loaded_median is not None and loaded_median <= 5),
        ("clock ticks, both cores loaded: <= 16 ms off at worst", loaded_worst is not None and loaded_worst <= 16),
        ("icon load: <= 50 us median", icon_us <= 50),
    ]
    print()
    for text, passed in budgets:
        print(f"{verdict(passed)}  {text}")


if __name__ == "__main__":
    main()
