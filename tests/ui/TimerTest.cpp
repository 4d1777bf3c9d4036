/*
 * Drives TTimer through its public calls and reads the QTimer child inside it to see whether a
 * period runs and how much of it is left. The restart checks let a period of about a second fall
 * below 900 ms, then act: a remainder still below 900 means the beat was kept, one above it means
 * a new period. The last test waits for real ticks instead.
 */
#include "TTimer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace bramur {
namespace {

// The child must exist from construction on, because the tests read it before the first
// setEnabled.
const QTimer& qtTimerOf(const TTimer& timer)
{
    return *timer.findChild<QTimer*>();
}

// Waits until a good part of the period has gone, so that a restart shows
// as a jump back up of the time remaining.
void letThePeriodRun(const TTimer& timer)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return qtTimerOf(timer).remainingTime() < 900; }, 5000));
}

TEST(TTimer, EnablingStartsAPeriodAndEnablingAgainKeepsTheBeat)
{
    TTimer timer(1000);
    EXPECT_FALSE(qtTimerOf(timer).isActive());
    timer.setEnabled(true);
    EXPECT_TRUE(qtTimerOf(timer).isActive());
    EXPECT_EQ(qtTimerOf(timer).interval(), 1000);
    EXPECT_EQ(qtTimerOf(timer).timerType(), Qt::PreciseTimer);
    letThePeriodRun(timer);
    timer.setEnabled(true);
    EXPECT_LT(qtTimerOf(timer).remainingTime(), 900);
    timer.setEnabled(false);
    EXPECT_FALSE(qtTimerOf(timer).isActive());
}

TEST(TTimer, NewIntervalRestartsThePeriodAndTheSameOneDoesNothing)
{
    TTimer timer(1000);
    timer.setEnabled(true);
    letThePeriodRun(timer);
    timer.setInterval(1000);
    EXPECT_LT(qtTimerOf(timer).remainingTime(), 900);
    // 990 differs from 1000 yet stays above the 900 mark, so a restart lifts the remainder from
    // below 900 to about 990.
    timer.setInterval(990);
    EXPECT_GT(qtTimerOf(timer).remainingTime(), 900);
    EXPECT_EQ(qtTimerOf(timer).interval(), 990);
    EXPECT_EQ(timer.interval(), 990u);
}

TEST(TTimer, DisabledTimerOnlyStoresItsInterval)
{
    TTimer timer(1200);
    timer.setInterval(500);
    EXPECT_FALSE(qtTimerOf(timer).isActive());
    timer.setEnabled(true);
    EXPECT_EQ(qtTimerOf(timer).interval(), 500);
}

TEST(TTimer, ZeroIntervalNeverTicks)
{
    TTimer timer(0);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.enabled());
    EXPECT_FALSE(qtTimerOf(timer).isActive());
}

TEST(TTimer, TicksWhileEnabled)
{
    TTimer timer(5);
    int ticks = 0;
    QObject::connect(&timer, &TTimer::timeout, [&] { ++ticks; });
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
}

} // namespace
} // namespace bramur
