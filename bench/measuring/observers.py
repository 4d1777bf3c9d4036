# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The X server, strace and this script watch from a higher priority than
the programs and the busy load, so that a tick is late by the program's
doing, not the observer's. Lowering a priority needs root; without it
everything runs at one priority and the figures include the observers."""

import os

OBSERVER_BOOST = 10
_subject_prefix: list[str] = []


def boost_observers() -> bool:
    """Raises this process, and what it starts from now on, above the
    subjects; says whether it could."""
    try:
        os.setpriority(os.PRIO_PROCESS, 0, os.getpriority(os.PRIO_PROCESS, 0) - OBSERVER_BOOST)
    except PermissionError:
        return False
    _subject_prefix[:] = ["nice", "-n", str(OBSERVER_BOOST)]
    return True


def subject_prefix() -> list[str]:
    """What a subject's command line starts with."""
    return list(_subject_prefix)


def as_subject() -> None:
    """For Popen's preexec_fn: a subject that is no command line of ours."""
    if _subject_prefix:
        os.nice(OBSERVER_BOOST)
