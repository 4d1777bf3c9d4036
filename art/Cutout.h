// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>

namespace bramur {

// An icon's mask has one bit a pixel, so a soft antialiased silhouette
// would leave a fringe of half-blended background around every face. The
// painting is made larger, shrunk by averaging, and then each pixel is
// either kept or dropped by its coverage; a kept edge pixel gets what it
// lacks in coverage from the edge colour, the colour of the outline that
// runs around the figure anyway. The inside stays antialiased, the edge is
// clean.
class Cutout {
public:
    // `painting` is `factor` times the wanted size in each direction.
    static QImage fromSupersampled(const QImage& painting, int factor, const QColor& edge);
};

} // namespace bramur
