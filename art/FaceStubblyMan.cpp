// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FacePalette.h"
#include "FaceSections.h"
#include "FaceShapes.h"
#include "FaceSheet.h"
#include "Noise.h"

#include <QPainterPath>

#include <vector>

namespace bramur::face {

// f4: a round, unshaven face with grey tufts, a red nose and buck teeth.
namespace {

// A striped sailor's vest peeks out under the chin.
void paintSailorVest(FaceSheet& s)
{
    namespace colour = palette::stubbly_man;
    const QPainterPath vest = shoulders(3, 62, 22, 43, 56, 65);
    s.shape(vest, colour::vest);
    for (int i = 0; i < 4; ++i) {
        const double y = 57.5 + 2.6 * i;
        s.within(vest, polygon({{0, y}, {65, y}, {65, y + 1.3}, {0, y + 1.3}}), colour::vestStripe);
    }
    s.within(vest, ellipse(62, 64, 18, 8), colour::vestShade);
    s.outline(vest);
    s.fadeToRoom(vest, 58, 65);
}

// Dots over the jaw and round the mouth, placed by a fixed seed.
void paintStubble(FaceSheet& s)
{
    const QPainterPath jaw
        = ellipse(32.5, 34, 21.5, 22.5).subtracted(ellipse(32.5, 22, 24, 21)).subtracted(ellipse(32.5, 45.5, 9, 5.5));
    Noise noise(0x5713B1E);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(noise.range(10, 55), noise.range(34, 58));
        if (jaw.contains(at))
            s.fill(ellipse(at.x(), at.y(), 0.42, 0.42), palette::stubbly_man::stubble);
    }
}

// Grey tufts above the ears and a few brave hairs on top.
void paintTufts(FaceSheet& s)
{
    namespace colour = palette::stubbly_man;
    const QPainterPath tuftLeft
        = curve({{13, 32}, {6, 28}, {8, 22.5}, {4.2, 18.5}, {11, 17}, {11.4, 11.8}, {17.5, 15}, {15.4, 24}});
    const QPainterPath tuftRight
        = curve({{52, 32}, {59, 28}, {57, 22.5}, {60.8, 18.5}, {54, 17}, {53.6, 11.8}, {47.5, 15}, {49.6, 24}});
    s.shape(tuftLeft, colour::grey);
    s.shape(tuftRight, colour::grey);
    s.line(curve({{29, 11}, {27.5, 5.5}, {24, 3}}, false), 1.0, colour::grey.dark);
    s.line(curve({{33, 10.6}, {34.5, 4.5}, {38.5, 2.6}}, false), 1.0, colour::grey.dark);
    s.line(curve({{31, 10.6}, {31, 4}}, false), 0.9, colour::grey.dark);
    s.fill(ellipse(24, 18, 6, 4), colour::baldShine);
}

// The grin and the two teeth that give him away.
void paintBuckTeeth(FaceSheet& s)
{
    namespace colour = palette::stubbly_man;
    const QPainterPath mouth = curve({{17, 43}, {32.5, 46.5}, {48, 43}, {44, 51.5}, {32.5, 55.2}, {21, 51.5}});
    s.shape(mouth, colour::mouth, 1.2);
    s.within(mouth, ellipse(32.5, 54, 8, 3.6), colour::tongue);
    const QPainterPath teeth = curve({{27, 45.2}, {38, 45.2}, {37.8, 52.4}, {32.5, 53.4}, {27.2, 52.4}});
    s.shape(teeth, colour::teeth, 1.0);
    s.line(curve({{32.5, 45.6}, {32.5, 53.2}}, false), 0.8);
}

} // namespace

QImage paintStubblyMan()
{
    namespace colour = palette::stubbly_man;
    FaceSheet s(faceSlot.width, faceSlot.height);
    paintSailorVest(s);

    const QPainterPath earLeft = ellipse(9.5, 36, 4.8, 6.5);
    const QPainterPath earRight = ellipse(55.5, 36, 4.8, 6.5);
    s.shape(earLeft, colour::skin);
    s.shape(earRight, colour::skin);

    const QPainterPath head = ellipse(32.5, 34, 23, 24);
    s.shape(head, colour::skin);
    s.within(head, ellipse(50, 44, 14, 20), colour::cheekShade);

    paintStubble(s);
    paintTufts(s);

    // Bushy brows raised high, small happy eyes.
    s.shape(curve({{18, 25.5}, {22, 21.4}, {28, 22}, {28.4, 24.8}, {22.5, 24.6}}), colour::grey.base, 0.8);
    s.shape(curve({{47, 25.5}, {43, 21.4}, {37, 22}, {36.6, 24.8}, {42.5, 24.6}}), colour::grey.base, 0.8);
    eyeWhite(s, 24, 30, 3.6, 3.8);
    eyeWhite(s, 41, 30, 3.6, 3.8);
    pupil(s, 25, 30.6, 2.0);
    pupil(s, 40, 30.6, 2.0);

    paintBuckTeeth(s);

    const QPainterPath nose = ellipse(32.5, 38, 7, 6);
    s.shape(nose, colour::nose);
    s.fill(ellipse(30, 35.6, 2.2, 1.5), colour::noseShine);
    s.fill(ellipse(17, 40, 4, 2.4), colour::blush);
    s.fill(ellipse(48, 40, 4, 2.4), colour::blush);

    return s.finish();
}

} // namespace bramur::face
