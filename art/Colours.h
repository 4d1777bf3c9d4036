// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Noise.h"

#include <QColor>

namespace bramur {

// The colour `t` of the way from `a` to `b`, with `t` held to 0 to 1.
QColor mix(const QColor& a, const QColor& b, double t);

// The colour a little lighter or darker at random, by up to `amount` of
// 255, red a little more and blue a little less.
QColor jitter(Noise& noise, const QColor& colour, double amount);

QColor withAlpha(QColor colour, int alpha);

// The end of a gradient that fades a colour out.
QColor transparent(const QColor& colour);

} // namespace bramur
