// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Hours of play on the simulated clock: random ticks, hits, clicks beside
// the targets, starts, pauses and stops, with the rules' invariants checked
// after every single event. The generator has a fixed seed, so a failure
// names the event that broke a rule and comes again on every run.
#include "GameFixture.h"
#include "NumberText.h"
#include "SpawnTable.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace bramur::test {
namespace {

// Drives the game with random moves and keeps its own small model of what must follow. Each pass
// picks a move from one of two weighted tables, depending on whether the spawn timer is on, plays
// it, and then compares state, captions, timers and reports with the rules. The model holds the
// best score seen at a stop and the error messages that were planted. All picks draw on one
// generator, so an added or reordered draw changes the rest of the run. A tally at the end shows
// that enough happened to make the checks count.
constexpr std::int64_t hour = 3'600'000;
constexpr std::int64_t hoursOfPlay = 10;
// The longest wait, in milliseconds, of one idle move while no timer runs.
constexpr std::int64_t longestIdle = 3000;

enum class Move { Tick, HitATarget, ClickASlot, Start, Pause, Stop };
// Indexed by the value of Move, so the names must keep the order of the enumerators.
constexpr std::array<const char*, 6> moveNames{"tick", "hit a target", "click a slot", "start", "pause", "stop"};

struct WeightedMove {
    Move move;
    int weight;
};

// What a player does, and how often, while a round runs and while it does
// not. A tick while nothing runs is the player taking a moment.
constexpr std::array<WeightedMove, 6> whileRunning{{
    {Move::Tick, 80},
    {Move::HitATarget, 12},
    {Move::ClickASlot, 4},
    {Move::Start, 2},
    {Move::Pause, 1},
    {Move::Stop, 1},
}};
// The weights are relative and need no fixed sum. Here they add up to 14, so a halted game is
// started again on about 43% of its moves.
constexpr std::array<WeightedMove, 6> whileHalted{{
    {Move::Tick, 3},
    {Move::HitATarget, 2},
    {Move::ClickASlot, 1},
    {Move::Start, 6},
    {Move::Pause, 1},
    {Move::Stop, 1},
}};

// The four ordinary slots and the special one: everything on show that a click can hit.
constexpr std::array<Control, 5> targetSlots{
    houseMiddleSlot, houseTopLeftSlot, houseTopRightSlot, kioskSlot, specialSlot};

// A picture whose load is made to fail, and the message that may then turn up among the window's
// reports.
struct FailingLoad {
    std::string fileName;
    std::string message;
};

struct Soak {
    const char* name;
    std::uint64_t seed;
    std::vector<FailingLoad> failingLoads;
};

void PrintTo(const Soak& soak, std::ostream* out)
{
    *out << soak.name;
}

// The seeds differ, so the runs play different games. The last one breaks the figure's first look,
// which affects the check of negative stops at the end.
const auto soaks = std::to_array<Soak>({
    {"EveryPictureLoads", 1, {}},
    {"AFaceIsMissing", 2, {{"f5.ico", "Cannot open file \"/games/f5.ico\". No such file or directory"}}},
    {"TheSecondLookIsBroken", 3, {{"f3b.ico", "Icon image is not valid"}}},
    {"TheFirstLookAndAFaceAreBroken", 4, {{"f3.ico", "Stream read error"}, {"f1.ico", "Stream read error"}}},
});

// What the soak saw, so that a run that never got going cannot pass.
struct Tally {
    int spawns = 0;
    int hits = 0;
    int stops = 0;
    int negativeStops = 0;
    std::int64_t runningTime = 0;
};

class SoakPlay : public GameFixture, public ::testing::WithParamInterface<Soak> {
protected:
    // The failures are planted before the first move, and their messages are kept so that
    // rulesHold can tell an expected report from a real one.
    SoakPlay()
        : random(GetParam().seed)
    {
        for (const FailingLoad& failing : GetParam().failingLoads) {
            window.failLoadsOf(failing.fileName, failing.message);
            injectedMessages.insert(failing.message);
        }
    }

    // The distribution yields an index, not a move. Weights are copied in table order, so that
    // index leads straight back to the row it came from.
    template <std::size_t N>
    static std::discrete_distribution<std::size_t> pickerOf(const std::array<WeightedMove, N>& moves)
    {
        std::array<int, N> weights{};
        for (std::size_t i = 0; i < N; ++i)
            weights[i] = moves[i].weight;
        return {weights.begin(), weights.end()};
    }

    template <typename Slots>
    Control anyOf(const Slots& slots)
    {
        // The slots must not be empty: size() - 1 is unsigned and would wrap to a huge upper
        // bound.
        return slots[std::uniform_int_distribution<std::size_t>(0, slots.size() - 1)(random)];
    }

    Move nextMove()
    {
        // The spawn timer alone stands for a running round; rulesHold checks that the clock timer
        // agrees with it.
        if (window.isEnabled(spawnTimer))
            return whileRunning[pickWhileRunning(random)].move;
        return whileHalted[pickWhileHalted(random)].move;
    }

    void play(Move move)
    {
        switch (move) {
        case Move::Tick:
            return tick();
        case Move::HitATarget:
            return hitATarget();
        case Move::ClickASlot:
            return window.click(anyOf(targetSlots));
        case Move::Start:
            return start();
        case Move::Pause:
            return pause();
        case Move::Stop:
            // The model reads the score before stop() runs, so its best score does not depend on
            // what the game does with it.
            bestAtStops = std::max(bestAtStops, state.Score);
            stopped = true;
            ++tally.stops;
            tally.negativeStops += state.Score < 0;
            return stop();
        }
    }

    // Delivers the next tick that falls due, with a roll ready for it should
    // it be a spawn tick; with no timer running, time passes idly.
    void tick()
    {
        // A roll that a clock or countdown tick left unused stays for the next call, so at most
        // one is waiting. One is enough, because two spawn ticks cannot share a moment.
        if (window.drawsLeft() == 0)
            window.scriptDraws({std::uniform_int_distribution<int>(1, specialRoll)(random)});
        const std::int64_t before = window.now;
        // Read before the tick, because the tick may be the countdown's last step and halt the
        // round.
        const bool running = window.isEnabled(spawnTimer);
        // A halted round can still have a figure counting down, and then that tick is delivered
        // instead of an idle wait.
        if (const auto next = window.nextTickTime())
            window.runUntil(*next);
        else
            window.runFor(std::uniform_int_distribution<std::int64_t>(1, longestIdle)(random));
        if (running)
            tally.runningTime += window.now - before;
        // The roll is gone only if a spawn tick took it, which is how spawns are told from other
        // ticks.
        tally.spawns += window.drawsLeft() == 0;
    }

    void hitATarget()
    {
        std::vector<Control> shown;
        for (Control slot : targetSlots) {
            if (window.isVisible(slot))
                shown.push_back(slot);
        }
        // With nothing on show the move does nothing and is not tallied, and anyOf is spared an
        // empty list.
        if (shown.empty())
            return;
        window.click(anyOf(shown));
        ++tally.hits;
    }

    ::testing::AssertionResult rulesHold()
    {
        if (window.visibleOrdinarySlots().size() > 1)
            return ::testing::AssertionFailure() << "more than one ordinary target on show";
        if (state.Countdown < 0 || state.Countdown > Game::countdownStart)
            return ::testing::AssertionFailure() << "countdown " << state.Countdown;
        // Start, pause, stop and the end of a countdown must switch these two timers together.
        if (window.isEnabled(spawnTimer) != window.isEnabled(clockTimer))
            return ::testing::AssertionFailure() << "spawn timer and clock disagree";
        if (window.caption(scoreLabel) != numberText(state.Score))
            return ::testing::AssertionFailure()
                << "score " << state.Score << " shown as " << window.caption(scoreLabel);
        if (window.caption(secondsLabel) != numberText(state.ElapsedSeconds))
            return ::testing::AssertionFailure()
                << "seconds " << state.ElapsedSeconds << " shown as " << window.caption(secondsLabel);
        if (state.BestScore != bestAtStops || state.BestScore < 0)
            return ::testing::AssertionFailure() << "best " << state.BestScore << ", best at stops " << bestAtStops;
        // The label stays empty until the first stop; after that it shows a record even if the
        // best score is 0.
        const std::string record = stopped ? recordReading(numberText(bestAtStops)) : "";
        if (window.caption(bestScoreLabel) != record)
            return ::testing::AssertionFailure() << "record shown as " << window.caption(bestScoreLabel);
        const std::uint32_t interval = window.timerInterval(spawnTimer);
        // The interval must lie on a step between the two limits: 1140 passes with limits of 1200
        // and 500 and a step of 10, while 1145 fails. The upper limit is tested first, so the
        // unsigned subtraction cannot wrap.
        if (interval < Game::fastestSpawnInterval || interval > Game::startSpawnInterval
            || (Game::startSpawnInterval - interval) % Game::spawnSpeedUp != 0)
            return ::testing::AssertionFailure() << "spawn interval " << interval;
        // reportsSeen carries over between calls, so each report is checked once and long runs do
        // not go through old ones again. In the run without planted failures any report breaks the
        // rule.
        for (; reportsSeen < window.reports.size(); ++reportsSeen) {
            if (!injectedMessages.contains(window.reports[reportsSeen]))
                return ::testing::AssertionFailure() << "reported: " << window.reports[reportsSeen];
        }
        return ::testing::AssertionSuccess();
    }

    std::mt19937_64 random;
    std::discrete_distribution<std::size_t> pickWhileRunning = pickerOf(whileRunning);
    std::discrete_distribution<std::size_t> pickWhileHalted = pickerOf(whileHalted);
    std::set<std::string> injectedMessages;
    std::size_t reportsSeen = 0;
    // Starts at zero like the game's own best score, so stops with a negative score leave both
    // unchanged.
    std::int32_t bestAtStops = 0;
    bool stopped = false;
    Tally tally;
};

TEST_P(SoakPlay, RulesHoldAfterEveryEventForHours)
{
    // Clicks, starts and stops take no simulated time; the loop ends because both tables contain
    // Tick, which moves the clock on.
    for (std::int64_t event = 1; window.now < hoursOfPlay * hour; ++event) {
        const Move move = nextMove();
        play(move);
        ASSERT_TRUE(rulesHold()) << "after event " << event << " (" << moveNames[std::size_t(move)] << ") at "
                                 << window.now << " ms";
    }

    // The run was play, not an idle window.
    EXPECT_GT(tally.runningTime, hoursOfPlay * hour / 2);
    EXPECT_GT(tally.spawns, 10'000);
    EXPECT_GT(tally.hits, 1'000);
    EXPECT_GT(tally.stops, 100);
    // Only a hit on the figure takes points away. If its first look cannot load, the figure does
    // not come on show and no stop with a negative score can be demanded.
    const bool figureAppears = std::none_of(GetParam().failingLoads.begin(), GetParam().failingLoads.end(),
        [](const FailingLoad& failing) { return failing.fileName == specialFirstLook; });
    if (figureAppears) {
        EXPECT_GT(tally.negativeStops, 0) << "an early hit on the figure costs more than a round can make";
    }
    // Works both ways: a run without planted failures reports nothing, and a run with them must
    // have reported at least one.
    EXPECT_EQ(window.reports.empty(), GetParam().failingLoads.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SoakPlay, ::testing::ValuesIn(soaks), [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bramur::test
