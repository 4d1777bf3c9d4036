#include "FormFixture.h"
#include "GameTexts.h"
#include "PictureNameTable.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

namespace bramur::test {
namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The window as a screen reader meets it. Qt sends accessibility events
// only to a platform bridge, which the offscreen platform lacks, so what
// reaches a screen reader on the bus is the accessibility story's to see;
// here the interfaces are read as a screen reader reads them.
class Accessibility : public FormFixture {
protected:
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
        ASSERT_NE(pushButton->actionInterface(), nullptr);
        EXPECT_TRUE(pushButton->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    control(Control::Button2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Qt presses a button the way a click looks, and lets it go a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->timer(Control::Timer2)->enabled(); }))
        << "pressing СТАРТ starts the clock";
}

TEST_F(Accessibility, ValuesAreLabelledByTheirCaptionsAndNothingElseIs)
{
    const std::pair<Control, Control> captioned[]
        = {{Control::Label1, Control::Label3}, {Control::Label2, Control::Label4}};
    for (const auto& [value, caption] : captioned) {
        SCOPED_TRACE(controlName(value));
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
    for (Control other : {Control::Label5, Control::Label6, Control::Label7})
        EXPECT_TRUE(control(other)->relations().isEmpty()) << controlName(other);
}

TEST_F(Accessibility, LabelsAreTextNamedByTheirCaptionsAndEmptyOnesAreOutOfSight)
{
    showForm();
    for (Control label : {Control::Label1, Control::Label2, Control::Label3, Control::Label4}) {
        SCOPED_TRACE(controlName(label));
        const char* caption = factsOf(label).caption;
        EXPECT_EQ(control(label)->role(), QAccessible::StaticText);
        EXPECT_EQ(nameOf(label), QString::fromUtf8(caption));
        EXPECT_FALSE(control(label)->state().invisible);
    }
    for (Control empty : {Control::Label5, Control::Label6, Control::Label7}) {
        SCOPED_TRACE(controlName(empty));
        EXPECT_TRUE(control(empty)->state().invisible);
        EXPECT_TRUE(nameOf(empty).isEmpty());
    }
}

TEST_F(Accessibility, ValuesAreNamedByWhatTheyShowNow)
{
    form->Button2Click(Control::Button2);
    form->Timer2Timer(Control::Timer2);
    EXPECT_EQ(nameOf(Control::Label2), QStringLiteral("1"));

    putOnShow(Control::Image2);
    form->Image2Click(Control::Image2);
    EXPECT_EQ(nameOf(Control::Label1), QStringLiteral("130"));
}

TEST_F(Accessibility, AnEmptyLabelComesIntoSightWithItsTextAndGoesWithIt)
{
    showForm();
    form->setCaption(Control::Label6, verdictCaption);
    EXPECT_FALSE(control(Control::Label6)->state().invisible);
    EXPECT_EQ(nameOf(Control::Label6), text(verdictCaption));

    form->setCaption(Control::Label6, "");
    EXPECT_TRUE(control(Control::Label6)->state().invisible);
}

TEST_F(Accessibility, TheSceneIsAStreet)
{
    QAccessibleInterface* scene = control(Control::Image1);
    EXPECT_EQ(scene->role(), QAccessible::Graphic);
    EXPECT_EQ(nameOf(Control::Image1), text(sceneName()));
}

TEST_F(Accessibility, HiddenSlotsSayNothing)
{
    showForm();
    putOnShow(Control::Image2);
    form->setVisible(Control::Image2, false);
    for (Control slot : {Control::Image2, Control::Image3, Control::Image4, Control::Image5, Control::Image6}) {
        SCOPED_TRACE(controlName(slot));
        EXPECT_TRUE(control(slot)->state().invisible);
        EXPECT_TRUE(nameOf(slot).isEmpty());
    }
}

TEST_F(Accessibility, AFailedLoadKeepsTheNameOfThePictureThatStays)
{
    putOnShow(Control::Image6, ordinaryFaces[1].data());
    EXPECT_THROW(form->loadPicture(Control::Image6, "f9.ico"), std::exception);
    EXPECT_EQ(nameOf(Control::Image6), text(pictureName(Control::Image6, ordinaryFaces[1])));
}

TEST_F(Accessibility, TheGirlIsNamedAnewWhenSheTurns)
{
    showForm();
    draws = {16}; // roll 17
    form->Timer1Timer(Control::Timer1);
    EXPECT_EQ(nameOf(Control::Image5), text(pictureName(Control::Image5, specialFirstLook)));

    for (int tick = 0; tick < 3; ++tick)
        form->Timer4Timer(Control::Timer4);
    EXPECT_EQ(nameOf(Control::Image5), text(pictureName(Control::Image5, specialSecondLook)));
    EXPECT_NE(pictureName(Control::Image5, specialFirstLook), pictureName(Control::Image5, specialSecondLook));
}

struct SlotCase {
    Control slot;
    std::string_view file;
    const char* caseName;
};

class AccessibleSlot : public Accessibility, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(AccessibleSlot, IsAnImageNamedByWhatItShows)
{
    showForm();
    putOnShow(GetParam().slot, GetParam().file.data());
    QAccessibleInterface* slot = control(GetParam().slot);
    const QString expected = text(pictureName(GetParam().slot, GetParam().file));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(slot->role(), QAccessible::Graphic);
    EXPECT_FALSE(slot->state().invisible);
    EXPECT_EQ(slot->text(QAccessible::Name), expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, AccessibleSlot,
    ::testing::Values(SlotCase{Control::Image2, ordinaryFaces[0], "Face1"},
        SlotCase{Control::Image3, ordinaryFaces[1], "Face2"}, SlotCase{Control::Image4, ordinaryFaces[2], "Face5"},
        SlotCase{Control::Image2, ordinaryFaces[3], "Face4"}, SlotCase{Control::Image6, ordinaryFaces[0], "Face1"},
        SlotCase{Control::Image5, specialFirstLook, "Girl"},
        SlotCase{Control::Image5, specialSecondLook, "GirlTurned"}),
    [](const auto& info) { return std::string(controlName(info.param.slot)) + "_" + info.param.caseName; });

} // namespace
} // namespace bramur::test
