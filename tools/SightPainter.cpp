#include "SightPainter.h"

#include "Cutout.h"

#include <QPainter>
#include <QPainterPath>

namespace bramur {

namespace {

constexpr int Supersample = 8;
const QColor ink(12, 12, 16);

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

} // namespace

QImage SightPainter::paint()
{
    QImage canvas(Size * Supersample, Size * Supersample, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Supersample, Supersample);

    const QPointF centre(16, 16);
    const double outer = 12.5;
    const double inner = 8.0;

    // The black ring first, a pixel wider on both sides, then the colour
    // inside it: the outline comes out even all round.
    QPainterPath ring;
    ring.addEllipse(centre, outer + 1.2, outer + 1.2);
    QPainterPath hole;
    hole.addEllipse(centre, inner - 1.2, inner - 1.2);
    p.fillPath(ring.subtracted(hole), ink);

    // Red where the ring crosses the vertical hair, blue where it crosses
    // the horizontal one; a soft blend across each diagonal would read as
    // mud at this size, so the quarters meet with a hard seam.
    const QColor red(226, 36, 30);
    const QColor redLight(255, 120, 96);
    const QColor blue(36, 84, 220);
    const QColor blueLight(120, 170, 255);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double start = 45 + 90 * quarter;
        const bool vertical = quarter % 2 == 0;
        QRadialGradient shade(centre - QPointF(2.5, 2.5), outer + 3);
        shade.setColorAt(0.0, vertical ? redLight : blueLight);
        shade.setColorAt(0.75, vertical ? red : blue);
        shade.setColorAt(1.0, vertical ? red.darker(140) : blue.darker(140));
        p.fillPath(ringSector(centre, inner, outer, start + 2.5, 90 - 5), shade);
    }

    // Cross hairs from the rim inwards, stopping short so the target in
    // the middle stays visible.
    const double half = 1.0;
    const double gap = 4.0;
    p.fillRect(QRectF(centre.x() - half, 0.5, 2 * half, centre.y() - gap - 0.5), ink);
    p.fillRect(QRectF(centre.x() - half, centre.y() + gap, 2 * half, Size - 0.5 - centre.y() - gap), ink);
    p.fillRect(QRectF(0.5, centre.y() - half, centre.x() - gap - 0.5, 2 * half), ink);
    p.fillRect(QRectF(centre.x() + gap, centre.y() - half, Size - 0.5 - centre.x() - gap, 2 * half), ink);
    p.end();

    return Cutout::fromSupersampled(canvas, Supersample, ink);
}

} // namespace bramur
