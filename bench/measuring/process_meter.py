# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""What a running process has used, read from /proc."""

import os

CLOCK_TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


class ProcessMeter:
    """CPU time, wakeups and peak memory of one process and its threads.

    CPU time comes from each thread's schedstat, which the scheduler keeps
    in nanoseconds; utime + stime in /proc/PID/stat count 10 ms ticks, too
    coarse for a budget of a few milliseconds, and are kept as a cross-check.
    A wakeup is a voluntary context switch: the thread slept and was woken.
    """

    def __init__(self, pid):
        self.pid = pid

    def _threads(self):
        return os.listdir(f"/proc/{self.pid}/task")

    def cpu_ns(self):
        total = 0
        for tid in self._threads():
            try:
                with open(f"/proc/{self.pid}/task/{tid}/schedstat") as stat:
                    total += int(stat.read().split()[0])
            except FileNotFoundError:
                pass  # a thread that ended meanwhile
        return total

    def ticks_cpu_ms(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        # utime and stime are fields 14 and 15; the split starts at field 3.
        return (int(fields[11]) + int(fields[12])) * 1000 / CLOCK_TICKS_PER_SECOND

    def _status(self, tid):
        values = {}
        with open(f"/proc/{self.pid}/task/{tid}/status") as status:
            for line in status:
                key, _, value = line.partition(":")
                values[key] = value.strip()
        return values

    def main_thread_wakeups(self):
        return int(self._status(self.pid)["voluntary_ctxt_switches"])

    def all_wakeups(self):
        total = 0
        for tid in self._threads():
            try:
                total += int(self._status(tid)["voluntary_ctxt_switches"])
            except FileNotFoundError:
                pass
        return total

    def peak_memory_kb(self):
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise RuntimeError("no VmHWM for " + str(self.pid))

    def sample(self):
        """Readings to subtract from a later sample."""
        return {"cpu_ns": self.cpu_ns(), "ticks_ms": self.ticks_cpu_ms(),
                "main_wakeups": self.main_thread_wakeups(), "all_wakeups": self.all_wakeups()}
