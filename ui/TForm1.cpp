// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "TForm1.h"

#include "AccessibleFactory.h"
#include "BuiltInPictures.h"
#include "ClockSeededDraw.h"
#include "EventBindings.h"
#include "GameTexts.h"
#include "PictureFile.h"
#include "SpokenNames.h"
#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TTimer.h"
#include "WidgetTable.h"

#include <QKeyEvent>

#include <optional>
#include <utility>

namespace bramur {

TForm1::TForm1(GameState& state, ErrorReporter reportError, RandomDraw draw)
    : game(state, *this)
    , reportError(std::move(reportError))
    , draw(draw ? std::move(draw) : RandomDraw(ClockSeededDraw()))
    , client(new QWidget)
{
    AccessibleFactory::install();
    setWindowTitle(QString::fromUtf8(bramur::windowTitle));
    // Screen readers name the window by its title; newer Qt reads it from
    // the native window alone, which a window not yet shown lacks.
    setAccessibleName(windowTitle());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Beyond the scene the window shows the button face colour.
    viewport()->setBackgroundRole(QPalette::Button);
    viewport()->setAutoFillBackground(true);
    client->setFixedSize(clientSize);
    setWidget(client);
    resize(clientSize);
    move(initialPosition);

    buildControls();
    bindEvents();
    dispatch([this] { FormCreate(scenePicture); });
}

TForm1::~TForm1() = default;

void TForm1::buildControls()
{
    for (const WidgetSpec& row : widgetTable) {
        QObject* control = nullptr;
        switch (row.kind) {
        case ControlKind::Picture: {
            auto* image = new TImage(client);
            image->setGeometry(row.geometry);
            control = image;
            break;
        }
        case ControlKind::Label: {
            auto* label = new TLabel(client);
            label->move(row.geometry.topLeft());
            label->setAlignment(Qt::AlignLeft | row.textLayout);
            applyTextSettings(label, row);
            label->setCaption(QString::fromUtf8(row.caption));
            control = label;
            break;
        }
        case ControlKind::Button: {
            // Its own colour, unlike a label's, gives way where it would not read.
            auto* button = new TButton(client, ownTextColour(row));
            button->setGeometry(row.geometry);
            button->setFont(fontOf(row));
            button->setText(QString::fromUtf8(row.caption));
            control = button;
            break;
        }
        case ControlKind::Timer:
            control = new TTimer(row.interval, this);
            break;
        }
        control->setObjectName(QString::fromLatin1(controlName(row.control)));
        if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setHidden(!row.visible);
        controls[static_cast<std::size_t>(row.control)] = control;
    }

    image(scenePicture)->setPicture(&BuiltInPictures::scene);
    image(scenePicture)->setAccessibleName(SpokenNames::scene());

    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(button(tabOrder[i - 1]), button(tabOrder[i]));
    // Qt would give the first activation's focus to the first child made;
    // the exit button comes first in the tab order.
    button(tabOrder.front())->setFocus();
}

template <typename Handler>
void TForm1::dispatch(const Handler& handler)
{
    std::optional<QString> failure;
    inHandler = true;
    try {
        handler();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error");
    }
    inHandler = false;
    applyVisibility();
    if (failure)
        reportError(*failure);
}

void TForm1::bindEvents()
{
    for (const EventBinding& binding : eventBindings)
        connectEvent(binding.source,
            [this, binding] { dispatch([this, binding] { (game.*binding.handler)(binding.source); }); });
    // Closing is the window's own event; the game's rules never see it.
    connectEvent(exitButton, [this] { dispatch([this] { Button1Click(exitButton); }); });
}

void TForm1::connectEvent(Control control, const std::function<void()>& handle)
{
    QObject* source = controls[static_cast<std::size_t>(control)];
    if (auto* image = qobject_cast<TImage*>(source))
        connect(image, &TImage::clicked, this, handle);
    else if (auto* button = qobject_cast<TButton*>(source))
        connect(button, &TButton::clicked, this, handle);
    else if (auto* timer = qobject_cast<TTimer*>(source))
        connect(timer, &TTimer::timeout, this, handle);
}

// Showing a control while the pointer is over the window makes Qt ask the X
// server where the pointer is and wait for the answer. Done as the handler
// returns, the wait does not hold up the timer the handler sets after it;
// nothing is painted or clicked in between, so nobody sees the order.
void TForm1::applyVisibility()
{
    for (const auto& [control, visible] : std::exchange(visibilityChanges, {}))
        widget(control)->setHidden(!visible);
}

namespace {

// The window's own close key, as on Windows, so that it closes where no
// window manager takes the key first. With Shift, Ctrl or Meta held too it
// is another combination; the keypad's flag says nothing about F4.
constexpr QKeyCombination closeKey{Qt::AltModifier, Qt::Key_F4};
constexpr Qt::KeyboardModifiers heldModifiers
    = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isCloseKey(const QKeyEvent& event)
{
    return QKeyCombination(event.modifiers() & heldModifiers, Qt::Key(event.key())) == closeKey;
}

} // namespace

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (isCloseKey(*event)) {
        close();
        return;
    }
    // Other keys go to the focused button alone. The scroll area would page
    // the view with what a button leaves; the bars still scroll with the mouse.
    event->ignore();
}

void TForm1::setTimerEnabled(Control control, bool enabled)
{
    timer(control)->setEnabled(enabled);
}

std::uint32_t TForm1::timerInterval(Control control) const
{
    return timer(control)->interval();
}

void TForm1::setTimerInterval(Control control, std::uint32_t milliseconds)
{
    timer(control)->setInterval(milliseconds);
}

void TForm1::setVisible(Control control, bool visible)
{
    if (inHandler)
        visibilityChanges.emplace_back(control, visible);
    else
        widget(control)->setHidden(!visible);
}

void TForm1::setCaption(Control control, std::string_view text)
{
    label(control)->setCaption(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void TForm1::loadPicture(Control slot, std::string_view fileName)
{
    TImage* target = image(slot);
    target->setPicture(PictureFile::load(
        QString::fromUtf8(fileName.data(), qsizetype(fileName.size())), target->size(), target->devicePixelRatioF()));
    target->setAccessibleName(SpokenNames::of(slot, fileName));
}

int TForm1::randomDraw()
{
    return draw();
}

void TForm1::Image2Click(Control sender)
{
    game.Image2Click(sender);
}
void TForm1::Timer1Timer(Control sender)
{
    game.Timer1Timer(sender);
}
void TForm1::FormCreate(Control sender)
{
    game.FormCreate(sender);
}
void TForm1::Button1Click(Control)
{
    close();
}
void TForm1::Timer2Timer(Control sender)
{
    game.Timer2Timer(sender);
}
void TForm1::Button2Click(Control sender)
{
    game.Button2Click(sender);
}
void TForm1::Button3Click(Control sender)
{
    game.Button3Click(sender);
}
void TForm1::Timer4Timer(Control sender)
{
    game.Timer4Timer(sender);
}
void TForm1::Image5Click(Control sender)
{
    game.Image5Click(sender);
}
void TForm1::Button4Click(Control sender)
{
    game.Button4Click(sender);
}

QWidget* TForm1::widget(Control control) const
{
    return qobject_cast<QWidget*>(controls[static_cast<std::size_t>(control)]);
}

TImage* TForm1::image(Control control) const
{
    return qobject_cast<TImage*>(controls[static_cast<std::size_t>(control)]);
}

TLabel* TForm1::label(Control control) const
{
    return qobject_cast<TLabel*>(controls[static_cast<std::size_t>(control)]);
}

TButton* TForm1::button(Control control) const
{
    return qobject_cast<TButton*>(controls[static_cast<std::size_t>(control)]);
}

TTimer* TForm1::timer(Control control) const
{
    return qobject_cast<TTimer*>(controls[static_cast<std::size_t>(control)]);
}

} // namespace bramur
