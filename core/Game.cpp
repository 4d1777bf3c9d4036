// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "Game.h"

#include "GameTexts.h"
#include "NumberText.h"
#include "SpawnTable.h"

#include <string>
#include <utility>

namespace bramur {

// Turns button clicks, picture clicks and timer ticks into changes of the shared GameState and
// calls on the window. A start enables the spawn and clock timers; each spawn tick shows a new
// picture, and the special roll also starts a countdown. A click on the special figure ends that
// countdown, otherwise reaching zero halts the round.
Game::Game(GameState& state, WindowOperations& window)
    : state(state)
    , window(window)
{
}

void Game::FormCreate(Control)
{
    state.Score = 0;
    state.SpawnRoll = 0;
    state.Countdown = 0;
    state.BestScore = 0;
}

void Game::Button2Click(Control)
{
    // The spawn interval is not touched: after a pause the spawns go on at the pace reached, while
    // Button4Click has put it back to 1200.
    window.setTimerEnabled(spawnTimer, true);
    window.setTimerEnabled(clockTimer, true);
    state.Score = 0;
    state.ElapsedSeconds = 0;
    window.setCaption(scoreLabel, numberText(state.Score));
    window.setCaption(secondsLabel, numberText(state.ElapsedSeconds));
}

void Game::Button3Click(Control)
{
    halt();
}

void Game::Button4Click(Control)
{
    // The best score starts at 0, so a negative score never replaces it.
    if (state.Score >= state.BestScore)
        state.BestScore = state.Score;
    window.setTimerEnabled(spawnTimer, false);
    window.setTimerInterval(spawnTimer, startSpawnInterval);
    window.setTimerEnabled(clockTimer, false);
    window.setCaption(bestScoreLabel, std::string(recordCaption) + numberText(state.BestScore));
}

void Game::Timer2Timer(Control)
{
    state.ElapsedSeconds = wrappingAdd(state.ElapsedSeconds, 1);
    window.setCaption(secondsLabel, numberText(state.ElapsedSeconds));
}

void Game::Timer1Timer(Control)
{
    // The special slot is not among these, so its figure outlasts the spawn ticks.
    for (Control slot : ordinarySlots)
        window.setVisible(slot, false);

    state.SpawnRoll = window.randomDraw() + 1;

    if (state.SpawnRoll >= 1 && std::cmp_less_equal(state.SpawnRoll, spawnTable.size())) {
        // A roll of 6 takes row 5, the second face in the second slot, Image3.
        const SpawnRow& row = spawnTable[static_cast<std::size_t>(state.SpawnRoll - 1)];
        // Loading comes first, so if it fails, an ordinary slot stays hidden.
        window.loadPicture(row.slot, row.pictureFile);
        window.setVisible(row.slot, true);
        if (state.SpawnRoll == specialRoll) {
            window.setTimerEnabled(countdownTimer, true);
            state.Countdown = countdownStart;
        }
    }

    const std::uint32_t interval = window.timerInterval(spawnTimer);
    if (interval > fastestSpawnInterval)
        window.setTimerInterval(spawnTimer, nextSpawnInterval(interval));
}

void Game::Image2Click(Control sender)
{
    window.setVisible(sender, false);
    state.Score = wrappingAdd(state.Score, ordinaryHitPoints);
    showScore();
}

void Game::Timer4Timer(Control)
{
    state.Countdown = wrappingAdd(state.Countdown, -1);
    window.setCaption(countdownLabel, numberText(state.Countdown));
    // Starting from 6, the third tick brings 3 and the new look, and the sixth ends the round.
    if (state.Countdown == countdownLookChange) {
        window.loadPicture(specialSlot, specialSecondLook);
        window.setVisible(specialSlot, true);
    }
    if (state.Countdown == 0) {
        // halt leaves this timer alone, so it is stopped here, before the count can go below zero.
        window.setTimerEnabled(countdownTimer, false);
        halt();
        window.setCaption(verdictLabel, verdictCaption);
    }
}

void Game::Image5Click(Control)
{
    window.setTimerEnabled(countdownTimer, false);
    window.setVisible(specialSlot, false);
    window.setCaption(countdownLabel, "");
    // No label is hidden here: hiding the seconds would blank them for the
    // rest of the run, as nothing ever shows a label again.
    const bool turned = state.Countdown <= countdownLookChange;
    // Stopping the timer keeps the count: a click at 4 costs 1000, one at 3 earns 500.
    state.Score = wrappingAdd(state.Score, turned ? lateSpecialHitPoints : earlySpecialHitPoints);
    showScore();
}

void Game::showScore()
{
    window.setCaption(scoreLabel, numberText(state.Score));
}

void Game::halt()
{
    window.setTimerEnabled(spawnTimer, false);
    window.setTimerEnabled(clockTimer, false);
}

} // namespace bramur
