// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Liberation Sans has the metrics of Arial, which the layout was drawn
// with, and Cyrillic. Roboto Black stands in for Arial Black. Both come
// with the distribution's packages, so there is nothing to load.
#include "GameFonts.h"

namespace bramur {

QString fontFamily(FontRole role)
{
    return role == FontRole::Heavy ? QStringLiteral("Roboto") : QStringLiteral("Liberation Sans");
}

} // namespace bramur
