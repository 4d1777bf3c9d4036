// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "GameState.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace bramur {
namespace {

// Pins down the plain data and arithmetic under the game: the zeroed global state and its memory
// layout, addition that wraps at 32 bits, and the decimal text of a number. The arithmetic and
// text checks run over tables of cases that include both ends of the 32-bit range. No window or
// clock is involved.
constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();

// A test name may hold no minus sign.
std::string signedName(std::int32_t value)
{
    // The value is widened before it is negated because the minimum has no positive counterpart in
    // 32 bits; it becomes "minus2147483648".
    return (value < 0 ? "minus" : "") + std::to_string(value < 0 ? -std::int64_t(value) : std::int64_t(value));
}

// This reads the global instance, so it holds only while no test run earlier in the same process
// writes to it.
TEST(GameState, ProgramInstanceIsZeroFromStart)
{
    EXPECT_EQ(gameState.Score, 0);
    EXPECT_EQ(gameState.Countdown, 0);
    EXPECT_EQ(gameState.ElapsedSeconds, 0);
    EXPECT_EQ(gameState.SpawnRoll, 0);
    EXPECT_EQ(gameState.BestScore, 0);
}

// The total size rules out padding and extra fields, and the offsets fix the order. Designated
// initializers of GameState also depend on that order.
TEST(GameState, FieldsAreFiveSigned32BitIntegersInDeclaredOrder)
{
    static_assert(sizeof(GameState) == 5 * sizeof(std::int32_t));
    static_assert(std::is_same_v<decltype(GameState::Score), std::int32_t>);
    EXPECT_EQ(offsetof(GameState, Score), 0u);
    EXPECT_EQ(offsetof(GameState, Countdown), 4u);
    EXPECT_EQ(offsetof(GameState, ElapsedSeconds), 8u);
    EXPECT_EQ(offsetof(GameState, SpawnRoll), 12u);
    EXPECT_EQ(offsetof(GameState, BestScore), 16u);
}

struct WrapCase {
    std::int32_t a, b, sum;
};

void PrintTo(const WrapCase& c, std::ostream* out)
{
    *out << c.a << " + " << c.b;
}

class WrappingAdd : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappingAdd, WrapsAsTwosComplement)
{
    EXPECT_EQ(wrappingAdd(GetParam().a, GetParam().b), GetParam().sum);
}

// For example, the maximum less 100, plus 130, goes 30 past the maximum. The first of those steps
// lands on the minimum, which leaves the minimum plus 29.
INSTANTIATE_TEST_SUITE_P(Cases, WrappingAdd,
    ::testing::Values(WrapCase{0, 130, 130}, WrapCase{100, -1000, -900}, WrapCase{maxInt, 1, minInt},
        WrapCase{maxInt - 100, 130, minInt + 29}, WrapCase{minInt, -1000, maxInt - 999}, WrapCase{minInt, -1, maxInt}),
    [](const auto& info) { return signedName(info.param.a) + "_plus_" + signedName(info.param.b); });

struct TextCase {
    std::int32_t value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.value;
}

class NumberTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextCases, DecimalWithMinusAndNoGrouping)
{
    EXPECT_EQ(numberText(GetParam().value), GetParam().text);
}

// 1234567 would reveal a thousands separator, and the minimum would reveal a conversion that
// negates in 32 bits.
INSTANTIATE_TEST_SUITE_P(Cases, NumberTextCases,
    ::testing::Values(TextCase{0, "0"}, TextCase{130, "130"}, TextCase{-870, "-870"}, TextCase{1234567, "1234567"},
        TextCase{maxInt, "2147483647"}, TextCase{minInt, "-2147483648"}),
    [](const auto& info) { return signedName(info.param.value); });

} // namespace
} // namespace bramur
