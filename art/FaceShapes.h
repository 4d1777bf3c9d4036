// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "FacePalette.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <vector>

namespace bramur::face {

class FaceSheet;

// A closed or open curve through the given points (Catmull-Rom turned into
// cubic Béziers), so organic shapes can be laid out as a handful of points.
QPainterPath curve(const std::vector<QPointF>& points, bool closed = true);
QPainterPath ellipse(double cx, double cy, double rx, double ry);
QPainterPath polygon(const std::vector<QPointF>& points);

// Light comes from the upper left in every picture: a shape is lit at that
// side and falls off towards its lower right.
QRadialGradient lit(const QRectF& box, const Shades& shades);

void eyeWhite(FaceSheet& s, double cx, double cy, double rx, double ry);
void pupil(FaceSheet& s, double cx, double cy, double r);

// The lower part of a body in the window: shoulders that sink into the dark.
QPainterPath shoulders(double left, double right, double neckLeft, double neckRight, double top, double bottom);

} // namespace bramur::face
