# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Processes a story starts end with it, even when the story is killed."""

import ctypes
import signal
import subprocess

PR_SET_PDEATHSIG = 1


def dies_with_parent() -> None:
    """For Popen's preexec_fn: the kernel sends the child SIGTERM when its
    parent goes, so a timed-out story leaves no X server or game behind."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def end(process: subprocess.Popen, grace_seconds: float) -> None:
    """Asks the process to end, and kills it if it has not within the grace."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace_seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
