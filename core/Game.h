// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"
#include "ControlRoles.h"
#include "ControlTable.h"
#include "GameState.h"
#include "WindowOperations.h"

#include <cstdint>

namespace bramur {

// The rules of the game, as the window's event handlers.
//
// How to drive it: build it over a GameState and a WindowOperations, call
// FormCreate once when the window exists, then call each handler when its
// event comes: the buttons' clicks, the ticks of Timer1 (spawn), Timer2
// (clock) and Timer4 (countdown), and clicks on the visible target slots
// (Image2Click with the slot clicked as sender; Image5Click). The phase of a
// round is nothing but the Enabled flags of Timer1 and Timer2.
//
// Handlers catch nothing: an Error from a window operation ends the handler
// at that step, keeps what the earlier steps did, and goes to the caller.
class Game {
public:
    static constexpr std::uint32_t startSpawnInterval = factsOf(spawnTimer).interval;
    static constexpr std::uint32_t fastestSpawnInterval = 500;
    static constexpr std::uint32_t spawnSpeedUp = 10;
    // What a spawn tick leaves the interval at: the speed-up taken off while
    // the interval is above the fastest.
    static constexpr std::uint32_t nextSpawnInterval(std::uint32_t interval)
    {
        return interval > fastestSpawnInterval ? interval - spawnSpeedUp : interval;
    }
    static constexpr std::int32_t ordinaryHitPoints = 130;
    // A hit on the special figure once it has turned scores, before that
    // it costs.
    static constexpr std::int32_t lateSpecialHitPoints = 500;
    static constexpr std::int32_t earlySpecialHitPoints = -1000;
    static constexpr std::int32_t countdownStart = 6;
    // The figure turns when the countdown reaches this, and stays turned.
    static constexpr std::int32_t countdownLookChange = 3;

    Game(GameState& state, WindowOperations& window);

    void FormCreate(Control sender);
    void Button2Click(Control sender);
    void Button3Click(Control sender);
    void Button4Click(Control sender);
    void Timer2Timer(Control sender);
    void Timer1Timer(Control sender);
    void Image2Click(Control sender);
    void Timer4Timer(Control sender);
    void Image5Click(Control sender);

private:
    void showScore();
    void halt();

    GameState& state;
    WindowOperations& window;
};

} // namespace bramur
