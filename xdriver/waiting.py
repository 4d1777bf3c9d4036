# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Waiting on the screen: outcomes are polled for, never slept for."""

import time
from typing import Callable, TypeVar

T = TypeVar("T")

POLL_SECONDS = 0.1


def wait_for(observe: Callable[[], T], timeout: float, what: str,
             accept: Callable[[T], object] = bool) -> T:
    """Observes until accept() takes what was seen, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        seen = observe()
        if accept(seen):
            return seen
        if time.monotonic() >= deadline:
            raise AssertionError(f"waited {timeout:g} s for {what}; last seen: {seen!r}")
        time.sleep(POLL_SECONDS)


def holds_for(observe: Callable[[], T], duration: float, what: str,
              accept: Callable[[T], object] = bool) -> None:
    """Observes for the whole duration; fails on the first thing not accepted."""
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        seen = observe()
        if not accept(seen):
            raise AssertionError(f"expected {what} for {duration:g} s; then saw: {seen!r}")
        time.sleep(POLL_SECONDS)
