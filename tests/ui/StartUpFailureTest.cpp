// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "StartUpFailure.h"
#include "GameTexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace bramur::test {
namespace {

TEST(StartUpFailure, ShowsTheReasonAloneAndEndsInFailure)
{
    const QString reason = QStringLiteral("Cannot read the built-in picture \":/scene.jpg\". Unsupported image format");
    bool seen = false;
    // The box runs a loop of its own, which timers reach.
    QTimer poll;
    // The call under test blocks until its box closes, so the checks have to run from inside that
    // loop. A tick that finds no message box up yet leaves the work to the next one.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen = true;
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(windowTitle));
        EXPECT_EQ(box->text(), reason);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        // A failed EXPECT above still gets here, and closing the box is what lets the blocked call
        // return.
        box->accept();
    });
    poll.start(1);

    EXPECT_EQ(reportStartUpFailure(reason), EXIT_FAILURE);
    // Without this the test would pass even if no box had come up.
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace bramur::test
