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

namespace bramur::scene {

namespace {

// The kerb, and the road beyond it.
void paintKerbAndTarmac(QPainter& p)
{
    namespace colour = palette::street;
    Noise noise(0x57EE7);
    QPolygonF kerb({{0, along(0, curbLine)}, {800, along(800, curbLine)}, {800, along(800, curbLine) + 7},
        {0, along(0, curbLine) + 9}});
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kerb);
    p.drawPolygon(kerb);
    // The road starts at the very points where the kerb ends, 9 down on the left and 7 on the
    // right, so no gap shows between them.
    QPolygonF road({{0, along(0, curbLine) + 9}, {800, along(800, curbLine) + 7}, {800, 600}, {0, 600}});
    QLinearGradient tar(0, 500, 0, 600);
    tar.setColorAt(0, colour::roadNear);
    tar.setColorAt(1, colour::roadFar);
    p.setBrush(tar);
    p.drawPolygon(road);
    // These are tries, not specks: points that miss the road are dropped. Only a kept point goes
    // on to draw a shade, so reshaping the road changes the scatter from there on.
    for (int i = 0; i < 1400; ++i) {
        const QPointF at(noise.range(0, 800), noise.range(along(0, curbLine), 600));
        if (road.containsPoint(at, Qt::OddEvenFill))
            p.fillRect(QRectF(at, QSizeF(1, 1)), noise.unit() < 0.5 ? colour::gritLight : colour::gritDark);
    }
    // Worn paint down the middle of the road.
    for (double x = -30; x < 820; x += 70) {
        const double x1 = x + 38;
        p.setBrush(colour::laneMark);
        p.drawPolygon(
            QPolygonF({{x, along(x, 640)}, {x1, along(x1, 640)}, {x1, along(x1, 640) + 3}, {x, along(x, 640) + 3.5}}));
    }
    // The kerb's edge catches the light.
    p.setPen(QPen(colour::kerbEdge, 1.2));
    p.drawLine(QLineF(0, along(0, curbLine), 800, along(800, curbLine)));
    // paintPuddle sets no pen of its own and relies on this one.
    p.setPen(Qt::NoPen);
}

// A puddle keeps a little of the evening sky and the lamp.
void paintPuddle(QPainter& p)
{
    namespace colour = palette::street;
    p.save();
    p.translate(600, 566);
    // A radius of 70 becomes 9.8 upright, and the gradient flattens with it, so the clear rim
    // still lands on the ellipse's edge.
    p.scale(1, 0.14);
    QRadialGradient puddle(QPointF(0, 0), 70);
    puddle.setColorAt(0, colour::puddleMiddle);
    puddle.setColorAt(0.7, colour::puddleSky);
    puddle.setColorAt(1, colour::puddleRim);
    p.setBrush(puddle);
    p.drawEllipse(QPointF(0, 0), 70, 70);
    p.restore();
    p.setBrush(colour::lampInPuddle);
    p.drawRect(QRectF(626, 562, 3, 10));
}

} // namespace

void paintRoad(QPainter& p)
{
    paintKerbAndTarmac(p);
    paintPuddle(p);
}

void paintLamp(QPainter& p)
{
    namespace colour = palette::lamp;
    const QPointF head(716, 120);
    QRadialGradient glow(head, 90);
    glow.setColorAt(0, colour::glowCore);
    glow.setColorAt(0.3, colour::glow);
    glow.setColorAt(1, colour::glowRim);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(head, 90, 90);
    QRadialGradient pool(QPointF(716, 500), 70);
    pool.setColorAt(0, colour::pool);
    pool.setColorAt(1, transparent(colour::pool));
    p.save();
    // Shifting to the pool's centre and back makes the squash work about (716, 500): a point at
    // height 570 lands at 517.5 while the centre stays put.
    p.translate(716, 500);
    p.scale(1, 0.25);
    p.translate(-716, -500);
    p.setBrush(pool);
    p.drawEllipse(QPointF(716, 500), 70, 70);
    p.restore();
    p.setBrush(colour::iron);
    p.drawRect(QRectF(744, 112, 6, 400));
    p.drawRect(QRectF(740, 498, 14, 14));
    QPainterPath arm;
    arm.moveTo(747, 140);
    arm.quadTo(747, 112, 722, 114);
    // strokePath takes its own pen and leaves the painter's alone, so the shade drawn next gets
    // the iron brush and no outline.
    p.strokePath(arm, QPen(colour::iron, 3));
    p.drawPolygon(QPolygonF({{706, 114}, {728, 112}, {724, 120}, {710, 121}}));
    p.setBrush(colour::bulb);
    p.drawEllipse(QPointF(717, 122), 6, 2.5);
}

} // namespace bramur::scene
