#include "TButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace bramur {

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
{
    // Qt would give the focus to a button pressed with any mouse button.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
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
