// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QList>

namespace bramur {

// The pictures built into the program, each decoded once on first use.
// The scene and the window icon are painted for one and for two device
// pixels to a pixel; a ratio in between takes the finer one, reduced.
//
// A program that cannot read them is broken: reading the window icon, and
// verifyScene(), throw Error naming the picture, which the program reports
// before it shows any window.
class BuiltInPictures {
public:
    static constexpr int sharpestRatio = 2;

    // The scene with its device pixel ratio set, for a screen of
    // `devicePixelRatio` device pixels to a pixel.
    static QImage scene(qreal devicePixelRatio = 1);
    // The scene is decoded when first drawn, too late to refuse to start;
    // this reads its headers alone.
    static void verifyScene();
    static const QImage& windowIcon();
    // The window icon's drawings up to `devicePixelRatio`, the plain one
    // first.
    static QList<QImage> windowIcons(qreal devicePixelRatio);
};

} // namespace bramur
