// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace bramur {

// What the program writes for the player besides the captions it starts
// with (those stand in the control table).
inline constexpr std::string_view windowTitle = "Брамур";
// Followed by the best score.
inline constexpr std::string_view recordCaption = "Рекорд: ";
inline constexpr std::string_view verdictCaption = "УБИТ!!!";
// Under an error message when more errors came while it was open; %1 is
// their number.
inline constexpr std::string_view laterErrorsNote = "Пока это окно открыто, ошибок было ещё: %1";

} // namespace bramur
