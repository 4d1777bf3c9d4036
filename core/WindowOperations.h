// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"

#include <cstdint>
#include <string_view>

namespace bramur {

// Everything the game logic may do to the window. The real window and the
// tests' simulated one both implement it, so the rules run with or without
// a screen. Any operation may throw Error; the handler then ends there.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;

    // Enabling a disabled timer starts a full period; enabling a running one
    // keeps its beat; disabling stops it.
    virtual void setTimerEnabled(Control timer, bool enabled) = 0;

    virtual std::uint32_t timerInterval(Control timer) const = 0;
    // A different value on an enabled timer restarts its period now.
    virtual void setTimerInterval(Control timer, std::uint32_t milliseconds) = 0;

    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setCaption(Control label, std::string_view text) = 0;

    // Replaces the slot's picture with the one read from the file, or throws
    // and leaves the slot's picture as it was.
    virtual void loadPicture(Control slot, std::string_view fileName) = 0;

    // Reseeds from the clock, then draws uniformly from 0 to 16.
    virtual int randomDraw() = 0;
};

} // namespace bramur
