// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace bramur {

// The least contrast at which text of an ordinary size reads well (WCAG 2, AA).
inline constexpr double readableContrast = 4.5;

// How far two opaque colours stand apart to the eye, as WCAG 2 measures it:
// from 1 for the same colour to 21 for black on white.
double contrastRatio(const QColor& first, const QColor& second);

} // namespace bramur
