// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "ErrorReport.h"
#include "FormFixture.h"
#include "GameTexts.h"
#include "HeapProbe.h"
#include "TTimer.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

namespace bramur::test {
namespace {

// Runs `whileOpen` inside the report's own event loop, once its box is up,
// then dismisses the box. It polls from a timer because the box opens in a
// nested loop that only timers and posted events reach.
void whenTheBoxIsOpen(ErrorReport& report, const std::function<void(QMessageBox&)>& whileOpen)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &report, whileOpen] {
        if (!report.isOpen())
            return;
        poll->stop();
        poll->deleteLater();
        whileOpen(*report.openBox());
        report.openBox()->accept();
    });
    poll->start(1);
}

TEST(ErrorReport, ShowsTheMessageInAModalBoxCaptionedWithTheTitle)
{
    ErrorReport report;
    bool seen = false;
    report.report(QStringLiteral("Stream read error"));
    whenTheBoxIsOpen(report, [&](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(windowTitle));
        EXPECT_EQ(box.text(), QStringLiteral("Stream read error"));
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_TRUE(box.isModal());
        EXPECT_TRUE(box.informativeText().isEmpty());
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen && !report.isOpen(); }, 5000));
}

TEST(ErrorReport, FoldsErrorsWhileOpenAndReportsTheNextOneAfresh)
{
    ErrorReport report;
    int boxes = 0;
    report.report(QStringLiteral("first"));
    report.report(QStringLiteral("second"));
    whenTheBoxIsOpen(report, [&](QMessageBox& box) {
        ++boxes;
        report.report(QStringLiteral("third"));
        EXPECT_EQ(box.text(), QStringLiteral("first"));
        EXPECT_EQ(box.informativeText(), ErrorReport::laterErrorsText(2));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes == 1 && !report.isOpen(); }, 5000));

    report.report(QStringLiteral("fourth"));
    whenTheBoxIsOpen(report, [&](QMessageBox& box) {
        ++boxes;
        EXPECT_EQ(box.text(), QStringLiteral("fourth"));
        EXPECT_TRUE(box.informativeText().isEmpty());
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes == 2 && !report.isOpen(); }, 5000));
}

class GameBehindAReport : public FormFixture {
protected:
    GameBehindAReport()
    {
        // The scripted draws first, then roll 4: f4.ico into Image2.
        form = std::make_unique<TForm1>(
            state, [this](const QString& message) { report.report(message); },
            [this] {
                if (draws.empty())
                    return 3;
                const int draw = draws.front();
                draws.pop_front();
                return draw;
            });
    }

    ErrorReport report;
};

TEST_F(GameBehindAReport, TimersTickAndClicksAreHeldWhileTheBoxIsOpen)
{
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("f4.ico"))));
    showForm();
    form->Button2Click(startButton);
    // Fast timers, so that the game moves within moments behind the box.
    form->setTimerInterval(spawnTimer, 20);
    form->setTimerInterval(clockTimer, 20);

    bool checked = false;
    whenTheBoxIsOpen(report, [&](QMessageBox& box) {
        EXPECT_TRUE(box.text().startsWith(QStringLiteral("Cannot open file \"")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return report.errorsSinceOpened() >= 3; }, 5000))
            << "the failing spawn timer keeps ticking";
        const int seconds = state.ElapsedSeconds;
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.ElapsedSeconds > seconds + 2; }, 5000))
            << "the clock keeps counting";
        EXPECT_EQ(form->label(secondsLabel)->text(), QString::number(state.ElapsedSeconds));

        QTest::mouseClick(
            form->windowHandle(), Qt::LeftButton, Qt::NoModifier, form->widget(pauseButton)->geometry().center());
        EXPECT_TRUE(form->timer(spawnTimer)->enabled()) << "the pause button took no click";
        checked = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return checked; }, 10000));
    form->Button3Click(pauseButton);
}

TEST_F(GameBehindAReport, KeysReachNothingAndTheCountdownEndsTheRoundBehindTheBox)
{
    ASSERT_TRUE(QFile::remove(path(QString::fromLatin1(spawnTable[3].pictureFile.data()))));
    draws = {3, 16}; // the box for roll 4's face, then the figure behind it
    showForm();
    form->Button2Click(startButton);
    form->setTimerInterval(spawnTimer, 20);

    bool checked = false;
    whenTheBoxIsOpen(report, [&](QMessageBox&) {
        // The exit button has the focus: Enter or Space would close the window.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Escape})
            QTest::keyClick(form->windowHandle(), key);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->focusWidget(), form->widget(exitButton));

        ASSERT_TRUE(form->timer(spawnTimer)->enabled()) << "the round is on when the box opens";
        ASSERT_EQ(form->label(verdictLabel)->text(), QString());
        // A fast countdown, from now on.
        form->setTimerInterval(countdownTimer, 20);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return form->label(verdictLabel)->text() == QString::fromUtf8(verdictCaption); }, 5000))
            << "the countdown runs out behind the box";
        EXPECT_FALSE(form->timer(spawnTimer)->enabled());
        EXPECT_FALSE(form->timer(clockTimer)->enabled());
        EXPECT_EQ(state.Countdown, 0);
        EXPECT_TRUE(report.isOpen());
        checked = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return checked && !report.isOpen(); }, 10000));
}

// Every spawn tick brings a face whose file is missing: the rolls go round
// the sixteen ordinary rows, and no face file is left.
class ErrorStorm : public FormFixture {
protected:
    static constexpr int ordinaryRolls = 16;

    ErrorStorm()
    {
        form = std::make_unique<TForm1>(
            state, [this](const QString& message) { report.report(message); },
            [this] { return drawsMade++ % ordinaryRolls; });
        for (std::string_view face : ordinaryFaces)
            QFile::remove(path(QString::fromLatin1(face.data(), qsizetype(face.size()))));
    }

    ErrorReport report;
    int drawsMade = 0;
};

// Runs the event loop until `done` holds or waiting is `over`.
// QTest::qWaitFor sleeps between rounds of events, and a 1 ms timer would
// tick once in ten meanwhile.
bool runEventsUntil(const std::function<bool()>& done, const std::function<bool()>& over)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || over())
            loop.quit();
    });
    check.start(0);
    loop.exec();
    return done();
}

int messageBoxesOpen()
{
    int boxes = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        boxes += qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible();
    return boxes;
}

TEST_F(ErrorStorm, TenMinutesOfFailingSpawnsFoldIntoOneBoxAndTheHeapStaysFlat)
{
    // Ten minutes of spawn ticks at the fastest interval, run on a 1 ms timer.
    constexpr int ticksInTenMinutes = 10 * 60 * 1000 / int(Game::fastestSpawnInterval);
    // Well below what keeping one message per error would take.
    constexpr std::ptrdiff_t heapGrowthAllowed = std::ptrdiff_t{64} * 1024;
    struct Checkpoint {
        int errors;
        bool reached = false;
        std::size_t heapBytes = 0;
    };
    std::array<Checkpoint, 3> checkpoints{{{100}, {1000}, {ticksInTenMinutes}}};
    int boxesAtTheEnd = 0;
    // Each error lays the box out anew, some milliseconds apiece, and many
    // more under the sanitizers or an emulator: the storm is given spawn
    // ticks, not seconds. Every tick fails, so a checkpoint not reached in
    // twice its errors' ticks never will be.
    constexpr int ticksAllowedPerError = 2;
    int spawnTicks = 0;
    QObject::connect(form->timer(spawnTimer), &TTimer::timeout, [&] { ++spawnTicks; });

    showForm();
    form->Button2Click(startButton);
    form->setTimerInterval(spawnTimer, 1);
    whenTheBoxIsOpen(report, [&](QMessageBox&) {
        const int ticksBeforeTheBox = spawnTicks;
        for (Checkpoint& checkpoint : checkpoints) {
            const auto folded = [&] { return report.errorsSinceOpened() >= checkpoint.errors; };
            const auto stormOver = [&] {
                return !form->timer(spawnTimer)->enabled()
                    || spawnTicks - ticksBeforeTheBox >= ticksAllowedPerError * checkpoint.errors;
            };
            checkpoint.reached = runEventsUntil(folded, stormOver);
            checkpoint.heapBytes = HeapProbe::bytesInUse();
            if (!checkpoint.reached)
                break;
        }
        boxesAtTheEnd = messageBoxesOpen();
        // The storm ends while the box is open, or the next error would open another.
        form->Button3Click(pauseButton);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->timer(spawnTimer)->enabled() && !report.isOpen(); }, 5000));

    for (const Checkpoint& checkpoint : checkpoints)
        EXPECT_TRUE(checkpoint.reached) << checkpoint.errors << " errors";
    EXPECT_EQ(boxesAtTheEnd, 1);
    EXPECT_LT(std::ptrdiff_t(checkpoints[1].heapBytes) - std::ptrdiff_t(checkpoints[0].heapBytes), heapGrowthAllowed)
        << "from the 100th error to the 1000th";
}

} // namespace
} // namespace bramur::test
