// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "Control.h"

#include <array>

namespace bramur {

// Turns a control into its designer's name by using the enumerator's value as an index, so the
// names must stand in the order of Control; at() throws std::out_of_range for a value outside 0 to
// 19.
std::string_view controlName(Control control)
{
    static constexpr std::array<std::string_view, controlCount> names{
        "Image1",
        "Image2",
        "Image3",
        "Image4",
        "Image5",
        "Image6",
        "Label1",
        "Label2",
        "Label3",
        "Label4",
        "Label5",
        "Label6",
        "Label7",
        "Button1",
        "Button2",
        "Button3",
        "Button4",
        "Timer1",
        "Timer2",
        "Timer4",
    };
    return names.at(static_cast<std::size_t>(control));
}

} // namespace bramur
