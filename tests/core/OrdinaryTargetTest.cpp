#include "GameFixture.h"
#include "SpawnTable.h"

#include <vector>

namespace bramur::test {
namespace {

using OrdinaryTargets = GameFixture;

TEST(SpawnTable, FollowsTheSlotAndFaceOrders)
{
    for (int roll = 1; roll <= 16; ++roll) {
        const SpawnRow& row = spawnTable[roll - 1];
        EXPECT_EQ(row.slot, ordinarySlots[(roll - 1) / 4]) << "roll " << roll;
        EXPECT_EQ(row.pictureFile, ordinaryFaces[(roll - 1) % 4]) << "roll " << roll;
    }
    EXPECT_EQ(spawnTable[16].slot, specialSlot);
    EXPECT_EQ(spawnTable[16].pictureFile, specialFirstLook);
}

class EveryRoll : public GameFixture, public ::testing::WithParamInterface<int> {};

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
    EXPECT_EQ(window.isVisible(Control::Image5), roll == specialRoll);
    EXPECT_EQ(window.timerInterval(Control::Timer1), 1190u) << "every roll speeds up the spawn";
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, EveryRoll, ::testing::Range(1, 18), [](const auto& info) { return "Roll" + std::to_string(info.param); });

TEST_F(OrdinaryTargets, SameSlotAgainStaysOnShowWithTheNewFace)
{
    start();
    window.scriptDraws({9, 12});
    window.runUntil(1200);
    EXPECT_EQ(window.picture(Control::Image4), "f1.ico");
    window.runUntil(2390);
    EXPECT_TRUE(window.isVisible(Control::Image4));
    EXPECT_EQ(window.picture(Control::Image4), "f4.ico");
    window.click(Control::Image4);
    EXPECT_EQ(state.Score, 130);
}

TEST_F(OrdinaryTargets, SpawnTicksNeverHideTheSpecialTarget)
{
    start();
    window.scriptDraws({17, 6});
    window.runUntil(2390);
    EXPECT_TRUE(window.isVisible(Control::Image5));
    EXPECT_EQ(window.visibleOrdinarySlots(), std::vector<Control>{Control::Image3});
}

TEST_F(OrdinaryTargets, IntervalFallsByTenForSeventyTicksThenHolds)
{
    start();
    for (int tick = 1; tick <= 75; ++tick) {
        window.scriptDraws({1 + tick % 16});
        window.runUntilTickOf(Control::Timer1);
        const std::uint32_t expected = tick <= 70 ? 1200 - 10 * tick : 500;
        ASSERT_EQ(window.timerInterval(Control::Timer1), expected) << "after tick " << tick;
    }
}

TEST_F(OrdinaryTargets, TickSeventyFallsAt59850PlusHandlerTimeThenEvery500)
{
    constexpr std::int64_t loadTime = 3;
    window.loadDuration = loadTime;
    start();
    for (int tick = 1; tick <= 74; ++tick)
        window.scriptDraws({1 + tick % 16});
    const std::int64_t tick70 = 59'850 + 69 * loadTime;
    window.runUntil(tick70 + loadTime + 4 * 500);

    const std::vector<std::int64_t> ticks = window.tickTimes(Control::Timer1);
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
    window.click(Control::Image6);
    EXPECT_FALSE(window.isVisible(Control::Image6));
    EXPECT_EQ(window.picture(Control::Image6), "f2.ico") << "the picture stays loaded";
    EXPECT_EQ(state.Score, 130);
    EXPECT_EQ(window.caption(Control::Label1), "130");

    window.click(Control::Image6);
    EXPECT_EQ(state.Score, 130) << "a second click finds nothing to hit";
}

TEST_F(OrdinaryTargets, ClicksOnTheSceneAndOnHiddenSlotsDoNothing)
{
    start();
    window.scriptDraws({1});
    window.runUntil(1200);
    for (Control control : {Control::Image1, Control::Image3, Control::Image4, Control::Image6, Control::Image5,
             Control::Label1, Control::Label6})
        window.click(control);
    EXPECT_EQ(state.Score, 0);
    EXPECT_TRUE(window.isVisible(Control::Image2));
}

class HaltedRound : public GameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(HaltedRound, LastTargetStaysOnShowAndScores)
{
    start();
    const std::string how = GetParam();
    if (how == "countdown") {
        // The figure at 1200 ms runs out at 7200 ms; every tick between
        // them puts a face into Image3.
        window.scriptDraws({17, 7, 7, 7, 7, 7});
        window.runUntil(7200);
        ASSERT_EQ(window.caption(Control::Label6), verdictCaption);
    } else {
        window.scriptDraws({7});
        window.runUntil(1200);
        window.click(how == "pause" ? Control::Button3 : Control::Button4);
    }
    ASSERT_FALSE(window.isRunning());
    window.runFor(30'000);
    EXPECT_TRUE(window.isVisible(Control::Image3));
    window.click(Control::Image3);
    EXPECT_EQ(state.Score, 130);
    EXPECT_EQ(window.caption(Control::Label1), "130");
}

INSTANTIATE_TEST_SUITE_P(Halts, HaltedRound, ::testing::Values("pause", "stop", "countdown"),
    [](const auto& info) { return std::string(info.param); });

TEST_F(OrdinaryTargets, EndOfCountdownThenStartKeepsTheShortenedInterval)
{
    start();
    window.scriptDraws({17, 1, 1, 1, 1, 1, 1});
    window.runUntilTickOf(Control::Timer1);
    while (window.isRunning())
        window.runUntilTickOf(Control::Timer4);
    const std::uint32_t shortened = window.timerInterval(Control::Timer1);
    EXPECT_LT(shortened, 1200u);
    start();
    window.scriptDraws({1});
    const std::int64_t startedAt = window.now;
    window.runUntilTickOf(Control::Timer1);
    EXPECT_EQ(window.now - startedAt, shortened);
}

} // namespace
} // namespace bramur::test
