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

namespace bramur::scene {

namespace {

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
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
    QPolygonF next(
        {{660, along(660, 124)}, {800, along(800, 124)}, {800, along(800, baseLine)}, {660, along(660, baseLine)}});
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

} // namespace

// Each pixel of the sky is worked out on its own, sampled at its centre.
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

void paintDistance(QPainter& p)
{
    paintFarRoofs(p);
    paintNextHouse(p);
}

} // namespace bramur::scene
