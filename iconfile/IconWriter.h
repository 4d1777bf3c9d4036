// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace bramur {

// Writes Windows icon files. The game's own pictures are 8 bits per pixel
// with a 256-entry palette and a 1-bit mask; the other variants are there
// so that tests can make every kind of icon a player's editor might write.
class IconWriter {
public:
    // BitmapWithoutMask leaves out the 1-bit mask though the header's
    // doubled height promises one, as some editors write 32-bit images.
    enum class Encoding { Bitmap, BitmapWithoutMask, Png };

    struct Entry {
        // Transparent where alpha is below 128 (below 1 for 32-bit images,
        // whose alpha is stored as it is).
        QImage image;
        int bitsPerPixel = 8; // 1, 4, 8, 24 or 32
        Encoding encoding = Encoding::Bitmap;
    };

    static QByteArray write(const std::vector<Entry>& entries);
    static QByteArray write(const QImage& image, int bitsPerPixel = 8);

    // The bitmap of one entry as an icon stores it: header, palette, colour
    // rows, mask rows. Exposed so tests can take it apart.
    static QByteArray bitmapEntry(const QImage& image, int bitsPerPixel, bool withMask = true);
};

} // namespace bramur
