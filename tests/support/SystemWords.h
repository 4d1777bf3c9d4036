// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

namespace bramur::test {

// The system's own words for a file that is not there, as the loader
// passes them on.
QString missingFileWords();

#ifdef Q_OS_WIN
// Windows' words for an error, in the user's language, less the line break
// they end with; asked for here rather than taken from the loader.
QString windowsWords(unsigned long error);
#endif

} // namespace bramur::test
