// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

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

QImage TImage::picture() const
{
    return pictureAtRatio ? pictureAtRatio(devicePixelRatioF()) : image;
}

void TImage::setPicture(QImage picture)
{
    image = std::move(picture);
    pictureAtRatio = nullptr;
    update();
}

void TImage::setPicture(PictureAtRatio source)
{
    pictureAtRatio = source;
    image = picture();
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (image.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const QImage shown = picture();
    QPainter painter(this);
    if (ratio == 1 && shown.devicePixelRatio() == 1) {
        // Clipped to a region of several rectangles, Qt draws the picture
        // span by span and hands tall regions to a thread pool; a spawn
        // tick's two slots cost more that way than copying each rectangle
        // on its own.
        for (const QRect& dirty : event->region()) {
            painter.setClipRect(dirty);
            painter.drawImage(dirty.topLeft(), shown, dirty);
        }
        return;
    }
    // Drawn whole, within the device pixels being repainted: a pixel comes
    // out the same whichever part of the picture is repainted around it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, shown.devicePixelRatio() != ratio);
    painter.drawImage(QPointF(0, 0), shown);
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
