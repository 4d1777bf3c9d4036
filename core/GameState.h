// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace bramur {

// The whole state of the game that is not held by the window's controls.
// The fields are plain signed 32-bit integers: nothing clamps them, and
// arithmetic on them wraps around as two's complement (see wrappingAdd).
struct GameState {
    std::int32_t Score = 0;
    std::int32_t Countdown = 0;
    std::int32_t ElapsedSeconds = 0;
    std::int32_t SpawnRoll = 0;
    std::int32_t BestScore = 0;
};

// The program's one instance: zero from program start, alive until exit.
// Tests make their own instead.
extern GameState gameState;

// Signed addition that wraps past the 32-bit range instead of being
// undefined behaviour, so a runaway score rolls over and nothing traps.
constexpr std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace bramur
