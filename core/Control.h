// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace bramur {

// The window's 20 controls, in the order the window creates them (which is
// also the stacking order of the pictures and labels, bottom up). The names
// are the window designer's, kept on purpose: the layout and the handlers
// (Image2Click, Timer1Timer) are drawn with them, and ControlRoles.h gives
// each the role the code speaks of it by.
enum class Control {
    Image1,
    Image2,
    Image3,
    Image4,
    Image5,
    Image6,
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
    Button1,
    Button2,
    Button3,
    Button4,
    Timer1,
    Timer2,
    Timer4,
};

inline constexpr int controlCount = 20;

std::string_view controlName(Control control);

} // namespace bramur
