# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""A machine busy with other work."""

import subprocess
import sys

from child_process import end

from measuring.observers import as_subject

STOP_SECONDS = 5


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
            end(process, STOP_SECONDS)
