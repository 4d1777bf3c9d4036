// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "ControlTable.h"
#include "FacePainter.h"
#include "FaceTable.h"
#include "IconWriter.h"
#include "PaletteQuantizer.h"
#include "ScenePainter.h"
#include "SightPainter.h"

#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace bramur;

namespace {

// The weights add up to 1000, so the result stays within 0 to 255: white gives 255, pure green 587
// * 255 / 1000 = 149. Alpha is not looked at, so a transparent pixel counts by its colour.
int luma(QRgb c)
{
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

// Sorted from dark to light, so that callers read a rank by index: back() is the brightest pixel,
// and size() / 10 has a tenth of the pixels before it. The area must be non-empty and lie within
// the image, as callers index the result unchecked.
std::vector<int> lumas(const QImage& image, const QRect& area)
{
    std::vector<int> values;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            values.push_back(luma(image.pixel(x, y)));
    std::ranges::sort(values);
    return values;
}

const QImage& scene()
{
    static const QImage painted = ScenePainter::paint();
    return painted;
}

TEST(ScenePainter, PaintsTheSizeAndDensityTheGameLoads)
{
    EXPECT_EQ(scene().size(), QSize(800, 600));
    EXPECT_EQ(scene().dotsPerMeterX(), 2835);
    EXPECT_EQ(scene().dotsPerMeterY(), 2835);
}

// The scene for a screen of two device pixels to a pixel: the same street,
// drawn at its size, so that the brick wall has detail of its own where a
// doubled picture has blocks of one colour.
TEST(ScenePainter, PaintsTheSameStreetAtTwiceTheSizeWithDetailOfItsOwn)
{
    const QImage sharp = ScenePainter::paint(2);
    ASSERT_EQ(sharp.size(), QSize(1600, 1200));
    EXPECT_EQ(sharp.dotsPerMeterX(), 2 * 2835);

    const QImage reduced = sharp.scaled(scene().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect wall(346, 170, 46, 110);
    long long difference = 0;
    int detailed = 0, blocks = 0;
    for (int y = wall.top(); y <= wall.bottom(); ++y) {
        for (int x = wall.left(); x <= wall.right(); ++x) {
            difference += std::abs(luma(reduced.pixel(x, y)) - luma(scene().pixel(x, y)));
            const QRgb corner = sharp.pixel(2 * x, 2 * y);
            // Counts a 2x2 block once if one of its other three pixels differs from the top-left
            // one. A picture enlarged by repeating pixels would score 0.
            detailed += corner != sharp.pixel(2 * x + 1, 2 * y) || corner != sharp.pixel(2 * x, 2 * y + 1)
                || corner != sharp.pixel(2 * x + 1, 2 * y + 1);
            ++blocks;
        }
    }
    // The two checks pull against each other: the mean difference in luma keeps the street the
    // same, while more than 2530 of the 46 * 110 = 5060 blocks must hold detail that repeated
    // pixels cannot give.
    EXPECT_LT(double(difference) / blocks, 6.0) << "reduced, it is the plain scene";
    EXPECT_GT(detailed, blocks / 2) << "blocks of the wall of more than one colour";
}

TEST(ScenePainter, EveryWindowTargetLooksOutOfADarkOpeningLargerThanItself)
{
    for (const ScenePainter::Slot& slot : ScenePainter::targets()) {
        if (!slot.window)
            continue;
        const std::vector<int> inside = lumas(scene(), slot.rect.adjusted(-2, -2, 2, 2));
        EXPECT_LT(inside.back(), 70) << slot.name << ": the opening must reach 2 px past the face";
    }
}

TEST(ScenePainter, TheFigureStandsAgainstOpenGroundNotAWindow)
{
    for (const ScenePainter::Slot& slot : ScenePainter::targets()) {
        if (slot.window)
            continue;
        const std::vector<int> inside = lumas(scene(), slot.rect);
        // The tenth percentile leaves room for some dark detail: of 1000 pixels, the 100 darkest
        // may have any value, and the next must exceed 110.
        EXPECT_GT(inside[inside.size() / 10], 110) << slot.name;
    }
}

QColor meanColour(const QImage& image, const QRect& area)
{
    double red = 0, green = 0, blue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const double count = double(area.width()) * area.height();
    return QColor(int(red / count), int(green / count), int(blue / count));
}

TEST(ScenePainter, TheFigureStandsOnGreyAsphaltDarkerThanThePavement)
{
    const Rect figure = placeOf(specialSlot);
    const QRect feet(figure.x, figure.y + figure.height - 16, figure.width, 16);
    const QRect pavement(200, 522, 60, 12);
    const QColor ground = meanColour(scene(), feet);
    // The spread between the strongest and weakest channel measures how far the colour is from
    // grey: (90, 92, 95) has a spread of 5 and passes, (150, 135, 110) has 40 and fails.
    EXPECT_LE(std::max({ground.red(), ground.green(), ground.blue()})
            - std::min({ground.red(), ground.green(), ground.blue()}),
        8)
        << "asphalt is grey, not the beige of a wall or a slab";
    EXPECT_LT(luma(ground.rgb()) + 25, luma(meanColour(scene(), pavement).rgb()));
}

// Where the game writes in bold black, the picture must stay light: from
// the control's top-left corner, the room its longest caption takes, or for
// a button its own rectangle and a pixel more.
struct Caption {
    Control control;
    // Left out, this is Qt's default size of -1 by -1, which counts as empty and makes areaOf take
    // the control's own rectangle.
    QSize room{};
};

QRect areaOf(const Caption& caption)
{
    const Rect place = placeOf(caption.control);
    if (caption.room.isEmpty())
        return QRect(place.x, place.y, place.width + 1, place.height + 1);
    return QRect(QPoint(place.x, place.y), caption.room);
}

class CaptionArea : public testing::TestWithParam<Caption> {};

TEST_P(CaptionArea, StaysLightEnoughForBlackText)
{
    const std::vector<int> values = lumas(scene(), areaOf(GetParam()));
    // Of the 185 * 68 = 12580 pixels under the score caption, index 629 is tested, so the 629
    // before it may be darker.
    EXPECT_GT(values[values.size() / 20], 105) << "darkest twentieth";
}

// Label3's room takes in the score and the seconds beside and below it.
INSTANTIATE_TEST_SUITE_P(Scene, CaptionArea,
    testing::Values(Caption{scoreCaption, {185, 68}}, Caption{startButton}, Caption{pauseButton}, Caption{stopButton},
        Caption{exitButton}, Caption{bestScoreLabel, {150, 20}}, Caption{countdownLabel, {80, 22}},
        Caption{verdictLabel, {86, 19}}),
    [](const testing::TestParamInfo<Caption>& info) { return std::string(controlName(info.param.control)); });

struct Picture {
    // Also the test's name suffix, so it must be unique and hold just letters, digits and
    // underscores.
    std::string file;
    // A plain function pointer carries no default or bound arguments, so painters that take an
    // argument get a small wrapper below.
    QImage (*paint)();
    QSize size;
    // The whole .ico file: 22 bytes of directory, a 40-byte header, 256 palette entries of 4
    // bytes, a byte per pixel and a one-bit mask with rows padded to 4 bytes. For 32x32 that is 22
    // + 40 + 1024 + 1024 + 128 = 2238.
    qsizetype iconBytes;
};

// The picture for a row of the face table, named after its file.
Picture face(std::size_t row, QImage (*paint)(), qsizetype iconBytes)
{
    const FaceFile& file = faceTable.at(row);
    // Cuts at the first dot, as a test name cannot hold one: f4.ico gives f4. A name without a dot
    // is kept whole.
    const std::string_view stem = file.name.substr(0, file.name.find('.'));
    return {std::string(stem), paint, {file.width, file.height}, iconBytes};
}

QImage windowIcon()
{
    return SightPainter::paint();
}
QImage windowIconAtTwice()
{
    return SightPainter::paint(2);
}
QImage girlAtFirst()
{
    return FacePainter::girl(false);
}
QImage girlTurned()
{
    return FacePainter::girl(true);
}

class PaintedPicture : public testing::TestWithParam<Picture> {};

TEST_P(PaintedPicture, HasACleanMaskAndTheIconSizeTheGameExpects)
{
    const Picture& picture = GetParam();
    const QImage image = picture.paint();
    ASSERT_EQ(image.size(), picture.size);
    int transparent = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            ASSERT_TRUE(alpha == 0 || alpha == 255) << picture.file << " at " << x << "," << y;
            transparent += alpha == 0;
        }
    }
    const double share = double(transparent) / (image.width() * image.height());
    EXPECT_GT(share, 0.1) << picture.file << " needs a background to see through";
    EXPECT_LT(share, 0.75) << picture.file << " is hardly there";

    const QImage indexed = PaletteQuantizer::quantize(image);
    EXPECT_EQ(IconWriter::write(indexed, 8).size(), picture.iconBytes) << picture.file;
    // Painting is repeatable to the byte.
    EXPECT_EQ(picture.paint(), image) << picture.file;
}

// The numbers are rows of the face table, which gives name and size, while the painter is chosen
// here: reordering the table means reordering these pairs too.
INSTANTIATE_TEST_SUITE_P(Assets, PaintedPicture,
    testing::Values(Picture{"bramur", windowIcon, {32, 32}, 2238},
        Picture{"bramur_at_2x", windowIconAtTwice, {64, 64}, 5694}, face(0, FacePainter::capFace, 6286),
        face(1, FacePainter::profileFace, 6286), face(2, FacePainter::balaclavaFace, 6286),
        face(3, FacePainter::stubblyFace, 6286), face(4, girlAtFirst, 9086), face(5, girlTurned, 9086)),
    [](const testing::TestParamInfo<Picture>& info) { return info.param.file; });

// The sight's marks, placed on the 32-pixel icon and scaled to the image's
// size: the ring red above and below and blue at the sides, the middle and
// the corners clear.
void expectSight(const QImage& sight, int opaque)
{
    const double scale = sight.width() / double(SightPainter::iconSide);
    // Adding half a pixel aims at the middle of the icon pixel before scaling. At 64 pixels, 16
    // becomes 16.5 * 2 = 33; at 16 pixels it becomes 16.5 * 0.5 = 8. The largest, 31, gives 31.5 /
    // 32 of the width and so stays inside.
    auto at = [&](int x, int y) { return sight.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale)); };
    EXPECT_EQ(qAlpha(at(16, 16)), 0) << "the hairs stop short of the centre";
    EXPECT_EQ(qAlpha(at(15, 15)), 0);
    // Probes on the ring, beside the hairs so as not to land on them.
    struct Probe {
        int x, y;
        bool red;
    };
    // Top, bottom, left and right. From the icon's middle to the pixel's centre each is 10.5 by
    // 2.5 away, about 10.8, so the four are quarter turns of one point.
    for (const Probe probe : {Probe{13, 5, true}, Probe{18, 26, true}, Probe{5, 18, false}, Probe{26, 13, false}}) {
        const QRgb c = at(probe.x, probe.y);
        // The caller sets the least alpha: 255 where edges are hard, 200 where smoothing may blend
        // the probed pixel.
        EXPECT_GE(qAlpha(c), opaque) << probe.x << "," << probe.y;
        if (probe.red)
            EXPECT_GT(qRed(c), qBlue(c) + 80) << probe.x << "," << probe.y;
        else
            EXPECT_GT(qBlue(c), qRed(c) + 80) << probe.x << "," << probe.y;
    }
    EXPECT_EQ(qAlpha(at(0, 0)), 0);
    EXPECT_EQ(qAlpha(at(31, 31)), 0);
}

TEST(SightPainter, RingIsRedAboveAndBelowBlueAtTheSidesAndTheMiddleIsClear)
{
    expectSight(SightPainter::paint(), 255);
}

TEST(SightPainter, TheWindowIconAtTwiceTheSizeIsTheSameSight)
{
    const QImage sharp = SightPainter::paint(2);
    EXPECT_EQ(sharp.size(), QSize(64, 64));
    expectSight(sharp, 255);
}

// The desktop's icon sizes, each drawn at its size with soft edges.
class DesktopSight : public testing::TestWithParam<int> {};

TEST_P(DesktopSight, IsTheWindowIconsDrawingAtItsOwnSize)
{
    const QImage sight = SightPainter::paintAt(GetParam());
    EXPECT_EQ(sight.size(), QSize(GetParam(), GetParam()));
    expectSight(sight, 200);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopSight, testing::Values(16, 22, 24, 32, 48, 64, 128, 256),
    [](const testing::TestParamInfo<int>& info) { return "px" + std::to_string(info.param); });

TEST(SightPainter, TheScalableIconShowsTheSameSight)
{
    QSvgRenderer svg(SightPainter::paintSvg());
    ASSERT_TRUE(svg.isValid());
    // With this view box, rendering into 64 pixels doubles the 32-unit drawing, which is the scale
    // expectSight works out.
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, SightPainter::iconSide, SightPainter::iconSide));
    QImage rendered(64, 64, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, and what the drawing leaves untouched must read as
    // clear.
    rendered.fill(Qt::transparent);
    QPainter p(&rendered);
    svg.render(&p);
    p.end();
    expectSight(rendered, 200);
}

// Looks at an 18 by 9 pixel patch at fixed coordinates, so moving the eyes in the drawing means
// moving it too. A pixel counts when red is above 200 and green and blue are both below 90.
int redEyePixels(const QImage& girl)
{
    int count = 0;
    for (int y = 21; y < 30; ++y) {
        for (int x = 24; x < 42; ++x) {
            const QRgb c = girl.pixel(x, y);
            count += qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90;
        }
    }
    return count;
}

TEST(FacePainter, TheGirlKeepsHerFigureWhenSheTurnsButNotHerFace)
{
    const QImage before = FacePainter::girl(false);
    const QImage after = FacePainter::girl(true);
    // Skirt, legs and shoes: the very same outline.
    for (int y = 56; y < before.height(); ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(qAlpha(before.pixel(x, y)), qAlpha(after.pixel(x, y))) << x << "," << y;
    // None before the turn shows that the patch has no other strong red, so the pixels found
    // afterwards come from the changed face.
    EXPECT_EQ(redEyePixels(before), 0);
    EXPECT_GE(redEyePixels(after), 6);
}

} // namespace
