#include "Game.h"

#include "NumberText.h"
#include "SpawnTable.h"

#include <string>

namespace bramur {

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
    window.setTimerEnabled(Control::Timer1, true);
    window.setTimerEnabled(Control::Timer2, true);
    state.Score = 0;
    state.ElapsedSeconds = 0;
    window.setCaption(Control::Label1, numberText(state.Score));
    window.setCaption(Control::Label2, numberText(state.ElapsedSeconds));
}

void Game::Button3Click(Control)
{
    halt();
}

void Game::Button4Click(Control)
{
    if (state.Score >= state.BestScore)
        state.BestScore = state.Score;
    window.setTimerEnabled(Control::Timer1, false);
    window.setTimerInterval(Control::Timer1, startSpawnInterval);
    window.setTimerEnabled(Control::Timer2, false);
    window.setCaption(Control::Label7, "Рекорд: " + numberText(state.BestScore));
}

void Game::Timer2Timer(Control)
{
    state.ElapsedSeconds = wrappingAdd(state.ElapsedSeconds, 1);
    window.setCaption(Control::Label2, numberText(state.ElapsedSeconds));
}

void Game::Timer1Timer(Control)
{
    for (Control slot : ordinarySlots)
        window.setVisible(slot, false);

    state.SpawnRoll = window.randomDraw() + 1;

    if (state.SpawnRoll >= 1 && state.SpawnRoll <= static_cast<std::int32_t>(spawnTable.size())) {
        const SpawnRow& row = spawnTable[static_cast<std::size_t>(state.SpawnRoll - 1)];
        window.loadPicture(row.slot, row.pictureFile);
        window.setVisible(row.slot, true);
        if (state.SpawnRoll == specialRoll) {
            window.setTimerEnabled(Control::Timer4, true);
            state.Countdown = countdownStart;
        }
    }

    const std::uint32_t interval = window.timerInterval(Control::Timer1);
    if (interval > fastestSpawnInterval)
        window.setTimerInterval(Control::Timer1, interval - spawnSpeedUp);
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
    window.setCaption(Control::Label5, numberText(state.Countdown));
    if (state.Countdown == countdownLookChange) {
        window.loadPicture(Control::Image5, specialSecondLook);
        window.setVisible(Control::Image5, true);
    }
    if (state.Countdown == 0) {
        window.setTimerEnabled(Control::Timer4, false);
        halt();
        window.setCaption(Control::Label6, "УБИТ!!!");
    }
}

void Game::Image5Click(Control)
{
    window.setTimerEnabled(Control::Timer4, false);
    window.setVisible(Control::Image5, false);
    window.setCaption(Control::Label5, "");
    // No label is hidden here: hiding the seconds would blank them for the
    // rest of the run, as nothing ever shows a label again.
    if (state.Countdown < countdownLookChange + 1) {
        state.Score = wrappingAdd(state.Score, lateSpecialHitPoints);
        showScore();
    }
    if (state.Countdown > countdownLookChange) {
        state.Score = wrappingAdd(state.Score, earlySpecialHitPoints);
        showScore();
    }
}

void Game::showScore()
{
    window.setCaption(Control::Label1, numberText(state.Score));
}

void Game::halt()
{
    window.setTimerEnabled(Control::Timer1, false);
    window.setTimerEnabled(Control::Timer2, false);
}

} // namespace bramur
