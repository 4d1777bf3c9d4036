#include "FormFixture.h"
#include "GameTexts.h"
#include "SpawnTable.h"

namespace bramur::test {
namespace {

using EventBindings = FormFixture;

TEST_F(EventBindings, FormCreateRanWhenTheWindowWasBuilt)
{
    GameState dirty{.Score = 9, .Countdown = 9, .ElapsedSeconds = 9, .SpawnRoll = 9, .BestScore = 9};
    TForm1 window(dirty, [](const QString&) {});
    EXPECT_EQ(dirty.Score, 0);
    EXPECT_EQ(dirty.Countdown, 0);
    EXPECT_EQ(dirty.SpawnRoll, 0);
    EXPECT_EQ(dirty.BestScore, 0);
    EXPECT_EQ(dirty.ElapsedSeconds, 9);
}

TEST_F(EventBindings, ButtonsRunTheirHandlers)
{
    emit form->button(Control::Button2)->clicked();
    EXPECT_TRUE(form->timer(Control::Timer1)->enabled());
    emit form->button(Control::Button3)->clicked();
    EXPECT_FALSE(form->timer(Control::Timer1)->enabled());
    emit form->button(Control::Button4)->clicked();
    EXPECT_EQ(form->label(Control::Label7)->text(), QString::fromUtf8(recordCaption) + u'0');
}

TEST_F(EventBindings, TimersRunTheirHandlersThroughTheRealWindow)
{
    draws = {16}; // roll 17
    emit form->timer(Control::Timer1)->timeout();
    EXPECT_FALSE(form->widget(Control::Image5)->isHidden());
    EXPECT_EQ(form->image(Control::Image5)->picture().pixelColor(32, 50), QColor(Qt::magenta));
    EXPECT_TRUE(form->timer(Control::Timer4)->enabled());
    EXPECT_EQ(form->timer(Control::Timer1)->interval(), 1190u);

    emit form->timer(Control::Timer4)->timeout();
    EXPECT_EQ(form->label(Control::Label5)->text(), QStringLiteral("5"));
    emit form->timer(Control::Timer2)->timeout();
    EXPECT_EQ(form->label(Control::Label2)->text(), QStringLiteral("1"));
}

TEST_F(EventBindings, EachOrdinarySlotHitsItself)
{
    for (Control slot : {Control::Image2, Control::Image3, Control::Image4, Control::Image6}) {
        putOnShow(slot);
        emit form->image(slot)->clicked();
        EXPECT_TRUE(form->widget(slot)->isHidden()) << controlName(slot);
    }
    EXPECT_EQ(state.Score, 4 * 130);
    emit form->image(Control::Image1)->clicked();
    EXPECT_EQ(state.Score, 4 * 130) << "the scene has no handler";
}

TEST_F(EventBindings, AFailingHandlerIsReportedAndStopsAtItsStep)
{
    const SpawnRow& roll3 = spawnTable[2];
    const QString missing = QString::fromLatin1(roll3.pictureFile.data(), qsizetype(roll3.pictureFile.size()));
    ASSERT_EQ(roll3.slot, Control::Image2);
    ASSERT_TRUE(QFile::remove(path(missing)));
    emit form->button(Control::Button2)->clicked();
    draws = {2};
    emit form->timer(Control::Timer1)->timeout();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("Cannot open file \"")));
    EXPECT_TRUE(reports[0].endsWith(missing + QStringLiteral("\". No such file or directory")));
    EXPECT_TRUE(form->widget(Control::Image2)->isHidden());
    EXPECT_EQ(form->timer(Control::Timer1)->interval(), 1200u);
    EXPECT_TRUE(form->timer(Control::Timer1)->enabled());
    EXPECT_EQ(state.SpawnRoll, 3);
}

// The slots' showing and hiding is done as the handler returns; a failure
// on the way keeps what came before it.
TEST_F(EventBindings, ATickThatFailsStillHidesTheTargetOnShow)
{
    const SpawnRow& failing = spawnTable[2];
    const Control onShow = failing.slot == Control::Image3 ? Control::Image4 : Control::Image3;
    putOnShow(onShow);
    ASSERT_TRUE(
        QFile::remove(path(QString::fromLatin1(failing.pictureFile.data(), qsizetype(failing.pictureFile.size())))));
    draws = {2};
    emit form->timer(Control::Timer1)->timeout();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(form->widget(onShow)->isHidden());
    EXPECT_TRUE(form->widget(failing.slot)->isHidden());
}

} // namespace
} // namespace bramur::test
