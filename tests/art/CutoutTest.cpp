// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "Cutout.h"

#include <QPainter>

#include <gtest/gtest.h>

using bramur::Cutout;

namespace {

// One output pixel from a 4x4 block of which `covered` samples are opaque
// white and the rest are empty.
QRgb cutPixel(int covered, const QColor& edge)
{
    QImage block(4, 4, QImage::Format_ARGB32_Premultiplied);
    block.fill(Qt::transparent);
    for (int i = 0; i < covered; ++i)
        block.setPixel(i % 4, i / 4, qRgba(255, 255, 255, 255));
    return Cutout::fromSupersampled(block, 4, edge).pixel(0, 0);
}

struct Coverage {
    int covered;
    bool kept;
    int grey; // the kept colour: white for what is covered, edge for the rest
};

class CutoutCoverage : public testing::TestWithParam<Coverage> {};

TEST_P(CutoutCoverage, KeepsHalfCoveredPixelsAndFillsThemWithTheEdgeColour)
{
    const Coverage c = GetParam();
    const QRgb pixel = cutPixel(c.covered, QColor(0, 0, 0));
    if (!c.kept) {
        EXPECT_EQ(qAlpha(pixel), 0);
        return;
    }
    EXPECT_EQ(qAlpha(pixel), 255);
    EXPECT_NEAR(qRed(pixel), c.grey, 1);
    EXPECT_NEAR(qGreen(pixel), c.grey, 1);
}

INSTANTIATE_TEST_SUITE_P(Blocks, CutoutCoverage,
    testing::Values(Coverage{0, false, 0}, Coverage{7, false, 0}, Coverage{8, true, 128}, Coverage{12, true, 191},
        Coverage{16, true, 255}),
    [](const testing::TestParamInfo<Coverage>& info) { return std::to_string(info.param.covered) + "Of16Covered"; });

TEST(Cutout, LeavesNoHalfTransparentFringe)
{
    QImage painting(64, 64, QImage::Format_ARGB32_Premultiplied);
    painting.fill(Qt::transparent);
    QPainter p(&painting);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 10, 30), 3));
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QRectF(5.3, 7.1, 50.2, 44.9));
    p.end();

    const QImage cut = Cutout::fromSupersampled(painting, 4, QColor(20, 10, 30));
    ASSERT_EQ(cut.size(), QSize(16, 16));
    int kept = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int alpha = qAlpha(cut.pixel(x, y));
            ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
            kept += alpha == 255;
        }
    }
    // Roughly the ellipse's area, in output pixels.
    EXPECT_NEAR(kept, 3.14159 * (53.2 / 8) * (47.9 / 8), 8);
}

} // namespace
