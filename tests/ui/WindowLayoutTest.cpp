// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The window, its faces and its words as the player meets them, written
// out here in full: the one check of the tables every other test, the
// painter, the benchmarks and the scripts take them from.
#include "ExpectedLettering.h"
#include "FaceTable.h"
#include "FormFixture.h"
#include "GameTexts.h"
#include "SpokenNameTable.h"

#include <QFontInfo>
#include <QScrollBar>
#include <QTest>

#include <array>

namespace bramur::test {
namespace {

using WindowLayout = FormFixture;

// One row for each direct child of the surface, in stacking order. The kind is the class name as
// Qt's meta-object gives it, namespace included.
struct Expected {
    const char* name;
    const char* kind;
    QRect geometry; // for labels the top-left corner only
    bool visible;
    // UTF-8, compared for labels and buttons; the images' empty strings are not looked at.
    const char* caption;
};

// The window as the player meets it.
const auto expectedControls = std::to_array<Expected>({
    {"Image1", "bramur::TImage", {0, 0, 800, 600}, true, ""},
    {"Image2", "bramur::TImage", {392, 318, 65, 65}, false, ""},
    {"Image3", "bramur::TImage", {280, 208, 65, 65}, false, ""},
    {"Image4", "bramur::TImage", {480, 224, 65, 65}, false, ""},
    {"Image5", "bramur::TImage", {176, 336, 65, 100}, false, ""},
    {"Image6", "bramur::TImage", {48, 352, 65, 65}, false, ""},
    {"Label1", "bramur::TLabel", {112, 8, 0, 0}, true, "0"},
    {"Label2", "bramur::TLabel", {112, 48, 0, 0}, true, "0"},
    {"Label3", "bramur::TLabel", {16, 8, 0, 0}, true, "Очки:"},
    {"Label4", "bramur::TLabel", {16, 48, 0, 0}, true, "Время:"},
    {"Label5", "bramur::TLabel", {176, 440, 0, 0}, true, ""},
    {"Label6", "bramur::TLabel", {184, 312, 0, 0}, true, ""},
    {"Label7", "bramur::TLabel", {440, 56, 0, 0}, true, ""},
    {"Button1", "bramur::TButton", {672, 16, 91, 25}, true, "ВЫХОД"},
    {"Button2", "bramur::TButton", {208, 16, 75, 25}, true, "СТАРТ"},
    {"Button3", "bramur::TButton", {320, 16, 81, 25}, true, "ПАУЗА"},
    {"Button4", "bramur::TButton", {440, 16, 81, 25}, true, "СТОП"},
});

// The order of the rows is itself under test: Qt keeps a widget's children in stacking order,
// bottom first, so Image1 in row 0 lies beneath all the others. A control raised or created out of
// turn shows up as a wrong name at its position.
TEST_F(WindowLayout, ControlsStandInStackingOrderWithTheirPlacesAndCaptions)
{
    const QList<QWidget*> children = form->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Fatal on a mismatch, because the loop indexes the children by table row and would run past
    // the end of a shorter list.
    ASSERT_EQ(children.size(), std::size(expectedControls));
    for (std::size_t i = 0; i < std::size(expectedControls); ++i) {
        const Expected& expected = expectedControls[i];
        const QWidget* widget = children[qsizetype(i)];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(widget->objectName(), QString::fromLatin1(expected.name)) << "stacking position " << i;
        EXPECT_STREQ(widget->metaObject()->className(), expected.kind);
        // The widget's own hidden flag, since isVisible() would also be false for a child of a
        // window not yet on show.
        EXPECT_EQ(widget->isHidden(), !expected.visible);
        // A label's size comes from its caption and font, so its row leaves width and height at 0
        // and the corner alone is compared: Label1 must stand at (112, 8) however wide its text
        // is.
        if (QString::fromLatin1(expected.kind).endsWith(u"TLabel")) {
            EXPECT_EQ(widget->pos(), expected.geometry.topLeft());
            EXPECT_EQ(static_cast<const TLabel*>(widget)->text(), QString::fromUtf8(expected.caption));
        } else {
            EXPECT_EQ(widget->geometry(), expected.geometry);
        }
        if (auto* button = qobject_cast<const TButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(expected.caption));
        }
    }
}

TEST_F(WindowLayout, TimersStartDisabledWithTheirIntervals)
{
    const auto timers = std::to_array<std::pair<Control, std::uint32_t>>(
        {{Control::Timer1, 1200}, {Control::Timer2, 1000}, {Control::Timer4, 1000}});
    // Intervals are in milliseconds, so Timer1 has a period of 1.2 seconds. They must be in place
    // while the timers are still disabled.
    for (auto [timer, interval] : timers) {
        EXPECT_FALSE(form->timer(timer)->enabled()) << controlName(timer);
        EXPECT_EQ(form->timer(timer)->interval(), interval) << controlName(timer);
    }
}

TEST_F(WindowLayout, WindowHasTitleClientSizeAndPlace)
{
    showForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Брамур"));
    EXPECT_EQ(form->size(), QSize(800, 600));
    // The viewport being as large as the window means that neither a frame nor scroll bars take
    // any of the 800 by 600 pixels.
    EXPECT_EQ(form->viewport()->size(), QSize(800, 600));
    EXPECT_EQ(form->pos(), QPoint(15, 105));
}

TEST_F(WindowLayout, BestScoreReadsAsARecord)
{
    // The handler is called directly, without a click. Label7 starts out empty; with no game
    // played yet the best score joined to the caption is 0.
    form->Button4Click(Control::Button4);
    EXPECT_EQ(form->label(Control::Label7)->text(), QStringLiteral("Рекорд: 0"));
}

TEST(WindowWords, AreTheGamesOwn)
{
    EXPECT_EQ(windowTitle, "Брамур");
    // The trailing blank belongs to the caption, as the number follows it directly: "Рекорд: " and
    // 1040 give "Рекорд: 1040".
    EXPECT_EQ(recordCaption, "Рекорд: ");
    EXPECT_EQ(verdictCaption, "УБИТ!!!");
    // %1 is the place QString::arg() fills in, so a rewording has to keep it.
    EXPECT_EQ(laterErrorsNote, "Пока это окно открыто, ошибок было ещё: %1");
}

TEST(FaceFiles, AreTheFourFacesAndTheFiguresTwoLooksInTheirSlotsSizes)
{
    // Order counts here, as row i is held against faceTable[i]; f5.ico comes before f4.ico. The
    // two files 100 high match the size of Image5, the others that of the 65 by 65 slots.
    const auto expected = std::to_array<std::tuple<std::string_view, int, int>>({{"f1.ico", 65, 65}, {"f2.ico", 65, 65},
        {"f5.ico", 65, 65}, {"f4.ico", 65, 65}, {"f3.ico", 65, 100}, {"f3b.ico", 65, 100}});
    ASSERT_EQ(faceTable.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& [name, width, height] = expected[i];
        EXPECT_EQ(faceTable[i].name, name);
        EXPECT_EQ(faceTable[i].width, width) << name;
        EXPECT_EQ(faceTable[i].height, height) << name;
    }
    EXPECT_EQ(ordinarySlots, (std::array{Control::Image2, Control::Image3, Control::Image4, Control::Image6}));
    EXPECT_EQ(specialSlot, Control::Image5);
    EXPECT_EQ(specialFirstLook, "f3.ico");
    EXPECT_EQ(specialSecondLook, "f3b.ico");
}

TEST(SpokenNames, SayWhatThePictureShowsAndWhere)
{
    // The name depends on the slot as well as the file: f1.ico is a face in a window in Image2 but
    // a face in the kiosk's window in Image6. The last two rows hold that a slot without faces and
    // an unknown file both give an empty name.
    const char* const houseWindow = "Лицо в окне";
    const auto expected = std::to_array<std::tuple<Control, std::string_view, std::string_view>>(
        {{Control::Image2, "f1.ico", houseWindow}, {Control::Image2, "f2.ico", houseWindow},
            {Control::Image3, "f5.ico", houseWindow}, {Control::Image4, "f4.ico", houseWindow},
            {Control::Image6, "f1.ico", "Лицо в окне киоска"}, {Control::Image6, "f5.ico", "Лицо в окне киоска"},
            {Control::Image5, "f3.ico", "Девочка с цветком на улице"},
            {Control::Image5, "f3b.ico", "Девочка с ножом на улице"}, {Control::Image1, "f1.ico", ""},
            {Control::Image2, "f9.ico", ""}});
    for (const auto& [slot, file, name] : expected)
        EXPECT_EQ(spokenName(slot, file), name) << controlName(slot) << " " << file;
    EXPECT_EQ(sceneName(), "Улица");
}

TEST_F(WindowLayout, FontsAreBoldSansForLabelsAndBlackForButtons)
{
    for (Control control : {Control::Label1, Control::Label3, Control::Label5}) {
        // QFontInfo describes the font Qt really matched, not the one asked for, so a substituted
        // family fails here.
        const QFontInfo font(form->widget(control)->font());
        EXPECT_EQ(font.family(), expectedFamily(FontRole::Sans));
        EXPECT_EQ(font.pixelSize(), 19);
        EXPECT_TRUE(font.bold());
    }
    for (Control control : {Control::Label6, Control::Label7}) {
        const QFontInfo font(form->widget(control)->font());
        EXPECT_EQ(font.family(), expectedFamily(FontRole::Sans));
        EXPECT_EQ(font.pixelSize(), 16);
        EXPECT_TRUE(font.bold());
    }
    for (Control control : tabOrder) {
        const QFontInfo font(form->widget(control)->font());
        EXPECT_EQ(font.family(), expectedFamily(FontRole::Heavy));
        EXPECT_EQ(font.pixelSize(), 16);
        // A lower bound, because a matched face may report a weight heavier than Black.
        EXPECT_GE(font.weight(), int(QFont::Black));
    }
    EXPECT_EQ(form->label(Control::Label1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The mask drops the horizontal bits, which this check leaves open.
    EXPECT_EQ(form->label(Control::Label6)->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
}

struct CaptionCase {
    Control label;
    const char* caption;
    // Ends the test's name after the label's, as in Label7_Record, so it may hold only letters,
    // digits and underscores and must differ between rows for the same label.
    const char* name;
};

class LabelSizing : public FormFixture, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(LabelSizing, FollowsTheCaptionAndKeepsTheTopLeftCorner)
{
    TLabel* label = form->label(GetParam().label);
    // Taken before the caption changes, to show that the label grows or shrinks from its top-left
    // corner.
    const QPoint corner = label->pos();
    const QString caption = QString::fromUtf8(GetParam().caption);
    form->setCaption(GetParam().label, GetParam().caption);

    // Measured with the label's own font, so this holds the sizing rule whichever font was
    // matched; the widths in pixels are held separately below.
    const QFontMetrics metrics(label->font());
    EXPECT_EQ(label->pos(), corner);
    // An empty caption is measured as one blank, since the empty string itself would have an
    // advance of 0.
    EXPECT_EQ(label->width(), metrics.horizontalAdvance(caption.isEmpty() ? QStringLiteral(" ") : caption));
    EXPECT_EQ(label->height(), metrics.height());
    EXPECT_GT(label->width(), 0) << "an empty caption keeps a box one blank wide";
}

// The lowest 32-bit score is also the longest to write, at 11 characters with its sign. The empty
// captions stand beside filled ones for the same labels, covering both ways of measuring.
INSTANTIATE_TEST_SUITE_P(Captions, LabelSizing,
    ::testing::Values(CaptionCase{Control::Label7, "Рекорд: 1040", "Record"},
        CaptionCase{Control::Label7, "", "NoRecord"}, CaptionCase{Control::Label6, "УБИТ!!!", "Verdict"},
        CaptionCase{Control::Label5, "3", "Countdown"}, CaptionCase{Control::Label5, "", "NoCountdown"},
        CaptionCase{Control::Label1, "-2147483648", "LowestScore"}, CaptionCase{Control::Label2, "0", "Seconds"}),
    [](const auto& info) { return std::string(controlName(info.param.label)) + "_" + info.param.name; });

TEST_F(WindowLayout, LabelsAreAboutAsWideAsTheLayoutWasDrawnFor)
{
    // Liberation Sans has Arial's metrics; hinting at these sizes may move
    // a caption's width by a pixel or two.
    const auto widths = std::to_array<std::pair<Control, int>>({{Control::Label1, 11}, {Control::Label3, 55},
        {Control::Label4, 68}, {Control::Label5, 5}, {Control::Label6, 4}, {Control::Label7, 4}});
    // Label5, Label6 and Label7 start empty, so their 5 and 4 pixels are the width of one blank at
    // 19 and 16 pixels. With the tolerance of 2, Label3 passes from 53 to 57.
    for (auto [label, width] : widths)
        EXPECT_NEAR(form->widget(label)->width(), width, 2) << controlName(label);
}

TEST_F(WindowLayout, LargerWindowKeepsTheSceneTopLeftWithButtonFaceAround)
{
    showForm();
    form->resize(1000, 750);
    // Lets the event loop deliver what the resize left pending before positions and scroll bars
    // are read.
    QTest::qWait(0);
    EXPECT_EQ(form->surface()->pos(), QPoint(0, 0));
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
    const QImage shot = form->grab().toImage();
    // The point (900, 700) is inside the 1000 by 750 window but beyond the 800 by 600 scene, so it
    // shows the surroundings. Image pixels equal window coordinates at a scale factor of 1.
    EXPECT_EQ(shot.pixelColor(900, 700), form->palette().color(QPalette::Button));
}

TEST_F(WindowLayout, SmallerWindowScrollsEverythingTogether)
{
    showForm();
    form->resize(500, 400);
    QTest::qWait(0);
    // Fatal, because the rest of the test moves this bar and reads its value.
    ASSERT_TRUE(form->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(form->verticalScrollBar()->isVisible());
    form->horizontalScrollBar()->setValue(form->horizontalScrollBar()->maximum());
    const QPoint exitButtonOnScreen = form->button(Control::Button1)->mapTo(form.get(), QPoint(0, 0));
    // Scrolling shifts the button left by the bar's value: at 300, the button placed at 672 would
    // appear at 372.
    EXPECT_EQ(exitButtonOnScreen.x(), 672 - form->horizontalScrollBar()->value());
    // Rules out a bar stuck at 0, where the equation above would hold without anything having
    // scrolled.
    EXPECT_GT(form->horizontalScrollBar()->value(), 0);
}

} // namespace
} // namespace bramur::test
