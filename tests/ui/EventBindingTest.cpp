// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FormFixture.h"
#include "GameTexts.h"
#include "SpawnTable.h"
#include "SystemWords.h"

namespace bramur::test {
namespace {

using EventBindings = FormFixture;

// Every field starts at 9, so a value that creation leaves alone shows as clearly as one it
// resets. Building the window zeroes four of the five fields; ElapsedSeconds keeps its 9.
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
    // Emitting the signal runs whatever is connected to it with no mouse or focus involved, so
    // this checks the wiring alone.
    emit form->button(startButton)->clicked();
    EXPECT_TRUE(form->timer(spawnTimer)->enabled());
    emit form->button(pauseButton)->clicked();
    EXPECT_FALSE(form->timer(spawnTimer)->enabled());
    emit form->button(stopButton)->clicked();
    EXPECT_EQ(form->label(bestScoreLabel)->text(), QString::fromUtf8(recordCaption) + u'0');
}

TEST_F(EventBindings, TimersRunTheirHandlersThroughTheRealWindow)
{
    // Draws count from zero and rolls from one, so a draw of 16 is roll 17, which fills the
    // special slot. A tick that completes brings the interval to 1190, whereas the failing tick in
    // AFailingHandlerIsReportedAndStopsAtItsStep leaves it at 1200.
    draws = {16}; // roll 17
    emit form->timer(spawnTimer)->timeout();
    EXPECT_FALSE(form->widget(specialSlot)->isHidden());
    EXPECT_EQ(form->image(specialSlot)->picture().pixelColor(32, 50), QColor(Qt::magenta));
    EXPECT_TRUE(form->timer(countdownTimer)->enabled());
    EXPECT_EQ(form->timer(spawnTimer)->interval(), 1190u);

    emit form->timer(countdownTimer)->timeout();
    EXPECT_EQ(form->label(countdownLabel)->text(), QStringLiteral("5"));
    emit form->timer(clockTimer)->timeout();
    EXPECT_EQ(form->label(secondsLabel)->text(), QStringLiteral("1"));
}

TEST_F(EventBindings, EachOrdinarySlotHitsItself)
{
    for (Control slot : {houseMiddleSlot, houseTopLeftSlot, houseTopRightSlot, kioskSlot}) {
        putOnShow(slot);
        emit form->image(slot)->clicked();
        // A signal wired to another slot's handler would leave this slot visible.
        EXPECT_TRUE(form->widget(slot)->isHidden()) << controlName(slot);
    }
    // Four hits at 130 make 520, and the click on the scene must not change that.
    EXPECT_EQ(state.Score, 4 * 130);
    emit form->image(scenePicture)->clicked();
    EXPECT_EQ(state.Score, 4 * 130) << "the scene has no handler";
}

TEST_F(EventBindings, AFailingHandlerIsReportedAndStopsAtItsStep)
{
    const SpawnRow& roll3 = spawnTable[2];
    const QString missing = QString::fromLatin1(roll3.pictureFile.data(), qsizetype(roll3.pictureFile.size()));
    // The checks below name houseMiddleSlot, so a reordered table has to stop the test here.
    ASSERT_EQ(roll3.slot, houseMiddleSlot);
    ASSERT_TRUE(QFile::remove(path(missing)));
    emit form->button(startButton)->clicked();
    draws = {2};
    emit form->timer(spawnTimer)->timeout();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("Cannot open file \"")));
    EXPECT_TRUE(reports[0].endsWith(missing + QStringLiteral("\". ") + missingFileWords()));
    EXPECT_TRUE(form->widget(houseMiddleSlot)->isHidden());
    // These values place the failure: roll 3 is already stored, but the slot is not shown and the
    // interval not yet shortened. The timer stays on, so the round continues.
    EXPECT_EQ(form->timer(spawnTimer)->interval(), 1200u);
    EXPECT_TRUE(form->timer(spawnTimer)->enabled());
    EXPECT_EQ(state.SpawnRoll, 3);
}

// The slots' showing and hiding is done as the handler returns; a failure
// on the way keeps what came before it.
TEST_F(EventBindings, ATickThatFailsStillHidesTheTargetOnShow)
{
    const SpawnRow& failing = spawnTable[2];
    // The target on show must sit in another slot than the failing row's, or one widget would have
    // to prove both checks below.
    const Control onShow = failing.slot == houseTopLeftSlot ? houseTopRightSlot : houseTopLeftSlot;
    putOnShow(onShow);
    ASSERT_TRUE(
        QFile::remove(path(QString::fromLatin1(failing.pictureFile.data(), qsizetype(failing.pictureFile.size())))));
    draws = {2};
    emit form->timer(spawnTimer)->timeout();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(form->widget(onShow)->isHidden());
    EXPECT_TRUE(form->widget(failing.slot)->isHidden());
}

} // namespace
} // namespace bramur::test
