// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Runs the widget tests inside a QApplication, headless unless a platform
// was chosen from outside. Wine hands a Windows program no QT_ variable, so
// a scale factor may come under a name of the tests' own.
#include "GameTexts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const QByteArray scale = qgetenv("BRAMUR_TEST_SCALE_FACTOR"); !scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromUtf8(bramur::windowTitle));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
