// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FacePalette.h"
#include "FaceSections.h"
#include "FaceShapes.h"
#include "FaceSheet.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <vector>

namespace bramur::face {

// f5: a man in a grey knitted balaclava and a brown jacket.
namespace {

// Knitted ribs that follow the round of the head.
void paintRibs(FaceSheet& s, const QPainterPath& head)
{
    // Eleven ribs, 3.6 apart, from x 14.5 to 50.5 with the middle one at 32.5.
    for (int i = -5; i <= 5; ++i) {
        const double x = 32.5 + i * 3.6;
        // The bend grows with the distance from the middle: none for i = 0, and for i = 5 the rib
        // runs from x 49.6 at the top out to 55 at y 38. That is past the wool's edge at 52.5, so
        // the rib has to be held within the head.
        const double bulge = i * 0.9;
        s.within(
            head,
            [&] {
                QPainterPath rib = curve(
                    {{x - bulge * 0.2, 4}, {x + bulge * 0.6, 20}, {x + bulge, 38}, {x + bulge * 0.6, 60}}, false);
                // The rib is an open line, while the call takes an area to fill, so the stroke is
                // turned into its own outline, 0.7 wide.
                QPainterPathStroker stroker;
                stroker.setWidth(0.7);
                return stroker.createStroke(rib);
            }(),
            palette::balaclava_man::rib);
    }
}

// The eye slit shows a strip of skin and two eyes glancing sideways.
void paintEyeSlit(FaceSheet& s)
{
    namespace colour = palette::balaclava_man;
    const QPainterPath slit = curve({{17.5, 29}, {32.5, 26.5}, {47.5, 29}, {47, 37}, {32.5, 38.4}, {18, 37}});
    s.shape(slit, colour::skin, 1.3);
    // The band is far wider than the slit and counts only inside it, as a shadow down to y 30.5.
    // The eyes come after it, so it does not dull them.
    s.within(slit, polygon({{10, 24}, {56, 24}, {56, 30.5}, {10, 30.5}}), colour::underBrow);
    eyeWhite(s, 25.5, 33, 4.4, 3.0);
    eyeWhite(s, 39.5, 33, 4.4, 3.0);
    // Both pupils sit 2.1 left of the middle of their whites, which keeps the glance parallel;
    // move them together.
    pupil(s, 23.4, 33.4, 1.9);
    pupil(s, 37.4, 33.4, 1.9);
    s.outline(curve({{21, 31.4}, {25.5, 30.2}, {30, 31.6}}, false), 1.0);
    s.outline(curve({{35, 31.6}, {39.5, 30.2}, {44, 31.4}}, false), 1.0);
}

// The mouth hole, lips and a stub of a cigarette.
void paintMouthHole(FaceSheet& s)
{
    namespace colour = palette::balaclava_man;
    const QPainterPath hole = ellipse(32.5, 47, 7.2, 5.2);
    s.shape(hole, colour::mouthSkin, 1.2);
    const QPainterPath lips = curve({{27, 47}, {32.5, 44.6}, {38, 47}, {32.5, 50}});
    s.shape(lips, colour::lips, 0.7);
    s.line(curve({{27.4, 47}, {32.5, 47.6}, {37.6, 47}}, false), 0.8);
    s.shape(polygon({{36.6, 47.6}, {46.5, 49.4}, {46.2, 51.2}, {36.2, 49.6}}), colour::cigarette, 0.6);
    // Shares the cigarette's two tip corners, so it colours just the last 2.5 or so of its length.
    s.fill(polygon({{44, 49}, {46.5, 49.4}, {46.2, 51.2}, {43.8, 50.8}}), colour::ember);
    s.fill(ellipse(46.4, 50.3, 0.9, 0.9), colour::emberGlow);
}

} // namespace

QImage paintBalaclavaMan()
{
    namespace colour = palette::balaclava_man;
    FaceSheet s(faceSlot.width, faceSlot.height);

    const QPainterPath jacket = shoulders(0, 65, 20, 45, 52, 65);
    s.shape(jacket, colour::jacket);
    const QPainterPath lapelLeft = polygon({{20, 52.5}, {31, 65}, {21, 65}, {12, 57}});
    const QPainterPath lapelRight = polygon({{45, 52.5}, {34, 65}, {44, 65}, {53, 57}});
    s.shape(lapelLeft, colour::lapel, 0.9);
    s.shape(lapelRight, colour::lapel, 0.9);
    s.line(curve({{32.5, 58}, {32.5, 66}}, false), 1.1, colour::zip);
    // Comes after the lapels and the zip so that they fade with the cloth, and before the head so
    // that the chin, down to y 58.5, does not.
    s.fadeToRoom(jacket, 57, 65);

    const QPainterPath head = curve({{32.5, 5}, {46, 9}, {52, 22}, {52.5, 38}, {49.5, 50}, {45, 56}, {32.5, 58.5},
        {20, 56}, {15.5, 50}, {12.5, 38}, {13, 22}, {19, 9}});
    s.shape(head, colour::wool);
    paintRibs(s, head);
    // Laid over the ribs to darken them too, but before the eyes and the mouth, which keep their
    // own colours.
    s.within(head, ellipse(52, 44, 12, 20), colour::woolShade);

    paintEyeSlit(s);
    paintMouthHole(s);
    s.fill(ellipse(22, 16, 5, 3.5), colour::woolShine);

    return s.finish();
}

} // namespace bramur::face
