// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPolygonF>

namespace bramur::scene {

// The house is drawn in two-point perspective: its front recedes to a
// vanishing point far to the right on the eye line. The faces' places fix
// the slope of the window rows, and these numbers follow from them.
inline constexpr double eyeLine = 370;
inline constexpr double vanishX = 2305;
inline constexpr double cornerX = 250;
inline constexpr double farEndX = 692;

// The height on screen, at x, of a line along the house front that is at
// `cornerY` where it meets the near corner.
inline double along(double x, double cornerY)
{
    return eyeLine + (cornerY - eyeLine) * (vanishX - x) / (vanishX - cornerX);
}

// A piece of the house front between two screen columns and two lines.
inline QPolygonF front(double x0, double x1, double top, double bottom)
{
    return QPolygonF({{x0, along(x0, top)}, {x1, along(x1, top)}, {x1, along(x1, bottom)}, {x0, along(x0, bottom)}});
}

// Lines along the house front, in corner-heights: the eaves, the ridge
// of the roof, the top of the plinth, the foot of the house and the kerb.
inline constexpr double roofEave = 150;
inline constexpr double roofRidge = 96;
inline constexpr double plinthLine = 492;
inline constexpr double baseLine = 522;
inline constexpr double curbLine = 548;

// A window of the house: the dark opening in corner-heights and columns.
struct Window {
    double x0, x1;
    double top, bottom;
};

} // namespace bramur::scene
