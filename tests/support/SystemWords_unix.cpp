// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "SystemWords.h"

namespace bramur::test {

QString missingFileWords()
{
    return QStringLiteral("No such file or directory");
}

} // namespace bramur::test
