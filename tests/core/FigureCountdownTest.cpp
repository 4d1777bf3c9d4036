// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "GameFixture.h"

#include <limits>
#include <vector>

namespace bramur::test {
namespace {

// Checks the figure that roll 17 puts into the special slot: its count from six to zero, its
// change of look, and what a hit on it costs or earns. SetUp leaves a round running with the
// figure just rolled and keeps that moment in rolledAt, from which the tests measure their times.
// They then move the simulated clock, script further rolls or halt the round, and read the outcome
// from the window and from state. A test that needs another spawn tick must script its roll before
// shortening the spawn interval.
class SpecialTarget : public GameFixture {
protected:
    // A running round with the figure brought by the first spawn tick, at
    // 1200 ms; the spawn timer is slowed so that no further tick interferes.
    void SetUp() override
    {
        start();
        bringSpecialTarget();
        window.setTimerInterval(spawnTimer, 100'000);
        rolledAt = window.now;
    }

    std::int64_t rolledAt = 0;
};

// One moment of the count, with what must be on show then and what a click would add to the score.
// The count and its caption differ at the roll: the count is already 6 while the label is still
// empty.
struct CourseStep {
    int secondsAfterRoll;
    std::int32_t countdown;
    const char* countdownShown;
    const char* look;
    std::int32_t hitGives;
};

// GoogleTest finds this by overload and uses it to describe the parameter when a case fails.
void PrintTo(const CourseStep& step, std::ostream* out)
{
    *out << step.secondsAfterRoll << " s after the roll";
}

class SpecialTargetCourse : public SpecialTarget, public ::testing::WithParamInterface<CourseStep> {};

TEST_P(SpecialTargetCourse, CountsChangesLookAndScoresByTheCount)
{
    const CourseStep& step = GetParam();
    // Starting from 2000 shows that a hit adds to the score instead of setting it: 1000 is left
    // after an early hit, 2500 after a late one.
    state.Score = 2000;
    window.runUntil(rolledAt + std::int64_t{1000} * step.secondsAfterRoll);

    EXPECT_EQ(state.Countdown, step.countdown);
    EXPECT_EQ(window.caption(countdownLabel), step.countdownShown);
    EXPECT_EQ(window.picture(specialSlot), step.look);
    EXPECT_TRUE(window.isVisible(specialSlot));
    // At zero the countdown timer and the round stop together, yet the figure stays visible and
    // the click below still earns 500.
    EXPECT_EQ(window.isEnabled(countdownTimer), step.countdown > 0);
    EXPECT_EQ(window.isRunning(), step.countdown > 0);
    EXPECT_EQ(window.caption(verdictLabel), step.countdown > 0 ? std::string_view() : verdictCaption);

    window.click(specialSlot);
    EXPECT_EQ(state.Score, 2000 + step.hitGives);
    EXPECT_EQ(window.caption(scoreLabel), std::to_string(2000 + step.hitGives));
    EXPECT_FALSE(window.isVisible(specialSlot));
    EXPECT_FALSE(window.isEnabled(countdownTimer));
    EXPECT_EQ(window.caption(countdownLabel), "");
    EXPECT_EQ(state.Countdown, step.countdown) << "a hit leaves the count";
    EXPECT_TRUE(window.isVisible(secondsLabel)) << "the seconds stay on show";
}

// The look and the value of a hit change together when the count reaches 3, three seconds after
// the roll.
INSTANTIATE_TEST_SUITE_P(Steps, SpecialTargetCourse,
    ::testing::Values(CourseStep{0, 6, "", "f3.ico", -1000}, CourseStep{1, 5, "5", "f3.ico", -1000},
        CourseStep{2, 4, "4", "f3.ico", -1000}, CourseStep{3, 3, "3", "f3b.ico", 500},
        CourseStep{4, 2, "2", "f3b.ico", 500}, CourseStep{5, 1, "1", "f3b.ico", 500},
        CourseStep{6, 0, "0", "f3b.ico", 500}),
    [](const auto& info) { return "After" + std::to_string(info.param.secondsAfterRoll) + "s"; });

// The roll itself writes no caption, so the label is still empty one millisecond before the first
// step.
TEST_F(SpecialTarget, FirstStepComesOneSecondAfterTheRollAndShowsFive)
{
    window.runUntil(rolledAt + 999);
    EXPECT_EQ(window.caption(countdownLabel), "");
    window.runUntil(rolledAt + 1000);
    EXPECT_EQ(window.caption(countdownLabel), "5");
}

TEST_F(SpecialTarget, EndOfCountdownHaltsTheRoundAndHidesNothing)
{
    window.setTimerInterval(spawnTimer, 500);
    // Ticks 500 ms apart give at most twelve by +6000, so twelve rolls suffice even if the last
    // tick comes before the countdown's final step. Roll 10 belongs to the top right slot.
    window.scriptDraws({10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    window.runUntil(rolledAt + 6000);
    EXPECT_FALSE(window.isRunning());
    EXPECT_FALSE(window.isEnabled(countdownTimer));
    EXPECT_EQ(window.caption(verdictLabel), verdictCaption);
    EXPECT_TRUE(window.isVisible(specialSlot));
    EXPECT_EQ(window.visibleOrdinarySlots(), std::vector<Control>{houseTopRightSlot});
    EXPECT_EQ(window.timerInterval(spawnTimer), 500u) << "the end leaves the interval";
    EXPECT_EQ(window.caption(bestScoreLabel), "") << "the end records no best score";
    EXPECT_FALSE(window.nextTickTime()) << "nothing ticks any more";
}

// The second 17 sets the count back to 6 and brings back the first look, but the timer's period
// goes on. Had the beat restarted at +3400, the next step would come at +4400 instead of +4000.
TEST_F(SpecialTarget, RollSeventeenWhileCountingRestartsTheCountNotTheBeat)
{
    window.runUntil(rolledAt + 3000);
    ASSERT_EQ(window.picture(specialSlot), "f3b.ico");
    window.scriptDraws({17, 1, 1});
    window.setTimerInterval(spawnTimer, 400); // spawn ticks at +3400, +3800
    window.runUntil(rolledAt + 3400);
    EXPECT_EQ(state.Countdown, 6);
    EXPECT_EQ(window.picture(specialSlot), "f3.ico");

    window.runUntilTickOf(countdownTimer);
    EXPECT_EQ(window.now, rolledAt + 4000) << "the countdown kept its beat";
    EXPECT_EQ(window.caption(countdownLabel), "5");
}

// At +3500 the count is 3 and a hit would earn 500. The roll at +3600 puts it back to 6, so the
// same click now costs 1000.
TEST_F(SpecialTarget, SecondRollBeforeAStepMakesAHitCost1000)
{
    window.runUntil(rolledAt + 3500);
    window.scriptDraws({17});
    window.setTimerInterval(spawnTimer, 100);
    window.runUntil(rolledAt + 3600);
    window.setTimerInterval(spawnTimer, 100'000);
    window.click(specialSlot);
    EXPECT_EQ(state.Score, -1000);
    EXPECT_EQ(window.caption(scoreLabel), "-1000");
}

// Neither start nor stop writes the countdown label or the verdict, so both outlast the round that
// ended.
TEST_F(SpecialTarget, ExpiredCountKeepsZeroOnShowThroughLaterStarts)
{
    window.runUntil(rolledAt + 6000);
    start();
    stop();
    start();
    EXPECT_EQ(window.caption(countdownLabel), "0");
    EXPECT_EQ(window.caption(verdictLabel), verdictCaption);
}

// A new figure overwrites the old "0" with its own count, but neither its steps nor a hit clears
// the verdict.
TEST_F(SpecialTarget, VerdictStaysThroughTheNextFigure)
{
    window.runUntil(rolledAt + 6000);
    start();
    bringSpecialTarget();
    window.runUntilTickOf(countdownTimer);
    EXPECT_EQ(window.caption(countdownLabel), "5");
    window.click(specialSlot);
    EXPECT_EQ(window.caption(verdictLabel), verdictCaption);
}

class HaltDuringCountdown : public SpecialTarget, public ::testing::WithParamInterface<Control> {};

// The halt falls between the first and second step. The countdown timer is independent of the
// round, so the remaining steps still come and the verdict appears at +6000 in a round that was
// already halted.
TEST_P(HaltDuringCountdown, CountGoesOnAndItsEndShowsTheVerdict)
{
    window.runUntil(rolledAt + 1500);
    window.click(GetParam());
    ASSERT_FALSE(window.isRunning());
    window.runUntil(rolledAt + 6000);
    EXPECT_EQ(window.caption(countdownLabel), "0");
    EXPECT_EQ(window.caption(verdictLabel), verdictCaption);
}

INSTANTIATE_TEST_SUITE_P(PauseAndStop, HaltDuringCountdown, ::testing::Values(pauseButton, stopButton),
    [](const auto& info) { return std::string(controlName(info.param)); });

// The hit comes at count 3 and lifts 700 to 1200 after the round has stopped. The record takes
// that in at the next stop, which works although nothing is running.
TEST_F(SpecialTarget, StopRecordsTheBestOfThatMomentAndALaterHitCounts)
{
    state.Score = 700;
    window.runUntil(rolledAt + 3000);
    stop();
    EXPECT_EQ(window.caption(bestScoreLabel), recordReading("700"));
    window.click(specialSlot);
    EXPECT_EQ(state.Score, 1200);
    stop();
    EXPECT_EQ(window.caption(bestScoreLabel), recordReading("1200"));
}

// Roll 2 fills the middle house slot at +200, before the figure's first step, so the figure still
// costs 1000 and the two hits sum to -870.
TEST_F(SpecialTarget, AndAnOrdinaryTargetAreHitIndependently)
{
    window.scriptDraws({2});
    window.setTimerInterval(spawnTimer, 200);
    window.runUntil(rolledAt + 200);
    window.setTimerInterval(spawnTimer, 100'000);
    ASSERT_TRUE(window.isVisible(houseMiddleSlot));
    ASSERT_TRUE(window.isVisible(specialSlot));
    window.click(houseMiddleSlot);
    EXPECT_TRUE(window.isVisible(specialSlot));
    window.click(specialSlot);
    EXPECT_EQ(state.Score, 130 - 1000);
    EXPECT_EQ(window.caption(scoreLabel), "-870");
}

// Ten above the minimum, minus 1000, lands 990 below the minimum. One below the minimum is the
// maximum, so the result is the maximum less 989. Plain signed addition would be undefined
// behaviour here.
TEST_F(SpecialTarget, ScoreWrapsAroundInsteadOfOverflowing)
{
    state.Score = std::numeric_limits<std::int32_t>::min() + 10;
    window.click(specialSlot);
    EXPECT_EQ(state.Score, std::numeric_limits<std::int32_t>::max() - 989);
    EXPECT_EQ(window.caption(scoreLabel), "2147482658");
}

} // namespace
} // namespace bramur::test
