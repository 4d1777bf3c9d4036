// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "ScenePainter.h"

#include "ControlTable.h"
#include "Noise.h"
#include "SceneSections.h"
#include "SpawnTable.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bramur {

namespace {

// The sky is written straight into the image's pixels, the other sections are painted over it in
// order, and the grain comes last so that it covers them all. Those sections draw in scene units
// that the painter enlarges, while sky and grain work per output pixel. The target list is
// separate and takes no part in the painting.
void addGrain(QImage& image)
{
    // A faint grain over everything, the same every time.
    Noise noise(0x6EA1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = int(std::lround(1.5 * noise.triangle()));
            const QRgb c = line[x];
            // One offset for all three channels shifts brightness, not tint. Without the clamp,
            // 254 plus 2 would wrap round to 0.
            line[x] = qRgb(
                std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255), std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

} // namespace

const std::vector<ScenePainter::Slot>& ScenePainter::targets()
{
    // Built once, on the first call, so the returned reference stays valid afterwards.
    static const std::vector<Slot> all = [] {
        const auto slotAt = [](Control slot, bool window) {
            const Rect place = placeOf(slot);
            return Slot{controlName(slot), QRect(place.x, place.y, place.width, place.height), window};
        };
        std::vector<Slot> targets;
        targets.reserve(ordinarySlots.size() + 1);
        for (Control slot : ordinarySlots)
            targets.push_back(slotAt(slot, true));
        targets.push_back(slotAt(specialSlot, false));
        return targets;
    }();
    return all;
}

QImage ScenePainter::paint(int scale)
{
    // Four bytes a pixel, as addGrain's QRgb cast needs.
    QImage image(clientWidth * scale, clientHeight * scale, QImage::Format_RGB32);
    scene::paintSky(image, scale);
    {
        // The inner block ends this painter before addGrain writes to the scan lines directly.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (scale != 1)
            p.scale(scale, scale);
        scene::paintDistance(p);
        scene::paintCourtyard(p);
        scene::paintPavement(p);
        scene::paintRoad(p);
        scene::paintHouse(p);
        scene::paintKiosk(p);
        scene::paintLamp(p);
    }
    addGrain(image);
    // 72 dots per inch at the scene's own size.
    image.setDotsPerMeterX(dotsPerMeter * scale);
    // Scale 2 gives 5670, so twice the pixels keep the same physical size.
    image.setDotsPerMeterY(dotsPerMeter * scale);
    return image;
}

} // namespace bramur
