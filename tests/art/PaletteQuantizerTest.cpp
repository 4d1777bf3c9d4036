// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "PaletteQuantizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

using bramur::PaletteQuantizer;

namespace {

// A picture with far more than 256 colours: two crossing ramps and a soft
// round shadow, with a transparent border like a face's background.
QImage richPicture()
{
    // Inside the border each pixel has a colour of its own, because red grows by more than 2 per
    // column and green by more than 3 per row: 84 * 70 = 5880 colours.
    QImage image(96, 80, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool border = x < 6 || y < 5 || x >= 90 || y >= 75;
            // The distance exceeds 1 in the far corner (about 1.04 at 89, 74), where blue would
            // turn negative without the clamp below.
            const double d = std::hypot(x - 40.0, y - 35.0) / 60.0;
            // The border is red but has alpha 40, below the limit of 128, so it must become
            // background in spite of its colour.
            image.setPixel(x, y,
                border ? qRgba(200, 10, 10, 40) : qRgb(int(x * 2.6), int(y * 3.1), int(255 * (1 - std::min(d, 1.0)))));
        }
    }
    return image;
}

QImage fewColours()
{
    QImage image(8, 4, QImage::Format_ARGB32);
    // Three opaque colours and one transparent: with the background's entry they fill a palette of
    // four exactly.
    const auto colours = std::to_array<QRgb>({qRgb(255, 0, 0), qRgb(1, 2, 3), qRgb(254, 254, 254), qRgba(0, 0, 0, 0)});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, colours[(x + y) % 4]);
    return image;
}

struct Case {
    const char* name;
    QImage (*make)();
    int maxColours;
    double worstMeanError; // average distance per channel, 0..255
};

class QuantizerCase : public testing::TestWithParam<Case> {};

TEST_P(QuantizerCase, KeepsIndexZeroForTheBackgroundAndStaysClose)
{
    // The palette is checked first, then each pixel against it, and last that a second run repeats
    // the first.
    const Case& c = GetParam();
    const QImage source = c.make().convertToFormat(QImage::Format_ARGB32);
    const QImage result = PaletteQuantizer::quantize(source, c.maxColours);

    ASSERT_EQ(result.format(), QImage::Format_Indexed8);
    ASSERT_EQ(result.size(), source.size());
    ASSERT_LE(result.colorCount(), c.maxColours);
    EXPECT_EQ(qAlpha(result.color(0)), 0);
    for (int i = 1; i < result.colorCount(); ++i)
        EXPECT_EQ(qAlpha(result.color(i)), 255) << "entry " << i;

    double error = 0;
    int opaque = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb in = source.pixel(x, y);
            const int index = result.pixelIndex(x, y);
            // Background pixels are left out of the error, so their hidden colour does not matter.
            if (qAlpha(in) < 128) {
                EXPECT_EQ(index, 0) << x << "," << y;
                continue;
            }
            ASSERT_NE(index, 0) << x << "," << y;
            const QRgb out = result.color(index);
            error += std::abs(qRed(in) - qRed(out)) + std::abs(qGreen(in) - qGreen(out))
                + std::abs(qBlue(in) - qBlue(out));
            ++opaque;
        }
    }
    // The sum covers three channels, hence the 3. For the rich picture a limit of 4.5 allows a
    // total of 3 * 5880 * 4.5 = 79380; a limit of 0 fails on any difference at all.
    EXPECT_LE(error / (3.0 * opaque), c.worstMeanError);

    // The same picture must give the same bytes, or the committed art
    // would change every time it is painted.
    const QImage again = PaletteQuantizer::quantize(source, c.maxColours);
    // Indexed images compare equal when their pixels show the same colours, so a palette in
    // another order is caught only by comparing the tables themselves.
    EXPECT_EQ(again.colorTable(), result.colorTable());
    EXPECT_EQ(again, result);
}

INSTANTIATE_TEST_SUITE_P(Pictures, QuantizerCase,
    testing::Values(Case{"exact_when_few_colours", fewColours, 256, 0.0},
        Case{"exact_with_a_tight_palette", fewColours, 4, 0.0}, Case{"rich_picture", richPicture, 256, 4.5},
        Case{"rich_picture_in_16", richPicture, 16, 18.0}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The same measure as in the test above, for setting two conversions side by side. Only pixels
// opaque in the source count, so it makes no difference how a conversion stores the background.
double meanError(const QImage& source, const QImage& indexed)
{
    double error = 0;
    int opaque = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb in = source.pixel(x, y);
            if (qAlpha(in) < 128)
                continue;
            const QRgb out = indexed.color(indexed.pixelIndex(x, y));
            error += std::abs(qRed(in) - qRed(out)) + std::abs(qGreen(in) - qGreen(out))
                + std::abs(qBlue(in) - qBlue(out));
            ++opaque;
        }
    }
    return error / (3.0 * opaque);
}

// The icon writer's fallback is Qt's own conversion; ours exists because
// that one wastes the palette on colours the picture does not have.
TEST(PaletteQuantizer, BeatsQtsConversionClearly)
{
    const QImage source = richPicture();
    const QImage ours = PaletteQuantizer::quantize(source);
    // Threshold dithering does not spread a pixel's error to its neighbours, which keeps a
    // comparison pixel by pixel fair.
    const QImage qts = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    EXPECT_LT(meanError(source, ours), 0.5 * meanError(source, qts));
}

TEST(PaletteQuantizer, SpendsEveryEntryOnAPictureThatNeedsThem)
{
    const QImage result = PaletteQuantizer::quantize(richPicture());
    std::set<int> used;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            used.insert(result.pixelIndex(x, y));
    // The border contributes index 0, so at least 239 opaque entries must be in use as well.
    EXPECT_GE(used.size(), 240u);
}

} // namespace
