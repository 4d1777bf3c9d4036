#include "ScenePainter.h"

#include "ControlTable.h"
#include "Noise.h"
#include "SpawnTable.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace bramur {

namespace {

// The house is drawn in two-point perspective: its front recedes to a
// vanishing point far to the right on the eye line. The faces' places fix
// the slope of the window rows, and these numbers follow from them.
constexpr double EyeLine = 370;
constexpr double VanishX = 2305;
constexpr double CornerX = 250;
constexpr double FarEndX = 692;

// The height on screen, at x, of a line along the house front that is at
// `cornerY` where it meets the near corner.
double along(double x, double cornerY)
{
    return EyeLine + (cornerY - EyeLine) * (VanishX - x) / (VanishX - CornerX);
}

// A piece of the house front between two screen columns and two lines.
QPolygonF front(double x0, double x1, double top, double bottom)
{
    return QPolygonF({{x0, along(x0, top)}, {x1, along(x1, top)}, {x1, along(x1, bottom)}, {x0, along(x0, bottom)}});
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor jitter(Noise& noise, const QColor& colour, double amount)
{
    const double d = noise.range(-amount, amount);
    return QColor(std::clamp(int(colour.red() + d * 1.1), 0, 255), std::clamp(int(colour.green() + d), 0, 255),
        std::clamp(int(colour.blue() + d * 0.9), 0, 255), colour.alpha());
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// The end of a gradient that fades a colour out.
QColor clear(const QColor& colour)
{
    return withAlpha(colour, 0);
}

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A window of the house: the dark opening in corner-heights and columns.
struct Window {
    double x0, x1;
    double top, bottom;
};

// Top row: tops along one line, the first and third hold faces.
const std::array<Window, 4> topRow{
    {{274, 352, 194, 285}, {387, 461, 194, 285}, {476, 549, 194, 285}, {563, 630, 194, 285}}};
// Middle row: the second holds a face.
const std::array<Window, 4> middleRow{
    {{274, 352, 307, 392}, {387, 461, 307, 392}, {476, 549, 307, 392}, {563, 630, 307, 392}}};
// Ground floor: two windows right of the door.
const std::array<Window, 2> bottomRow{{{476, 549, 422, 478}, {563, 630, 422, 478}}};
const Window door{286, 344, 402, 508};

constexpr double RoofEave = 150;
constexpr double RoofRidge = 96;
constexpr double Plinth = 492;
constexpr double Base = 522;
constexpr double Curb = 548;

// The kiosk on the left: a box seen almost face on.
constexpr double KioskLeft = 10, KioskRight = 168, KioskTop = 272, KioskBase = 494;
const QRectF kioskWindow(41, 345, 80, 80);

// Every colour of the street, by the thing it paints. Dusk sets the key:
// warm where the sunken sun or a lamp reaches, blue and dim elsewhere.
namespace palette {

namespace sky {
constexpr QColor zenith(150, 166, 200), high(178, 178, 208), middle(214, 180, 190), low(244, 194, 160),
    horizon(252, 214, 156);
constexpr QColor cloudShadow(132, 124, 160), cloudLit(255, 222, 200);
} // namespace sky

// The street behind the kiosk and the next house down ours.
namespace distance {
constexpr QColor roofs(118, 118, 146), roofsDark(96, 96, 124);
constexpr QColor roofWindowLit(250, 200, 120), roofWindowDark(92, 92, 120);
constexpr QColor block(106, 108, 136), blockDark(78, 80, 106);
constexpr QColor windowLit(255, 206, 118), windowDark(58, 58, 80), curtainGlow(255, 236, 180, 160);
constexpr QColor shop(255, 214, 140), shopCounter(230, 170, 100), shopFascia(60, 40, 50);
} // namespace distance

namespace yard {
constexpr QColor asphaltTop(126, 125, 130), asphaltBottom(108, 108, 114);
constexpr QColor gritLight(142, 141, 146), gritDark(100, 100, 106);
constexpr QColor plasterTop(214, 196, 160), plasterBottom(226, 206, 166), plasterStain(160, 140, 110, 60);
constexpr QColor coping(120, 104, 96), bareBrick(168, 100, 76), crack(150, 130, 104), footing(130, 120, 110);
constexpr QColor pipe(120, 118, 116), pipeClamp(96, 94, 92), pipeShoe(110, 108, 106);
constexpr QColor windowSurround(206, 190, 158), windowPane(56, 52, 64), windowBar(200, 190, 170),
    windowSill(180, 166, 140);
} // namespace yard

namespace street {
constexpr QColor slabNear(176, 170, 162), slabFar(150, 146, 142), slabJoint(118, 112, 108);
constexpr QColor kerb(128, 124, 122), kerbEdge(176, 172, 166);
constexpr QColor roadNear(58, 58, 66), roadFar(38, 38, 44), gritLight(78, 78, 86), gritDark(30, 30, 34);
constexpr QColor laneMark(170, 168, 150, 120);
constexpr QColor puddleMiddle(236, 200, 170, 190), puddleSky(160, 150, 176, 150), puddleRim(90, 90, 110, 0);
constexpr QColor lampInPuddle(255, 226, 170, 170);
} // namespace street

// The brick house, its roof and its door.
namespace house {
constexpr QColor mortar(150, 120, 104), brick(162, 82, 58), paleBrick(196, 120, 90);
constexpr QColor eveningWarm(255, 200, 150, 40), eveningCool(40, 30, 60, 70);
constexpr QColor ironTop(82, 96, 100), ironBottom(56, 66, 72), roofSeam(40, 48, 54), ridge(40, 44, 50);
constexpr QColor chimney(146, 72, 54), chimneyCap(112, 54, 44), smoke(226, 222, 230), aerial(40, 40, 48);
constexpr QColor cornice(206, 190, 166), corniceShadow(150, 132, 116), stoneBand(196, 180, 156), quoin(214, 202, 182);
constexpr QColor plinth(116, 112, 110), plinthTop(150, 146, 142);
constexpr QColor number(40, 80, 160);
constexpr QColor doorSurround(206, 194, 172), hall(24, 22, 28);
constexpr QColor doorLeaf(140, 196, 230), doorLeafEdge(60, 90, 120), doorPanel(110, 166, 204);
constexpr QColor stepTread(170, 166, 160), stepRiser(128, 124, 120);
} // namespace house

// The house's windows and what can be made out inside them.
namespace window {
constexpr QColor lintel(138, 62, 46), keystone(218, 206, 184), reveal(150, 104, 86), revealFoot(104, 66, 56);
constexpr QColor roomTop(18, 16, 24), roomMiddle(28, 22, 30), roomBottom(46, 34, 36);
constexpr QColor frame(226, 222, 212), sill(206, 194, 176), sillShadow(96, 70, 62), rainStain(60, 40, 40, 70);
constexpr QColor bars(34, 30, 34);
constexpr QColor curtain(58, 34, 44), pelmet(36, 24, 32), plantCurtain(50, 34, 44);
constexpr QColor casementGlass(34, 30, 40), casementFrame(120, 116, 112), farWall(70, 60, 70);
constexpr QColor pot(120, 66, 44), leaves(54, 96, 58);
constexpr QColor cat(12, 10, 14), catEyes(190, 210, 90);
} // namespace window

// Round the big shapes, as in the faces, so that the street and the people
// in it belong to one drawing.
constexpr QColor ink(52, 30, 26);

// The bread kiosk: painted sheet metal, a red and cream awning.
namespace kiosk {
constexpr QColor body(118, 144, 128), bodyDark(84, 106, 94), bodyLight(150, 176, 158), seam(70, 90, 80);
constexpr QColor shadow(40, 40, 50, 90), rust(140, 84, 50, 110);
constexpr QColor roofLip(54, 64, 62), roofSlab(70, 84, 80), roofEdge(96, 112, 106);
constexpr QColor signBoard(250, 240, 214), signBorder(150, 40, 30), lettering(196, 36, 28);
constexpr QColor priceList(240, 236, 222), priceListCurl(200, 194, 178), priceListWriting(90, 86, 96);
constexpr QColor windowSurround(210, 220, 210), hatchTop(26, 22, 26), hatchBottom(46, 38, 40);
constexpr QColor counter(176, 182, 176), counterShadow(96, 104, 100);
constexpr QColor awningCream(244, 238, 224), awningRed(204, 48, 40), awningShadow(0, 0, 0, 40);
constexpr QColor rivet(160, 184, 168), rivetShade(64, 80, 72);
} // namespace kiosk

namespace lamp {
constexpr QColor glowCore(255, 226, 160, 170), glow(255, 200, 120, 60), glowRim(255, 190, 120, 0);
constexpr QColor pool(255, 220, 150, 90), iron(44, 44, 52), bulb(255, 240, 190);
} // namespace lamp

} // namespace palette

// The sky is worked out for each pixel of `image`, which covers the scene
// `scale` times finer; a pixel is sampled at its centre.
void paintSky(QImage& image, int scale)
{
    // Painted pixel by pixel in floating point and dithered when rounded,
    // so the long soft gradients do not break into bands.
    Noise dither(0x5C1E5);
    namespace colour = palette::sky;
    const std::array<std::pair<double, QColor>, 5> stops{{{0.0, colour::zenith}, {0.32, colour::high},
        {0.58, colour::middle}, {0.8, colour::low}, {1.0, colour::horizon}}};
    auto toScene = [scale](int pixel) { return (pixel + 0.5) / scale - 0.5; };
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const double y = toScene(row);
        const double t = std::clamp(y / 390.0, 0.0, 1.0);
        std::size_t i = 0;
        while (i + 2 < stops.size() && t > stops[i + 1].first)
            ++i;
        const double local = (t - stops[i].first) / (stops[i + 1].first - stops[i].first);
        const QColor sky = mix(stops[i].second, stops[i + 1].second, local);
        for (int column = 0; column < image.width(); ++column) {
            const double x = toScene(column);
            // Long flat clouds, thicker in the middle of the sky.
            auto density = [](double px, double py) {
                const double n = Noise::fractal(px / 210.0, py / 46.0, 0xC10D, 5);
                const double band = 1.0 - std::abs(py - 150) / 190.0;
                return smoothstep(0.50, 0.72, n + 0.12 * band);
            };
            const double c = density(x, y);
            double r = sky.redF(), g = sky.greenF(), b = sky.blueF();
            if (c > 0) {
                // Lit from below by the sunken sun, shadowed on top.
                const double lit = std::clamp(0.55 + 3.0 * (density(x, y - 5) - density(x, y + 5)), 0.0, 1.0);
                const QColor cloud = mix(colour::cloudShadow, colour::cloudLit, lit * (0.55 + 0.45 * t));
                const double k = 0.8 * c;
                r += (cloud.redF() - r) * k;
                g += (cloud.greenF() - g) * k;
                b += (cloud.blueF() - b) * k;
            }
            auto channel
                = [&](double v) { return std::clamp(int(v * 255.0 + 0.5 + 0.75 * dither.triangle()), 0, 255); };
            line[column] = qRgb(channel(r), channel(g), channel(b));
        }
    }
}

// Roofs of the next street behind the kiosk, blue with distance.
void paintFarRoofs(QPainter& p)
{
    namespace colour = palette::distance;
    QPainterPath roofs;
    roofs.moveTo(0, 420);
    roofs.lineTo(0, 214);
    roofs.lineTo(40, 214);
    roofs.lineTo(62, 196);
    roofs.lineTo(118, 196);
    roofs.lineTo(140, 214);
    roofs.lineTo(176, 214);
    roofs.lineTo(176, 206);
    roofs.lineTo(238, 206);
    roofs.lineTo(238, 420);
    roofs.closeSubpath();
    p.fillPath(roofs, colour::roofs);
    p.fillRect(QRectF(84, 176, 10, 22), colour::roofsDark);
    p.fillRect(QRectF(82, 174, 14, 3), colour::roofsDark);
    Noise farLights(0xFA7);
    for (double x = 8; x < 140; x += 22) {
        for (double y = 224; y < 262; y += 24) {
            const bool on = farLights.unit() < 0.3;
            p.fillRect(QRectF(x, y, 10, 14), on ? colour::roofWindowLit : colour::roofWindowDark);
        }
    }
    p.setPen(QPen(colour::roofsDark, 1.2));
    p.drawLine(QLineF(202, 206, 202, 170));
    p.drawLine(QLineF(192, 178, 212, 178));
    p.drawLine(QLineF(195, 186, 209, 186));
    p.drawLine(QLineF(26, 214, 26, 188));
    p.drawLine(QLineF(18, 194, 34, 194));
}

// The next house down the street, in the same perspective as ours and in
// its shadow; a few of its windows are lit already, and its shop on the
// ground floor is still open.
void paintNextHouse(QPainter& p)
{
    namespace colour = palette::distance;
    QPolygonF next({{660, along(660, 124)}, {800, along(800, 124)}, {800, along(800, Base)}, {660, along(660, Base)}});
    p.setPen(Qt::NoPen);
    p.setBrush(colour::block);
    p.drawPolygon(next);
    p.setBrush(colour::blockDark);
    p.drawPolygon(front(656, 800, 116, 128));
    Noise lights(0x11647);
    for (int row = 0; row < 4; ++row) {
        for (double x : {700.0, 728.0, 756.0, 784.0}) {
            const double top = 160 + row * 74;
            const bool on = lights.unit() < 0.34;
            p.setBrush(on ? colour::windowLit : colour::windowDark);
            p.drawPolygon(front(x, x + 14, top, top + 38));
            if (on) {
                p.setBrush(colour::curtainGlow);
                p.drawPolygon(front(x + 2, x + 6, top + 3, top + 35));
            }
            p.setBrush(colour::blockDark);
            p.drawPolygon(front(x - 2, x + 16, top + 38, top + 41));
        }
    }
    p.setBrush(colour::shop);
    p.drawPolygon(front(696, 800, 450, 505));
    p.setBrush(colour::shopCounter);
    p.drawPolygon(front(696, 800, 492, 505));
    p.setBrush(colour::shopFascia);
    p.drawPolygon(front(696, 800, 440, 450));
}

void paintDistance(QPainter& p)
{
    paintFarRoofs(p);
    paintNextHouse(p);
}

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
    QPolygonF pavement(
        {{0, along(0, Base) - 40}, {800, along(800, Base)}, {800, along(800, Curb)}, {0, along(0, Curb)}});
    p.setPen(Qt::NoPen);
    QLinearGradient slab(0, 480, 0, 580);
    slab.setColorAt(0, colour::slabNear);
    slab.setColorAt(1, colour::slabFar);
    p.setBrush(slab);
    p.drawPolygon(pavement);
    p.setPen(QPen(colour::slabJoint, 1.0));
    for (double x = -200; x < 900; x += 46)
        p.drawLine(QLineF(x, along(x, Base), x - 30, along(x - 30, Curb)));
    p.drawLine(QLineF(0, along(0, 535), 800, along(800, 535)));
}

void paintRoad(QPainter& p)
{
    namespace colour = palette::street;
    Noise noise(0x57EE7);
    QPolygonF kerb(
        {{0, along(0, Curb)}, {800, along(800, Curb)}, {800, along(800, Curb) + 7}, {0, along(0, Curb) + 9}});
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kerb);
    p.drawPolygon(kerb);
    QPolygonF road({{0, along(0, Curb) + 9}, {800, along(800, Curb) + 7}, {800, 600}, {0, 600}});
    QLinearGradient tar(0, 500, 0, 600);
    tar.setColorAt(0, colour::roadNear);
    tar.setColorAt(1, colour::roadFar);
    p.setBrush(tar);
    p.drawPolygon(road);
    for (int i = 0; i < 1400; ++i) {
        const QPointF at(noise.range(0, 800), noise.range(along(0, Curb), 600));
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
    p.drawLine(QLineF(0, along(0, Curb), 800, along(800, Curb)));
    p.setPen(Qt::NoPen);
}

// A puddle keeps a little of the evening sky and the lamp.
void paintPuddle(QPainter& p)
{
    namespace colour = palette::street;
    p.save();
    p.translate(600, 566);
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

void paintStreet(QPainter& p)
{
    paintPavement(p);
    paintRoad(p);
    paintPuddle(p);
}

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
    for (double top = RoofEave; top < Plinth; top += course, ++row) {
        const double offset = (row % 2) * length / 2;
        for (double x = CornerX - offset; x < FarEndX; x += length) {
            const double x0 = std::max(x + 0.6, CornerX);
            const double x1 = std::min(x + length - 0.6, FarEndX);
            if (x1 <= x0)
                continue;
            QColor brick = jitter(noise, colour::brick, 16);
            if (noise.unit() < 0.08)
                brick = brick.darker(125);
            if (noise.unit() < 0.05)
                brick = mix(brick, colour::paleBrick, 0.5);
            p.setBrush(brick);
            p.drawPolygon(front(x0, x1, top + 0.5, std::min(top + course - 0.7, Plinth)));
        }
    }
    // Evening light: warmer and brighter near the corner, dimmer to the far end.
    QLinearGradient light(CornerX, 0, FarEndX, 0);
    light.setColorAt(0, colour::eveningWarm);
    light.setColorAt(1, colour::eveningCool);
    p.setBrush(light);
    p.drawPolygon(facade);
}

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
        stain.setColorAt(1, clear(colour::rainStain));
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

// A hip of dark painted iron.
QPolygonF roof()
{
    return QPolygonF(
        {{CornerX - 10, along(CornerX - 10, RoofEave + 2)}, {FarEndX + 10, along(FarEndX + 10, RoofEave + 2)},
            {FarEndX - 36, along(FarEndX - 36, RoofRidge)}, {CornerX + 44, along(CornerX + 44, RoofRidge)}});
}

void paintRoof(QPainter& p)
{
    namespace colour = palette::house;
    QLinearGradient iron(0, 90, 0, 170);
    iron.setColorAt(0, colour::ironTop);
    iron.setColorAt(1, colour::ironBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(iron);
    p.drawPolygon(roof());
    p.setPen(QPen(colour::roofSeam, 1.0));
    for (double x = CornerX + 8; x < FarEndX; x += 18) {
        const double t = (x - CornerX) / (FarEndX - CornerX);
        const double xr = CornerX + 44 + t * (FarEndX - 36 - CornerX - 44);
        p.drawLine(QLineF(x, along(x, RoofEave + 2), xr, along(xr, RoofRidge)));
    }
    p.setPen(QPen(colour::ridge, 2));
    p.drawLine(QLineF(CornerX + 44, along(CornerX + 44, RoofRidge), FarEndX - 36, along(FarEndX - 36, RoofRidge)));
}

constexpr double ChimneyLeft = 372, ChimneyRight = 398, ChimneyTop = 64;

QPolygonF chimneyStack()
{
    return QPolygonF({{ChimneyLeft, ChimneyTop + 6}, {ChimneyRight, ChimneyTop + 8},
        {ChimneyRight, along(ChimneyRight, RoofRidge) + 18}, {ChimneyLeft, along(ChimneyLeft, RoofRidge) + 18}});
}

void paintChimney(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(palette::house::chimney);
    p.drawPolygon(chimneyStack());
    p.setBrush(palette::house::chimneyCap);
    p.drawPolygon(QPolygonF({{ChimneyLeft - 4, ChimneyTop}, {ChimneyRight + 4, ChimneyTop + 2},
        {ChimneyRight + 4, ChimneyTop + 8}, {ChimneyLeft - 4, ChimneyTop + 6}}));
}

// A thin breath of smoke, leaning with the wind between the game's
// buttons; it is pale, so black lettering over it still reads.
void paintSmoke(QPainter& p)
{
    const QColor smoke = palette::house::smoke;
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        const QPointF puff(386 + 26 * t + 6 * std::sin(t * 5), 56 - 30 * t);
        QRadialGradient cloud(puff, 7 + 7 * t);
        cloud.setColorAt(0, withAlpha(smoke, int(110 * (1 - 0.7 * t))));
        cloud.setColorAt(1, clear(smoke));
        p.setBrush(cloud);
        p.drawEllipse(puff, 7 + 7 * t, 7 + 7 * t);
    }
}

// A television aerial on the ridge.
void paintAerial(QPainter& p)
{
    p.setPen(QPen(palette::house::aerial, 1.2));
    const double mastX = 560, mastFoot = along(560, RoofRidge) + 2;
    p.drawLine(QLineF(mastX, mastFoot, mastX, mastFoot - 34));
    for (int i = 0; i < 3; ++i) {
        const double y = mastFoot - 32 + i * 7;
        const double half = 12 - i * 3;
        p.drawLine(QLineF(mastX - half, y + 1, mastX + half, y - 1));
    }
    p.setPen(Qt::NoPen);
}

// The cornice under the roof, a stone band between the floors, and light
// stone quoins up the corner, long and short in turn.
void paintStonework(QPainter& p)
{
    namespace colour = palette::house;
    p.setBrush(colour::cornice);
    p.drawPolygon(front(CornerX - 4, FarEndX + 4, RoofEave, RoofEave + 8));
    p.setBrush(colour::corniceShadow);
    p.drawPolygon(front(CornerX - 4, FarEndX + 4, RoofEave + 8, RoofEave + 10));
    p.setBrush(colour::stoneBand);
    p.drawPolygon(front(CornerX, FarEndX, 298, 302));
    p.drawPolygon(front(CornerX, FarEndX, 406, 410));
    Noise noise(0x0501);
    int i = 0;
    for (double y = RoofEave + 10; y < Plinth; y += 14, ++i) {
        const double w = i % 2 ? 14 : 22;
        p.setBrush(jitter(noise, colour::quoin, 8));
        p.drawPolygon(front(CornerX, CornerX + w, y + 0.8, std::min(y + 13.2, Plinth)));
    }
    p.setBrush(colour::plinth);
    p.drawPolygon(front(CornerX, FarEndX, Plinth, Base));
    p.setBrush(colour::plinthTop);
    p.drawPolygon(front(CornerX, FarEndX, Plinth, Plinth + 3));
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
    for (int s = 0; s < 3; ++s) {
        const double y = door.bottom + s * 7;
        const double spread = 6 + s * 6;
        p.setBrush(colour::stepTread);
        p.drawPolygon(front(door.x0 - spread, door.x1 + spread, y, y + 3));
        p.setBrush(colour::stepRiser);
        p.drawPolygon(front(door.x0 - spread, door.x1 + spread, y + 3, y + 7));
    }
}

void outlineHouse(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(front(CornerX, FarEndX, RoofEave + 10, Base));
    p.drawPolygon(roof());
    p.drawPolygon(chimneyStack());
    p.drawPolygon(doorLeaf());
    p.setPen(Qt::NoPen);
}

void paintHouse(QPainter& p)
{
    paintBricks(p, front(CornerX, FarEndX, RoofEave, Plinth));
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

void paintLetters(QPainter& p, const QRectF& box, const QColor& colour)
{
    // «ХЛЕБ», lettered by hand in the way of a sign painter.
    const double w = box.width() / 4.0;
    const double h = box.height();
    const double stroke = h * 0.2;
    QPen pen(colour, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double pad = w * 0.16;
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
    be.cubicTo(
        c.right() + stroke * 0.3, c.bottom(), c.right() + stroke * 0.3, c.center().y(), c.center().x(), c.center().y());
    be.lineTo(c.left(), c.center().y());
    p.drawPath(be);
}

QRectF kioskBody()
{
    return QRectF(KioskLeft, KioskTop, KioskRight - KioskLeft, KioskBase - KioskTop);
}

// The roof slab's top, just showing as a sloped lip.
QPolygonF kioskRoofLip()
{
    return QPolygonF({{KioskLeft - 4, KioskTop - 20}, {KioskRight + 4, KioskTop - 20}, {KioskRight + 8, KioskTop - 14},
        {KioskLeft - 8, KioskTop - 14}});
}

// The body with its panel seams, its shadow on the pavement and rust
// running down from under the window.
void paintKioskBody(QPainter& p)
{
    namespace colour = palette::kiosk;
    Noise noise(0x41054);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::shadow);
    p.drawPolygon(QPolygonF({{KioskLeft - 4, KioskBase - 2}, {KioskRight + 30, KioskBase - 8},
        {KioskRight + 40, KioskBase + 6}, {KioskLeft, KioskBase + 10}}));
    QLinearGradient sheen(KioskLeft, 0, KioskRight, 0);
    sheen.setColorAt(0, colour::bodyLight);
    sheen.setColorAt(0.6, colour::body);
    sheen.setColorAt(1, colour::bodyDark);
    p.setBrush(sheen);
    p.drawRect(kioskBody());
    p.setPen(QPen(colour::seam, 1));
    for (double x = KioskLeft + 26; x < KioskRight - 4; x += 26) {
        p.drawLine(QLineF(x, kioskWindow.bottom() + 10, x, KioskBase - 4));
    }
    p.drawLine(QLineF(KioskLeft, kioskWindow.bottom() + 10, KioskRight, kioskWindow.bottom() + 10));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::bodyDark);
    p.drawRect(QRectF(KioskLeft, KioskBase - 12, KioskRight - KioskLeft, 12));
    for (int i = 0; i < 10; ++i) {
        const double x = noise.range(KioskLeft + 4, KioskRight - 10);
        QLinearGradient rust(0, kioskWindow.bottom() + 12, 0, kioskWindow.bottom() + 40);
        rust.setColorAt(0, colour::rust);
        rust.setColorAt(1, clear(colour::rust));
        p.fillRect(QRectF(x, kioskWindow.bottom() + 12, 2, noise.range(10, 28)), rust);
    }
}

void paintKioskRoof(QPainter& p)
{
    namespace colour = palette::kiosk;
    p.setBrush(colour::roofLip);
    p.drawPolygon(kioskRoofLip());
    p.setBrush(colour::roofSlab);
    p.drawRect(QRectF(KioskLeft - 8, KioskTop - 14, KioskRight - KioskLeft + 16, 10));
    p.setBrush(colour::roofEdge);
    p.drawRect(QRectF(KioskLeft - 8, KioskTop - 4, KioskRight - KioskLeft + 16, 4));
}

void paintKioskSign(QPainter& p)
{
    namespace colour = palette::kiosk;
    const QRectF sign(KioskLeft + 12, KioskTop + 10, KioskRight - KioskLeft - 24, 54);
    p.setBrush(colour::signBoard);
    p.setPen(QPen(colour::signBorder, 3));
    p.drawRect(sign);
    paintLetters(p, sign.adjusted(12, 11, -12, -11), colour::lettering);
}

// A price list pasted on by hand, curling at a corner.
void paintPriceList(QPainter& p)
{
    namespace colour = palette::kiosk;
    const QRectF list(KioskRight - 40, kioskWindow.bottom() + 18, 24, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::priceList);
    p.drawPolygon(QPolygonF({list.topLeft(), list.topRight(), list.bottomRight() - QPointF(0, 5),
        list.bottomRight() - QPointF(5, 0), list.bottomLeft()}));
    p.setBrush(colour::priceListCurl);
    p.drawPolygon(QPolygonF(
        {list.bottomRight() - QPointF(0, 5), list.bottomRight() - QPointF(5, 5), list.bottomRight() - QPointF(5, 0)}));
    p.setPen(QPen(colour::priceListWriting, 1));
    for (int i = 0; i < 5; ++i) {
        const double y = list.top() + 6 + i * 5;
        p.drawLine(QLineF(list.left() + 3, y, list.left() + 13, y));
        p.drawLine(QLineF(list.right() - 8, y, list.right() - 3, y));
    }
}

void outlineKiosk(QPainter& p)
{
    p.setPen(QPen(palette::ink, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kioskBody());
    p.drawRect(QRectF(KioskLeft - 8, KioskTop - 14, KioskRight - KioskLeft + 16, 14));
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
    for (double x = KioskLeft + 26; x < KioskRight - 4; x += 26) {
        for (double y = kioskWindow.bottom() + 16; y < KioskBase - 14; y += 12) {
            p.setBrush(palette::kiosk::rivet);
            p.drawEllipse(QPointF(x - 3, y), 1.0, 1.0);
            p.setBrush(palette::kiosk::rivetShade);
            p.drawEllipse(QPointF(x - 2.6, y + 0.5), 0.7, 0.7);
        }
    }
}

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
    pool.setColorAt(1, clear(colour::pool));
    p.save();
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
    p.strokePath(arm, QPen(colour::iron, 3));
    p.drawPolygon(QPolygonF({{706, 114}, {728, 112}, {724, 120}, {710, 121}}));
    p.setBrush(colour::bulb);
    p.drawEllipse(QPointF(717, 122), 6, 2.5);
}

void addGrain(QImage& image)
{
    // A faint grain over everything, the same every time.
    Noise noise(0x6EA1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = int(std::lround(1.5 * noise.triangle()));
            const QRgb c = line[x];
            line[x] = qRgb(
                std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255), std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

} // namespace

const std::vector<ScenePainter::Slot>& ScenePainter::targets()
{
    static const std::vector<Slot> all = [] {
        const auto slotAt = [](Control slot, bool window) {
            const Rect place = placeOf(slot);
            return Slot{controlName(slot).data(), QRect(place.x, place.y, place.width, place.height), window};
        };
        std::vector<Slot> targets;
        for (Control slot : ordinarySlots)
            targets.push_back(slotAt(slot, true));
        targets.push_back(slotAt(specialSlot, false));
        return targets;
    }();
    return all;
}

QImage ScenePainter::paint(int scale)
{
    QImage image(Width * scale, Height * scale, QImage::Format_RGB32);
    paintSky(image, scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (scale != 1)
            p.scale(scale, scale);
        paintDistance(p);
        paintCourtyard(p);
        paintStreet(p);
        paintHouse(p);
        paintKiosk(p);
        paintLamp(p);
    }
    addGrain(image);
    // 72 dots per inch at the scene's own size.
    image.setDotsPerMeterX(DotsPerMeter * scale);
    image.setDotsPerMeterY(DotsPerMeter * scale);
    return image;
}

} // namespace bramur
