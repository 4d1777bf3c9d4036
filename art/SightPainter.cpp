// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "SightPainter.h"

#include "Cutout.h"
#include "GameTexts.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace bramur {

namespace {

constexpr int supersample = 8;

namespace palette {
constexpr QColor ink(12, 12, 16);
constexpr QColor red(226, 36, 30), redLight(255, 120, 96);
constexpr QColor blue(36, 84, 220), blueLight(120, 170, 255);
} // namespace palette

QPainterPath ringSector(QPointF centre, double inner, double outer, double startDegrees, double spanDegrees)
{
    QPainterPath path;
    const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    path.arcMoveTo(outerBox, startDegrees);
    path.arcTo(outerBox, startDegrees, spanDegrees);
    path.arcTo(innerBox, startDegrees + spanDegrees, -spanDegrees);
    path.closeSubpath();
    return path;
}

QImage canvas(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void SightPainter::draw(QPainter& p, int size)
{
    // Lengths are those of the 32-pixel icon, scaled.
    const double unit = double(size) / iconSide;
    const double middle = size / 2.0;
    const QPointF centre(middle, middle);
    const double outer = 12.5 * unit;
    const double inner = 8.0 * unit;
    const double outline = 1.2 * unit;

    // The black ring first, a pixel wider on both sides, then the colour
    // inside it: the outline comes out even all round.
    QPainterPath ring;
    ring.addEllipse(centre, outer + outline, outer + outline);
    QPainterPath hole;
    hole.addEllipse(centre, inner - outline, inner - outline);
    p.fillPath(ring.subtracted(hole), palette::ink);

    // Red where the ring crosses the vertical hair, blue where it crosses
    // the horizontal one; a soft blend across each diagonal would read as
    // mud at this size, so the quarters meet with a hard seam.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double start = 45 + 90 * quarter;
        const bool vertical = quarter % 2 == 0;
        QRadialGradient shade(centre - QPointF(2.5 * unit, 2.5 * unit), outer + 3 * unit);
        shade.setColorAt(0.0, vertical ? palette::redLight : palette::blueLight);
        shade.setColorAt(0.75, vertical ? palette::red : palette::blue);
        shade.setColorAt(1.0, vertical ? palette::red.darker(140) : palette::blue.darker(140));
        p.fillPath(ringSector(centre, inner, outer, start + 2.5, 90 - 5), shade);
    }

    // Cross hairs from the rim inwards, stopping short so the target in
    // the middle stays visible. They are whole pixels wide and start on a
    // pixel's edge, so that they stay sharp at every size.
    const double width = std::max(1.0, std::round(2.0 * unit));
    const double hairEdge = std::floor(middle - width / 2);
    const double rim = 0.5 * unit;
    const double gap = 4.0 * unit;
    p.fillRect(QRectF(hairEdge, rim, width, middle - gap - rim), palette::ink);
    p.fillRect(QRectF(hairEdge, middle + gap, width, size - rim - middle - gap), palette::ink);
    p.fillRect(QRectF(rim, hairEdge, middle - gap - rim, width), palette::ink);
    p.fillRect(QRectF(middle + gap, hairEdge, size - rim - middle - gap, width), palette::ink);
}

QImage SightPainter::supersampled(int size)
{
    QImage painting = canvas(size * supersample);
    QPainter p(&painting);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(supersample, supersample);
    draw(p, size);
    p.end();
    return painting;
}

QImage SightPainter::paint(int scale)
{
    return Cutout::fromSupersampled(supersampled(iconSide * scale), supersample, palette::ink);
}

QImage SightPainter::paintAt(int size)
{
    const QImage painting = supersampled(size);
    // Shrinking by a whole factor averages each block of samples.
    return painting.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QByteArray SightPainter::paintSvg()
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(iconSide, iconSide));
    svg.setViewBox(QRect(0, 0, iconSide, iconSide));
    svg.setTitle(QString::fromUtf8(windowTitle));
    svg.setDescription(QStringLiteral("A gun sight"));
    QPainter p(&svg);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, iconSide);
    p.end();
    return buffer.data();
}

} // namespace bramur
