// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "SpokenNames.h"

#include "SpokenNameTable.h"

namespace bramur {

namespace {

QString toQString(std::string_view text)
{
    // Copies the bytes, so the result does not depend on how long the view's text lives.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString SpokenNames::scene()
{
    return toQString(sceneName());
}

QString SpokenNames::of(Control slot, std::string_view fileName)
{
    // An empty view gives an empty QString.
    return toQString(spokenName(slot, fileName));
}

} // namespace bramur
