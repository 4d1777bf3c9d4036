// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "SpawnTable.h"

#include <cstdint>
#include <functional>

namespace bramur {

// The spawn draw: reseeded from the clock before every draw, uniform over
// 0 to 16. Readings of a fine clock taken a tick apart differ in a few low
// bits only, so each reading goes through a 64-bit finaliser before it is
// used; without it consecutive draws would be strongly correlated.
class ClockSeededDraw {
public:
    // One outcome for each row of the spawn table.
    static constexpr int outcomes = static_cast<int>(spawnTable.size());

    using Clock = std::function<std::uint64_t()>;

    // Nanoseconds of the system's monotonic clock.
    static std::uint64_t steadyClockReading();

    explicit ClockSeededDraw(Clock clock = steadyClockReading);

    int operator()() const;

    // The draw that a given clock reading yields.
    static int drawFromReading(std::uint64_t reading);

private:
    Clock clock;
};

} // namespace bramur
