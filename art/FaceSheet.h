// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "FacePalette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace bramur::face {

// Painted four times larger and averaged down: thin lines and small
// highlights survive the shrink far better than when painted at size.
inline constexpr int supersample = 4;
// The ink's outlines, in picture pixels.
inline constexpr double lineWidth = 1.2;

// A picture being painted, in picture pixels, and cut out when finished.
class FaceSheet {
public:
    FaceSheet(int width, int height);

    QImage finish();

    // Filled and outlined in ink.
    void shape(const QPainterPath& path, const QBrush& fill, double width = lineWidth);

    // Filled and outlined in ink, lit from the upper left.
    void shape(const QPainterPath& path, const Shades& shades, double width = lineWidth);

    void fill(const QPainterPath& path, const QBrush& brush);

    // Paints `tone` only where it overlaps `inside`: cel shading and
    // highlights that cannot spill over the outline.
    void within(const QPainterPath& inside, const QPainterPath& tone, const QBrush& brush);

    void line(const QPainterPath& path, double width = lineWidth, const QColor& colour = palette::ink);

    void outline(const QPainterPath& path, double width = lineWidth);

    // A body part that reaches the lower edge of the picture: it fades into
    // the dark room behind the window instead of ending in a cut.
    void fadeToRoom(const QPainterPath& path, double fromY, double toY);

    QPainter p;

private:
    QImage canvas;
};

} // namespace bramur::face
