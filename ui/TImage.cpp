#include "TImage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace bramur {

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(QImage picture)
{
    image = std::move(picture);
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (image.isNull())
        return;
    // Clipped to a region of several rectangles, Qt draws the picture span
    // by span and hands tall regions to a thread pool; a spawn tick's two
    // slots cost more that way than copying each rectangle on its own.
    QPainter painter(this);
    for (const QRect& dirty : event->region()) {
        painter.setClipRect(dirty);
        painter.drawImage(dirty.topLeft(), image, dirty);
    }
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !std::exchange(leftPressed, false))
        return;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt turns the second press into this event; it starts no click.
    event->accept();
}

void TImage::hideEvent(QHideEvent*)
{
    // A slot hidden under a held button is not clicked by its release.
    leftPressed = false;
}

} // namespace bramur
