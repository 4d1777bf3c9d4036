// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FaceShapes.h"

#include "FaceSheet.h"

#include <algorithm>

namespace bramur::face {

// Builds the paths, light and small features that the face painters put together. The path helpers
// only return geometry in picture pixels; lit() turns a bounding box into a gradient, and the eye
// helpers draw straight onto a FaceSheet, so a pupil must come after its eye white.
QPainterPath curve(const std::vector<QPointF>& points, bool closed)
{
    QPainterPath path;
    const int n = int(points.size());
    if (n < 2)
        return path;
    auto at = [&](int i) {
        // The remainder of a negative number is negative in C++, hence the added n: with five
        // points, -1 becomes 4, the last point.
        if (closed)
            return points[std::size_t((i % n + n) % n)];
        return points[std::size_t(std::clamp(i, 0, n - 1))];
    };
    path.moveTo(points[0]);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Tangents come from the neighbours: for x at 0, 6, 12 and 18 the controls land at 8 and
        // 10.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath polygon(const std::vector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    path.closeSubpath();
    return path;
}

QRadialGradient lit(const QRectF& box, const Shades& shades)
{
    // A box 100 by 40 gets its highlight 28 left of and 12 above the centre, with radius 95.
    QRadialGradient g(
        box.center() + QPointF(-0.28 * box.width(), -0.3 * box.height()), 0.95 * std::max(box.width(), box.height()));
    g.setColorAt(0.0, shades.light);
    g.setColorAt(0.45, shades.base);
    g.setColorAt(1.0, shades.dark);
    return g;
}

void eyeWhite(FaceSheet& s, double cx, double cy, double rx, double ry)
{
    const QPainterPath white = ellipse(cx, cy, rx, ry);
    s.shape(white, palette::eyeWhite, 0.9);
}

void pupil(FaceSheet& s, double cx, double cy, double r)
{
    s.fill(ellipse(cx, cy, r, r), palette::iris);
    s.fill(ellipse(cx - 0.35 * r, cy - 0.4 * r, 0.38 * r, 0.38 * r), palette::catchLight);
}

QPainterPath shoulders(double left, double right, double neckLeft, double neckRight, double top, double bottom)
{
    return curve({{left, bottom + 2}, {left + 2, top + 7}, {neckLeft - 3, top + 1}, {neckLeft, top}, {neckRight, top},
        {neckRight + 3, top + 1}, {right - 2, top + 7}, {right, bottom + 2}});
}

} // namespace bramur::face
