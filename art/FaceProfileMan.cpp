// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "Colours.h"
#include "FacePalette.h"
#include "FaceSections.h"
#include "FaceShapes.h"
#include "FaceSheet.h"

#include <QPainterPath>

#include <utility>
#include <vector>

namespace bramur::face {

// f2: a sharp nose in profile, a green quiff and dark glasses.
namespace {

// Swept up over the brow and back over the crown.
void paintQuiff(FaceSheet& s)
{
    namespace colour = palette::profile_man;
    // Spikes: sharp tips joined by hollow curves, every one raked back.
    const std::vector<std::pair<QPointF, QPointF>> spikes{{{14, 14}, {7, 5.5}}, {{19, 8}, {20, 0.8}},
        {{29, 6.5}, {34, 0.6}}, {{40, 7}, {48, 2.2}}, {{49, 10}, {60, 8.5}}, {{55, 16.5}, {63.6, 20}},
        {{57, 25}, {62.4, 33}}, {{56.5, 34}, {56.4, 42}}};
    QPainterPath quiff;
    quiff.moveTo(17, 25);
    quiff.quadTo(13.5, 19, 14.6, 15);
    for (const auto& [valley, tip] : spikes) {
        quiff.quadTo(valley, tip);
    }
    // Down the back of the skull to the nape, then up behind the ear and
    // forward into a short sideburn.
    quiff.quadTo(57, 47, 49.5, 53);
    quiff.quadTo(46, 46, 46.5, 36);
    quiff.quadTo(44, 29, 38.5, 28.6);
    quiff.lineTo(37.4, 37);
    quiff.lineTo(35.2, 36.4);
    quiff.quadTo(34, 30, 32, 26.5);
    quiff.cubicTo(27, 24.5, 21, 23.6, 17, 25);
    quiff.closeSubpath();
    s.shape(quiff, colour::hair);
    s.line(curve({{17, 20}, {22, 12}, {26, 6}}, false), 0.8, colour::hair.dark);
    s.line(curve({{24, 20}, {32, 12}, {40, 6.5}}, false), 0.8, colour::hair.dark);
    s.line(curve({{32, 22}, {42, 16}, {52, 11}}, false), 0.8, colour::hair.dark);
    s.line(curve({{40, 24}, {49, 21}, {58, 20}}, false), 0.8, colour::hair.dark);
    s.line(curve({{47, 27}, {54, 28}, {59, 32}}, false), 0.8, colour::hair.dark);
    s.fill(curve({{15, 13}, {18, 8}, {22, 4}, {19.5, 9.5}}), colour::hairShine);
    s.fill(curve({{26, 10}, {31, 6}, {34, 3}, {31, 8}}), withAlpha(colour::hairShine, 150));
}

// Dark glasses: one lens seen from the side, the arm running to the ear.
void paintGlasses(FaceSheet& s)
{
    namespace colour = palette::profile_man;
    s.line(curve({{25, 31.6}, {34, 32.6}, {41.5, 35}}, false), 1.5, colour::glassesArm);
    const QPainterPath lens = curve({{12.6, 28.6}, {26.4, 28.4}, {27.2, 32}, {24.6, 37.8}, {17.6, 38.6}, {13.2, 35}});
    s.shape(lens, colour::lens);
    s.line(curve({{15, 31}, {18.6, 30.2}}, false), 1.0, colour::lensGlint);
    s.line(curve({{21.4, 35.6}, {23.4, 34}}, false), 0.7, colour::lensGlintFaint);
}

} // namespace

QImage paintProfileMan()
{
    namespace colour = palette::profile_man;
    FaceSheet s(faceSlot.width, faceSlot.height);

    const QPainterPath shirt = curve({{10, 67}, {14, 60}, {24, 57.5}, {44, 57}, {58, 59.5}, {64, 64}, {64, 67}});
    s.shape(shirt, colour::shirt);
    const QPainterPath collar = polygon({{24, 57.5}, {31, 64}, {35, 58.4}, {44, 57}, {40.5, 65}, {34, 60}});
    s.shape(collar, colour::collar, 0.9);
    s.fadeToRoom(shirt, 60, 65);

    // The head faces left: forehead, brow, a long nose, lips, chin, then
    // round the back of the skull down to the neck.
    const QPainterPath head = curve({{22, 15}, {17.5, 21}, {16.2, 28}, {15.2, 31.5}, {11.2, 36}, {4.2, 42.4},
        {6.5, 45.2}, {12.2, 45.6}, {11.6, 48.2}, {13.8, 49.8}, {12.4, 52.2}, {14.4, 57.4}, {22, 59.4}, {27, 62},
        {29, 66}, {47, 66}, {47.5, 56}, {54, 45}, {54.5, 30}, {47, 17}, {34, 12.5}});
    s.shape(head, colour::skin);
    s.within(head, ellipse(48, 52, 16, 14), colour::jawShade);
    s.within(head, polygon({{20, 58}, {48, 58}, {48, 67}, {20, 67}}), colour::neckShade);
    s.fill(ellipse(9.5, 40.8, 2.0, 1.3), colour::noseShine);
    s.line(curve({{11.2, 45.4}, {12.6, 44.4}, {14.4, 44.8}}, false), 0.8, colour::skin.dark.darker(120));
    // A smug half-smile.
    s.line(curve({{12.4, 49.6}, {16, 50.2}, {19.4, 48.6}}, false), 1.1);
    s.line(curve({{19.4, 48.6}, {20.4, 47.4}}, false), 0.8);

    paintQuiff(s);

    const QPainterPath ear = curve({{40.5, 33}, {45, 31.5}, {47.5, 35.5}, {46.6, 41.5}, {43, 44.6}, {40, 42}});
    s.shape(ear, colour::skin);
    s.line(curve({{42.4, 35}, {45, 35.6}, {44.6, 39.6}, {42.6, 41.6}}, false), 0.8, colour::skin.dark.darker(125));

    s.line(curve({{14.5, 27.4}, {20, 26.2}, {26, 27.2}}, false), 1.6, colour::hair.dark.darker(140));
    paintGlasses(s);

    return s.finish();
}

} // namespace bramur::face
