"""Processes a story starts end with it, even when the story is killed."""

import ctypes
import signal

PR_SET_PDEATHSIG = 1


def dies_with_parent() -> None:
    """For Popen's preexec_fn: the kernel sends the child SIGTERM when its
    parent goes, so a timed-out story leaves no X server or game behind."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
