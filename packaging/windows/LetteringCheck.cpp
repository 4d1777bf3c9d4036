// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Builds the game's window in a copy of the portable folder and says in
// which families its captions came out, against those the folder promises:
// run where Windows has neither Arial nor the Linux faces, it shows that
// the fonts the folder brings are the ones lettered in.
#include "ControlTable.h"
#include "ExpectedLettering.h"
#include "GameState.h"
#include "TForm1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLatin1StringView>
#include <QWidget>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

using bramur::Control;
using bramur::FontRole;

struct Caption {
    Control control;
    FontRole role;
    int leastWeight;
};

int mismatches(const bramur::TForm1& form)
{
    std::vector<Caption> captions{
        {Control::Label1, FontRole::Sans, QFont::Bold}, {Control::Label6, FontRole::Sans, QFont::Bold}};
    for (Control button : bramur::tabOrder)
        captions.push_back({button, FontRole::Heavy, QFont::Black});
    int wrong = 0;
    for (const Caption& caption : captions) {
        const QFontInfo font(form.widget(caption.control)->font());
        const QString expected = expectedFamily(caption.role);
        const bool right = font.family() == expected && font.weight() >= caption.leastWeight;
        wrong += right ? 0 : 1;
        const std::string_view name = bramur::controlName(caption.control);
        std::printf("%s %.*s: %s %d, wanted %s %d\n", right ? "ok" : "WRONG", int(name.size()), name.data(),
            qUtf8Printable(font.family()), font.weight(), qUtf8Printable(expected), caption.leastWeight);
    }
    return wrong;
}

// Where Windows has the layout's fonts, the folder's are left unloaded.
bool broughtFontsLoadedInVain()
{
    const auto has = [](const char* family) { return QFontDatabase::hasFamily(QLatin1StringView(family)); };
    const bool design = has("Arial") && has("Arial Black");
    const bool brought = has("Liberation Sans") || has("Roboto");
    std::printf("Arial and Arial Black: %s; the folder's fonts: %s\n", design ? "there" : "missing",
        brought ? "loaded" : "not loaded");
    return design && brought;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    bramur::TForm1 form(
        bramur::gameState, [](const QString& message) { std::printf("error: %s\n", qUtf8Printable(message)); });
    const int wrong = mismatches(form);
    return wrong == 0 && !broughtFontsLoadedInVain() ? 0 : 1;
}
