// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "Colours.h"
#include "FacePalette.h"
#include "FaceSections.h"
#include "FaceShapes.h"
#include "FaceSheet.h"

#include <QPainterPath>

#include <vector>

namespace bramur::face {

// f1: a grumpy bluish fellow in a yellow cap, one orange ear sticking out.
namespace {

// Brows pulled down into a scowl, the eyes half hidden under them.
void paintScowl(FaceSheet& s)
{
    namespace colour = palette::cap_man;
    eyeWhite(s, 23.5, 40, 5.2, 4.0);
    eyeWhite(s, 38.5, 40, 5.0, 3.8);
    pupil(s, 24.8, 41.0, 1.9);
    pupil(s, 39.6, 41.0, 1.9);
    const QPainterPath lidLeft = polygon({{17, 34}, {31, 37.5}, {31, 40.2}, {17, 38.6}});
    const QPainterPath lidRight = polygon({{32, 37.5}, {45, 34}, {45, 38.4}, {32, 40.2}});
    s.within(ellipse(23.5, 40, 5.2, 4.0), lidLeft, colour::skin.dark);
    s.within(ellipse(38.5, 40, 5.0, 3.8), lidRight, colour::skin.dark);
    s.outline(curve({{18.3, 39.0}, {24, 39.8}, {29, 40.4}}, false), 0.9);
    s.outline(curve({{33.5, 40.4}, {38, 39.8}, {43.6, 38.9}}, false), 0.9);
    s.shape(polygon({{15.5, 32.5}, {30.5, 36.5}, {30, 39.2}, {16, 35.6}}), colour::brows, 0.6);
    s.shape(polygon({{32, 36.5}, {46.5, 32.2}, {46.5, 35.2}, {32.5, 39.2}}), colour::brows, 0.6);
    s.line(curve({{30.7, 31.5}, {31.2, 34.5}}, false), 0.8, colour::skin.dark.darker(130));
}

// The cap: crown, a peak pointing left, a button on top.
void paintCap(FaceSheet& s)
{
    namespace colour = palette::cap_man;
    const QPainterPath crown = curve({{10.5, 30.5}, {11.5, 19}, {20, 9.5}, {32, 6.8}, {44, 9.5}, {52, 19}, {53, 30.5},
        {42, 28.2}, {32, 27.6}, {20, 28.3}});
    s.shape(crown, colour::cap);
    s.within(crown, ellipse(50, 26, 12, 14), withAlpha(colour::cap.dark, 120));
    s.line(curve({{32, 7.2}, {27, 16}, {25.5, 28}}, false), 0.8, colour::cap.dark);
    s.line(curve({{32, 7.2}, {39.5, 16}, {42, 28.5}}, false), 0.8, colour::cap.dark);
    s.shape(ellipse(32, 7.2, 2.2, 1.6), colour::cap.base, 0.8);
    const QPainterPath peak = curve({{27, 27.4}, {14, 27.2}, {3.2, 30.2}, {3, 33.6}, {13, 34.2}, {27, 31.8}});
    s.shape(peak, colour::cap);
    s.within(peak, polygon({{0, 32}, {30, 30.5}, {30, 36}, {0, 36}}), colour::underPeak);
    s.fill(ellipse(20, 13.5, 4, 2.3), colour::capShine);
}

} // namespace

QImage paintCapMan()
{
    namespace colour = palette::cap_man;
    FaceSheet s(faceSlot.width, faceSlot.height);

    // Jacket first, the head overlaps it.
    const QPainterPath jacket = shoulders(2, 63, 24, 40, 55, 65);
    s.shape(jacket, lit(QRectF(2, 55, 61, 12), colour::jacket));
    s.line(curve({{32, 58}, {32, 66}}, false), 0.8, colour::jacketSeam);
    s.fadeToRoom(jacket, 58, 65);

    const QPainterPath ear = ellipse(51.5, 41, 6.5, 9.5);
    s.shape(ear, lit(QRectF(45, 31.5, 13, 19), colour::ear));
    s.line(curve({{53.5, 35.5}, {55.5, 40}, {54.5, 45}, {51.5, 46.5}}, false), 1.0, colour::earFold);

    const QPainterPath head = curve({{31, 15}, {44, 18}, {50, 29}, {50.5, 42}, {46, 54}, {37, 60}, {29, 60.5}, {20, 57},
        {13.5, 47}, {12, 34}, {17, 21}});
    s.shape(head, colour::skin);
    // Shade down the far cheek and under the cap.
    s.within(head, ellipse(52, 46, 12, 18), withAlpha(colour::skin.dark, 120));
    s.within(head, polygon({{8, 25}, {56, 25}, {56, 33}, {8, 31}}), colour::underCap);

    paintScowl(s);

    // A heavy nose and a mouth pulled down at the corners.
    const QPainterPath nose
        = curve({{29.5, 40.5}, {33.5, 42}, {36, 47}, {34.5, 51}, {29, 51.6}, {24.8, 49.5}, {25.5, 45}});
    s.shape(nose, colour::nose);
    s.fill(ellipse(28, 45.2, 1.6, 1.2), colour::noseShine);
    const QPainterPath mouth = curve({{21.5, 57}, {25, 54.2}, {31, 53.4}, {37, 54.2}, {41, 57.4}}, false);
    s.line(mouth, 1.6);
    s.line(curve({{26, 57.4}, {31, 56.4}, {36, 57.4}}, false), 0.8, colour::skin.dark);

    paintCap(s);
    return s.finish();
}

} // namespace bramur::face
