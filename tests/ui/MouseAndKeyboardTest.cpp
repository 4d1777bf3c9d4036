// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FormFixture.h"

#include <QApplication>
#include <QKeySequence>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace bramur::test {
namespace {

// One mouse click and the score it must leave, counted from zero: 130 for an ordinary slot, 500
// for the special one, 0 for a miss. With onShow false the slot stays hidden and the click lands
// where it would have been.
struct ClickCase {
    const char* name;
    Control slot;
    bool onShow;
    QPoint atInSlot; // relative to the slot's top-left corner
    Qt::MouseButton button;
    std::int32_t scoreAfter;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case's name
// in failure messages, so it has to stay in the same namespace as ClickCase.
void PrintTo(const ClickCase& c, std::ostream* out)
{
    *out << c.name;
}

class SlotClicks : public FormFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SlotClicks, CountOnlyLeftClicksInsideAVisibleSlot)
{
    const ClickCase& c = GetParam();
    showForm();
    if (c.onShow)
        putOnShow(c.slot, c.slot == specialSlot ? specialFirstLook : ordinaryFaces[0]);
    // The click goes to the window rather than to the slot, so Qt itself decides which widget lies
    // under the point. That is what lets the cases just outside an edge, or on a hidden slot, end
    // up somewhere else.
    const QPoint inWindow = form->widget(c.slot)->geometry().topLeft() + c.atInSlot;
    QTest::mouseClick(form->windowHandle(), c.button, Qt::NoModifier, inWindow);
    EXPECT_EQ(state.Score, c.scoreAfter);
    EXPECT_EQ(form->label(scoreLabel)->text(), c.scoreAfter ? QString::number(c.scoreAfter) : QStringLiteral("0"));
}

// The edge cases come in pairs around the last pixel. An ordinary slot is 65 pixels wide, so x =
// 64 hits and x = 65 misses; the special slot is 100 high, so y = 99 hits and y = 100 misses.
// TransparentPart pins that the whole rectangle counts, not just the painted pixels.
INSTANTIATE_TEST_SUITE_P(Cases, SlotClicks,
    ::testing::Values(ClickCase{"Centre", houseMiddleSlot, true, {32, 32}, Qt::LeftButton, 130},
        ClickCase{"TopLeftCorner", houseTopLeftSlot, true, {0, 0}, Qt::LeftButton, 130},
        ClickCase{"BottomRightCorner", houseTopRightSlot, true, {64, 64}, Qt::LeftButton, 130},
        ClickCase{"TransparentPart", kioskSlot, true, {2, 2}, Qt::LeftButton, 130},
        ClickCase{"JustRightOfIt", houseMiddleSlot, true, {65, 32}, Qt::LeftButton, 0},
        ClickCase{"JustAboveIt", houseMiddleSlot, true, {32, -1}, Qt::LeftButton, 0},
        ClickCase{"SpecialBottomEdge", specialSlot, true, {64, 99}, Qt::LeftButton, 500},
        ClickCase{"JustBelowSpecial", specialSlot, true, {32, 100}, Qt::LeftButton, 0},
        ClickCase{"HiddenSlot", houseMiddleSlot, false, {32, 32}, Qt::LeftButton, 0},
        ClickCase{"RightButton", houseMiddleSlot, true, {32, 32}, Qt::RightButton, 0},
        ClickCase{"MiddleButton", specialSlot, true, {32, 50}, Qt::MiddleButton, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class OtherMouseButtonsOnAButton : public FormFixture,
                                   public ::testing::WithParamInterface<std::tuple<Control, Qt::MouseButton>> {};

TEST_P(OtherMouseButtonsOnAButton, DoNothing)
{
    const auto [button, mouseButton] = GetParam();
    showForm();
    // A round on, so that a stray start, pause or stop would show.
    form->Button2Click(startButton);
    // A score other than zero makes a stray start visible, since starting resets it. Each check
    // below answers for one button: exit would hide the window, pause would disable the spawn
    // timer, start would clear the 260 and stop would fill the best score label.
    state.Score = 260;
    QTest::mouseClick(form->windowHandle(), mouseButton, Qt::NoModifier, form->widget(button)->geometry().center());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->timer(spawnTimer)->enabled());
    EXPECT_EQ(state.Score, 260);
    EXPECT_EQ(form->label(bestScoreLabel)->text(), QString());
    // The focus is still where start-up put it, so these mouse buttons do not move it either.
    EXPECT_EQ(QApplication::focusWidget(), form->widget(exitButton));
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherMouseButtonsOnAButton,
    ::testing::Combine(::testing::ValuesIn(tabOrder), ::testing::Values(Qt::RightButton, Qt::MiddleButton)),
    [](const auto& info) {
        // GoogleTest accepts only unique names of letters, digits and underscores, so the
        // control's name is joined directly to "Right" or "Middle".
        return std::string(controlName(std::get<0>(info.param)))
            + (std::get<1>(info.param) == Qt::RightButton ? "Right" : "Middle");
    });

using Clicks = FormFixture;

// A tick that draws the slot on show hides it and shows it again: the
// press held on the old face does not hit the new one.
TEST_F(Clicks, PressHeldWhileATickRedrawsTheSlotIsNoHit)
{
    showForm();
    putOnShow(houseMiddleSlot);
    const QPoint centre = form->widget(houseMiddleSlot)->geometry().center();
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    draws = {1}; // roll 2: f2.ico into Image2
    emit form->timer(spawnTimer)->timeout();
    // The slot has to be visible again before the release; otherwise the zero score could come
    // merely from releasing over a hidden slot.
    ASSERT_FALSE(form->widget(houseMiddleSlot)->isHidden());
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(state.Score, 0);
}

TEST_F(Clicks, PressInsideReleaseOutsideIsNoHit)
{
    showForm();
    putOnShow(houseMiddleSlot);
    const QRect slot = form->widget(houseMiddleSlot)->geometry();
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, slot.center());
    // QRect::topRight() is still inside the slot, so ten more pixels to the right is clearly
    // outside. Qt keeps sending mouse events to the widget that took the press, so the slot does
    // get this release and must judge it by its position.
    QTest::mouseMove(form->windowHandle(), slot.topRight() + QPoint(10, 0));
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, slot.topRight() + QPoint(10, 0));
    EXPECT_EQ(state.Score, 0);
    EXPECT_FALSE(form->widget(houseMiddleSlot)->isHidden());
}

TEST(PictureControl, SecondPressOfADoubleClickIsNoClick)
{
    TImage image;
    image.resize(65, 65);
    image.show();
    // The picture is a window of its own here, so points in the window are also points in the
    // picture. It must be on screen before its window handle is given mouse events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    int clicks = 0;
    QObject::connect(&image, &TImage::clicked, [&] { ++clicks; });
    // Press, release, press, release at one moment: the second press is a double click.
    QTest::mouseDClick(image.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, OnPicturesAndLabelsLeaveTheFocusWhereItWas)
{
    showForm();
    // The focus is first moved off the exit button, where start-up leaves it, so that a later
    // return to the start-up state would also be noticed.
    QTest::mouseClick(
        form->windowHandle(), Qt::LeftButton, Qt::NoModifier, form->widget(stopButton)->geometry().center());
    ASSERT_EQ(QApplication::focusWidget(), form->widget(stopButton)) << "a click on a button takes the focus";

    putOnShow(houseTopRightSlot);
    for (Control control : {houseTopRightSlot, scenePicture, scoreCaption})
        QTest::mouseClick(
            form->windowHandle(), Qt::LeftButton, Qt::NoModifier, form->widget(control)->geometry().center());
    // The 130 proves that the click on the slot really arrived, so the unchanged focus is not just
    // the result of clicks that went nowhere.
    EXPECT_EQ(state.Score, 130);
    EXPECT_EQ(QApplication::focusWidget(), form->widget(stopButton));
}

TEST_F(Clicks, StartButtonKeepsTheFocusSoEnterStartsAgain)
{
    showForm();
    QTest::mouseClick(
        form->windowHandle(), Qt::LeftButton, Qt::NoModifier, form->widget(startButton)->geometry().center());
    ASSERT_TRUE(form->timer(spawnTimer)->enabled());
    putOnShow(houseTopLeftSlot);
    QTest::mouseClick(
        form->windowHandle(), Qt::LeftButton, Qt::NoModifier, form->widget(houseTopLeftSlot)->geometry().center());
    // The timer already runs, so it could not show a second start. The 130 points can: the restart
    // wipes them.
    ASSERT_EQ(state.Score, 130);
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(state.Score, 0) << "Enter pressed the start button again";
}

using Keyboard = FormFixture;

TEST_F(Keyboard, FirstActivationFocusesTheExitButton)
{
    showForm();
    EXPECT_EQ(QApplication::focusWidget(), form->widget(exitButton));
}

// A key pressed four times in a row, with the button that must hold the focus after each press.
// The walk begins at the exit button, which has the focus once the window is shown.
struct FocusMove {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::array<Control, 4> visited; // where the focus goes, press by press
};

class FocusMoves : public FormFixture, public ::testing::WithParamInterface<FocusMove> {};

TEST_P(FocusMoves, RunAlongTheButtonsAndWrap)
{
    showForm();
    // The presses build on each other, so the order of visited matters and one wrong step usually
    // fails the following ones too.
    for (Control expected : GetParam().visited) {
        QTest::keyClick(form->windowHandle(), GetParam().key, GetParam().modifiers);
        EXPECT_EQ(QApplication::focusWidget(), form->widget(expected)) << "expected " << controlName(expected);
    }
}

// Both walks leave the exit button, pass the other three and come back to it on the fourth press,
// which is what proves the wrap. Forward runs exit, start, pause, stop, exit; backward is the same
// ring in reverse.
constexpr std::array<Control, 4> forward{startButton, pauseButton, stopButton, exitButton};
constexpr std::array<Control, 4> backward{stopButton, pauseButton, startButton, exitButton};

// Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
INSTANTIATE_TEST_SUITE_P(Keys, FocusMoves,
    ::testing::Values(FocusMove{"Tab", Qt::Key_Tab, Qt::NoModifier, forward},
        FocusMove{"Right", Qt::Key_Right, Qt::NoModifier, forward},
        FocusMove{"Down", Qt::Key_Down, Qt::NoModifier, forward},
        FocusMove{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, backward},
        FocusMove{"Left", Qt::Key_Left, Qt::NoModifier, backward},
        FocusMove{"Up", Qt::Key_Up, Qt::NoModifier, backward}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, EscapeDoesNothing)
{
    showForm();
    QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->widget(exitButton));
}

struct ScrollKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const ScrollKey& k, std::ostream* out)
{
    *out << k.name;
}

// A window smaller than the scene, scrolled to the middle, with a button in
// focus: the keys a button leaves unused must not reach the view behind it.
class SmallScrolledWindow : public FormFixture {
protected:
    // The window is shown at its usual size, then shrunk, and one round of events lets the scroll
    // bars take their new ranges before maximum() is read. The middle position leaves room both
    // ways, so Home and End alike would show if they scrolled. A failed ASSERT here makes
    // GoogleTest skip the test body.
    void SetUp() override
    {
        showForm();
        form->resize(400, 300);
        QTest::qWait(0);
        for (QScrollBar* bar : {form->horizontalScrollBar(), form->verticalScrollBar()}) {
            ASSERT_TRUE(bar->isVisible());
            bar->setValue(bar->maximum() / 2);
        }
        ASSERT_EQ(QApplication::focusWidget(), form->widget(exitButton));
    }

    // Both offsets go into one point, so a single comparison catches movement along either axis.
    QPoint scrolled() const { return {form->horizontalScrollBar()->value(), form->verticalScrollBar()->value()}; }
};

class KeysBesideTheButtons : public SmallScrolledWindow, public ::testing::WithParamInterface<ScrollKey> {};

TEST_P(KeysBesideTheButtons, LeaveTheViewWhereItIs)
{
    const QPoint before = scrolled();
    QTest::keyClick(form->windowHandle(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(scrolled(), before);
    EXPECT_EQ(QApplication::focusWidget(), form->widget(exitButton));
    EXPECT_TRUE(form->isVisible());
    // No round was started, so a running spawn timer would mean that the key had pressed the start
    // button.
    EXPECT_FALSE(form->timer(spawnTimer)->enabled());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysBesideTheButtons,
    ::testing::Values(ScrollKey{"PageDown", Qt::Key_PageDown, Qt::NoModifier},
        ScrollKey{"PageUp", Qt::Key_PageUp, Qt::NoModifier}, ScrollKey{"Home", Qt::Key_Home, Qt::NoModifier},
        ScrollKey{"End", Qt::Key_End, Qt::NoModifier}, ScrollKey{"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier},
        ScrollKey{"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier},
        ScrollKey{"CtrlHome", Qt::Key_Home, Qt::ControlModifier},
        ScrollKey{"CtrlEnd", Qt::Key_End, Qt::ControlModifier}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallScrolledWindow, WheelStillScrollsTheView)
{
    const QPoint before = scrolled();
    const QPoint at = form->viewport()->rect().center();
    // An angle delta of -120 is one notch of an ordinary wheel turned towards the user, which
    // scrolls down and so raises the vertical value. The pixel delta is left null, so the angle is
    // what counts.
    QWheelEvent wheel(at, form->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->viewport(), &wheel);
    EXPECT_GT(scrolled().y(), before.y());
}

TEST_F(SmallScrolledWindow, DraggingABarScrollsTheViewAndLeavesTheFocus)
{
    QScrollBar* bar = form->verticalScrollBar();
    const int before = bar->value();
    // The style can locate the slider only from an option that matches the bar's current range,
    // value and page step. With any of these wrong, the computed point could fall on the groove,
    // and the press would page instead of drag. The option is filled by hand because QScrollBar's
    // own method for it is protected.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QPoint handle
        = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    // These events go straight to the bar, so the points are in its own coordinates. The move
    // between press and release does the dragging; 40 pixels down must raise the value.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, handle);
    QTest::mouseMove(bar, handle + QPoint(0, 40));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, handle + QPoint(0, 40));
    EXPECT_GT(bar->value(), before);
    EXPECT_EQ(QApplication::focusWidget(), form->widget(exitButton));
}

// The keys that press a focused button: Return on the main keyboard, Enter on the keypad, and
// Space.
class PressKeys : public FormFixture, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(PressKeys, RightAfterStartUpCloseTheWindow)
{
    // The exit button has the focus at first, so pressing it by key closes the window without any
    // Tab before it.
    showForm();
    QTest::keyClick(form->windowHandle(), GetParam());
    EXPECT_FALSE(form->isVisible());
}

TEST_P(PressKeys, PressTheFocusedButton)
{
    showForm();
    // One Tab moves the focus from the exit button to the start button, so the same keys now start
    // a round, with both the spawn timer and the clock on.
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(form->windowHandle(), GetParam());
    EXPECT_TRUE(form->timer(spawnTimer)->enabled());
    EXPECT_TRUE(form->timer(clockTimer)->enabled());
}

INSTANTIATE_TEST_SUITE_P(Keys, PressKeys, ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space),
    [](const auto& info) { return QKeySequence(info.param).toString().toStdString(); });

TEST_F(Keyboard, ExitButtonEndsTheEventLoopWithCodeZero)
{
    showForm();
    // exec() blocks until the loop ends, so the click is queued beforehand and arrives once the
    // loop is running.
    QTimer::singleShot(0, [this] {
        QTest::mouseClick(
            form->windowHandle(), Qt::LeftButton, Qt::NoModifier, form->widget(exitButton)->geometry().center());
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
}

// A key combination and whether it must close the window. The focused button is not part of it, as
// the suite pairs each combination with each entry of tabOrder.
struct WindowKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
};

void PrintTo(const WindowKey& k, std::ostream* out)
{
    *out << k.name;
}

class KeysOnAFocusedButton : public FormFixture,
                             public ::testing::WithParamInterface<std::tuple<Control, WindowKey>> {};

TEST_P(KeysOnAFocusedButton, CloseTheWindowOnlyAsAltF4)
{
    const auto& [button, key] = GetParam();
    showForm();
    // A round on, so that a stray start, pause or stop would show.
    form->Button2Click(startButton);
    // The focus is set directly rather than by Tab, so each case starts on its button whatever the
    // focus order is.
    form->widget(button)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->widget(button));
    QTest::keyClick(form->windowHandle(), key.key, key.modifiers);
    EXPECT_EQ(form->isVisible(), !key.closes);
    // The round and the focus are checked only where the window stays open. There the running
    // timer rules out a stray pause or stop, and the focus must not have moved.
    if (!key.closes) {
        EXPECT_TRUE(form->timer(spawnTimer)->enabled());
        EXPECT_EQ(QApplication::focusWidget(), form->widget(button));
    }
}

// Alt must be the only real modifier: adding Shift or Ctrl to Alt+F4 keeps the window open. The
// keypad flag is the exception and does not matter. F4 without Alt, Alt with F3 and Alt alone
// cover the near misses.
INSTANTIATE_TEST_SUITE_P(Keys, KeysOnAFocusedButton,
    ::testing::Combine(::testing::ValuesIn(tabOrder),
        ::testing::Values(WindowKey{"AltF4", Qt::Key_F4, Qt::AltModifier, true},
            WindowKey{"AltF4OnKeypad", Qt::Key_F4, Qt::AltModifier | Qt::KeypadModifier, true},
            WindowKey{"F4", Qt::Key_F4, Qt::NoModifier, false},
            WindowKey{"CtrlF4", Qt::Key_F4, Qt::ControlModifier, false},
            WindowKey{"AltShiftF4", Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier, false},
            WindowKey{"CtrlAltF4", Qt::Key_F4, Qt::AltModifier | Qt::ControlModifier, false},
            WindowKey{"AltF3", Qt::Key_F3, Qt::AltModifier, false},
            WindowKey{"Alt", Qt::Key_Alt, Qt::AltModifier, false})),
    [](const auto& info) { return std::string(controlName(std::get<0>(info.param))) + std::get<1>(info.param).name; });

TEST_F(Keyboard, AltF4EndsTheEventLoopWithCodeZero)
{
    showForm();
    QTimer::singleShot(0, [this] {
        QTest::keyClick(form->windowHandle(), Qt::Key_F4, Qt::AltModifier);
        // A key that left the window open would leave the loop running.
        if (form->isVisible())
            QApplication::exit(1);
    });
    // A result of 1 comes from the fallback above, so a key that fails to close the window shows
    // up as a failed check instead of a test that hangs.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
} // namespace bramur::test
