// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "SceneSections.h"

#include "Colours.h"
#include "HouseFront.h"
#include "Noise.h"
#include "ScenePalette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bramur::scene {

namespace {

// The front door, left of the ground-floor windows.
const Window door{286, 344, 402, 508};

// Lays mortar over the whole facade and bricks on top, so the joints are simply what the bricks
// leave bare. The noise is drawn in brick order from a fixed seed; one more or one fewer draw for
// a brick changes the look of those after it.
void paintBricks(QPainter& p, const QPolygonF& facade)
{
    namespace colour = palette::house;
    Noise noise(0xB41C);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::mortar);
    p.drawPolygon(facade);
    const double course = 7.0;
    const double length = 17.0;
    int row = 0;
    for (double top = roofEave; top < plinthLine; top += course, ++row) {
        // Odd rows start half a brick, 8.5, to the left. Their first brick runs from 241.5 and is
        // clipped at the corner, 250, which leaves a half brick as in a real bond.
        const double offset = (row % 2) * length / 2;
        for (double x = cornerX - offset; x < farEndX; x += length) {
            const double x0 = std::max(x + 0.6, cornerX);
            const double x1 = std::min(x + length - 0.6, farEndX);
            // Clipping can leave a brick with no width, and its polygon would be turned inside
            // out.
            if (x1 <= x0)
                continue;
            QColor brick = jitter(noise, colour::brick, 16);
            if (noise.unit() < 0.08)
                brick = brick.darker(125);
            if (noise.unit() < 0.05)
                brick = mix(brick, colour::paleBrick, 0.5);
            p.setBrush(brick);
            // The insets of 0.5 above and 0.7 below leave 1.2 of mortar between courses, equal to
            // the 0.6 on either side of the upright joints. The last course starts at 486 and is
            // cut at the plinth line, 492, instead of 492.3.
            p.drawPolygon(front(x0, x1, top + 0.5, std::min(top + course - 0.7, plinthLine)));
        }
    }
    // Evening light: warmer and brighter near the corner, dimmer to the far end.
    QLinearGradient light(cornerX, 0, farEndX, 0);
    light.setColorAt(0, colour::eveningWarm);
    light.setColorAt(1, colour::eveningCool);
    p.setBrush(light);
    p.drawPolygon(facade);
}

// A hip of dark painted iron.
QPolygonF roof()
{
    return QPolygonF(
        {{cornerX - 10, along(cornerX - 10, roofEave + 2)}, {farEndX + 10, along(farEndX + 10, roofEave + 2)},
            {farEndX - 36, along(farEndX - 36, roofRidge)}, {cornerX + 44, along(cornerX + 44, roofRidge)}});
}

void paintRoof(QPainter& p)
{
    namespace colour = palette::house;
    // The gradient runs down the screen, not along the slope. Past its ends the end colours carry
    // on, so the low eaves at the far end take the bottom colour.
    QLinearGradient iron(0, 90, 0, 170);
    iron.setColorAt(0, colour::ironTop);
    iron.setColorAt(1, colour::ironBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(iron);
    p.drawPolygon(roof());
    p.setPen(QPen(colour::roofSeam, 1.0));
    for (double x = cornerX + 8; x < farEndX; x += 18) {
        // Carries the same fraction from the eaves to the shorter ridge, so the seams lean inwards
        // from both ends: the one at 258 meets the ridge near 300.6, the one at 690 near 654.4.
        const double t = (x - cornerX) / (farEndX - cornerX);
        const double xr = cornerX + 44 + t * (farEndX - 36 - cornerX - 44);
        p.drawLine(QLineF(x, along(x, roofEave + 2), xr, along(xr, roofRidge)));
    }
    p.setPen(QPen(colour::ridge, 2));
    p.drawLine(QLineF(cornerX + 44, along(cornerX + 44, roofRidge), farEndX - 36, along(farEndX - 36, roofRidge)));
}

constexpr double chimneyLeft = 372, chimneyRight = 398, chimneyTop = 64;

// The foot goes 18 below the ridge line, so the stack stands on the near slope: at its left side
// the ridge is near 112 and the foot near 130. outlineHouse strokes this same shape.
QPolygonF chimneyStack()
{
    return QPolygonF({{chimneyLeft, chimneyTop + 6}, {chimneyRight, chimneyTop + 8},
        {chimneyRight, along(chimneyRight, roofRidge) + 18}, {chimneyLeft, along(chimneyLeft, roofRidge) + 18}});
}

void paintChimney(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(palette::house::chimney);
    p.drawPolygon(chimneyStack());
    p.setBrush(palette::house::chimneyCap);
    p.drawPolygon(QPolygonF({{chimneyLeft - 4, chimneyTop}, {chimneyRight + 4, chimneyTop + 2},
        {chimneyRight + 4, chimneyTop + 8}, {chimneyLeft - 4, chimneyTop + 6}}));
}

// A thin breath of smoke, leaning with the wind between the game's
// buttons; it is pale, so black lettering over it still reads.
void paintSmoke(QPainter& p)
{
    const QColor smoke = palette::house::smoke;
    for (int i = 0; i < 7; ++i) {
        // Runs from 0 to 1 over the seven puffs. They climb from y 56 to 26 while the radius
        // doubles from 7 to 14 and the alpha at the centre falls from 110 to about 33.
        const double t = i / 6.0;
        const QPointF puff(386 + 26 * t + 6 * std::sin(t * 5), 56 - 30 * t);
        QRadialGradient cloud(puff, 7 + 7 * t);
        cloud.setColorAt(0, withAlpha(smoke, int(110 * (1 - 0.7 * t))));
        cloud.setColorAt(1, transparent(smoke));
        p.setBrush(cloud);
        p.drawEllipse(puff, 7 + 7 * t, 7 + 7 * t);
    }
}

// A television aerial on the ridge.
void paintAerial(QPainter& p)
{
    p.setPen(QPen(palette::house::aerial, 1.2));
    const double mastX = 560, mastFoot = along(560, roofRidge) + 2;
    p.drawLine(QLineF(mastX, mastFoot, mastX, mastFoot - 34));
    for (int i = 0; i < 3; ++i) {
        const double y = mastFoot - 32 + i * 7;
        // The top bar is the longest, 24 across, then 18 and 12 further down.
        const double half = 12 - i * 3;
        p.drawLine(QLineF(mastX - half, y + 1, mastX + half, y - 1));
    }
    // paintStonework sets only brushes, so a pen left on here would draw lines round its stones.
    p.setPen(Qt::NoPen);
}

// The cornice under the roof, a stone band between the floors, and light
// stone quoins up the corner, long and short in turn.
void paintStonework(QPainter& p)
{
    namespace colour = palette::house;
    p.setBrush(colour::cornice);
    p.drawPolygon(front(cornerX - 4, farEndX + 4, roofEave, roofEave + 8));
    p.setBrush(colour::corniceShadow);
    p.drawPolygon(front(cornerX - 4, farEndX + 4, roofEave + 8, roofEave + 10));
    p.setBrush(colour::stoneBand);
    p.drawPolygon(front(cornerX, farEndX, 298, 302));
    p.drawPolygon(front(cornerX, farEndX, 406, 410));
    Noise noise(0x0501);
    int i = 0;
    // The quoins begin below the cornice and its shadow. Each is 12.4 high in a step of 14, and
    // the last, from 482, is cut off at the plinth line.
    for (double y = roofEave + 10; y < plinthLine; y += 14, ++i) {
        const double w = i % 2 ? 14 : 22;
        p.setBrush(jitter(noise, colour::quoin, 8));
        p.drawPolygon(front(cornerX, cornerX + w, y + 0.8, std::min(y + 13.2, plinthLine)));
    }
    p.setBrush(colour::plinth);
    p.drawPolygon(front(cornerX, farEndX, plinthLine, baseLine));
    p.setBrush(colour::plinthTop);
    // Has to follow the full plinth, since it covers the top 3 of the same area.
    p.drawPolygon(front(cornerX, farEndX, plinthLine, plinthLine + 3));
}

// A small enamel plate between the first windows.
void paintHouseNumber(QPainter& p)
{
    p.setBrush(palette::house::number);
    p.drawPolygon(front(362, 378, 352, 366));
}

// The leaf of the door, swung open towards us on its left-hand hinges.
QPolygonF doorLeaf()
{
    const double hingeTop = along(door.x0, door.top);
    const double hingeBottom = along(door.x0, door.bottom);
    return QPolygonF(
        {{door.x0, hingeTop}, {door.x0 - 28, hingeTop - 5}, {door.x0 - 28, hingeBottom + 6}, {door.x0, hingeBottom}});
}

// A dark hall behind the open light-blue leaf, and steps up to it.
void paintDoor(QPainter& p)
{
    namespace colour = palette::house;
    p.setBrush(colour::doorSurround);
    // The surround is one solid piece; the hall painted over it leaves a frame 6 wide at the sides
    // and 8 at the top. The leaf comes later because it covers the left side of that frame.
    p.drawPolygon(front(door.x0 - 6, door.x1 + 6, door.top - 8, door.bottom));
    p.setBrush(colour::hall);
    p.drawPolygon(front(door.x0, door.x1, door.top, door.bottom));
    const double hingeTop = along(door.x0, door.top);
    const double hingeBottom = along(door.x0, door.bottom);
    p.setBrush(colour::doorLeaf);
    p.setPen(QPen(colour::doorLeafEdge, 1));
    p.drawPolygon(doorLeaf());
    p.setPen(Qt::NoPen);
    p.setBrush(colour::doorPanel);
    p.drawPolygon(QPolygonF({{door.x0 - 5, hingeTop + 10}, {door.x0 - 23, hingeTop + 7}, {door.x0 - 23, hingeTop + 44},
        {door.x0 - 5, hingeTop + 45}}));
    p.drawPolygon(QPolygonF({{door.x0 - 5, hingeTop + 54}, {door.x0 - 23, hingeTop + 54},
        {door.x0 - 23, hingeBottom - 4}, {door.x0 - 5, hingeBottom - 8}}));
    // Each step is 7 high, a tread of 3 and a riser of 4, and 6 wider on both sides than the one
    // above. They start at 508, 515 and 522, so the lowest ends at 529, past the foot of the
    // house.
    for (int s = 0; s < 3; ++s) {
        const double y = door.bottom + s * 7;
        const double spread = 6 + s * 6;
        p.setBrush(colour::stepTread);
        p.drawPolygon(front(door.x0 - spread, door.x1 + spread, y, y + 3));
        p.setBrush(colour::stepRiser);
        p.drawPolygon(front(door.x0 - spread, door.x1 + spread, y + 3, y + 7));
    }
}

// Strokes only, with no brush, so the finished painting shows through. The line along the foot of
// the house, at 522, falls where the second step meets the third.
void outlineHouse(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(front(cornerX, farEndX, roofEave + 10, baseLine));
    p.drawPolygon(roof());
    p.drawPolygon(chimneyStack());
    p.drawPolygon(doorLeaf());
    p.setPen(Qt::NoPen);
}

} // namespace

// Paints from back to front, so the order matters: the chimney stands on the roof, and the door
// must cover the stone band at 406 and part of the plinth. Helpers that set only a brush, such as
// paintSmoke and paintHouseNumber, count on finding no pen set. The ink outline goes last, or
// later fills would eat into it.
void paintHouse(QPainter& p)
{
    paintBricks(p, front(cornerX, farEndX, roofEave, plinthLine));
    paintRoof(p);
    paintChimney(p);
    paintSmoke(p);
    paintAerial(p);
    paintStonework(p);
    paintWindows(p);
    paintHouseNumber(p);
    paintDoor(p);
    outlineHouse(p);
}

} // namespace bramur::scene
