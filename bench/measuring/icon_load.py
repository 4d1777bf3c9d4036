# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""One face loaded from disk, timed by the microbenchmark."""

import json
import os
import subprocess

MICROSECONDS_PER_UNIT = {"ns": 1e-3, "us": 1, "ms": 1e3}


def icon_load_us(bench):
    output = subprocess.run(
        [str(bench), "--benchmark_filter=IconLoad/bpp:8$", "--benchmark_repetitions=10",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True, capture_output=True, text=True).stdout
    for row in json.loads(output)["benchmarks"]:
        if row.get("aggregate_name") == "median":
            # CPU time: a load of a busy machine's other work leaves it be.
            return row["cpu_time"] * MICROSECONDS_PER_UNIT[row["time_unit"]]
    raise RuntimeError("no median in the benchmark's output")
