// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace bramur {

// The faces that look out of the windows, and the girl on the street. Each
// comes back as a full-colour picture whose alpha is 0 or 255 only, ready
// for the quantiser; see Cutout for why the edge is hard.
class FacePainter {
public:
    static QImage capFace(); // f1: frowning, bluish, yellow cap, orange ear
    static QImage profileFace(); // f2: in profile, green hair, dark glasses
    static QImage balaclavaFace(); // f5: grey balaclava, brown jacket
    static QImage stubblyFace(); // f4: round, stubbly, red nose, buck teeth
    static QImage girl(bool turned); // f3 and, turned dangerous, f3b
};

} // namespace bramur
