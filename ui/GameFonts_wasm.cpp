// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The page has no fonts of the system's to find: the captions' two come
// embedded, cut from the desktop's faces, and are loaded before the first
// caption asks for them. Each role's family is the one its file names, as
// the build may rename a cut font. Qt's own embedded font stands in for
// nothing bold.
#include "GameFonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace bramur {

namespace {

QString loadedFamily(const QString& file)
{
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
    if (families.isEmpty())
        std::fprintf(stderr, "bramur: cannot load the font %s\n", qPrintable(file));
    return families.value(0);
}

} // namespace

QString fontFamily(FontRole role)
{
    static const QString sans = loadedFamily(QStringLiteral(":/fonts/sans.ttf"));
    static const QString heavy = loadedFamily(QStringLiteral(":/fonts/heavy.ttf"));
    return role == FontRole::Heavy ? heavy : sans;
}

} // namespace bramur
