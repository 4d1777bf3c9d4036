#pragma once

#include <QImage>

namespace bramur {

// The window's icon: a gun-sight, 32 by 32.
class SightPainter {
public:
    static constexpr int Size = 32;

    // Full colour with a hard-edged alpha, ready for the quantiser.
    static QImage paint();
};

} // namespace bramur
