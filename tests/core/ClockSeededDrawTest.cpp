// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "ClockSeededDraw.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace bramur {
namespace {

constexpr int k = ClockSeededDraw::outcomes;
constexpr int drawCount = 200'000;

// Chi-square critical values that a sound generator exceeds with a
// probability of one in a million.
constexpr double criticalFor16Degrees = 58.32;
constexpr double criticalFor272Degrees = 397.59;

// Draws from clock readings taken `step` nanoseconds apart, as the spawn
// timer's ticks would give them.
std::vector<int> drawsAtReadingsApart(std::uint64_t step)
{
    std::uint64_t reading = 1'734'000'000'000'000'000ULL;
    ClockSeededDraw draw([&] { return reading += step; });
    std::vector<int> draws(drawCount);
    for (int& value : draws)
        value = draw();
    return draws;
}

double chiSquare(const std::vector<double>& counts, double expected)
{
    double sum = 0;
    for (double count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

class ClockSeededDrawSpacing : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ClockSeededDrawSpacing, DrawsAreUniform)
{
    const std::vector<int> draws = drawsAtReadingsApart(GetParam());
    std::vector<double> counts(k);
    for (int value : draws) {
        ASSERT_GE(value, 0);
        ASSERT_LT(value, k);
        counts[value] += 1;
    }
    EXPECT_LT(chiSquare(counts, double(drawCount) / k), criticalFor16Degrees);
}

// Good's serial test: over the circular sequence of overlapping pairs, the
// pair statistic less the single statistic is chi-square with k^2 - k
// degrees of freedom when consecutive draws are independent.
TEST_P(ClockSeededDrawSpacing, ConsecutiveDrawsAreIndependent)
{
    const std::vector<int> draws = drawsAtReadingsApart(GetParam());
    std::vector<double> singles(k), pairs(std::size_t(k) * k);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        singles[draws[i]] += 1;
        pairs[draws[i] * k + draws[(i + 1) % draws.size()]] += 1;
    }
    const double n = drawCount;
    const double serial = chiSquare(pairs, n / (k * k)) - chiSquare(singles, n / k);
    EXPECT_LT(serial, criticalFor272Degrees);
}

INSTANTIATE_TEST_SUITE_P(Readings, ClockSeededDrawSpacing,
    ::testing::Values(1'000'000ULL /* 1 ms */, 1'000ULL /* 1 us */, 1ULL /* 1 ns */),
    [](const auto& info) { return std::to_string(info.param) + "ns"; });

TEST(ClockSeededDraw, ReseedsFromTheClockAtEveryDraw)
{
    std::uint64_t reading = 42;
    ClockSeededDraw draw([&] { return reading; });
    const int first = draw();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(draw(), first) << "the same reading gives the same draw";
    EXPECT_EQ(first, ClockSeededDraw::drawFromReading(42));
}

TEST(ClockSeededDraw, RealClockGivesEveryOutcome)
{
    ClockSeededDraw draw;
    std::array<int, k> seen{};
    for (int i = 0; i < 5000; ++i)
        ++seen.at(draw());
    for (int count : seen)
        EXPECT_GT(count, 0);
}

} // namespace
} // namespace bramur
