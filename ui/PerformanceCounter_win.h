// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>

#include <windows.h>

namespace bramur {

// Windows' monotonic clock, the performance counter, in nanoseconds: the
// clock a timer's alarm keeps its moments on.
inline std::chrono::nanoseconds performanceCounterNow()
{
    static const std::int64_t frequency = [] {
        LARGE_INTEGER counts{};
        QueryPerformanceFrequency(&counts);
        return counts.QuadPart;
    }();
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    const std::int64_t whole = counter.QuadPart / frequency;
    const std::int64_t part = counter.QuadPart % frequency;
    return std::chrono::seconds(whole) + std::chrono::nanoseconds(part * 1'000'000'000 / frequency);
}

} // namespace bramur
