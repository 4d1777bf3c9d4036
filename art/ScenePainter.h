// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>

#include <string_view>
#include <vector>

namespace bramur {

// The street the game is played on: a brick house at an angle with a
// chimney, a bread kiosk on the left, dusk overhead and asphalt below.
//
// The game puts its targets at fixed places, so the places are part of the
// picture's design: every window a face looks out of is a dark opening a
// little larger than the face, and the spots where the game writes its
// captions in black are kept light and quiet.
class ScenePainter {
public:
    static constexpr int dotsPerMeter = 2835;

    struct Slot {
        std::string_view name;
        QRect rect;
        bool window; // a dark opening around it, or open street for a figure
    };

    // Where the game shows its targets, in scene pixels.
    static const std::vector<Slot>& targets();

    // The scene drawn `scale` pixels to each of its own: the same drawing
    // at every scale, each drawn at its size.
    static QImage paint(int scale = 1);
};

} // namespace bramur
