// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FacePainter.h"

#include "Colours.h"
#include "ControlTable.h"
#include "Cutout.h"
#include "Noise.h"
#include "SpawnTable.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace bramur {

namespace {

// Painted four times larger and averaged down: thin lines and small
// highlights survive the shrink far better than when painted at size.
constexpr int supersample = 4;
// The ink's outlines, in picture pixels.
constexpr double lineWidth = 1.2;

// Each picture is painted at the size of the slot it shows in.
constexpr Rect faceSlot = placeOf(ordinarySlots.front());
constexpr Rect figureSlot = placeOf(specialSlot);

// One colour as a rounded shape wears it: light where the light falls,
// its own colour in the middle, dark where it turns away.
struct Shades {
    QColor light, base, dark;
};

// Every colour of the faces, by the person and the thing it paints.
namespace palette {

constexpr QColor ink(34, 24, 32);
// The unlit room behind the windows, that a body fades into.
constexpr QColor room(14, 10, 18);
constexpr QColor eyeWhite(250, 248, 240), iris(40, 30, 34), catchLight(255, 255, 255, 230);

// f1
namespace cap_man {
constexpr Shades skin{{186, 214, 246}, {132, 172, 222}, {78, 114, 170}};
constexpr Shades jacket{{92, 104, 128}, {62, 70, 92}, {36, 40, 56}};
constexpr QColor jacketSeam(24, 26, 36);
constexpr Shades ear{{255, 178, 96}, {240, 128, 36}, {186, 82, 20}};
constexpr QColor earFold(160, 64, 14);
constexpr QColor underCap(60, 90, 150, 110), brows(38, 34, 48);
constexpr Shades nose{{170, 200, 240}, {112, 150, 204}, {70, 100, 156}};
constexpr QColor noseShine(255, 255, 255, 170);
constexpr Shades cap{{255, 238, 120}, {246, 200, 30}, {190, 132, 18}};
constexpr QColor underPeak(170, 110, 10, 150), capShine(255, 255, 210, 150);
} // namespace cap_man

// f2
namespace profile_man {
constexpr Shades skin{{255, 218, 186}, {242, 182, 140}, {206, 128, 92}};
constexpr Shades shirt{{190, 110, 220}, {132, 62, 170}, {74, 30, 104}};
constexpr QColor collar(246, 240, 250);
constexpr QColor jawShade(190, 112, 80, 130), neckShade(170, 96, 70, 140), noseShine(255, 240, 226, 170);
constexpr Shades hair{{150, 236, 110}, {48, 184, 74}, {20, 110, 52}};
constexpr QColor hairShine(220, 255, 190, 180);
constexpr Shades lens{{96, 104, 130}, {30, 32, 44}, {8, 8, 12}};
constexpr QColor glassesArm(20, 20, 26), lensGlint(230, 240, 255, 220), lensGlintFaint(200, 220, 255, 150);
} // namespace profile_man

// f5
namespace balaclava_man {
constexpr Shades wool{{196, 200, 206}, {142, 146, 154}, {86, 90, 100}};
constexpr QColor rib(70, 74, 84, 90), woolShade(60, 64, 74, 90), woolShine(230, 234, 240, 110);
constexpr Shades jacket{{168, 112, 70}, {122, 74, 42}, {70, 40, 22}};
constexpr QColor lapel(98, 58, 32), zip(200, 190, 160);
constexpr QColor skin(228, 168, 130), underBrow(150, 90, 70, 170), mouthSkin(214, 150, 116), lips(176, 70, 70);
constexpr QColor cigarette(246, 240, 226), ember(232, 120, 40), emberGlow(255, 210, 90);
} // namespace balaclava_man

// f4
namespace stubbly_man {
constexpr Shades skin{{255, 228, 200}, {244, 196, 156}, {212, 144, 106}};
constexpr QColor cheekShade(196, 126, 92, 110), stubble(70, 60, 72, 190), baldShine(255, 246, 230, 130);
constexpr QColor vest(244, 244, 248), vestStripe(40, 70, 160), vestShade(30, 30, 60, 90);
constexpr Shades grey{{236, 238, 242}, {200, 202, 208}, {128, 130, 138}};
constexpr QColor mouth(110, 30, 36), tongue(220, 92, 100), teeth(255, 252, 236);
constexpr Shades nose{{255, 150, 130}, {226, 62, 52}, {150, 24, 30}};
constexpr QColor noseShine(255, 236, 226, 220), blush(240, 110, 100, 70);
} // namespace stubbly_man

// f3 and f3b: once she has turned, her skin goes grey and cold.
namespace girl {
constexpr Shades skin{{255, 236, 216}, {248, 212, 182}, {226, 164, 132}};
constexpr Shades turnedSkin{{244, 226, 214}, {226, 196, 176}, {168, 120, 120}};
constexpr Shades hair{{255, 246, 160}, {248, 212, 56}, {200, 150, 24}};
constexpr QColor hairShine(255, 255, 220, 170);
constexpr Shades bow{{255, 132, 118}, {222, 34, 38}, {150, 16, 24}};
constexpr QColor bowShine(255, 190, 180);
constexpr QColor sock(250, 250, 246), shoeShine(255, 230, 200, 120);
constexpr Shades shoe{{176, 112, 64}, {122, 72, 36}, {70, 38, 18}};
constexpr Shades skirt{{255, 196, 110}, {248, 142, 40}, {196, 88, 20}};
constexpr QColor frill(244, 120, 168), frillEdge(170, 60, 100), skirtDot(255, 222, 150);
constexpr Shades bodice{{255, 190, 214}, {244, 128, 170}, {196, 72, 120}};
constexpr QColor blouseCollar(255, 250, 250);
constexpr QColor stem(70, 160, 60), leaf(90, 180, 70), petal(255, 220, 40), flowerHeart(236, 120, 30),
    flowerHeartShine(255, 230, 160);
constexpr QColor eye(60, 40, 36), eyeShine(255, 255, 255, 200), cheek(250, 120, 130, 130), mouth(220, 70, 80);
constexpr QColor knifeHandle(116, 62, 30), knifeGuard(56, 56, 64), knifeEdgeShine(255, 255, 255, 230);
constexpr Shades blade{{252, 254, 255}, {200, 208, 218}, {104, 112, 126}};
constexpr QColor gloom(90, 40, 90, 50), eyeSocket(40, 10, 16), eyeGlow(255, 40, 24), eyeGlowCore(255, 230, 120);
constexpr QColor scowl(120, 80, 20), grin(70, 8, 18), fangs(255, 252, 236);
} // namespace girl

} // namespace palette

// A closed or open curve through the given points (Catmull-Rom turned into
// cubic Béziers), so organic shapes can be laid out as a handful of points.
QPainterPath curve(const std::vector<QPointF>& points, bool closed = true)
{
    QPainterPath path;
    const int n = int(points.size());
    if (n < 2)
        return path;
    auto at = [&](int i) {
        if (closed)
            return points[std::size_t((i % n + n) % n)];
        return points[std::size_t(std::clamp(i, 0, n - 1))];
    };
    path.moveTo(points[0]);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath polygon(const std::vector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    path.closeSubpath();
    return path;
}

// Light comes from the upper left in every picture: a shape is lit at that
// side and falls off towards its lower right.
QRadialGradient lit(const QRectF& box, const Shades& shades)
{
    QRadialGradient g(
        box.center() + QPointF(-0.28 * box.width(), -0.3 * box.height()), 0.95 * std::max(box.width(), box.height()));
    g.setColorAt(0.0, shades.light);
    g.setColorAt(0.45, shades.base);
    g.setColorAt(1.0, shades.dark);
    return g;
}

class Sheet {
public:
    Sheet(int width, int height)
        : canvas(width * supersample, height * supersample, QImage::Format_ARGB32_Premultiplied)
    {
        canvas.fill(Qt::transparent);
        p.begin(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(supersample, supersample);
    }

    QImage finish()
    {
        p.end();
        return Cutout::fromSupersampled(canvas, supersample, palette::ink);
    }

    // Filled and outlined in ink.
    void shape(const QPainterPath& path, const QBrush& fill, double width = lineWidth)
    {
        p.setPen(width > 0 ? QPen(palette::ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        p.setBrush(fill);
        p.drawPath(path);
    }

    // Filled and outlined in ink, lit from the upper left.
    void shape(const QPainterPath& path, const Shades& shades, double width = lineWidth)
    {
        shape(path, lit(path.boundingRect(), shades), width);
    }

    void fill(const QPainterPath& path, const QBrush& brush) { p.fillPath(path, brush); }

    // Paints `tone` only where it overlaps `inside`: cel shading and
    // highlights that cannot spill over the outline.
    void within(const QPainterPath& inside, const QPainterPath& tone, const QBrush& brush)
    {
        p.fillPath(inside.intersected(tone), brush);
    }

    void line(const QPainterPath& path, double width = lineWidth, const QColor& colour = palette::ink)
    {
        p.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    void outline(const QPainterPath& path, double width = lineWidth) { line(path, width, palette::ink); }

    // A body part that reaches the lower edge of the picture: it fades into
    // the dark room behind the window instead of ending in a cut.
    void fadeToRoom(const QPainterPath& path, double fromY, double toY)
    {
        QLinearGradient g(0, fromY, 0, toY);
        g.setColorAt(0, withAlpha(palette::room, 0));
        g.setColorAt(1, withAlpha(palette::room, 235));
        p.fillPath(path, g);
    }

    QPainter p;

private:
    QImage canvas;
};

void eyeWhite(Sheet& s, double cx, double cy, double rx, double ry)
{
    const QPainterPath white = ellipse(cx, cy, rx, ry);
    s.shape(white, palette::eyeWhite, 0.9);
}

void pupil(Sheet& s, double cx, double cy, double r)
{
    s.fill(ellipse(cx, cy, r, r), palette::iris);
    s.fill(ellipse(cx - 0.35 * r, cy - 0.4 * r, 0.38 * r, 0.38 * r), palette::catchLight);
}

// The lower part of a body in the window: shoulders that sink into the dark.
QPainterPath shoulders(double left, double right, double neckLeft, double neckRight, double top, double bottom)
{
    return curve({{left, bottom + 2}, {left + 2, top + 7}, {neckLeft - 3, top + 1}, {neckLeft, top}, {neckRight, top},
        {neckRight + 3, top + 1}, {right - 2, top + 7}, {right, bottom + 2}});
}

} // namespace

// f1: a grumpy bluish fellow in a yellow cap, one orange ear sticking out.
namespace {

// Brows pulled down into a scowl, the eyes half hidden under them.
void paintScowl(Sheet& s)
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
void paintCap(Sheet& s)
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

QImage FacePainter::capFace()
{
    namespace colour = palette::cap_man;
    Sheet s(faceSlot.width, faceSlot.height);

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

// f2: a sharp nose in profile, a green quiff and dark glasses.
namespace {

// Swept up over the brow and back over the crown.
void paintQuiff(Sheet& s)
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
void paintGlasses(Sheet& s)
{
    namespace colour = palette::profile_man;
    s.line(curve({{25, 31.6}, {34, 32.6}, {41.5, 35}}, false), 1.5, colour::glassesArm);
    const QPainterPath lens = curve({{12.6, 28.6}, {26.4, 28.4}, {27.2, 32}, {24.6, 37.8}, {17.6, 38.6}, {13.2, 35}});
    s.shape(lens, colour::lens);
    s.line(curve({{15, 31}, {18.6, 30.2}}, false), 1.0, colour::lensGlint);
    s.line(curve({{21.4, 35.6}, {23.4, 34}}, false), 0.7, colour::lensGlintFaint);
}

} // namespace

QImage FacePainter::profileFace()
{
    namespace colour = palette::profile_man;
    Sheet s(faceSlot.width, faceSlot.height);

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

// f5: a man in a grey knitted balaclava and a brown jacket.
namespace {

// Knitted ribs that follow the round of the head.
void paintRibs(Sheet& s, const QPainterPath& head)
{
    for (int i = -5; i <= 5; ++i) {
        const double x = 32.5 + i * 3.6;
        const double bulge = i * 0.9;
        s.within(
            head,
            [&] {
                QPainterPath rib = curve(
                    {{x - bulge * 0.2, 4}, {x + bulge * 0.6, 20}, {x + bulge, 38}, {x + bulge * 0.6, 60}}, false);
                QPainterPathStroker stroker;
                stroker.setWidth(0.7);
                return stroker.createStroke(rib);
            }(),
            palette::balaclava_man::rib);
    }
}

// The eye slit shows a strip of skin and two eyes glancing sideways.
void paintEyeSlit(Sheet& s)
{
    namespace colour = palette::balaclava_man;
    const QPainterPath slit = curve({{17.5, 29}, {32.5, 26.5}, {47.5, 29}, {47, 37}, {32.5, 38.4}, {18, 37}});
    s.shape(slit, colour::skin, 1.3);
    s.within(slit, polygon({{10, 24}, {56, 24}, {56, 30.5}, {10, 30.5}}), colour::underBrow);
    eyeWhite(s, 25.5, 33, 4.4, 3.0);
    eyeWhite(s, 39.5, 33, 4.4, 3.0);
    pupil(s, 23.4, 33.4, 1.9);
    pupil(s, 37.4, 33.4, 1.9);
    s.outline(curve({{21, 31.4}, {25.5, 30.2}, {30, 31.6}}, false), 1.0);
    s.outline(curve({{35, 31.6}, {39.5, 30.2}, {44, 31.4}}, false), 1.0);
}

// The mouth hole, lips and a stub of a cigarette.
void paintMouthHole(Sheet& s)
{
    namespace colour = palette::balaclava_man;
    const QPainterPath hole = ellipse(32.5, 47, 7.2, 5.2);
    s.shape(hole, colour::mouthSkin, 1.2);
    const QPainterPath lips = curve({{27, 47}, {32.5, 44.6}, {38, 47}, {32.5, 50}});
    s.shape(lips, colour::lips, 0.7);
    s.line(curve({{27.4, 47}, {32.5, 47.6}, {37.6, 47}}, false), 0.8);
    s.shape(polygon({{36.6, 47.6}, {46.5, 49.4}, {46.2, 51.2}, {36.2, 49.6}}), colour::cigarette, 0.6);
    s.fill(polygon({{44, 49}, {46.5, 49.4}, {46.2, 51.2}, {43.8, 50.8}}), colour::ember);
    s.fill(ellipse(46.4, 50.3, 0.9, 0.9), colour::emberGlow);
}

} // namespace

QImage FacePainter::balaclavaFace()
{
    namespace colour = palette::balaclava_man;
    Sheet s(faceSlot.width, faceSlot.height);

    const QPainterPath jacket = shoulders(0, 65, 20, 45, 52, 65);
    s.shape(jacket, colour::jacket);
    const QPainterPath lapelLeft = polygon({{20, 52.5}, {31, 65}, {21, 65}, {12, 57}});
    const QPainterPath lapelRight = polygon({{45, 52.5}, {34, 65}, {44, 65}, {53, 57}});
    s.shape(lapelLeft, colour::lapel, 0.9);
    s.shape(lapelRight, colour::lapel, 0.9);
    s.line(curve({{32.5, 58}, {32.5, 66}}, false), 1.1, colour::zip);
    s.fadeToRoom(jacket, 57, 65);

    const QPainterPath head = curve({{32.5, 5}, {46, 9}, {52, 22}, {52.5, 38}, {49.5, 50}, {45, 56}, {32.5, 58.5},
        {20, 56}, {15.5, 50}, {12.5, 38}, {13, 22}, {19, 9}});
    s.shape(head, colour::wool);
    paintRibs(s, head);
    s.within(head, ellipse(52, 44, 12, 20), colour::woolShade);

    paintEyeSlit(s);
    paintMouthHole(s);
    s.fill(ellipse(22, 16, 5, 3.5), colour::woolShine);

    return s.finish();
}

// f4: a round, unshaven face with grey tufts, a red nose and buck teeth.
namespace {

// A striped sailor's vest peeks out under the chin.
void paintSailorVest(Sheet& s)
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
void paintStubble(Sheet& s)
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
void paintTufts(Sheet& s)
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
void paintBuckTeeth(Sheet& s)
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

QImage FacePainter::stubblyFace()
{
    namespace colour = palette::stubbly_man;
    Sheet s(faceSlot.width, faceSlot.height);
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

// f3 and f3b: the girl with the flower, and the same girl once she has
// shown what she is. Only the face and the hand change, so a player knows
// her at once and sees the change at a glance.
namespace {

void paintLegs(Sheet& s, const Shades& skin)
{
    namespace colour = palette::girl;
    for (double x : {26.0, 35.0}) {
        const QPainterPath leg = polygon({{x, 74}, {x + 4.5, 74}, {x + 4.3, 92}, {x + 0.2, 92}});
        s.shape(leg, skin);
        const QPainterPath sock = polygon({{x - 0.2, 86.5}, {x + 4.7, 86.5}, {x + 4.6, 92.5}, {x - 0.1, 92.5}});
        s.shape(sock, colour::sock, 0.9);
    }
    const QPainterPath shoeLeft = curve({{25.5, 92}, {30.5, 91.6}, {31, 97.6}, {22, 98.4}, {20.4, 96}});
    const QPainterPath shoeRight = curve({{34.6, 92}, {39.6, 91.6}, {44.6, 96}, {43, 98.4}, {34, 97.6}});
    for (const QPainterPath& shoe : {shoeLeft, shoeRight}) {
        s.shape(shoe, colour::shoe);
        s.fill(ellipse(shoe.boundingRect().center().x() - 1.5, 93.8, 2.0, 0.9), colour::shoeShine);
    }
}

// Orange with a pink frill.
void paintSkirt(Sheet& s)
{
    namespace colour = palette::girl;
    const QPainterPath skirt
        = curve({{23.5, 53}, {41.5, 53}, {47, 62}, {53, 75}, {45, 77.5}, {32.5, 78.5}, {20, 77.5}, {12, 75}, {18, 62}});
    s.shape(skirt, colour::skirt);
    s.within(skirt, polygon({{0, 72}, {65, 72}, {65, 80}, {0, 80}}), colour::frill);
    s.line(curve({{12.8, 72.6}, {22, 74.6}, {32.5, 75.2}, {43, 74.6}, {52.2, 72.6}}, false), 0.8, colour::frillEdge);
    Noise dots(0xD07);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(dots.range(16, 49), dots.range(56, 70));
        if (skirt.contains(at))
            s.within(skirt, ellipse(at.x(), at.y(), 1.1, 1.1), colour::skirtDot);
    }
    s.line(curve({{27, 56}, {25, 66}, {23, 75}}, false), 0.8, colour::skirt.dark);
    s.line(curve({{38, 56}, {40, 66}, {42, 75}}, false), 0.8, colour::skirt.dark);
    s.outline(skirt);
}

void paintBodice(Sheet& s)
{
    namespace colour = palette::girl;
    const QPainterPath bodice = curve({{26, 38}, {39, 38}, {44, 42}, {42, 54.5}, {32.5, 55.5}, {23, 54.5}, {21, 42}});
    s.shape(bodice, colour::bodice);
    s.shape(curve({{28, 38.4}, {32.5, 42.5}, {37, 38.4}}), colour::blouseCollar, 0.8);
    s.shape(polygon({{23, 52.5}, {42, 52.5}, {42.2, 55}, {22.8, 55}}), colour::skirt.base, 0.8);
}

// The left arm hangs down, the right one holds up what she carries; the
// puffed sleeves go over both.
void paintArms(Sheet& s, const Shades& skin)
{
    const Shades& sleeve = palette::girl::bodice;
    const QPainterPath armLeft = curve({{20.5, 43}, {16.5, 50}, {15.2, 58}, {18.2, 59.2}, {20, 51.5}, {23.5, 46}});
    s.shape(armLeft, skin);
    const QPainterPath handLeft = ellipse(16.4, 59.4, 2.6, 2.6);
    s.shape(handLeft, skin.base, 1.0);
    const QPainterPath armRight = curve({{43.5, 43}, {47.5, 47}, {48.6, 51}, {45.4, 52.2}, {44.2, 49}, {41.5, 46}});
    s.shape(armRight, skin);
    const QPainterPath sleeveLeft = curve({{19, 41}, {23.5, 38}, {26, 41}, {24.5, 46.5}, {19.5, 46.5}, {17.8, 44}});
    const QPainterPath sleeveRight = curve({{46, 41}, {41.5, 38}, {39, 41}, {40.5, 46.5}, {45.5, 46.5}, {47.2, 44}});
    s.shape(sleeveLeft, sleeve);
    s.shape(sleeveRight, sleeve);
}

QPainterPath rightHand()
{
    return ellipse(47.4, 50.6, 2.8, 2.6);
}

// A yellow flower on a green stem.
void paintFlower(Sheet& s)
{
    namespace colour = palette::girl;
    s.line(curve({{47.4, 51}, {49.5, 42}, {51, 34}}, false), 1.6, palette::ink);
    s.line(curve({{47.4, 51}, {49.5, 42}, {51, 34}}, false), 0.9, colour::stem);
    s.shape(curve({{49.4, 44}, {53.5, 41}, {55.5, 42.5}, {52, 45}}), colour::leaf, 0.7);
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3 + 0.3;
        s.shape(ellipse(51 + 3.6 * std::cos(a), 32 + 3.6 * std::sin(a), 2.6, 2.6), colour::petal, 0.8);
    }
    s.shape(ellipse(51, 32, 2.3, 2.3), colour::flowerHeart, 0.8);
    s.fill(ellipse(50.2, 31.2, 0.8, 0.8), colour::flowerHeartShine);
}

// A long kitchen knife, point up, held in front of the pigtail so that it
// reads at a glance.
void paintKnife(Sheet& s)
{
    namespace colour = palette::girl;
    s.shape(polygon({{46.4, 48.6}, {50.8, 48.0}, {51.0, 56.2}, {46.8, 56.6}}), colour::knifeHandle, 0.9);
    const QPainterPath blade
        = curve({{46.2, 47.2}, {51.0, 46.6}, {53.0, 36}, {52.6, 26}, {51.4, 17.6}, {48.6, 27}, {46.6, 38}});
    s.shape(blade, colour::blade);
    s.line(curve({{48.4, 44.6}, {49.8, 34}, {50.8, 24}}, false), 0.7, colour::knifeEdgeShine);
    s.shape(polygon({{44.6, 46.4}, {52.6, 45.4}, {52.8, 47.6}, {44.8, 48.6}}), colour::knifeGuard, 0.8);
}

void paintPigtails(Sheet& s)
{
    namespace colour = palette::girl;
    const QPainterPath tailLeft = curve({{18, 20}, {11, 22}, {6.5, 29}, {5.4, 37}, {8.6, 36}, {13, 30}, {19, 26}});
    const QPainterPath tailRight = curve({{47, 20}, {54, 22}, {58.5, 29}, {59.6, 37}, {56.4, 36}, {52, 30}, {46, 26}});
    for (const QPainterPath& tail : {tailLeft, tailRight}) {
        s.shape(tail, colour::hair);
    }
    s.line(curve({{14, 23.5}, {9.8, 28}, {8, 34}}, false), 0.7, colour::hair.dark);
    s.line(curve({{51, 23.5}, {55.2, 28}, {57, 34}}, false), 0.7, colour::hair.dark);
}

QPainterPath girlsHead()
{
    return curve({{32.5, 9}, {44, 12.5}, {47.5, 23}, {45, 32}, {38.5, 37}, {32.5, 38}, {26.5, 37}, {20, 32}, {17.5, 23},
        {21, 12.5}});
}

// Hair over the crown with a fringe.
void paintFringe(Sheet& s)
{
    namespace colour = palette::girl;
    QPainterPath crown;
    crown.moveTo(18.4, 24);
    crown.cubicTo(16.8, 12, 25, 7, 32.5, 7);
    crown.cubicTo(40, 7, 48.2, 12, 46.6, 24);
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

void paintBows(Sheet& s)
{
    namespace colour = palette::girl;
    for (double x : {16.5, 48.5}) {
        const double dir = x < 32 ? -1 : 1;
        const QPainterPath loopA
            = curve({{x, 19.5}, {x + dir * 2.0, 13.2}, {x + dir * 6.6, 13.4}, {x + dir * 5.4, 19.4}});
        const QPainterPath loopB
            = curve({{x, 19.5}, {x - dir * 5.4, 15.4}, {x - dir * 6.2, 21.6}, {x - dir * 1.2, 22.2}});
        const QPainterPath tie = curve({{x, 20}, {x + dir * 1.6, 26.4}, {x + dir * 3.4, 25.6}, {x + dir * 1.4, 20}});
        for (const QPainterPath& part : {tie, loopB, loopA})
            s.shape(part, colour::bow, 0.8);
        s.line(curve({{x + dir * 1.2, 17.4}, {x + dir * 3.6, 15.6}}, false), 0.7, colour::bowShine);
        s.shape(ellipse(x, 19.8, 1.7, 1.7), colour::bow.base, 0.8);
    }
}

// Big eyes, pink cheeks, a small smile.
void paintSweetFace(Sheet& s)
{
    namespace colour = palette::girl;
    for (double x : {27.5, 37.5}) {
        s.shape(ellipse(x, 25, 2.6, 3.2), colour::eye, 0.5);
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
void paintTurnedFace(Sheet& s)
{
    namespace colour = palette::girl;
    s.within(girlsHead(), ellipse(32.5, 26, 16, 11), colour::gloom);
    for (double x : {27.5, 37.5}) {
        const QPainterPath socket = ellipse(x, 25.4, 3.2, 2.6);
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
    for (int i = 0; i < 8; ++i) {
        const double x0 = 24.5 + i * 2.0;
        fangs.lineTo(x0 + 1.0, 32.2);
        fangs.lineTo(x0 + 2.0, 30.0 + 0.3 * std::sin(i));
    }
    fangs.lineTo(24.5, 29.8);
    s.within(grin, fangs, colour::fangs);
    s.outline(grin, 1.0);
}

} // namespace

QImage FacePainter::girl(bool turned)
{
    Sheet s(figureSlot.width, figureSlot.height);
    const Shades& skin = turned ? palette::girl::turnedSkin : palette::girl::skin;
    paintLegs(s, skin);
    paintSkirt(s);
    paintBodice(s);
    paintArms(s, skin);
    if (!turned) {
        paintFlower(s);
        s.shape(rightHand(), skin.base, 1.0);
    }
    paintPigtails(s);
    // The neck, in shadow under the chin.
    s.fill(polygon({{30.5, 35}, {34.5, 35}, {34.5, 39}, {30.5, 39}}), skin.dark);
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

} // namespace bramur
