// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace bramur {

// What a caption is lettered as; each platform names the family for it in a
// file of its own.
enum class FontRole {
    Sans,
    Heavy,
};

// The family that letters the role, once the game's own fonts are loaded
// where the platform lacks the ones the layout was drawn with. Needs the
// application object.
QString fontFamily(FontRole role);

} // namespace bramur
