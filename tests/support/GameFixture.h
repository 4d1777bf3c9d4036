#pragma once

#include "FakeWindow.h"

#include <gtest/gtest.h>

namespace bramur::test {

// A freshly created window over a state of its own.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() { window.create(); }

    void start() { window.click(Control::Button2); }
    void pause() { window.click(Control::Button3); }
    void stop() { window.click(Control::Button4); }

    // Brings the special figure with the next spawn tick.
    void bringSpecialTarget()
    {
        window.scriptDraws({17});
        window.runUntilTickOf(Control::Timer1);
    }

    GameState state;
    FakeWindow window{state};
};

} // namespace bramur::test
