// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "TImage.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

namespace bramur::test {

namespace {

// Every pixel tells where it belongs, so a part drawn at the wrong offset
// shows.
QImage placeCodedPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(2 * x, 2 * y, 77));
    return picture;
}

} // namespace

TEST(ImagePainting, EachRectangleOfAnUnevenRegionShowsItsOwnPartOfThePicture)
{
    const QSize size(120, 90);
    TImage image;
    image.resize(size);
    image.setPicture(placeCodedPicture(size));
    // Two slots apart, as a spawn tick leaves them: hidden one, shown another.
    const QRegion dirty = QRegion(10, 5, 30, 40) + QRegion(70, 50, 40, 35);
    ASSERT_GT(dirty.rectCount(), 1);

    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    // Qt puts the region's bounding corner at the offset given.
    image.render(&target, dirty.boundingRect().topLeft(), dirty, QWidget::RenderFlags());

    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb expected = dirty.contains(QPoint(x, y)) ? image.picture().pixel(x, y) : 0u;
            ASSERT_EQ(target.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

} // namespace bramur::test
