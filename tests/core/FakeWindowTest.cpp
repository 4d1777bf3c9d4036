// The simulated window stands in for real timers in every game test, so its
// timer rules are pinned down here.
#include "FakeWindow.h"

#include <gtest/gtest.h>

namespace bramur::test {
namespace {

class SimulatedTimers : public ::testing::Test {
protected:
    SimulatedTimers() { window.setTimerInterval(Control::Timer4, 1000); }

    std::vector<std::int64_t> ticks() const { return window.tickTimes(Control::Timer4); }

    GameState state{.Countdown = 1000};
    FakeWindow window{state};
};

TEST_F(SimulatedTimers, FirstTickOneFullIntervalAfterEnabling)
{
    window.now = 250;
    window.setTimerEnabled(Control::Timer4, true);
    window.runUntil(2250);
    EXPECT_EQ(ticks(), (std::vector<std::int64_t>{1250, 2250}));
}

TEST_F(SimulatedTimers, EnablingARunningTimerKeepsItsBeat)
{
    window.setTimerEnabled(Control::Timer4, true);
    window.runUntil(1500);
    window.setTimerEnabled(Control::Timer4, true);
    window.runUntil(2000);
    EXPECT_EQ(ticks(), (std::vector<std::int64_t>{1000, 2000}));
}

TEST_F(SimulatedTimers, NewIntervalRestartsThePeriodAndTheSameOneDoesNothing)
{
    window.setTimerEnabled(Control::Timer4, true);
    window.runUntil(1300);
    window.setTimerInterval(Control::Timer4, 1000);
    window.runUntil(2000);
    window.setTimerInterval(Control::Timer4, 400);
    window.runUntil(2800);
    EXPECT_EQ(ticks(), (std::vector<std::int64_t>{1000, 2000, 2400, 2800}));
}

TEST_F(SimulatedTimers, DisabledTimerOnlyStoresTheInterval)
{
    window.setTimerInterval(Control::Timer4, 300);
    window.runUntil(5000);
    EXPECT_TRUE(ticks().empty());
    window.setTimerEnabled(Control::Timer4, true);
    window.runUntil(5300);
    EXPECT_EQ(ticks(), (std::vector<std::int64_t>{5300}));
}

TEST_F(SimulatedTimers, LateTicksAreNotMadeUp)
{
    // A spawn tick whose load takes 2.5 s holds up the clock: it gets one
    // late tick when the loop is free, then its own beat again.
    window.loadDuration = 2500;
    window.setTimerEnabled(Control::Timer2, true);
    window.setTimerEnabled(Control::Timer1, true);
    window.scriptDraws({1, 1});
    window.setTimerInterval(Control::Timer1, 1500);
    window.runUntil(5000);
    EXPECT_EQ(window.tickTimes(Control::Timer2), (std::vector<std::int64_t>{1000, 4000, 5000}));
}

} // namespace
} // namespace bramur::test
