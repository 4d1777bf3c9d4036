// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "GameFixture.h"

#include <vector>

namespace bramur::test {
namespace {

using RoundControl = GameFixture;

// Checks what start, pause and stop each change and, just as much, what they leave alone. Start
// zeroes the score and the seconds and sets both round timers going; pause halts them; stop also
// resets the spawn interval and updates the best score. A figure's countdown runs on through all
// three. Many tests first put odd values into state or the window, so that a field that was
// wrongly reset or wrongly kept shows up.
TEST_F(RoundControl, BeforeTheFirstStartNothingMoves)
{
    EXPECT_EQ(window.caption(scoreLabel), "0");
    EXPECT_EQ(window.caption(secondsLabel), "0");
    EXPECT_EQ(window.caption(bestScoreLabel), "");
    EXPECT_FALSE(window.isRunning());
    EXPECT_FALSE(window.isEnabled(countdownTimer));
    EXPECT_FALSE(window.nextTickTime());
    EXPECT_TRUE(window.visibleOrdinarySlots().empty());
    EXPECT_FALSE(window.isVisible(specialSlot));
}

// The window is built by hand here, so that creation meets a state full of nonzero values. The
// score label reading "0" rather than "5" shows that it holds its initial caption.
TEST(FormCreate, ZeroesAllButTheSeconds)
{
    GameState state{.Score = 5, .Countdown = 4, .ElapsedSeconds = 7, .SpawnRoll = 3, .BestScore = 900};
    FakeWindow window(state);
    window.create();
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.Countdown, 0);
    EXPECT_EQ(state.ElapsedSeconds, 7);
    EXPECT_EQ(state.SpawnRoll, 0);
    EXPECT_EQ(state.BestScore, 0);
    EXPECT_EQ(window.caption(scoreLabel), "0") << "no caption is written";
}

TEST_F(RoundControl, StartRunsBothTimersFromAFullPeriod)
{
    state.Score = 390;
    state.ElapsedSeconds = 12;
    // The clock is moved before any timer runs, so first ticks at 6000 and 6200 show that periods
    // count from the start and not from time zero.
    window.now = 5000;
    start();
    EXPECT_TRUE(window.isRunning());
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.ElapsedSeconds, 0);

    window.scriptDraws({1});
    // The second spawn tick would be due at 6200 + 1190 = 7390 ms, so one roll is enough.
    window.runUntil(7000);
    EXPECT_EQ(window.tickTimes(clockTimer), (std::vector<std::int64_t>{6000, 7000}));
    EXPECT_EQ(window.tickTimes(spawnTimer), (std::vector<std::int64_t>{6200}));
    EXPECT_EQ(window.caption(secondsLabel), "2");
}

// The tick counts before it writes the caption: the first one shows 1, not 0.
TEST_F(RoundControl, FirstClockTickShowsOne)
{
    start();
    window.runUntil(999);
    EXPECT_EQ(window.caption(secondsLabel), "0");
    window.runUntil(1000);
    EXPECT_EQ(window.caption(secondsLabel), "1");
    EXPECT_EQ(state.ElapsedSeconds, 1);
}

// Enabled timers are not restarted. From 1500 ms, fresh periods would tick at 2500 and 2690; the
// old ones tick at 2000 and 2390. The seconds therefore show 1 only 500 ms after the second start.
TEST_F(RoundControl, StartDuringARoundZeroesButKeepsBothBeats)
{
    start();
    window.scriptDraws({1});
    window.runUntil(1500);
    state.Score = 130;
    start();
    EXPECT_EQ(window.caption(scoreLabel), "0");
    EXPECT_EQ(window.caption(secondsLabel), "0");
    window.scriptDraws({2});
    window.runUntil(2400);
    EXPECT_EQ(window.tickTimes(clockTimer), (std::vector<std::int64_t>{1000, 2000}));
    EXPECT_EQ(window.tickTimes(spawnTimer), (std::vector<std::int64_t>{1200, 2390}));
    EXPECT_EQ(window.caption(secondsLabel), "1");
}

TEST_F(RoundControl, StartTouchesNothingElse)
{
    start();
    bringSpecialTarget();
    window.runUntilTickOf(countdownTimer);
    stop();
    // The stop has just put the interval back to 1200, so 700 is a value that start could not
    // produce by resetting it.
    window.setTimerInterval(spawnTimer, 700);
    window.setCaption(verdictLabel, verdictCaption);
    // A copy taken before the start gives the comparisons below something that start cannot
    // change.
    const GameState before = state;
    const std::string countdownCaption = window.caption(countdownLabel);
    const std::string bestCaption = window.caption(bestScoreLabel);

    start();
    EXPECT_EQ(window.timerInterval(spawnTimer), 700u);
    EXPECT_TRUE(window.isEnabled(countdownTimer));
    EXPECT_EQ(state.Countdown, before.Countdown);
    EXPECT_EQ(state.BestScore, before.BestScore);
    EXPECT_EQ(state.SpawnRoll, before.SpawnRoll);
    EXPECT_TRUE(window.isVisible(specialSlot));
    EXPECT_EQ(window.caption(countdownLabel), countdownCaption);
    EXPECT_EQ(window.caption(verdictLabel), verdictCaption);
    EXPECT_EQ(window.caption(bestScoreLabel), bestCaption);
}

// The interval of 1190 ms and the empty best score label set pause apart from stop, which would
// restore 1200 and write a record.
TEST_F(RoundControl, PauseHaltsTheRoundButNotTheCountdown)
{
    start();
    bringSpecialTarget();
    pause();
    EXPECT_FALSE(window.isRunning());
    EXPECT_EQ(window.timerInterval(spawnTimer), 1190u) << "pause keeps the shortened interval";
    EXPECT_EQ(window.caption(bestScoreLabel), "");
    window.runUntilTickOf(countdownTimer);
    EXPECT_EQ(window.caption(countdownLabel), "5");
}

TEST_F(RoundControl, StopHaltsResetsTheIntervalAndKeepsTheScoreOnShow)
{
    start();
    // Rolls 1 to 3 share the middle house slot, so the click after the third tick at 3570 ms finds
    // a target there.
    window.scriptDraws({1, 2, 3});
    window.runUntil(3600);
    window.click(houseMiddleSlot);
    stop();
    EXPECT_FALSE(window.isRunning());
    EXPECT_EQ(window.timerInterval(spawnTimer), 1200u);
    EXPECT_EQ(state.Score, 130);
    EXPECT_EQ(window.caption(scoreLabel), "130");
    EXPECT_EQ(window.caption(bestScoreLabel), recordReading("130"));
    EXPECT_EQ(state.ElapsedSeconds, 3);
}

// Ticks at 1200 and 2390 ms shorten the interval to 1180. The new round waits all of it: the 110
// ms that had passed before the pause do not count.
TEST_F(RoundControl, PauseThenStartBeginsANewRoundAtTheShortenedInterval)
{
    start();
    window.scriptDraws({1, 1});
    window.runUntil(2500);
    pause();
    window.runFor(10'000);
    start();
    EXPECT_EQ(window.caption(secondsLabel), "0");
    window.scriptDraws({1});
    const std::int64_t startedAt = window.now;
    window.runUntilTickOf(spawnTimer);
    EXPECT_EQ(window.now - startedAt, 1180);
}

// Three ticks bring the interval down to 1170 ms before the stop restores it, so the next round
// speeds up from the beginning again.
TEST_F(RoundControl, StopThenStartBeginsAtTwelveHundredMilliseconds)
{
    start();
    window.scriptDraws({1, 1, 1});
    window.runUntil(4000);
    stop();
    start();
    const std::int64_t startedAt = window.now;
    window.scriptDraws({1});
    window.runUntilTickOf(spawnTimer);
    EXPECT_EQ(window.now - startedAt, 1200);
    EXPECT_EQ(window.timerInterval(spawnTimer), 1190u);
}

// Each step: the score at a stop, and Label7 right after it.
struct StopCase {
    const char* name;
    // Scores and expected records are paired by index, so bestShown needs an entry for every stop.
    std::vector<std::int32_t> scoresAtStops;
    std::vector<const char*> bestShown; // the record's digits
};

void PrintTo(const StopCase& c, std::ostream* out)
{
    *out << c.name;
}

class BestScore : public GameFixture, public ::testing::WithParamInterface<StopCase> {};

// The score is set after start, which would zero it, and no time passes, so no tick interferes.
// The best score carries over from one pass to the next.
TEST_P(BestScore, IsTheHighestScoreAtAStopAndNeverBelowZero)
{
    const StopCase& c = GetParam();
    for (std::size_t i = 0; i < c.scoresAtStops.size(); ++i) {
        start();
        state.Score = c.scoresAtStops[i];
        stop();
        EXPECT_EQ(window.caption(bestScoreLabel), recordReading(c.bestShown[i])) << "after stop " << i + 1;
    }
}

// A single stop at -870 records 0, because the best score starts at zero and a lower score does
// not replace it.
INSTANTIATE_TEST_SUITE_P(Cases, BestScore,
    ::testing::Values(StopCase{"NegativeScoreLeavesZero", {-870}, {"0"}},
        StopCase{"HigherScoreReplacesIt", {130, 520}, {"130", "520"}},
        StopCase{"LowerScoreKeepsIt", {520, 130}, {"520", "520"}},
        StopCase{"EqualScoreKeepsIt", {390, 390}, {"390", "390"}},
        StopCase{"NegativeAfterPositive", {260, -740}, {"260", "260"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Roll 5 shows a target in the top left slot. Hitting it after the second stop changes the score
// at once but the record only at the third stop.
TEST_F(RoundControl, TwoStopsInARowWriteTheSameTextUnlessALateHitCame)
{
    start();
    window.scriptDraws({5});
    window.runUntil(1200);
    stop();
    stop();
    EXPECT_EQ(window.caption(bestScoreLabel), recordReading("0"));
    window.click(houseTopLeftSlot); // still on show after the stop
    stop();
    EXPECT_EQ(window.caption(bestScoreLabel), recordReading("130"));
}

// The record outlives the score it came from, which start sets to zero.
TEST_F(RoundControl, BestScoreSurvivesLaterStarts)
{
    start();
    state.Score = 650;
    stop();
    start();
    EXPECT_EQ(state.BestScore, 650);
    EXPECT_EQ(window.caption(bestScoreLabel), recordReading("650"));
}

} // namespace
} // namespace bramur::test
