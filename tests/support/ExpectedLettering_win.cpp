// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Windows' own Arial and Arial Black where it has them; otherwise, as under
// Wine, the faces the game brings beside the program.
#include "ExpectedLettering.h"

#include <QFontDatabase>

QString expectedFamily(bramur::FontRole role)
{
    const bool heavy = role == bramur::FontRole::Heavy;
    const QString design = heavy ? QStringLiteral("Arial Black") : QStringLiteral("Arial");
    if (QFontDatabase::hasFamily(design))
        return design;
    return heavy ? QStringLiteral("Roboto") : QStringLiteral("Liberation Sans");
}
