# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Waiting on the screen closely enough to time what it shows."""

import time

POLL_SECONDS = 0.0005


def wait_until(condition, timeout, what):
    """Polls the condition; returns the perf_counter time it first held."""
    deadline = time.perf_counter() + timeout
    while not condition():
        if time.perf_counter() > deadline:
            raise RuntimeError("timed out waiting for " + what)
        time.sleep(POLL_SECONDS)
    return time.perf_counter()
