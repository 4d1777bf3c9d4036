// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPainter>

namespace bramur::scene {

// The parts of the street, each drawn in scene pixels; ScenePainter lays
// them down in this order, each over the ones before.

// The sky fills `image`, which covers the scene `scale` times finer.
void paintSky(QImage& image, int scale);
// The next street's roofs behind the kiosk, and the next house down ours.
void paintDistance(QPainter& p);
// The yard between the kiosk and the house, where the girl stands.
void paintCourtyard(QPainter& p);
void paintPavement(QPainter& p);
// The kerb, the road and a puddle on it.
void paintRoad(QPainter& p);
void paintHouse(QPainter& p);
// The windows of the house, which paintHouse lays into its front.
void paintWindows(QPainter& p);
void paintKiosk(QPainter& p);
// The street lamp, its glow and the pool of light under it.
void paintLamp(QPainter& p);

} // namespace bramur::scene
