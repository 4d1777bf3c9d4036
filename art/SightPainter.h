// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

class QPainter;

namespace bramur {

// The gun-sight: the window's icon at 32 by 32, and the application's icon
// for the desktop at any size, from one drawing.
class SightPainter {
public:
    static constexpr int iconSide = 32;

    // The window icon, `scale` pixels to each of its own. Full colour with
    // a hard-edged alpha, ready for the quantiser.
    static QImage paint(int scale = 1);

    // The desktop icon, drawn for `size` pixels a side: the cross hairs
    // fall on whole pixels, the edges keep their soft alpha.
    static QImage paintAt(int size);

    // The drawing as scalable vector graphics, 32 units a side.
    static QByteArray paintSvg();

private:
    // Draws the sight into a square of `size` units at the origin.
    static void draw(QPainter& p, int size);
    // The drawing at `size`, supersample times finer, for the caller to
    // bring down to its pixels.
    static QImage supersampled(int size);
};

} // namespace bramur
