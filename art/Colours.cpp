// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "Colours.h"

#include <algorithm>

namespace bramur {

// Blends, varies and fades colours, alpha included in the blend; each function returns a new
// colour and leaves the caller's as it was.
QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor jitter(Noise& noise, const QColor& colour, double amount)
{
    // One draw shifts all three channels together: with d = 10, (100, 100, 100) becomes (111, 110,
    // 109).
    const double d = noise.range(-amount, amount);
    return QColor(std::clamp(int(colour.red() + d * 1.1), 0, 255), std::clamp(int(colour.green() + d), 0, 255),
        std::clamp(int(colour.blue() + d * 0.9), 0, 255), colour.alpha());
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QColor transparent(const QColor& colour)
{
    // Red, green and blue stay, so only the opacity runs out.
    return withAlpha(colour, 0);
}

} // namespace bramur
