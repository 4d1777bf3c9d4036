// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include "ContrastRatio.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>

namespace bramur {

TButton::TButton(QWidget* parent, const QColor& ownCaptionColour)
    : QPushButton(parent)
    , ownCaptionColour(ownCaptionColour)
{
    // Qt would give the focus to a button pressed with any mouse button.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
}

// Chosen at every paint, so that a change of the desktop's colours while
// the game runs is followed at once.
void TButton::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    if (ownCaptionColour.isValid()
        && contrastRatio(ownCaptionColour, option->palette.color(QPalette::Button)) >= readableContrast)
        option->palette.setColor(QPalette::ButtonText, ownCaptionColour);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

void TButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    QPushButton::mousePressEvent(event);
}

} // namespace bramur
