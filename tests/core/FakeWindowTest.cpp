// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The timer rules that the real timer shares are checked against both in
// tests/ui/TimerRulesTest.cpp. A late tick needs a handler that holds the
// loop up for seconds: only the simulated clock can make one on demand.
#include "FakeWindow.h"

#include <gtest/gtest.h>

namespace bramur::test {
namespace {

TEST(SimulatedTimers, LateTicksAreNotMadeUp)
{
    // A spawn tick whose load takes 2.5 s holds up the clock: it gets one
    // late tick when the loop is free, then its own beat again.
    GameState state{.Countdown = 1000};
    FakeWindow window{state};
    window.loadDuration = 2500;
    window.setTimerEnabled(clockTimer, true);
    window.setTimerEnabled(spawnTimer, true);
    window.scriptDraws({1, 1});
    window.setTimerInterval(spawnTimer, 1500);
    window.runUntil(5000);
    EXPECT_EQ(window.tickTimes(clockTimer), (std::vector<std::int64_t>{1000, 4000, 5000}));
}

} // namespace
} // namespace bramur::test
