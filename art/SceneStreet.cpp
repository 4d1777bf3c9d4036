// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "SceneSections.h"

#include "HouseFront.h"
#include "Noise.h"
#include "ScenePalette.h"

#include <QPainter>

#include <array>

namespace bramur::scene {

namespace {

// The girl stands on this asphalt between the kiosk and the house. It is
// worn to a mid grey, darker than the pavement, so that her countdown in
// black under her feet stays easy to read.
void paintYardAsphalt(QPainter& p)
{
    namespace colour = palette::yard;
    const QRectF ground(0, 410, 260, 110);
    QLinearGradient tar(ground.topLeft(), ground.bottomLeft());
    tar.setColorAt(0, colour::asphaltTop);
    tar.setColorAt(1, colour::asphaltBottom);
    p.fillRect(ground, tar);
    Noise grit(0xA5F);
    for (int i = 0; i < 700; ++i) {
        const QPointF at(grit.range(ground.left(), ground.right()), grit.range(ground.top(), ground.bottom()));
        p.fillRect(QRectF(at, QSizeF(1, 1)), grit.unit() < 0.5 ? colour::gritLight : colour::gritDark);
    }
}

// Through the gap between the kiosk and the house: a pale plastered wall
// across the yard, light enough for the captions the game writes over it
// and for the girl to stand out against.
void paintYardWall(QPainter& p)
{
    namespace colour = palette::yard;
    Noise noise(0xC0A7);
    const QRectF wall(150, 228, 110, 184);
    QLinearGradient plaster(wall.topLeft(), wall.bottomLeft());
    plaster.setColorAt(0, colour::plasterTop);
    plaster.setColorAt(1, colour::plasterBottom);
    p.fillRect(wall, plaster);
    p.fillRect(QRectF(150, 224, 110, 6), colour::coping);
    for (int i = 0; i < 90; ++i) {
        const QPointF at(noise.range(150, 260), noise.range(232, 410));
        p.fillRect(QRectF(at, QSizeF(noise.range(2, 6), 1)), colour::plasterStain);
    }
    // Where the plaster has fallen off, a few bricks show.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3 - (i % 2); ++j)
            p.fillRect(QRectF(196 + j * 9 + (i % 2) * 4, 372 + i * 5, 8, 4), colour::bareBrick);
    }
}

// A patch of flat colour.
struct Patch {
    QRectF rect;
    QColor colour;
};

// A drainpipe down the yard wall, and a small window under its eaves.
const std::array<Patch, 8> yardFittings{{
    {{154, 230, 4, 178}, palette::yard::pipe},
    {{152, 262, 8, 3}, palette::yard::pipeClamp},
    {{152, 340, 8, 3}, palette::yard::pipeClamp},
    {{150, 402, 12, 6}, palette::yard::pipeShoe},
    {{196, 244, 22, 26}, palette::yard::windowSurround},
    {{199, 247, 16, 20}, palette::yard::windowPane},
    {{206.4, 247, 1.2, 20}, palette::yard::windowBar},
    {{196, 270, 22, 3}, palette::yard::windowSill},
}};

} // namespace

void paintCourtyard(QPainter& p)
{
    paintYardWall(p);
    for (const Patch& fitting : yardFittings)
        p.fillRect(fitting.rect, fitting.colour);
    p.setPen(QPen(palette::yard::crack, 0.8));
    p.drawPolyline(QPolygonF({{232, 232}, {229, 246}, {233, 258}, {230, 270}, {231, 284}}));
    p.setPen(Qt::NoPen);
    paintYardAsphalt(p);
    p.fillRect(QRectF(0, 408, 260, 3), palette::yard::footing);
}

// Pale slabs along the house.
void paintPavement(QPainter& p)
{
    namespace colour = palette::street;
    QPolygonF pavement({{0, along(0, baseLine) - 40}, {800, along(800, baseLine)}, {800, along(800, curbLine)},
        {0, along(0, curbLine)}});
    p.setPen(Qt::NoPen);
    QLinearGradient slab(0, 480, 0, 580);
    slab.setColorAt(0, colour::slabNear);
    slab.setColorAt(1, colour::slabFar);
    p.setBrush(slab);
    p.drawPolygon(pavement);
    p.setPen(QPen(colour::slabJoint, 1.0));
    for (double x = -200; x < 900; x += 46)
        p.drawLine(QLineF(x, along(x, baseLine), x - 30, along(x - 30, curbLine)));
    p.drawLine(QLineF(0, along(0, 535), 800, along(800, 535)));
}

} // namespace bramur::scene
