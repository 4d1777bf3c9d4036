// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "Cutout.h"

#include <cmath>
#include <stdexcept>

namespace bramur {

// Averages each factor-by-factor block into one pixel, fully opaque or fully transparent. The
// block's alpha sum decides which; only a kept pixel gets a colour. A painting that factor does
// not divide evenly throws before any block is read.
QImage Cutout::fromSupersampled(const QImage& painting, int factor, const QColor& edge)
{
    if (factor < 1 || painting.width() % factor != 0 || painting.height() % factor != 0)
        throw std::invalid_argument("the painting is not a whole multiple of the icon");
    // Premultiplied samples are already weighted by their alpha, so plain sums work and clear
    // samples add no colour of their own.
    const QImage source = painting.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width() / factor;
    const int height = source.height() / factor;
    const int samples = factor * factor;

    QImage result(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            long r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y * factor + sy));
                for (int sx = 0; sx < factor; ++sx) {
                    const QRgb p = line[x * factor + sx];
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    a += qAlpha(p);
                }
            }
            // Half covered or more belongs to the figure.
            if (2 * a < 255L * samples) {
                out[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // With factor 4, 8 opaque samples of red 200 among 16 leave 0.5 missing, so an edge
            // red of 34 gives 1600 / 16 + 0.5 * 34 = 117.
            const double missing = 1.0 - double(a) / (255.0 * samples);
            auto channel = [&](long sum, int edgeValue) {
                const double v = double(sum) / samples + missing * edgeValue;
                return qBound(0, int(std::lround(v)), 255);
            };
            out[x] = qRgb(channel(r, edge.red()), channel(g, edge.green()), channel(b, edge.blue()));
        }
    }
    return result;
}

} // namespace bramur
