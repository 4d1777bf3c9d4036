// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FacePalette.h"
#include "FaceSections.h"
#include "FaceShapes.h"
#include "FaceSheet.h"
#include "Noise.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

namespace bramur::face {

// f3 and f3b: the girl with the flower, and the same girl once she has
// shown what she is. Only the face and the hand change, so a player knows
// her at once and sees the change at a glance.
namespace {

// The legs start at y 74, above the skirt's hem, so the skirt must be painted after them to hide
// their flat tops.
void paintLegs(FaceSheet& s, const Shades& skin)
{
    namespace colour = palette::girl;
    for (double x : {26.0, 35.0}) {
        const QPainterPath leg = polygon({{x, 74}, {x + 4.5, 74}, {x + 4.3, 92}, {x + 0.2, 92}});
        s.shape(leg, skin);
        // Slightly wider than the leg on both sides, so no skin shows beside the sock.
        const QPainterPath sock = polygon({{x - 0.2, 86.5}, {x + 4.7, 86.5}, {x + 4.6, 92.5}, {x - 0.1, 92.5}});
        s.shape(sock, colour::sock, 0.9);
    }
    const QPainterPath shoeLeft = curve({{25.5, 92}, {30.5, 91.6}, {31, 97.6}, {22, 98.4}, {20.4, 96}});
    const QPainterPath shoeRight = curve({{34.6, 92}, {39.6, 91.6}, {44.6, 96}, {43, 98.4}, {34, 97.6}});
    for (const QPainterPath& shoe : {shoeLeft, shoeRight}) {
        s.shape(shoe, colour::shoe);
        // Placed 1.5 left of the middle of each shoe's own bounds, so the shine falls on the same
        // side of both, though the shoes point apart.
        s.fill(ellipse(shoe.boundingRect().center().x() - 1.5, 93.8, 2.0, 0.9), colour::shoeShine);
    }
}

// Orange with a pink frill.
void paintSkirt(FaceSheet& s)
{
    namespace colour = palette::girl;
    const QPainterPath skirt
        = curve({{23.5, 53}, {41.5, 53}, {47, 62}, {53, 75}, {45, 77.5}, {32.5, 78.5}, {20, 77.5}, {12, 75}, {18, 62}});
    s.shape(skirt, colour::skirt);
    // The band reaches below the hem, whose lowest point is 78.5, and is cut off by the skirt, so
    // the frill ends exactly at the hem.
    s.within(skirt, polygon({{0, 72}, {65, 72}, {65, 80}, {0, 80}}), colour::frill);
    s.line(curve({{12.8, 72.6}, {22, 74.6}, {32.5, 75.2}, {43, 74.6}, {52.2, 72.6}}, false), 0.8, colour::frillEdge);
    // A constant seed, so the girl wears the same dots before and after she turns.
    Noise dots(0xD07);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(dots.range(16, 49), dots.range(56, 70));
        // The range is a plain box, wider than the skirt near the waist. Points beside the skirt
        // are dropped, not drawn again, so fewer than 14 dots can appear.
        if (skirt.contains(at))
            s.within(skirt, ellipse(at.x(), at.y(), 1.1, 1.1), colour::skirtDot);
    }
    s.line(curve({{27, 56}, {25, 66}, {23, 75}}, false), 0.8, colour::skirt.dark);
    s.line(curve({{38, 56}, {40, 66}, {42, 75}}, false), 0.8, colour::skirt.dark);
    // The frill and the dots are painted up to the skirt's edge, over the inner half of its
    // outline, so it is drawn once more.
    s.outline(skirt);
}

void paintBodice(FaceSheet& s)
{
    namespace colour = palette::girl;
    const QPainterPath bodice = curve({{26, 38}, {39, 38}, {44, 42}, {42, 54.5}, {32.5, 55.5}, {23, 54.5}, {21, 42}});
    s.shape(bodice, colour::bodice);
    s.shape(curve({{28, 38.4}, {32.5, 42.5}, {37, 38.4}}), colour::blouseCollar, 0.8);
    // A waistband in the skirt's colour, over the seam where the bodice overlaps the skirt's top
    // at y 53. The skirt has to be there already.
    s.shape(polygon({{23, 52.5}, {42, 52.5}, {42.2, 55}, {22.8, 55}}), colour::skirt.base, 0.8);
}

// The left arm hangs down, the right one holds up what she carries; the
// puffed sleeves go over both.
void paintArms(FaceSheet& s, const Shades& skin)
{
    const Shades& sleeve = palette::girl::bodice;
    const QPainterPath armLeft = curve({{20.5, 43}, {16.5, 50}, {15.2, 58}, {18.2, 59.2}, {20, 51.5}, {23.5, 46}});
    s.shape(armLeft, skin);
    const QPainterPath handLeft = ellipse(16.4, 59.4, 2.6, 2.6);
    s.shape(handLeft, skin.base, 1.0);
    const QPainterPath armRight = curve({{43.5, 43}, {47.5, 47}, {48.6, 51}, {45.4, 52.2}, {44.2, 49}, {41.5, 46}});
    s.shape(armRight, skin);
    // The sleeves reach down to y 46.5 and so cover the upper ends of the arms, which start at
    // about 43.
    const QPainterPath sleeveLeft = curve({{19, 41}, {23.5, 38}, {26, 41}, {24.5, 46.5}, {19.5, 46.5}, {17.8, 44}});
    const QPainterPath sleeveRight = curve({{46, 41}, {41.5, 38}, {39, 41}, {40.5, 46.5}, {45.5, 46.5}, {47.2, 44}});
    s.shape(sleeveLeft, sleeve);
    s.shape(sleeveRight, sleeve);
}

// Only the shape: paintGirl fills it after the flower or the knife, so that the fingers lie over
// what they hold. The stem starts, and the knife's handle passes, at this spot; move them
// together.
QPainterPath rightHand()
{
    return ellipse(47.4, 50.6, 2.8, 2.6);
}

// A yellow flower on a green stem.
void paintFlower(FaceSheet& s)
{
    namespace colour = palette::girl;
    s.line(curve({{47.4, 51}, {49.5, 42}, {51, 34}}, false), 1.6, palette::ink);
    // The same curve again, narrower: 0.35 of the ink stays visible on either side as the stem's
    // outline.
    s.line(curve({{47.4, 51}, {49.5, 42}, {51, 34}}, false), 0.9, colour::stem);
    s.shape(curve({{49.4, 44}, {53.5, 41}, {55.5, 42.5}, {52, 45}}), colour::leaf, 0.7);
    for (int i = 0; i < 6; ++i) {
        // Six petals, 60 degrees apart and turned by 0.3 radians, with their middles 3.6 from the
        // flower's. The first lies at about (54.4, 33.1). Their inner ends come within 1.0 of the
        // centre, under the heart painted next.
        const double a = i * std::numbers::pi / 3 + 0.3;
        s.shape(ellipse(51 + 3.6 * std::cos(a), 32 + 3.6 * std::sin(a), 2.6, 2.6), colour::petal, 0.8);
    }
    s.shape(ellipse(51, 32, 2.3, 2.3), colour::flowerHeart, 0.8);
    s.fill(ellipse(50.2, 31.2, 0.8, 0.8), colour::flowerHeartShine);
}

// A long kitchen knife, point up, held in front of the pigtail so that it
// reads at a glance.
void paintKnife(FaceSheet& s)
{
    namespace colour = palette::girl;
    s.shape(polygon({{46.4, 48.6}, {50.8, 48.0}, {51.0, 56.2}, {46.8, 56.6}}), colour::knifeHandle, 0.9);
    const QPainterPath blade
        = curve({{46.2, 47.2}, {51.0, 46.6}, {53.0, 36}, {52.6, 26}, {51.4, 17.6}, {48.6, 27}, {46.6, 38}});
    s.shape(blade, colour::blade);
    s.line(curve({{48.4, 44.6}, {49.8, 34}, {50.8, 24}}, false), 0.7, colour::knifeEdgeShine);
    // Last, because it covers the gap between the blade, which ends at about y 47, and the handle,
    // which starts at about 48.
    s.shape(polygon({{44.6, 46.4}, {52.6, 45.4}, {52.8, 47.6}, {44.8, 48.6}}), colour::knifeGuard, 0.8);
}

void paintPigtails(FaceSheet& s)
{
    namespace colour = palette::girl;
    const QPainterPath tailLeft = curve({{18, 20}, {11, 22}, {6.5, 29}, {5.4, 37}, {8.6, 36}, {13, 30}, {19, 26}});
    // The left tail mirrored about x 32.5, each x being 65 less the other's. The inner ends of
    // both run in under the head, which is painted later.
    const QPainterPath tailRight = curve({{47, 20}, {54, 22}, {58.5, 29}, {59.6, 37}, {56.4, 36}, {52, 30}, {46, 26}});
    for (const QPainterPath& tail : {tailLeft, tailRight}) {
        s.shape(tail, colour::hair);
    }
    s.line(curve({{14, 23.5}, {9.8, 28}, {8, 34}}, false), 0.7, colour::hair.dark);
    s.line(curve({{51, 23.5}, {55.2, 28}, {57, 34}}, false), 0.7, colour::hair.dark);
}

// One outline for the head itself and for the shadow on the turned face, so the two cannot drift
// apart.
QPainterPath girlsHead()
{
    return curve({{32.5, 9}, {44, 12.5}, {47.5, 23}, {45, 32}, {38.5, 37}, {32.5, 38}, {26.5, 37}, {20, 32}, {17.5, 23},
        {21, 12.5}});
}

// Hair over the crown with a fringe.
void paintFringe(FaceSheet& s)
{
    namespace colour = palette::girl;
    QPainterPath crown;
    crown.moveTo(18.4, 24);
    crown.cubicTo(16.8, 12, 25, 7, 32.5, 7);
    crown.cubicTo(40, 7, 48.2, 12, 46.6, 24);
    // The two curves above run over the top from the left temple to the right; from here the path
    // comes back leftwards in scallops, which are the fringe's lower edge, to the point it started
    // from.
    crown.quadTo(45, 18.5, 42.4, 17.8);
    crown.quadTo(40.4, 21.6, 36.6, 20.4);
    crown.quadTo(34.2, 17, 31.4, 16.8);
    crown.quadTo(29, 20.8, 25, 20.4);
    crown.quadTo(22.4, 17.4, 21.4, 17.6);
    crown.quadTo(19.6, 19.4, 18.4, 24);
    crown.closeSubpath();
    s.shape(crown, colour::hair);
    s.line(curve({{32.5, 7.4}, {32.5, 12}}, false), 0.7, colour::hair.dark);
    s.fill(ellipse(27, 11, 4, 1.8), colour::hairShine);
}

void paintBows(FaceSheet& s)
{
    namespace colour = palette::girl;
    for (double x : {16.5, 48.5}) {
        // Points away from the head, so one set of offsets draws both bows as mirror images: an
        // offset of 2.0 gives x 14.5 on the left and 50.5 on the right. loopA goes outwards, loopB
        // inwards over the hair.
        const double dir = x < 32 ? -1 : 1;
        const QPainterPath loopA
            = curve({{x, 19.5}, {x + dir * 2.0, 13.2}, {x + dir * 6.6, 13.4}, {x + dir * 5.4, 19.4}});
        const QPainterPath loopB
            = curve({{x, 19.5}, {x - dir * 5.4, 15.4}, {x - dir * 6.2, 21.6}, {x - dir * 1.2, 22.2}});
        const QPainterPath tie = curve({{x, 20}, {x + dir * 1.6, 26.4}, {x + dir * 3.4, 25.6}, {x + dir * 1.4, 20}});
        // From back to front, with the outer loop on top. The knot comes after them and hides
        // where all three meet.
        for (const QPainterPath& part : {tie, loopB, loopA})
            s.shape(part, colour::bow, 0.8);
        s.line(curve({{x + dir * 1.2, 17.4}, {x + dir * 3.6, 15.6}}, false), 0.7, colour::bowShine);
        s.shape(ellipse(x, 19.8, 1.7, 1.7), colour::bow.base, 0.8);
    }
}

// Big eyes, pink cheeks, a small smile.
void paintSweetFace(FaceSheet& s)
{
    namespace colour = palette::girl;
    for (double x : {27.5, 37.5}) {
        s.shape(ellipse(x, 25, 2.6, 3.2), colour::eye, 0.5);
        // The highlights are not mirrored: both eyes catch the light at the upper left.
        s.fill(ellipse(x - 0.8, 23.8, 1.0, 1.1), Qt::white);
        s.fill(ellipse(x + 0.8, 26.2, 0.5, 0.5), colour::eyeShine);
    }
    s.outline(curve({{24.5, 21.4}, {27.5, 20.4}, {30, 21.2}}, false), 0.7);
    s.outline(curve({{35, 21.2}, {37.5, 20.4}, {40.5, 21.4}}, false), 0.7);
    s.fill(ellipse(23.2, 30, 2.6, 1.6), colour::cheek);
    s.fill(ellipse(41.8, 30, 2.6, 1.6), colour::cheek);
    s.shape(curve({{29.5, 31}, {32.5, 32.2}, {35.5, 31}, {32.5, 34}}), colour::mouth, 0.7);
}

// Brows down, eyes glowing red, a grin full of points.
void paintTurnedFace(FaceSheet& s)
{
    namespace colour = palette::girl;
    // Goes on before the features, which stay bright, but after the hair, so it also falls on the
    // part of the fringe that lies within the head.
    s.within(girlsHead(), ellipse(32.5, 26, 16, 11), colour::gloom);
    for (double x : {27.5, 37.5}) {
        const QPainterPath socket = ellipse(x, 25.4, 3.2, 2.6);
        // Three ovals on one centre, painted from the largest to the smallest, since each would
        // hide a smaller one painted before it.
        s.fill(socket, colour::eyeSocket);
        s.fill(ellipse(x, 25.4, 2.2, 1.8), colour::eyeGlow);
        s.fill(ellipse(x, 25.4, 0.9, 1.4), colour::eyeGlowCore);
    }
    s.shape(polygon({{23, 20.2}, {31.2, 23.4}, {30.8, 24.8}, {23.2, 22.4}}), colour::scowl, 0.7);
    s.shape(polygon({{42, 20.2}, {33.8, 23.4}, {34.2, 24.8}, {41.8, 22.4}}), colour::scowl, 0.7);
    const QPainterPath grin = curve({{23.5, 29.4}, {32.5, 31.4}, {41.5, 29.4}, {38, 34.2}, {32.5, 35.4}, {27, 34.2}});
    s.shape(grin, colour::grin, 1.0);
    QPainterPath fangs;
    fangs.moveTo(24.5, 29.8);
    // Eight points, each 2.0 wide: the first goes from x 24.5 down to (25.5, 32.2) and up to
    // (26.5, 30.0), and the last ends at x 40.5. The sine only makes the gaps between them uneven.
    for (int i = 0; i < 8; ++i) {
        const double x0 = 24.5 + i * 2.0;
        fangs.lineTo(x0 + 1.0, 32.2);
        fangs.lineTo(x0 + 2.0, 30.0 + 0.3 * std::sin(i));
    }
    fangs.lineTo(24.5, 29.8);
    // The grin's upper edge sags to y 31.4 in the middle, below the fangs' roots, so the clip
    // trims them to the lip.
    s.within(grin, fangs, colour::fangs);
    // The fangs were filled up to the grin's edge, over part of its outline.
    s.outline(grin, 1.0);
}

} // namespace

// Paints from back to front, and both looks share every step but the skin, the thing held and the
// features. The order carries the overlaps: skirt over legs, bodice over skirt, head over neck and
// pigtails, hair and bows over head.
QImage paintGirl(bool turned)
{
    FaceSheet s(figureSlot.width, figureSlot.height);
    const Shades& skin = turned ? palette::girl::turnedSkin : palette::girl::skin;
    paintLegs(s, skin);
    paintSkirt(s);
    paintBodice(s);
    paintArms(s, skin);
    // The flower goes in before the pigtails, whose hair may overlap it; the knife waits until the
    // hair and bows are done.
    if (!turned) {
        paintFlower(s);
        s.shape(rightHand(), skin.base, 1.0);
    }
    paintPigtails(s);
    // The neck, in shadow under the chin.
    s.fill(polygon({{30.5, 35}, {34.5, 35}, {34.5, 39}, {30.5, 39}}), skin.dark);
    // The chin reaches y 38 and covers all but the last strip of the neck, which ends at 39.
    s.shape(girlsHead(), skin);
    paintFringe(s);
    paintBows(s);
    if (turned) {
        // The hand closes over the knife's handle.
        paintKnife(s);
        s.shape(rightHand(), skin.base, 1.0);
        paintTurnedFace(s);
    } else {
        paintSweetFace(s);
    }
    return s.finish();
}

} // namespace bramur::face
