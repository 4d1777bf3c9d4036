// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "ExpectedLettering.h"

QString expectedFamily(bramur::FontRole role)
{
    return role == bramur::FontRole::Heavy ? QStringLiteral("Roboto") : QStringLiteral("Liberation Sans");
}
