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

// The kiosk on the left: a box seen almost face on.
constexpr double kioskLeft = 10, kioskRight = 168, kioskTop = 272, kioskBase = 494;
// Awning, counter, seams, rust, rivets and price list take their heights from this rectangle, so
// moving it moves them too, while the sign hangs from kioskTop and stays put. QRectF edges are
// exact: bottom() is 345 + 80 = 425.
const QRectF kioskWindow(41, 345, 80, 80);

// Each letter gets a quarter of the box and is stroked, not filled, so its weight follows the box
// height. paintKioskSign passes a box 110 by 32, which puts the cells 27.5 apart and makes the
// strokes 6.4 thick.
void paintLetters(QPainter& p, const QRectF& box, const QColor& colour)
{
    // «ХЛЕБ», lettered by hand in the way of a sign painter.
    const double w = box.width() / 4.0;
    const double h = box.height();
    const double stroke = h * 0.2;
    QPen pen(colour, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    // The letters are open paths, and drawPath would fill them with whatever brush the caller left
    // set.
    p.setBrush(Qt::NoBrush);
    const double pad = w * 0.16;
    // Top and bottom come in by half a stroke, so the ink of a horizontal bar ends flush with the
    // box: for a 6.4 stroke the centre line runs 3.2 inside.
    auto cell
        = [&](int i) { return QRectF(box.left() + i * w + pad, box.top() + stroke / 2, w - 2 * pad, h - stroke); };
    QRectF c = cell(0);
    p.drawLine(QLineF(c.topLeft(), c.bottomRight()));
    p.drawLine(QLineF(c.topRight(), c.bottomLeft()));
    c = cell(1);
    QPainterPath el;
    el.moveTo(c.left() - stroke * 0.3, c.bottom());
    el.quadTo(c.left() + c.width() * 0.25, c.bottom(), c.left() + c.width() * 0.22, c.top());
    el.lineTo(c.right(), c.top());
    // A flat cap stops dead at its end point, so this leg goes half a stroke further to reach the
    // foot of the box.
    el.lineTo(c.right(), c.bottom() + stroke / 2);
    p.drawPath(el);
    c = cell(2);
    QPainterPath ye;
    ye.moveTo(c.right(), c.top());
    ye.lineTo(c.left(), c.top());
    ye.lineTo(c.left(), c.bottom());
    ye.lineTo(c.right(), c.bottom());
    p.drawPath(ye);
    p.drawLine(QLineF(c.left(), c.center().y(), c.right() - c.width() * 0.15, c.center().y()));
    c = cell(3);
    QPainterPath be;
    be.moveTo(c.right(), c.top());
    be.lineTo(c.left(), c.top());
    be.lineTo(c.left(), c.bottom());
    be.lineTo(c.center().x(), c.bottom());
    // Both control points lie past the cell's right side because the curve goes only three
    // quarters of the way out to them: in a cell 18.7 wide the bowl's centre line turns about 0.9
    // short of the edge.
    be.cubicTo(
        c.right() + stroke * 0.3, c.bottom(), c.right() + stroke * 0.3, c.center().y(), c.center().x(), c.center().y());
    be.lineTo(c.left(), c.center().y());
    p.drawPath(be);
}

QRectF kioskBody()
{
    return QRectF(kioskLeft, kioskTop, kioskRight - kioskLeft, kioskBase - kioskTop);
}

// The roof slab's top, just showing as a sloped lip.
QPolygonF kioskRoofLip()
{
    return QPolygonF({{kioskLeft - 4, kioskTop - 20}, {kioskRight + 4, kioskTop - 20}, {kioskRight + 8, kioskTop - 14},
        {kioskLeft - 8, kioskTop - 14}});
}

// The body with its panel seams, its shadow on the pavement and rust
// running down from under the window.
void paintKioskBody(QPainter& p)
{
    namespace colour = palette::kiosk;
    // A fixed seed gives the same rust each time. Every streak takes two numbers, place then
    // length, so an extra draw shifts those after it.
    Noise noise(0x41054);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::shadow);
    p.drawPolygon(QPolygonF({{kioskLeft - 4, kioskBase - 2}, {kioskRight + 30, kioskBase - 8},
        {kioskRight + 40, kioskBase + 6}, {kioskLeft, kioskBase + 10}}));
    QLinearGradient sheen(kioskLeft, 0, kioskRight, 0);
    sheen.setColorAt(0, colour::bodyLight);
    sheen.setColorAt(0.6, colour::body);
    sheen.setColorAt(1, colour::bodyDark);
    p.setBrush(sheen);
    p.drawRect(kioskBody());
    p.setPen(QPen(colour::seam, 1));
    // Seams fall at 36, 62, 88, 114 and 140; the next, 166, fails the test against 164.
    // paintRivets repeats this loop and has to change with it.
    for (double x = kioskLeft + 26; x < kioskRight - 4; x += 26) {
        p.drawLine(QLineF(x, kioskWindow.bottom() + 10, x, kioskBase - 4));
    }
    p.drawLine(QLineF(kioskLeft, kioskWindow.bottom() + 10, kioskRight, kioskWindow.bottom() + 10));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::bodyDark);
    p.drawRect(QRectF(kioskLeft, kioskBase - 12, kioskRight - kioskLeft, 12));
    for (int i = 0; i < 10; ++i) {
        const double x = noise.range(kioskLeft + 4, kioskRight - 10);
        // The fade spans 28 pixels whatever the streak's length, so a short one breaks off while
        // still coloured: at 10 long it has faded by only about a third.
        QLinearGradient rust(0, kioskWindow.bottom() + 12, 0, kioskWindow.bottom() + 40);
        rust.setColorAt(0, colour::rust);
        rust.setColorAt(1, transparent(colour::rust));
        p.fillRect(QRectF(x, kioskWindow.bottom() + 12, 2, noise.range(10, 28)), rust);
    }
}

void paintKioskRoof(QPainter& p)
{
    namespace colour = palette::kiosk;
    // No pen is set here: the roof counts on the NoPen that paintKioskBody leaves behind, or its
    // shapes would gain outlines.
    p.setBrush(colour::roofLip);
    p.drawPolygon(kioskRoofLip());
    p.setBrush(colour::roofSlab);
    p.drawRect(QRectF(kioskLeft - 8, kioskTop - 14, kioskRight - kioskLeft + 16, 10));
    p.setBrush(colour::roofEdge);
    p.drawRect(QRectF(kioskLeft - 8, kioskTop - 4, kioskRight - kioskLeft + 16, 4));
}

void paintKioskSign(QPainter& p)
{
    namespace colour = palette::kiosk;
    const QRectF sign(kioskLeft + 12, kioskTop + 10, kioskRight - kioskLeft - 24, 54);
    p.setBrush(colour::signBoard);
    p.setPen(QPen(colour::signBorder, 3));
    p.drawRect(sign);
    paintLetters(p, sign.adjusted(12, 11, -12, -11), colour::lettering);
}

// A price list pasted on by hand, curling at a corner.
void paintPriceList(QPainter& p)
{
    namespace colour = palette::kiosk;
    const QRectF list(kioskRight - 40, kioskWindow.bottom() + 18, 24, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::priceList);
    // The sheet lacks its lower right corner, and the triangle drawn next is that corner folded
    // inward over the paper.
    p.drawPolygon(QPolygonF({list.topLeft(), list.topRight(), list.bottomRight() - QPointF(0, 5),
        list.bottomRight() - QPointF(5, 0), list.bottomLeft()}));
    p.setBrush(colour::priceListCurl);
    p.drawPolygon(QPolygonF(
        {list.bottomRight() - QPointF(0, 5), list.bottomRight() - QPointF(5, 5), list.bottomRight() - QPointF(5, 0)}));
    p.setPen(QPen(colour::priceListWriting, 1));
    // Rows run from 449 to 469, the last just above the fold that begins at 470; a sixth would
    // cross it.
    for (int i = 0; i < 5; ++i) {
        const double y = list.top() + 6 + i * 5;
        p.drawLine(QLineF(list.left() + 3, y, list.left() + 13, y));
        p.drawLine(QLineF(list.right() - 8, y, list.right() - 3, y));
    }
}

void outlineKiosk(QPainter& p)
{
    p.setPen(QPen(palette::ink, 1.4));
    // With a brush still set, the body rectangle would fill and hide the sign and price list
    // already painted.
    p.setBrush(Qt::NoBrush);
    p.drawRect(kioskBody());
    p.drawRect(QRectF(kioskLeft - 8, kioskTop - 14, kioskRight - kioskLeft + 16, 14));
    p.drawPolygon(kioskRoofLip());
}

// The serving window and its counter.
void paintServingWindow(QPainter& p)
{
    namespace colour = palette::kiosk;
    p.setPen(Qt::NoPen);
    p.setBrush(colour::windowSurround);
    p.drawRect(kioskWindow.adjusted(-5, -5, 5, 5));
    QLinearGradient dark(0, kioskWindow.top(), 0, kioskWindow.bottom());
    dark.setColorAt(0, colour::hatchTop);
    dark.setColorAt(1, colour::hatchBottom);
    p.setBrush(dark);
    p.setPen(QPen(palette::ink, 1.2));
    p.drawRect(kioskWindow);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::counter);
    // The counter spans 427 to 433 and hides the surround's lowest 3 pixels; its shadow ends at
    // 435, on the horizontal seam.
    p.drawRect(QRectF(kioskWindow.left() - 10, kioskWindow.bottom() + 2, kioskWindow.width() + 20, 6));
    p.setBrush(colour::counterShadow);
    p.drawRect(QRectF(kioskWindow.left() - 10, kioskWindow.bottom() + 8, kioskWindow.width() + 20, 2));
}

// A striped awning over the window, scalloped along its edge.
void paintAwning(QPainter& p)
{
    namespace colour = palette::kiosk;
    const double awningTop = kioskWindow.top() - 12, awningBottom = kioskWindow.top() - 1;
    const double awningLeft = kioskWindow.left() - 9, awningRight = kioskWindow.right() + 9;
    const int stripes = 8;
    const double stripe = (awningRight - awningLeft) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double x = awningLeft + i * stripe;
        QPainterPath band;
        band.moveTo(x + 1.5, awningTop);
        band.lineTo(x + stripe + 1.5, awningTop);
        band.lineTo(x + stripe, awningBottom);
        // The control point hangs 5 below the edge, but a quadratic curve dips half as far, so
        // each scallop drops 2.5 and overlaps the window's top by 1.5.
        band.quadTo(x + stripe / 2, awningBottom + 5, x, awningBottom);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? colour::awningCream : colour::awningRed);
        p.drawPath(band);
    }
    p.setBrush(colour::awningShadow);
    p.drawRect(QRectF(awningLeft, awningTop, awningRight - awningLeft, 3));
    p.setPen(QPen(palette::ink, 1.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath awningEdge;
    awningEdge.moveTo(awningLeft + 1.5, awningTop);
    awningEdge.lineTo(awningRight + 1.5, awningTop);
    awningEdge.lineTo(awningRight, awningBottom);
    // The lower edge is retraced right to left with the bands' own control points, which keeps the
    // ink on the scallops; closing the path draws the left side.
    for (int i = stripes - 1; i >= 0; --i) {
        const double x = awningLeft + i * stripe;
        awningEdge.quadTo(x + stripe / 2, awningBottom + 5, x, awningBottom);
    }
    awningEdge.closeSubpath();
    p.drawPath(awningEdge);
}

// Rivets along the seams of the lower panels.
void paintRivets(QPainter& p)
{
    p.setPen(Qt::NoPen);
    for (double x = kioskLeft + 26; x < kioskRight - 4; x += 26) {
        // Rows sit at 441, 453, 465 and 477, stopping above the dark foot band that starts at 482.
        for (double y = kioskWindow.bottom() + 16; y < kioskBase - 14; y += 12) {
            p.setBrush(palette::kiosk::rivet);
            p.drawEllipse(QPointF(x - 3, y), 1.0, 1.0);
            p.setBrush(palette::kiosk::rivetShade);
            p.drawEllipse(QPointF(x - 2.6, y + 0.5), 0.7, 0.7);
        }
    }
}

} // namespace

// The window goes over the finished body, and the awning over both the window's top and the sign's
// lowest 3 pixels, 333 to 336. Pen and brush carry over from step to step, as nothing here saves
// or restores the painter.
void paintKiosk(QPainter& p)
{
    paintKioskBody(p);
    paintKioskRoof(p);
    paintKioskSign(p);
    paintPriceList(p);
    outlineKiosk(p);
    paintServingWindow(p);
    paintAwning(p);
    paintRivets(p);
}

} // namespace bramur::scene
