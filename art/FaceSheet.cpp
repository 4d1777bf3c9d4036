// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FaceSheet.h"

#include "Colours.h"
#include "Cutout.h"
#include "FaceShapes.h"

#include <QLinearGradient>

namespace bramur::face {

// Holds an enlarged canvas and a painter scaled to match, so callers work in picture pixels
// throughout. Strokes and fills land in call order, later ones covering earlier ones, until
// finish() closes the painter and shrinks the result. Nothing can be painted after that.
FaceSheet::FaceSheet(int width, int height)
    : canvas(width * supersample, height * supersample, QImage::Format_ARGB32_Premultiplied)
{
    canvas.fill(Qt::transparent);
    p.begin(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(supersample, supersample);
}

QImage FaceSheet::finish()
{
    // The painter must let go of the canvas before its pixels are read.
    p.end();
    return Cutout::fromSupersampled(canvas, supersample, palette::ink);
}

void FaceSheet::shape(const QPainterPath& path, const QBrush& fill, double width)
{
    // A QPen of width 0 still draws a hairline, so no outline needs NoPen.
    p.setPen(width > 0 ? QPen(palette::ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

void FaceSheet::shape(const QPainterPath& path, const Shades& shades, double width)
{
    shape(path, lit(path.boundingRect(), shades), width);
}

void FaceSheet::fill(const QPainterPath& path, const QBrush& brush)
{
    p.fillPath(path, brush);
}

void FaceSheet::within(const QPainterPath& inside, const QPainterPath& tone, const QBrush& brush)
{
    p.fillPath(inside.intersected(tone), brush);
}

void FaceSheet::line(const QPainterPath& path, double width, const QColor& colour)
{
    p.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void FaceSheet::outline(const QPainterPath& path, double width)
{
    line(path, width, palette::ink);
}

void FaceSheet::fadeToRoom(const QPainterPath& path, double fromY, double toY)
{
    QLinearGradient g(0, fromY, 0, toY);
    // Both stops share one colour and differ in alpha alone. Beyond the ends the gradient holds
    // its last value: clear above fromY, nearly solid below toY.
    g.setColorAt(0, withAlpha(palette::room, 0));
    g.setColorAt(1, withAlpha(palette::room, 235));
    p.fillPath(path, g);
}

} // namespace bramur::face
