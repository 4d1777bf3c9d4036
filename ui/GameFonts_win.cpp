// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Windows has the layout's own fonts, Arial and Arial Black, the latter a
// family of its own there rather than a weight of Arial. Where one is
// missing, as under Wine, the caption takes the font the game brings in the
// fonts folder beside the program: the same faces as on Linux.
#include "GameFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <mutex>

namespace bramur {

namespace {

struct Lettering {
    FontRole role;
    QLatin1StringView design;
    QLatin1StringView brought;
};

constexpr std::array letterings{
    Lettering{FontRole::Sans, QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")},
    Lettering{FontRole::Heavy, QLatin1StringView("Arial Black"), QLatin1StringView("Roboto")},
};

constexpr QLatin1StringView broughtFontsFolder(BRAMUR_FONTS_FOLDER);

void loadBroughtFonts()
{
    const QDir folder(QCoreApplication::applicationDirPath() + u'/' + broughtFontsFolder);
    const QStringList files = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

const Lettering& letteringOf(FontRole role)
{
    return *std::ranges::find(letterings, role, &Lettering::role);
}

} // namespace

QString fontFamily(FontRole role)
{
    const Lettering& lettering = letteringOf(role);
    if (QFontDatabase::hasFamily(lettering.design))
        return lettering.design;
    static std::once_flag loaded;
    std::call_once(loaded, loadBroughtFonts);
    return lettering.brought;
}

} // namespace bramur
