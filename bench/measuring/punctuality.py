# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""How late the spawn clock ticks, seen from outside: inotify on the faces'
folder shows each tick's face file opened and closed. A tick's lateness is
the gap from the close of one tick's face to the open of the next one's,
less the interval the tick before set. Summed from tick 1 to tick 70 it is
how late tick 70 comes, beyond the intervals and the loads.

The game runs side by side with the plain Qt timer doing the same work
(bench/PlainTimer.cpp), with the same work on the game's own timer (the
floor for the game's clock on this machine, the watching included), and
with two variants of the plain one that show the measurement tells a late
clock from a slow load: one adds 2 ms to every interval it sets and must
read about 2 ms a tick later, one works 20 ms with its file open and must
read no later."""

import os
import shutil
import statistics
import subprocess
import tempfile
import time

from .face_watch import FaceWatch
from .game_facts import FACES, FIRST_LOOK, SECOND_LOOK, spawn_interval_after
from .watched_areas import FIGURE_SPOT, START_BUTTON

SPAWN_TICKS = 70
FIGURE_FACE = FIRST_LOOK
# The countdown's second look of the figure, no spawn tick.
COUNTDOWN_FACE = SECOND_LOOK
START_SPOT = (START_BUTTON[0] + START_BUTTON[2] // 2, START_BUTTON[1] + START_BUTTON[3] // 2)
# Programs start this far apart, so that their ticks do not meet.
STAGGER_SECONDS = 0.3
LOOK_SECONDS = 0.02
# A tick this late was held up by something else on the machine.
HITCH_MS = 10
LATE_VARIANT_MS = 2
WORK_VARIANT_MS = 20

GAME = "game"
PLAIN = "plain QTimer"
PLAIN_ON_OURS = "plain on TTimer"
LATE_PLAIN = f"plain +{LATE_VARIANT_MS} ms a set"
SLOW_PLAIN = f"plain, {WORK_VARIANT_MS} ms load"


def interval_after(tick):
    """The interval tick number `tick` (from 1) leaves in force."""
    return spawn_interval_after(tick)


def lateness(loads):
    """Each tick's lateness after the first, in ms."""
    return [(loads[k].opened - loads[k - 1].closed) * 1000 - interval_after(k) for k in range(1, len(loads))]


def load_average():
    return "load {:.2f} {:.2f} {:.2f}".format(*os.getloadavg())


class Subject:
    """A program on its own copy of the faces, watched."""

    def __init__(self, name, command, assets, is_game=False):
        self.name = name
        self.command = command
        self.is_game = is_game
        self.folder = tempfile.TemporaryDirectory(prefix="bramur-faces-")
        for face in FACES:
            shutil.copy(assets / face, self.folder.name)
        self.watch = FaceWatch(self.folder.name)
        self.process = None

    def launch(self, display, prefix):
        self.process = subprocess.Popen([*prefix, *self.command], cwd=self.folder.name, env=display.environment(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def spawn_loads(self):
        return self.watch.finished_loads(leaving=(COUNTDOWN_FACE,))

    def close(self):
        if self.process:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.watch.close()
        self.folder.cleanup()

    def figures(self, ticks):
        loads = self.spawn_loads()[:ticks]
        late = lateness(loads)
        result = {"ticks": len(loads), "late_ms": late, "load_ms_median": None}
        if late:
            result.update(median_ms=statistics.median(late), last_tick_ms=sum(late),
                          load_ms_median=statistics.median(load.load_ms() for load in loads))
        return result


class GameDriver:
    """Starts the round with a click on СТАРТ, as a player would (so the
    pointer rests on the window), and hits the figure whenever her face is
    loaded, or her countdown would end the round."""

    def __init__(self, display, subject):
        self.display = display
        self.subject = subject
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", ".").split()[0]
        self.offset = display.client_offset(self.window)
        self.figures_seen = 0
        self.clicks = []

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.display.environment(), check=True,
                              capture_output=True, text=True).stdout

    def click(self, spot):
        self.clicks.append(subprocess.Popen(
            ["xdotool", "mousemove", "--window", self.window, *(str(a + b) for a, b in zip(spot, self.offset)),
             "click", "1"],
            env=self.display.environment()))

    def start(self):
        self.click(START_SPOT)

    def look(self):
        figures = sum(load.name == FIGURE_FACE for load in self.subject.spawn_loads())
        if figures > self.figures_seen:
            self.figures_seen = figures
            self.click(FIGURE_SPOT)

    def finish(self):
        for click in self.clicks:
            click.wait()


def run_side_by_side(display, subjects, ticks, prefix):
    """Runs the subjects at once until each has made `ticks` spawn ticks;
    returns each one's figures and the machine's load meanwhile."""
    before = load_average()
    drivers = []
    try:
        for subject in subjects:
            subject.launch(display, prefix)
            if subject.is_game:
                driver = GameDriver(display, subject)
                time.sleep(1)
                driver.start()
                drivers.append(driver)
            time.sleep(STAGGER_SECONDS)
        wanted_ms = sum(interval_after(k) for k in range(ticks)) * 1.3
        deadline = time.monotonic() + wanted_ms / 1000 + 10
        while time.monotonic() < deadline and any(len(s.spawn_loads()) < ticks for s in subjects):
            for driver in drivers:
                driver.look()
            time.sleep(LOOK_SECONDS)
        for driver in drivers:
            driver.finish()
        results = {subject.name: subject.figures(ticks) for subject in subjects}
    finally:
        for subject in subjects:
            subject.close()
    return results, f"{before}, after {load_average()}"


def measure(display, game, plain, assets, busy_load, prefix=(), ticks=SPAWN_TICKS):
    """The game and the plain timer, idle (with the two variants) and with
    both cores busy. `busy_load` makes a context that keeps them busy;
    `prefix` goes before each program's command."""

    def subjects(with_variants):
        chosen = [Subject(GAME, [str(game)], assets, is_game=True), Subject(PLAIN, [str(plain)], assets),
                  Subject(PLAIN_ON_OURS, [str(plain), "--game-timer"], assets)]
        if with_variants:
            chosen += [Subject(LATE_PLAIN, [str(plain), f"--late-ms={LATE_VARIANT_MS}"], assets),
                       Subject(SLOW_PLAIN, [str(plain), f"--work-ms={WORK_VARIANT_MS}"], assets)]
        return chosen

    idle, idle_load = run_side_by_side(display, subjects(True), ticks, prefix)
    with busy_load():
        busy, busy_load_seen = run_side_by_side(display, subjects(False), ticks, prefix)
    return {"ticks": ticks, "idle": idle, "idle_load": idle_load, "busy": busy, "busy_load": busy_load_seen}


def describe(name, figures):
    if "median_ms" not in figures:
        return f"    {name}: {figures['ticks']} ticks seen, too few to judge"
    late = figures["late_ms"]
    return (f"    {name}: {figures['median_ms']:+.2f} ms a tick at the median "
            f"(10th to 90th percentile {percentile(late, 10):+.2f} to {percentile(late, 90):+.2f}), "
            f"tick {figures['ticks']} {figures['last_tick_ms']:+.1f} ms counted from tick 1 "
            f"({sum(ms > HITCH_MS for ms in late)} ticks over {HITCH_MS} ms late); "
            f"face load {figures['load_ms_median']:.2f} ms at the median")


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, len(ordered) * share // 100)]


def report(results):
    lines = [f"Spawn clock punctuality, {results['ticks']} ticks (lateness beyond the interval set, "
             "from one face's close to the next one's open):",
             f"  machine otherwise idle ({results['idle_load']}):"]
    lines += [describe(name, figures) for name, figures in results["idle"].items()]
    lines.append(f"  both cores busy ({results['busy_load']}):")
    lines += [describe(name, figures) for name, figures in results["busy"].items()]
    return "\n".join(lines)


def _median(results, phase, name):
    return results[phase].get(name, {}).get("median_ms")


def _last(results, phase, name):
    return results[phase].get(name, {}).get("last_tick_ms")


def _difference(minuend, subtrahend):
    return None if minuend is None or subtrahend is None else minuend - subtrahend


def figures(results):
    """The figures the punctuality budgets hold to their limits; a figure
    that could not be taken is None."""
    plain_idle = _median(results, "idle", PLAIN)
    late_extra = _difference(_median(results, "idle", LATE_PLAIN), plain_idle)
    return {
        "ticks": results["ticks"],
        "late_variant_ms": LATE_VARIANT_MS, "work_variant_ms": WORK_VARIANT_MS,
        # The goal for tick 70 shrinks with a shorter run.
        "tick_share": (results["ticks"] - 1) / (SPAWN_TICKS - 1),
        "idle_median_ms": _median(results, "idle", GAME),
        "idle_last_ms": _last(results, "idle", GAME),
        "busy_median_ms": _median(results, "busy", GAME),
        "plain_busy_median_ms": _median(results, "busy", PLAIN),
        "busy_last_ms": _last(results, "busy", GAME),
        "plain_busy_last_ms": _last(results, "busy", PLAIN),
        "late_variant_error_ms": None if late_extra is None else abs(late_extra - LATE_VARIANT_MS),
        "slow_variant_extra_ms": _difference(_median(results, "idle", SLOW_PLAIN), plain_idle),
    }
