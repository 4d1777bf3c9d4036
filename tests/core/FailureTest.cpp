// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "GameFixture.h"
#include "SpawnTable.h"

#include <vector>

namespace bramur::test {
namespace {

// Serves for f4.ico and f3b.ico alike: the tests check that the message given to a failing load
// comes back in the reports unchanged, whatever file it names.
constexpr const char* cannotOpen = "Cannot open file \"/games/f4.ico\". No such file or directory";

using Failures = GameFixture;

// The parameter is the roll itself, counted from 1, while the spawn table's rows count from 0:
// roll 6 reads row 5.
class FailedLoad : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FailedLoad, OfAFaceEndsTheSpawnTickBeforeShowingAndSpeedingUp)
{
    const int roll = GetParam();
    const SpawnRow& row = spawnTable[roll - 1];
    window.failLoadsOf(std::string(row.pictureFile), "Stream read error");
    start();
    // An ordinary slot is put up beforehand, as otherwise the check that the slots were cleared
    // would pass without any clearing.
    window.setVisible(houseTopLeftSlot, true);
    const int nextRoll = roll % 4 == 1 ? 2 : 1; // a roll whose face loads
    window.scriptDraws({roll, nextRoll});
    window.runUntil(1200);

    EXPECT_EQ(window.reports, std::vector<std::string>{"Stream read error"});
    EXPECT_EQ(state.SpawnRoll, roll);
    EXPECT_TRUE(window.visibleOrdinarySlots().empty()) << "the slots were already cleared";
    EXPECT_EQ(window.picture(row.slot), "initial") << "the slot keeps its picture";
    // A good tick takes 10 off the interval. An unchanged 1200 shows that this one ended before
    // that step, and puts the next at 2400 instead of 2390.
    EXPECT_EQ(window.timerInterval(spawnTimer), 1200u);
    EXPECT_TRUE(window.isRunning());

    window.runUntilTickOf(spawnTimer);
    EXPECT_EQ(window.now, 2400) << "the next tick keeps the old beat";
    EXPECT_TRUE(window.isVisible(houseMiddleSlot));
}

// These rolls leave the remainders 1, 2, 3 and 0 by four and come one from each run of four, so
// the cases differ in both.
INSTANTIATE_TEST_SUITE_P(Rolls, FailedLoad, ::testing::Values(1, 6, 11, 16),
    [](const auto& info) { return "Roll" + std::to_string(info.param); });

TEST_F(Failures, MissingFourthFaceSpoilsOnlyItsFourRolls)
{
    window.failLoadsOf("f4.ico", cannotOpen);
    start();
    std::uint32_t interval = 1200;
    for (int roll = 1; roll <= 16; ++roll) {
        window.scriptDraws({roll});
        window.runUntilTickOf(spawnTimer);
        const bool spoilt = roll % 4 == 0;
        // Twelve of the sixteen rolls succeed, so the expected interval goes from 1200 down to
        // 1080, standing still at rolls 4, 8, 12 and 16.
        if (!spoilt)
            interval -= 10;
        EXPECT_EQ(window.visibleOrdinarySlots().empty(), spoilt) << "roll " << roll;
        EXPECT_EQ(window.timerInterval(spawnTimer), interval) << "roll " << roll;
    }
    EXPECT_EQ(window.reports, std::vector<std::string>(4, cannotOpen));
}

TEST_F(Failures, FailedFirstLookBringsNoFigure)
{
    window.failLoadsOf("f3.ico", "Icon image is not valid");
    start();
    bringSpecialTarget();
    EXPECT_EQ(window.reports, std::vector<std::string>{"Icon image is not valid"});
    // The failure comes after the roll is recorded but before the figure, its timer or its count
    // is set.
    EXPECT_FALSE(window.isVisible(specialSlot));
    EXPECT_FALSE(window.isEnabled(countdownTimer));
    EXPECT_EQ(state.Countdown, 0);
    EXPECT_EQ(state.SpawnRoll, 17);
    EXPECT_EQ(window.timerInterval(spawnTimer), 1200u);
}

TEST_F(Failures, FailedFirstLookLeavesACountingFigureAlone)
{
    start();
    bringSpecialTarget();
    // Roll 1 serves the spawn tick that falls within the two seconds. Spawn ticks are at most 1200
    // apart, so the failing one comes by 3600, ahead of the count's step to 3 at 4200.
    window.scriptDraws({1});
    window.runUntil(3200); // two steps: count 4
    window.failLoadsOf("f3.ico", "Stream read error");
    window.scriptDraws({17});
    window.runUntilTickOf(spawnTimer);
    EXPECT_EQ(state.Countdown, 4);
    EXPECT_TRUE(window.isVisible(specialSlot));
    EXPECT_TRUE(window.isEnabled(countdownTimer));
    EXPECT_EQ(window.picture(specialSlot), "f3.ico");
}

TEST_F(Failures, FailedSecondLookKeepsTheFirstAndTheCountGoesOn)
{
    window.failLoadsOf("f3b.ico", cannotOpen);
    start();
    bringSpecialTarget();
    // Moves the next spawn tick past the end of the test, so that no further roll disturbs the
    // figure or needs a scripted draw.
    window.setTimerInterval(spawnTimer, 100'000);
    window.runUntil(1200 + 3000);

    EXPECT_EQ(window.reports, std::vector<std::string>{cannotOpen});
    EXPECT_EQ(state.Countdown, 3);
    EXPECT_EQ(window.caption(countdownLabel), "3");
    EXPECT_EQ(window.picture(specialSlot), "f3.ico");
    EXPECT_TRUE(window.isVisible(specialSlot));
    EXPECT_TRUE(window.isEnabled(countdownTimer));

    window.runUntil(1200 + 6000);
    EXPECT_EQ(window.caption(verdictLabel), verdictCaption);
    window.click(specialSlot);
    EXPECT_EQ(state.Score, 500) << "the count decides, not the look";
}

// Roll 17 starts the countdown timer before it sets the count: when no
// timer is left, the count stays as it was. A figure shot at 4 leaves a
// count that is neither the start nor 0, so keeping it shows.
TEST_F(Failures, FigureThatCannotGetItsTimerKeepsTheCountAsItWas)
{
    start();
    bringSpecialTarget();
    window.setTimerInterval(spawnTimer, 100'000);
    window.runUntil(window.now + 2000);
    window.click(specialSlot);
    ASSERT_EQ(state.Countdown, 4);

    // Set after the first figure, which needed the timer to count from 6 to 4.
    window.failEnablingOf(countdownTimer);
    bringSpecialTarget();
    EXPECT_EQ(window.reports, std::vector<std::string>{"Not enough timers available"});
    EXPECT_EQ(state.SpawnRoll, 17);
    EXPECT_EQ(state.Countdown, 4);
    EXPECT_EQ(window.caption(countdownLabel), "");
    EXPECT_FALSE(window.isEnabled(countdownTimer));
    EXPECT_TRUE(window.isVisible(specialSlot)) << "shown before the timer was asked for";
    EXPECT_EQ(window.picture(specialSlot), "f3.ico");
    EXPECT_EQ(window.timerInterval(spawnTimer), 100'000u) << "the tick ended at the failing step";
}

TEST_F(Failures, StartThatCannotGetATimerStopsAtThatStep)
{
    // A score other than 0 would give away a reset, so 260 left standing shows that the start
    // ended before reaching it.
    state.Score = 260;
    window.failEnablingOf(spawnTimer);
    start();
    EXPECT_EQ(window.reports, std::vector<std::string>{"Not enough timers available"});
    EXPECT_FALSE(window.isEnabled(spawnTimer));
    EXPECT_FALSE(window.isEnabled(clockTimer));
    EXPECT_EQ(state.Score, 260);
}

TEST_F(Failures, StartThatGetsOnlyTheSpawnTimerKeepsItRunning)
{
    state.Score = 260;
    window.failEnablingOf(clockTimer);
    start();
    // Together with the test above this fixes the order: spawn timer, clock timer, then the score.
    // What was switched on before the failure is not switched off again.
    EXPECT_TRUE(window.isEnabled(spawnTimer));
    EXPECT_FALSE(window.isEnabled(clockTimer));
    EXPECT_EQ(state.Score, 260);
}

} // namespace
} // namespace bramur::test
