// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The page has no fonts of the system's to find: the captions' two come
// embedded, loaded before the window is made. Qt's own embedded font
// stands in for nothing bold.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFontDatabase>

#include <cstdio>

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

Q_COREAPP_STARTUP_FUNCTION(loadEmbeddedFonts)
