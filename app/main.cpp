// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "BuiltInPictures.h"
#include "Error.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "GameTexts.h"
#include "ProcessEnd.h"
#include "StartUpFailure.h"
#include "TForm1.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QLatin1StringView>

#include <array>
#include <string>

namespace {

int ended(int code)
{
    const QString platform = QApplication::platformName();
    if (platform == QLatin1StringView("wayland") || platform == QLatin1StringView("wasm"))
        bramur::endProcessAfterEventLoop(code);
    return code;
}

} // namespace

int main(int argc, char* argv[])
{
    // The game takes no options, and Qt's own (-reverse, -qwindowtitle,
    // -style, -platform...) must change nothing either: Qt sees the
    // program's name alone. The display comes from the environment.
    std::string fallbackName = "bramur";
    std::array<char*, 2> programName{argc > 0 && argv[0] ? argv[0] : fallbackName.data(), nullptr};
    int programNameCount = 1;
    QApplication application(programNameCount, programName.data());
    QApplication::setApplicationDisplayName(QString::fromUtf8(bramur::windowTitle));
    // Ties the window to the installed desktop entry, for docks and Wayland.
    QApplication::setDesktopFileName(QStringLiteral(BRAMUR_APP_ID));
    try {
        bramur::BuiltInPictures::verifyScene();
        bramur::setWindowIcon(application.devicePixelRatio());
    } catch (const bramur::Error& error) {
        return ended(bramur::reportStartUpFailure(QString::fromUtf8(error.what())));
    }

    bramur::ErrorReport errorReport;
    bramur::TForm1 form(bramur::gameState, [&](const QString& message) { errorReport.report(message); });
    form.show();
    return ended(QApplication::exec());
}
