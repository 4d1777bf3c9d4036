# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The command line the package checks and stories share: each argument
set on the test case's class under its own name, then the tests run."""

import argparse
import unittest
from pathlib import Path

# What a check tells ctest when it cannot run here (SKIP_RETURN_CODE).
SKIPPED = 77


def parse_onto(checks: type, usage: str, *arguments: tuple[str, type]) -> None:
    """Reads the (name, type) arguments from the command line onto `checks`;
    a path is made absolute."""
    parser = argparse.ArgumentParser(description=usage, formatter_class=argparse.RawDescriptionHelpFormatter)
    for name, kind in arguments:
        parser.add_argument(name, type=kind)
    parsed = parser.parse_args()
    for name, _ in arguments:
        value = getattr(parsed, name)
        setattr(checks, name, value.resolve() if isinstance(value, Path) else value)


def run_checks(checks: type[unittest.TestCase]) -> int:
    suite = unittest.TestLoader().loadTestsFromTestCase(checks)
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1
