// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "ClockSeededDraw.h"

#include "SplitMix64.h"

#include <chrono>
#include <limits>
#include <utility>

namespace bramur {

std::uint64_t ClockSeededDraw::steadyClockReading()
{
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

ClockSeededDraw::ClockSeededDraw(Clock clock)
    : clock(std::move(clock))
{
}

int ClockSeededDraw::operator()() const
{
    return drawFromReading(clock());
}

int ClockSeededDraw::drawFromReading(std::uint64_t reading)
{
    // Rejecting the top partial block of 2^64 keeps every outcome exactly
    // equally likely; a rejection happens about once in 10^18 draws.
    constexpr std::uint64_t range = outcomes;
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / range * range;
    SplitMix64 generator(reading);
    std::uint64_t value = generator.next();
    while (value >= limit)
        value = generator.next();
    return static_cast<int>(value % range);
}

} // namespace bramur
