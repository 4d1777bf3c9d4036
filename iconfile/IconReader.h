// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

namespace bramur {

// Reads a Windows icon file whole at load time, so that a damaged file fails
// here and a slot never goes on show with a picture that cannot be drawn.
//
// Errors, as the game reports them: "Stream read error" when the file is
// shorter than what its header and directory promise; "Icon image is not
// valid" for anything else that is not a sound icon. Sizes beyond the
// format's 256 by 256 are refused before anything is allocated for them.
class IconReader {
public:
    static constexpr int maxSide = 256;

    // From a file with several images, the one closest to `wanted` in size
    // (then the deepest colour, then the first) is read.
    //
    // On a screen of `devicePixelRatio`, the one closest to `wanted` in
    // device pixels is read instead; when it is the one read at a ratio of
    // 1 drawn finer (larger, in the same proportions), its device pixel
    // ratio says how much finer, so that it takes the place of that one.
    static QImage read(QIODevice& file, QSize wanted, qreal devicePixelRatio = 1);

    // One image's data as stored in an icon: a bitmap without its file
    // header, or a PNG stream. `expected` is the size its directory entry
    // gives.
    static QImage decodeImage(QByteArrayView data, QSize expected);
};

} // namespace bramur
