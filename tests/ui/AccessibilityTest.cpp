// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FormFixture.h"
#include "GameTexts.h"
#include "SpokenNameTable.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <array>

namespace bramur::test {
namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString text(std::string_view utf8)
{
    // A string_view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The window as a screen reader meets it. Qt sends accessibility events
// only to a platform bridge, which the offscreen platform lacks, so what
// reaches a screen reader on the bus is the accessibility story's to see;
// here the interfaces are read as a screen reader reads them.
class Accessibility : public FormFixture {
protected:
    // Asked for anew at each call, so a test reads a control's name and state as they are at that
    // moment.
    QAccessibleInterface* control(Control name) const { return accessible(form->widget(name)); }
    QString nameOf(Control name) const { return control(name)->text(QAccessible::Name); }
};

TEST_F(Accessibility, WindowIsAFrameNamedByItsTitle)
{
    QAccessibleInterface* window = accessible(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), text(windowTitle));
}

TEST_F(Accessibility, ButtonsAreNamedByTheirCaptionsAndPressed)
{
    for (Control button : tabOrder) {
        SCOPED_TRACE(controlName(button));
        const char* caption = factsOf(button).caption;
        QAccessibleInterface* pushButton = control(button);
        EXPECT_EQ(pushButton->role(), QAccessible::Button);
        EXPECT_EQ(pushButton->text(QAccessible::Name), QString::fromUtf8(caption));
        // Fatal, because the next check dereferences the interface.
        ASSERT_NE(pushButton->actionInterface(), nullptr);
        EXPECT_TRUE(pushButton->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    control(startButton)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Qt presses a button the way a click looks, and lets it go a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->timer(clockTimer)->enabled(); }))
        << "pressing СТАРТ starts the clock";
}

TEST_F(Accessibility, ValuesAreLabelledByTheirCaptionsAndNothingElseIs)
{
    // Each pair is checked from both ends, so a relation that only one of the two widgets reports
    // fails the test.
    const auto captioned
        = std::to_array<std::pair<Control, Control>>({{scoreLabel, scoreCaption}, {secondsLabel, secondsCaption}});
    for (const auto& [value, caption] : captioned) {
        SCOPED_TRACE(controlName(value));
        // The relation says what the other widget is to the one asked. Asked for Label, a value
        // answers with its caption; asked for Labelled, the caption answers with its value. The
        // sizes are asserted first because front() on an empty list is undefined.
        const auto labelledBy = control(value)->relations(QAccessible::Label);
        ASSERT_EQ(labelledBy.size(), 1);
        EXPECT_EQ(labelledBy.front().first, control(caption));
        EXPECT_EQ(labelledBy.front().second, QAccessible::Label);

        const auto labelFor = control(caption)->relations(QAccessible::Labelled);
        ASSERT_EQ(labelFor.size(), 1);
        EXPECT_EQ(labelFor.front().first, control(value));
        EXPECT_EQ(labelFor.front().second, QAccessible::Labelled);

        EXPECT_TRUE(control(value)->relations(QAccessible::Labelled).isEmpty()) << "a value labels nothing";
    }
    // Without an argument relations() matches every kind, so these labels may have none at all.
    for (Control other : {countdownLabel, verdictLabel, bestScoreLabel})
        EXPECT_TRUE(control(other)->relations().isEmpty()) << controlName(other);
}

TEST_F(Accessibility, LabelsAreTextNamedByTheirCaptionsAndEmptyOnesAreOutOfSight)
{
    // The form has to be on show first: the children of an unshown window all report themselves
    // invisible, which would fail the captioned labels and let the empty ones pass for the wrong
    // reason.
    showForm();
    for (Control label : {scoreLabel, secondsLabel, scoreCaption, secondsCaption}) {
        SCOPED_TRACE(controlName(label));
        const char* caption = factsOf(label).caption;
        EXPECT_EQ(control(label)->role(), QAccessible::StaticText);
        EXPECT_EQ(nameOf(label), QString::fromUtf8(caption));
        EXPECT_FALSE(control(label)->state().invisible);
    }
    for (Control empty : {countdownLabel, verdictLabel, bestScoreLabel}) {
        SCOPED_TRACE(controlName(empty));
        EXPECT_TRUE(control(empty)->state().invisible);
        EXPECT_TRUE(nameOf(empty).isEmpty());
    }
}

TEST_F(Accessibility, ValuesAreNamedByWhatTheyShowNow)
{
    // The handlers are called directly, so no real time passes: one clock tick after the start
    // takes the seconds from 0 to 1.
    form->Button2Click(startButton);
    form->Timer2Timer(clockTimer);
    EXPECT_EQ(nameOf(secondsLabel), QStringLiteral("1"));

    putOnShow(houseMiddleSlot);
    // The slot is filled by hand rather than by a spawn tick, so the click has a known target; 130
    // is the score after this single hit.
    form->Image2Click(houseMiddleSlot);
    EXPECT_EQ(nameOf(scoreLabel), QStringLiteral("130"));
}

TEST_F(Accessibility, AnEmptyLabelComesIntoSightWithItsTextAndGoesWithIt)
{
    // Visibility is tested in both directions, so the window must be up for the label to come into
    // sight at all.
    showForm();
    form->setCaption(verdictLabel, verdictCaption);
    EXPECT_FALSE(control(verdictLabel)->state().invisible);
    EXPECT_EQ(nameOf(verdictLabel), text(verdictCaption));

    form->setCaption(verdictLabel, "");
    EXPECT_TRUE(control(verdictLabel)->state().invisible);
}

TEST_F(Accessibility, TheSceneIsAStreet)
{
    QAccessibleInterface* scene = control(scenePicture);
    EXPECT_EQ(scene->role(), QAccessible::Graphic);
    EXPECT_EQ(nameOf(scenePicture), text(sceneName()));
}

TEST_F(Accessibility, HiddenSlotsSayNothing)
{
    showForm();
    // This slot has a picture loaded and is then hidden, while the other four were never filled.
    // Neither kind may give a name, so a name left over from an earlier picture would fail here.
    putOnShow(houseMiddleSlot);
    form->setVisible(houseMiddleSlot, false);
    for (Control slot : {houseMiddleSlot, houseTopLeftSlot, houseTopRightSlot, specialSlot, kioskSlot}) {
        SCOPED_TRACE(controlName(slot));
        EXPECT_TRUE(control(slot)->state().invisible);
        EXPECT_TRUE(nameOf(slot).isEmpty());
    }
}

TEST_F(Accessibility, AFailedLoadKeepsTheNameOfThePictureThatStays)
{
    // A good load comes first, so there is a name to keep; the failing one must throw and leave
    // that name as it was.
    putOnShow(kioskSlot, ordinaryFaces[1]);
    EXPECT_THROW(form->loadPicture(kioskSlot, "f9.ico"), std::exception);
    EXPECT_EQ(nameOf(kioskSlot), text(spokenName(kioskSlot, ordinaryFaces[1])));
}

TEST_F(Accessibility, TheGirlIsNamedAnewWhenSheTurns)
{
    showForm();
    // The spawn handler called next takes this draw through the form's callback, which brings the
    // special figure without relying on chance.
    draws = {16}; // roll 17
    form->Timer1Timer(spawnTimer);
    EXPECT_EQ(nameOf(specialSlot), text(spokenName(specialSlot, specialFirstLook)));

    // The first look must have given way to the second by the third countdown tick.
    for (int tick = 0; tick < 3; ++tick)
        form->Timer4Timer(countdownTimer);
    EXPECT_EQ(nameOf(specialSlot), text(spokenName(specialSlot, specialSecondLook)));
    // If both looks shared one name, the check above would pass even for a figure that had not
    // been renamed.
    EXPECT_NE(spokenName(specialSlot, specialFirstLook), spokenName(specialSlot, specialSecondLook));
}

// A slot and the picture put in it; caseName becomes the last part of the test's name, so it may
// hold only letters, digits and underscores.
struct SlotCase {
    Control slot;
    std::string_view file;
    const char* caseName;
};

// Accessibility already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AccessibleSlot : public Accessibility, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(AccessibleSlot, IsAnImageNamedByWhatItShows)
{
    showForm();
    putOnShow(GetParam().slot, GetParam().file);
    QAccessibleInterface* slot = control(GetParam().slot);
    const QString expected = text(spokenName(GetParam().slot, GetParam().file));
    // An empty expected name would let a slot that says nothing pass the last comparison.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(slot->role(), QAccessible::Graphic);
    EXPECT_FALSE(slot->state().invisible);
    EXPECT_EQ(slot->text(QAccessible::Name), expected);
}

// The first face appears in both a house slot and the kiosk because the spoken name depends on the
// slot as well as the file. The middle house slot comes twice, and the case name keeps those two
// tests' names apart.
INSTANTIATE_TEST_SUITE_P(Pictures, AccessibleSlot,
    ::testing::Values(SlotCase{houseMiddleSlot, ordinaryFaces[0], "Face1"},
        SlotCase{houseTopLeftSlot, ordinaryFaces[1], "Face2"}, SlotCase{houseTopRightSlot, ordinaryFaces[2], "Face5"},
        SlotCase{houseMiddleSlot, ordinaryFaces[3], "Face4"}, SlotCase{kioskSlot, ordinaryFaces[0], "Face1"},
        SlotCase{specialSlot, specialFirstLook, "Girl"}, SlotCase{specialSlot, specialSecondLook, "GirlTurned"}),
    [](const auto& info) { return std::string(controlName(info.param.slot)) + "_" + info.param.caseName; });

} // namespace
} // namespace bramur::test
