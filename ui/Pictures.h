#pragma once

#include <QImage>

namespace bramur {

// The pictures built into the program, each decoded once on first use.
class Pictures {
public:
    static const QImage& scene();
    static const QImage& windowIcon();
};

} // namespace bramur
