// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"

#include <QString>

#include <string_view>

namespace bramur {

// What a screen reader calls a picture: what it shows and where it stands,
// in the player's language.
class SpokenNames {
public:
    static QString scene();
    // The picture file loaded into the slot; empty for a picture the game
    // never puts there.
    static QString of(Control slot, std::string_view fileName);
};

} // namespace bramur
