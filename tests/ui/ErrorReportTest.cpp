#include "ErrorReport.h"
#include "FormFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace bramur::test {
namespace {

// Runs `whileOpen` inside the report's own event loop, once its box is up,
// then dismisses the box. It polls from a timer because the box opens in a
// nested loop that only timers and posted events reach.
void whenTheBoxIsOpen(ErrorReport& report, std::function<void(QMessageBox&)> whileOpen)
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
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Брамур"));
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
        form = std::make_unique<TForm1>(state, [this](const QString& message) { report.report(message); },
            [] { return 3; } /* roll 4: f4.ico into Image2 */);
    }

    ErrorReport report;
};

TEST_F(GameBehindAReport, TimersTickAndClicksAreHeldWhileTheBoxIsOpen)
{
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("f4.ico"))));
    showForm();
    form->Button2Click(Control::Button2);
    // Fast timers, so that the game moves within moments behind the box.
    form->setTimerInterval(Control::Timer1, 20);
    form->setTimerInterval(Control::Timer2, 20);

    bool checked = false;
    whenTheBoxIsOpen(report, [&](QMessageBox& box) {
        EXPECT_TRUE(box.text().startsWith(QStringLiteral("Cannot open file \"")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return report.errorsSinceOpened() >= 3; }, 5000))
            << "the failing spawn timer keeps ticking";
        const int seconds = state.ElapsedSeconds;
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.ElapsedSeconds > seconds + 2; }, 5000))
            << "the clock keeps counting";
        EXPECT_EQ(form->label(Control::Label2)->text(), QString::number(state.ElapsedSeconds));

        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
            form->widget(Control::Button3)->geometry().center());
        EXPECT_TRUE(form->timer(Control::Timer1)->enabled()) << "the pause button took no click";
        checked = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return checked; }, 10000));
    form->Button3Click(Control::Button3);
}

} // namespace
} // namespace bramur::test
