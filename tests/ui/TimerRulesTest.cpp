// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The timer rules, once, against the real timer and the simulated one that
// every game test trusts, so the two cannot drift apart.
#include "FakeWindow.h"
#include "TTimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace bramur {
namespace {

// The period most rules run with, and how far into it "a while later" is
// at the least.
constexpr std::uint32_t period = 1000;
constexpr std::int64_t partOfPeriod = 100;
constexpr std::int64_t freshPeriodAbove = period - partOfPeriod;

// TTimer on Qt's event loop. Its timing is the wall clock's, so it is
// watched through what the kernel holds for it: whether a tick is due, with
// which period, and how long until it comes.
class QtTimer {
public:
    static constexpr bool exactClock = false;

    explicit QtTimer(std::uint32_t interval)
        : timer(interval)
    {
        QObject::connect(&timer, &TTimer::timeout, [this] { ++ticks; });
    }

    void setEnabled(bool enabled) { timer.setEnabled(enabled); }
    void setInterval(std::uint32_t interval) { timer.setInterval(interval); }
    bool enabled() const { return timer.enabled(); }
    std::uint32_t interval() const { return timer.interval(); }

    bool ticking() const { return timer.ticking(); }
    int periodInEffect() const { return int(timer.period()); }
    std::int64_t untilNextTick() const { return timer.remainingTime(); }

    // Waits until a good part of the period has gone, so that a restart
    // shows as a jump back up of the time remaining.
    void letPartOfThePeriodPass()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return untilNextTick() < freshPeriodAbove; }, 5000));
    }

    bool ticksArrive(int count)
    {
        return QTest::qWaitFor([&] { return ticks >= count; }, 5000);
    }

    // A tick falls due while the thread is busy elsewhere and takes no
    // events; then whatever the loop still delivers.
    void keepTheThreadBusyFor(std::int64_t milliseconds) { QTest::qSleep(int(milliseconds)); }
    int ticksDelivered()
    {
        QCoreApplication::processEvents();
        return ticks;
    }

private:
    TTimer timer;
    int ticks = 0;
};

// The simulated window's countdown timer on its simulated clock, where
// every tick time is exact.
class SimulatedTimer {
public:
    static constexpr bool exactClock = true;

    explicit SimulatedTimer(std::uint32_t interval) { window.setTimerInterval(timer, interval); }

    void setEnabled(bool enabled) { window.setTimerEnabled(timer, enabled); }
    void setInterval(std::uint32_t interval) { window.setTimerInterval(timer, interval); }
    bool enabled() const { return window.isEnabled(timer); }
    std::uint32_t interval() const { return window.timerInterval(timer); }

    bool ticking() const { return window.nextTickTime().has_value(); }
    int periodInEffect() const { return int(window.timerInterval(timer)); }
    std::int64_t untilNextTick() const
    {
        const auto next = window.nextTickTime();
        return next ? *next - window.now : -1;
    }

    void letPartOfThePeriodPass() { window.runFor(3 * partOfPeriod); }
    void keepTheThreadBusyFor(std::int64_t milliseconds) { window.now += milliseconds; }
    int ticksDelivered()
    {
        window.runUntil(window.now);
        return int(ticks().size());
    }

    bool ticksArrive(int count)
    {
        for (int i = 0; i < count; ++i)
            window.runUntilTickOf(timer);
        return true;
    }

    // Only the simulated clock can pin the moments themselves.
    void setNow(std::int64_t time) { window.now = time; }
    void runUntil(std::int64_t time) { window.runUntil(time); }
    std::vector<std::int64_t> ticks() const { return window.tickTimes(timer); }

private:
    static constexpr Control timer = countdownTimer;

    GameState state{.Countdown = 1000};
    test::FakeWindow window{state};
};

template <typename Timer>
using TimerRules = ::testing::Test;

struct TimerNames {
    template <typename Timer>
    static std::string GetName(int)
    {
        return Timer::exactClock ? "Simulated" : "Qt";
    }
};

using Timers = ::testing::Types<QtTimer, SimulatedTimer>;
TYPED_TEST_SUITE(TimerRules, Timers, TimerNames);

TYPED_TEST(TimerRules, FirstTickOneFullIntervalAfterEnabling)
{
    TypeParam timer(period);
    if constexpr (TypeParam::exactClock) {
        timer.setNow(250);
    }
    EXPECT_FALSE(timer.ticking());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.ticking());
    EXPECT_EQ(timer.periodInEffect(), int(period));
    EXPECT_GT(timer.untilNextTick(), freshPeriodAbove);
    // Not a moment later either: a coarse timer would let a one-second
    // clock drift.
    EXPECT_LE(timer.untilNextTick(), std::int64_t(period));
    if constexpr (TypeParam::exactClock) {
        timer.runUntil(2250);
        EXPECT_EQ(timer.ticks(), (std::vector<std::int64_t>{1250, 2250}));
    }
}

TYPED_TEST(TimerRules, EnablingARunningTimerKeepsItsBeat)
{
    TypeParam timer(period);
    timer.setEnabled(true);
    timer.letPartOfThePeriodPass();
    timer.setEnabled(true);
    EXPECT_LT(timer.untilNextTick(), freshPeriodAbove);
    if constexpr (TypeParam::exactClock) {
        EXPECT_EQ(timer.untilNextTick(), std::int64_t(period) - 3 * partOfPeriod);
        timer.runUntil(1500);
        timer.setEnabled(true);
        timer.runUntil(2000);
        EXPECT_EQ(timer.ticks(), (std::vector<std::int64_t>{1000, 2000}));
    }
}

TYPED_TEST(TimerRules, DisablingStops)
{
    TypeParam timer(period);
    timer.setEnabled(true);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.ticking());
    EXPECT_FALSE(timer.enabled());
}

TYPED_TEST(TimerRules, NewIntervalRestartsThePeriodFromNow)
{
    TypeParam timer(period);
    timer.setEnabled(true);
    timer.letPartOfThePeriodPass();
    timer.setInterval(990);
    EXPECT_GT(timer.untilNextTick(), freshPeriodAbove);
    EXPECT_EQ(timer.periodInEffect(), 990);
    EXPECT_EQ(timer.interval(), 990u);
    if constexpr (TypeParam::exactClock) {
        EXPECT_EQ(timer.untilNextTick(), 990);
        timer.runUntil(3 * partOfPeriod + 990);
        EXPECT_EQ(timer.ticks(), (std::vector<std::int64_t>{3 * partOfPeriod + 990}));
    }
}

// A timer of a short period whose tick fell due while the thread was busy
// and took no events.
constexpr std::uint32_t shortPeriod = 5;

template <typename Timer>
void letATickFallDueUnseen(Timer& timer)
{
    timer.setEnabled(true);
    timer.keepTheThreadBusyFor(4 * shortPeriod);
}

TYPED_TEST(TimerRules, NewIntervalForgetsATickThatFellDue)
{
    TypeParam timer(shortPeriod);
    letATickFallDueUnseen(timer);
    timer.setInterval(period);
    EXPECT_EQ(timer.ticksDelivered(), 0);
    EXPECT_GT(timer.untilNextTick(), freshPeriodAbove);
}

TYPED_TEST(TimerRules, DisablingForgetsATickThatFellDue)
{
    TypeParam timer(shortPeriod);
    letATickFallDueUnseen(timer);
    timer.setEnabled(false);
    EXPECT_EQ(timer.ticksDelivered(), 0);
}

TYPED_TEST(TimerRules, SettingTheSameIntervalDoesNothing)
{
    TypeParam timer(period);
    timer.setEnabled(true);
    timer.letPartOfThePeriodPass();
    timer.setInterval(period);
    EXPECT_LT(timer.untilNextTick(), freshPeriodAbove);
    if constexpr (TypeParam::exactClock) {
        // Within a later period as well; then a new interval counts from
        // the moment it is set.
        timer.runUntil(1300);
        timer.setInterval(period);
        timer.runUntil(2000);
        timer.setInterval(400);
        timer.runUntil(2800);
        EXPECT_EQ(timer.ticks(), (std::vector<std::int64_t>{1000, 2000, 2400, 2800}));
    }
}

TYPED_TEST(TimerRules, DisabledTimerOnlyStoresItsInterval)
{
    TypeParam timer(1200);
    timer.setInterval(500);
    EXPECT_FALSE(timer.ticking());
    if constexpr (TypeParam::exactClock) {
        timer.runUntil(5000);
        EXPECT_TRUE(timer.ticks().empty());
    }
    timer.setEnabled(true);
    EXPECT_EQ(timer.periodInEffect(), 500);
    if constexpr (TypeParam::exactClock) {
        timer.runUntil(5500);
        EXPECT_EQ(timer.ticks(), (std::vector<std::int64_t>{5500}));
    }
}

TYPED_TEST(TimerRules, ZeroIntervalNeverTicks)
{
    TypeParam timer(0);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.enabled());
    EXPECT_FALSE(timer.ticking());
}

TYPED_TEST(TimerRules, TicksWhileEnabled)
{
    TypeParam timer(5);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.ticksArrive(3));
    if constexpr (TypeParam::exactClock) {
        EXPECT_EQ(timer.ticks(), (std::vector<std::int64_t>{5, 10, 15}));
    }
}

// The real timer wakes the thread ahead of each tick; the tick itself must
// still wait for its moment. Only that bound is held: a busy machine makes
// ticks late, never early.
TEST(TTimerWakingAhead, NoTickComesBeforeItsMoment)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds interval(40);
    constexpr std::size_t count = 5;
    TTimer timer(std::uint32_t(interval.count()));
    std::vector<Clock::time_point> ticks;
    // The thread waits in the event loop, as the game's does; QTest's waits
    // sleep between looks, and every tick would come late.
    QEventLoop loop;
    QObject::connect(&timer, &TTimer::timeout, [&] {
        ticks.push_back(Clock::now());
        if (ticks.size() == count)
            loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);

    const Clock::time_point enabled = Clock::now();
    timer.setEnabled(true);
    loop.exec();
    ASSERT_EQ(ticks.size(), count);
    for (std::size_t k = 0; k < count; ++k)
        EXPECT_GE(ticks[k] - enabled, interval * (k + 1)) << "tick " << k + 1;
}

// The real timer keeps its beat however long its handler runs: each tick
// is due a whole number of periods after the one before it was due, on the
// monotonic clock to the nanosecond, never a period after the handler ended
// or after the tick came. A late tick or a busy machine cannot break that;
// only a beat taken from the moment a tick ran can.
TEST(TTimerBeat, HoldsHoweverLongTheHandlerRuns)
{
    constexpr std::uint32_t interval = 30;
    constexpr std::size_t count = 6;
    TTimer timer(interval);
    std::vector<std::chrono::nanoseconds> dues;
    QObject::connect(&timer, &TTimer::timeout, [&] {
        dues.push_back(timer.nextTickDue());
        QTest::qSleep(int(interval) / 2);
    });
    timer.setEnabled(true);
    dues.push_back(timer.nextTickDue());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dues.size() > count; }, 10'000));

    const std::chrono::nanoseconds period = std::chrono::milliseconds(interval);
    for (std::size_t k = 1; k < dues.size(); ++k) {
        const std::chrono::nanoseconds step = dues[k] - dues[k - 1];
        EXPECT_GT(step, std::chrono::nanoseconds::zero()) << "tick " << k;
        EXPECT_EQ(step % period, std::chrono::nanoseconds::zero())
            << "tick " << k << " came " << step.count() << " ns on";
    }
}

} // namespace
} // namespace bramur
