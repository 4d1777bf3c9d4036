// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "SceneSections.h"

#include "Colours.h"
#include "HouseFront.h"
#include "Noise.h"
#include "ScenePalette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace bramur::scene {

namespace {

// Top row: tops along one line, the first and third hold faces.
const std::array<Window, 4> topRow{
    {{274, 352, 194, 285}, {387, 461, 194, 285}, {476, 549, 194, 285}, {563, 630, 194, 285}}};
// Middle row: the second holds a face.
const std::array<Window, 4> middleRow{
    {{274, 352, 307, 392}, {387, 461, 307, 392}, {476, 549, 307, 392}, {563, 630, 307, 392}}};
// Ground floor: two windows right of the door.
const std::array<Window, 2> bottomRow{{{476, 549, 422, 478}, {563, 630, 422, 478}}};

// What can be made out in a dark window: curtains drawn back into the
// corners, a casement open into the room, a pot plant, a cat on the sill.
// Kept dim: these are rooms without a light on.
using Dressing = void (*)(QPainter& p, const Window& w);

void bare(QPainter&, const Window&) {}

void curtains(QPainter& p, const Window& w)
{
    namespace colour = palette::window;
    const double topLeft = along(w.x0, w.top), topRight = along(w.x1, w.top);
    p.setBrush(colour::curtain);
    p.drawPolygon(QPolygonF(
        {{w.x0 + 1, topLeft + 1}, {w.x0 + 14, topLeft + 1.5}, {w.x0 + 3, topLeft + 26}, {w.x0 + 1, topLeft + 30}}));
    p.drawPolygon(QPolygonF(
        {{w.x1 - 1, topRight + 1}, {w.x1 - 14, topRight + 0.5}, {w.x1 - 3, topRight + 26}, {w.x1 - 1, topRight + 30}}));
    p.setBrush(colour::pelmet);
    p.drawPolygon(front(w.x0 + 1, w.x1 - 1, w.top + 1, w.top + 4));
}

// The left casement swung in: its frame seen edge-on, foreshortened.
void openSash(QPainter& p, const Window& w)
{
    namespace colour = palette::window;
    const double topLeft = along(w.x0, w.top), topRight = along(w.x1, w.top), bottomLeft = along(w.x0, w.bottom);
    const double mid = (w.x0 + w.x1) / 2;
    const QPolygonF casement(
        {{w.x0 + 2, topLeft + 2}, {w.x0 + 16, topLeft + 8}, {w.x0 + 16, bottomLeft - 6}, {w.x0 + 2, bottomLeft - 2}});
    p.setBrush(colour::casementGlass);
    p.drawPolygon(casement);
    p.setPen(QPen(colour::casementFrame, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(casement);
    p.drawLine(QLineF(mid + 8, along(mid + 8, w.top + 2), mid + 8, along(mid + 8, w.bottom - 2)));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::farWall);
    p.drawPolygon(QPolygonF(
        {{mid + 10, topRight + 6}, {w.x1 - 3, topRight + 3}, {w.x1 - 6, topRight + 40}, {mid + 16, topRight + 30}}));
}

void plant(QPainter& p, const Window& w)
{
    namespace colour = palette::window;
    const double topRight = along(w.x1, w.top), bottomLeft = along(w.x0, w.bottom);
    const double cx = w.x0 + 20, base = bottomLeft - 1;
    p.setBrush(colour::pot);
    p.drawPolygon(QPolygonF({{cx - 7, base - 11}, {cx + 7, base - 11}, {cx + 5, base}, {cx - 5, base}}));
    p.setBrush(colour::leaves);
    for (int i = 0; i < 7; ++i) {
        const double a = -2.6 + i * 0.36;
        const QPointF tip(cx + 14 * std::cos(a), base - 12 + 14 * std::sin(a));
        p.drawPolygon(QPolygonF({{cx - 1.5, base - 11}, tip, {cx + 1.5, base - 11}}));
    }
    p.setBrush(colour::plantCurtain);
    p.drawPolygon(QPolygonF({{w.x1 - 2, topRight + 1}, {w.x1 - 12, topRight + 1}, {w.x1 - 3, topRight + 22}}));
}

// A black cat sits on the inner sill, watching the street.
void cat(QPainter& p, const Window& w)
{
    namespace colour = palette::window;
    const double cx = w.x1 - 18, base = along(w.x1, w.bottom) - 1;
    p.setBrush(colour::cat);
    QPainterPath body;
    body.moveTo(cx - 9, base);
    body.cubicTo(cx - 10, base - 14, cx - 6, base - 20, cx - 3, base - 22);
    body.lineTo(cx - 5, base - 29);
    body.lineTo(cx, base - 25);
    body.lineTo(cx + 4, base - 29);
    body.lineTo(cx + 4, base - 22);
    body.cubicTo(cx + 7, base - 18, cx + 9, base - 10, cx + 8, base);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(colour::cat, 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tail;
    tail.moveTo(cx + 7, base - 1);
    tail.cubicTo(cx + 16, base - 2, cx + 16, base - 10, cx + 12, base - 14);
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::catEyes);
    p.drawEllipse(QPointF(cx - 2.6, base - 22), 1.1, 0.8);
    p.drawEllipse(QPointF(cx + 2.2, base - 22), 1.1, 0.8);
}

// A head of bricks set on end over the opening, a stone sill under it.
void paintLintel(QPainter& p, const Window& w)
{
    namespace colour = palette::window;
    Noise noise(std::uint64_t(w.x0 * 1000 + w.top));
    p.setPen(Qt::NoPen);
    const double lintelTop = w.top - 12;
    for (double x = w.x0 - 5; x < w.x1 + 7; x += 5.5) {
        const double x1 = std::min(x + 4.8, w.x1 + 7);
        p.setBrush(jitter(noise, colour::lintel, 12));
        p.drawPolygon(front(x, x1, lintelTop, w.top - 3.5));
    }
    p.setBrush(colour::keystone);
    p.drawPolygon(front((w.x0 + w.x1) / 2 - 5, (w.x0 + w.x1) / 2 + 5, lintelTop - 2, w.top - 2.5));
}

// The recess: we look at it from the left, so its right side and, above
// the eye line, its head catch the evening light.
void paintReveal(QPainter& p, const Window& w)
{
    p.setBrush(palette::window::reveal);
    p.drawPolygon(front(w.x0 - 1, w.x1 + 4, w.top - 3.5, w.bottom + 1));
    p.setBrush(palette::window::revealFoot);
    p.drawPolygon(front(w.x0 - 1, w.x1 + 4, w.bottom - 1, w.bottom + 1));
}

// The dark room. A little warm at the bottom, as if a lamp burns low
// somewhere inside.
void paintRoom(QPainter& p, const Window& w)
{
    namespace colour = palette::window;
    const QPolygonF room = front(w.x0, w.x1, w.top, w.bottom);
    const QRectF box = room.boundingRect();
    QLinearGradient dark(0, box.top(), 0, box.bottom());
    dark.setColorAt(0, colour::roomTop);
    dark.setColorAt(0.7, colour::roomMiddle);
    dark.setColorAt(1, colour::roomBottom);
    p.setBrush(dark);
    p.setPen(QPen(palette::ink, 1.0));
    p.drawPolygon(room);
}

void paintSill(QPainter& p, const Window& w)
{
    namespace colour = palette::window;
    p.setBrush(colour::sill);
    p.drawPolygon(front(w.x0 - 5, w.x1 + 8, w.bottom + 1, w.bottom + 5));
    p.setBrush(colour::sillShadow);
    p.drawPolygon(front(w.x0 - 5, w.x1 + 8, w.bottom + 5, w.bottom + 7));
    // Rain has run off the sill's corners and left its mark.
    for (double x : {w.x0 - 3, w.x1 + 5}) {
        QLinearGradient stain(0, along(x, w.bottom + 7), 0, along(x, w.bottom + 30));
        stain.setColorAt(0, colour::rainStain);
        stain.setColorAt(1, transparent(colour::rainStain));
        p.setBrush(stain);
        p.drawPolygon(front(x - 2, x + 2, w.bottom + 7, w.bottom + 30));
    }
}

void paintBars(QPainter& p, const Window& w)
{
    p.setPen(QPen(palette::window::bars, 1.6));
    for (int i = 1; i < 5; ++i) {
        const double x = w.x0 + (w.x1 - w.x0) * i / 5.0;
        p.drawLine(QLineF(x, along(x, w.top + 1), x, along(x, w.bottom - 1)));
    }
    p.setPen(Qt::NoPen);
}

void paintWindow(QPainter& p, const Window& w, bool ground, Dressing dressing)
{
    paintLintel(p, w);
    paintReveal(p, w);
    paintRoom(p, w);
    p.setPen(Qt::NoPen);
    dressing(p, w);
    // The frame: white-painted wood at the very edge of the opening, so
    // that the face inside has dark all round it.
    p.setPen(QPen(palette::window::frame, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(front(w.x0 + 0.8, w.x1 - 0.8, w.top + 0.8, w.bottom - 0.8));
    p.setPen(Qt::NoPen);
    paintSill(p, w);
    if (ground)
        paintBars(p, w);
}

} // namespace

// Curtains for the windows the faces use, so nothing shows behind a face
// but dark; the others have a life of their own.
void paintWindows(QPainter& p)
{
    const std::array<Dressing, 4> topDressing{curtains, openSash, curtains, plant};
    const std::array<Dressing, 4> middleDressing{openSash, curtains, cat, curtains};
    for (std::size_t i = 0; i < topRow.size(); ++i)
        paintWindow(p, topRow[i], false, topDressing[i]);
    for (std::size_t i = 0; i < middleRow.size(); ++i)
        paintWindow(p, middleRow[i], false, middleDressing[i]);
    for (const Window& w : bottomRow)
        paintWindow(p, w, true, bare);
}

} // namespace bramur::scene
