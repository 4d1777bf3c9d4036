// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "FakeWindow.h"
#include "GameTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace bramur::test {

// The best-score label as it reads with these digits.
inline std::string recordReading(std::string_view digits)
{
    return std::string(recordCaption).append(digits);
}

// A freshly created window over a state of its own.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() { window.create(); }

    void start() { window.click(startButton); }
    void pause() { window.click(pauseButton); }
    void stop() { window.click(stopButton); }

    // Brings the special figure with the next spawn tick.
    void bringSpecialTarget()
    {
        window.scriptDraws({17});
        window.runUntilTickOf(spawnTimer);
    }

    GameState state;
    FakeWindow window{state};
};

} // namespace bramur::test
