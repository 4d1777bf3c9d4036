// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace bramur {

// Reduces a picture to a palette of at most 256 entries for the game's 8-bit
// icons. Index 0 is kept for the transparent background, so every pixel
// with alpha below 128 becomes index 0 and no opaque pixel ever does.
//
// Median cut on the picture's own colours, then a few rounds of k-means to
// pull each entry to the middle of the colours it stands for. Everything is
// ordered explicitly, so the same picture always yields the same bytes.
class PaletteQuantizer {
public:
    static QImage quantize(const QImage& image, int maxColours = 256);
};

} // namespace bramur
