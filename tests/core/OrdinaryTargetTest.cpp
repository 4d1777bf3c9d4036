// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "GameFixture.h"
#include "SpawnTable.h"

#include <vector>

namespace bramur::test {
namespace {

using OrdinaryTargets = GameFixture;

// Checks the targets in the four ordinary slots: which roll shows which face where, how the spawn
// interval shortens, and what a click scores. The tests script the rolls, run the simulated clock
// to a spawn tick and then read the slots, the interval and the score. Each spawn tick takes one
// scripted roll, so the scripts must cover all ticks up to the time a test runs to. The table test
// comes first because later ones take their expected rows from spawnTable.
TEST(SpawnTable, FollowsTheSlotAndFaceOrders)
{
    // Rolls start at 1 and go through four faces per slot. Roll 7 has index 6, which gives slot 6
    // / 4 = 1 and face 6 % 4 = 2.
    for (int roll = 1; roll <= 16; ++roll) {
        const SpawnRow& row = spawnTable[roll - 1];
        EXPECT_EQ(row.slot, ordinarySlots[(roll - 1) / 4]) << "roll " << roll;
        EXPECT_EQ(row.pictureFile, ordinaryFaces[(roll - 1) % 4]) << "roll " << roll;
    }
    EXPECT_EQ(spawnTable[16].slot, specialSlot);
    EXPECT_EQ(spawnTable[16].pictureFile, specialFirstLook);
}

class EveryRoll : public GameFixture, public ::testing::WithParamInterface<int> {};

// Roll 17 clears the ordinary slots like any other roll but fills the special one, so no ordinary
// target is left on show.
TEST_P(EveryRoll, ShowsItsRowAloneAfterClearingTheOrdinarySlots)
{
    const int roll = GetParam();
    start();
    // Put a target in every ordinary slot first, to see that the tick clears them.
    for (Control slot : ordinarySlots)
        window.setVisible(slot, true);
    window.scriptDraws({roll});
    window.runUntil(1200);

    EXPECT_EQ(state.SpawnRoll, roll);
    const SpawnRow& row = spawnTable[roll - 1];
    EXPECT_EQ(window.picture(row.slot), row.pictureFile);
    EXPECT_TRUE(window.isVisible(row.slot));
    if (roll == specialRoll)
        EXPECT_TRUE(window.visibleOrdinarySlots().empty());
    else
        EXPECT_EQ(window.visibleOrdinarySlots(), std::vector<Control>{row.slot});
    EXPECT_EQ(window.isVisible(specialSlot), roll == specialRoll);
    EXPECT_EQ(window.timerInterval(spawnTimer), 1190u) << "every roll speeds up the spawn";
}

// Range leaves out its end, so this runs rolls 1 to 17.
INSTANTIATE_TEST_SUITE_P(
    Rolls, EveryRoll, ::testing::Range(1, 18), [](const auto& info) { return "Roll" + std::to_string(info.param); });

// Rolls 9 and 12 share a slot and differ in face. The second tick comes at 1200 + 1190 = 2390 ms,
// and one click scores one target although two were spawned there.
TEST_F(OrdinaryTargets, SameSlotAgainStaysOnShowWithTheNewFace)
{
    start();
    window.scriptDraws({9, 12});
    window.runUntil(1200);
    EXPECT_EQ(window.picture(houseTopRightSlot), "f1.ico");
    window.runUntil(2390);
    EXPECT_TRUE(window.isVisible(houseTopRightSlot));
    EXPECT_EQ(window.picture(houseTopRightSlot), "f4.ico");
    window.click(houseTopRightSlot);
    EXPECT_EQ(state.Score, 130);
}

// The clearing at each spawn tick covers the ordinary slots alone; the figure goes on beside the
// new target.
TEST_F(OrdinaryTargets, SpawnTicksNeverHideTheSpecialTarget)
{
    start();
    window.scriptDraws({17, 6});
    window.runUntil(2390);
    EXPECT_TRUE(window.isVisible(specialSlot));
    EXPECT_EQ(window.visibleOrdinarySlots(), std::vector<Control>{houseTopLeftSlot});
}

TEST_F(OrdinaryTargets, IntervalFallsByTenForSeventyTicksThenHolds)
{
    start();
    for (int tick = 1; tick <= 75; ++tick) {
        // These rolls stay within 1 to 16, so no figure appears whose countdown could halt the
        // round.
        window.scriptDraws({1 + tick % 16});
        window.runUntilTickOf(spawnTimer);
        // Tick 69 leaves 510 ms and tick 70 reaches 500, where the interval stays.
        const std::uint32_t expected = tick <= 70 ? 1200 - 10 * tick : 500;
        ASSERT_EQ(window.timerInterval(spawnTimer), expected) << "after tick " << tick;
    }
}

TEST_F(OrdinaryTargets, TickSeventyFallsAt59850PlusHandlerTimeThenEvery500)
{
    constexpr std::int64_t loadTime = 3;
    window.loadDuration = loadTime;
    start();
    for (int tick = 1; tick <= 74; ++tick)
        window.scriptDraws({1 + tick % 16});
    // The first 70 waits run from 1200 down to 510 ms and sum to 70 * (1200 + 510) / 2 = 59,850.
    // Each of the 69 earlier loads delays the next wait by 3 ms, which puts tick 70 at 60,057.
    const std::int64_t tick70 = 59'850 + 69 * loadTime;
    // Ticks 71 to 74 follow the end of that load at 500 ms steps, so the run ends exactly on tick
    // 74, the last one with a roll.
    window.runUntil(tick70 + loadTime + 4 * std::int64_t{500});

    const std::vector<std::int64_t> ticks = window.tickTimes(spawnTimer);
    ASSERT_EQ(ticks.size(), 74u);
    // Up to tick 70 every tick sets a new interval after its load, which
    // restarts the period; from then on the timer keeps its own beat.
    EXPECT_EQ(ticks[69], tick70);
    EXPECT_EQ(ticks[70] - ticks[69], 500 + loadTime);
    for (std::size_t i = 71; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i] - ticks[i - 1], 500) << "tick " << i + 1;
}

TEST_F(OrdinaryTargets, AHitHidesTheSlotAndScores130)
{
    start();
    window.scriptDraws({14});
    window.runUntil(1200);
    window.click(kioskSlot);
    EXPECT_FALSE(window.isVisible(kioskSlot));
    EXPECT_EQ(window.picture(kioskSlot), "f2.ico") << "the picture stays loaded";
    EXPECT_EQ(state.Score, 130);
    EXPECT_EQ(window.caption(scoreLabel), "130");

    window.click(kioskSlot);
    EXPECT_EQ(state.Score, 130) << "a second click finds nothing to hit";
}

// Roll 1 shows a target in the middle house slot. The other slots clicked here are hidden, and a
// click on one of those must neither score nor disturb the visible target.
TEST_F(OrdinaryTargets, ClicksOnTheSceneAndOnHiddenSlotsDoNothing)
{
    start();
    window.scriptDraws({1});
    window.runUntil(1200);
    for (Control control :
        {scenePicture, houseTopLeftSlot, houseTopRightSlot, kioskSlot, specialSlot, scoreLabel, verdictLabel})
        window.click(control);
    EXPECT_EQ(state.Score, 0);
    EXPECT_TRUE(window.isVisible(houseMiddleSlot));
}

class HaltedRound : public GameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(HaltedRound, LastTargetStaysOnShowAndScores)
{
    start();
    // As a std::string the parameter is compared by its text; comparing the raw pointers would not
    // do that.
    const std::string how = GetParam();
    if (how == "countdown") {
        // The figure at 1200 ms runs out at 7200 ms; every tick between
        // them puts a face into Image3.
        window.scriptDraws({17, 7, 7, 7, 7, 7});
        window.runUntil(7200);
        ASSERT_EQ(window.caption(verdictLabel), verdictCaption);
    } else {
        window.scriptDraws({7});
        window.runUntil(1200);
        window.click(how == "pause" ? pauseButton : stopButton);
    }
    ASSERT_FALSE(window.isRunning());
    // With the spawn timer off nothing clears the slot, however long the wait.
    window.runFor(30'000);
    EXPECT_TRUE(window.isVisible(houseTopLeftSlot));
    window.click(houseTopLeftSlot);
    EXPECT_EQ(state.Score, 130);
    EXPECT_EQ(window.caption(scoreLabel), "130");
}

INSTANTIATE_TEST_SUITE_P(Halts, HaltedRound, ::testing::Values("pause", "stop", "countdown"),
    [](const auto& info) { return std::string(info.param); });

// The count halts the round at 7200 ms after six spawn ticks, which leaves the interval at 1140
// ms. The next start waits that long for its first tick, since neither the halt nor start resets
// the interval.
TEST_F(OrdinaryTargets, EndOfCountdownThenStartKeepsTheShortenedInterval)
{
    start();
    window.scriptDraws({17, 1, 1, 1, 1, 1, 1});
    window.runUntilTickOf(spawnTimer);
    while (window.isRunning())
        window.runUntilTickOf(countdownTimer);
    const std::uint32_t shortened = window.timerInterval(spawnTimer);
    EXPECT_LT(shortened, 1200u);
    start();
    window.scriptDraws({1});
    const std::int64_t startedAt = window.now;
    window.runUntilTickOf(spawnTimer);
    EXPECT_EQ(window.now - startedAt, shortened);
}

} // namespace
} // namespace bramur::test
