// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The page has no fonts of the system's to find: the captions' two come
// embedded, the same faces as on Linux, and are loaded before the first
// caption asks for them. Qt's own embedded font stands in for nothing bold.
#include "GameFonts.h"

#include <QDirIterator>
#include <QFontDatabase>

#include <cstdio>
#include <mutex>

namespace bramur {

namespace {

void loadEmbeddedFonts()
{
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        if (QFontDatabase::addApplicationFont(file) < 0)
            std::fprintf(stderr, "bramur: cannot load the font %s\n", qPrintable(file));
    }
}

} // namespace

QString fontFamily(FontRole role)
{
    static std::once_flag loaded;
    std::call_once(loaded, loadEmbeddedFonts);
    return role == FontRole::Heavy ? QStringLiteral("Roboto") : QStringLiteral("Liberation Sans");
}

} // namespace bramur
