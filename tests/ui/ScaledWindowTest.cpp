// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The window on a finer screen. Run once for each scale factor a desktop
// offers (QT_SCALE_FACTOR, see tests/CMakeLists.txt): what is expected at
// each stands in the table below.
#include "FormFixture.h"

#include <QApplication>
#include <QPixmap>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace bramur::test {
namespace {

constexpr QSize face(65, 65);
constexpr QColor plainColour(255, 0, 0), sharpColour(0, 0, 255);

struct Scale {
    qreal factor;
    // The image a 65 by 65 slot takes from a file of 65 and 130 a side.
    QColor faceColour;
};

constexpr auto scales = std::to_array<Scale>({{1.25, plainColour}, {1.5, sharpColour}, {2, sharpColour}});

std::optional<Scale> thisScale()
{
    for (const Scale& scale : scales) {
        if (qFuzzyCompare(scale.factor, qApp->devicePixelRatio()))
            return scale;
    }
    return std::nullopt;
}

QImage sharpScene()
{
    return QImage(QStringLiteral(":/scene@2x.jpg")).convertToFormat(QImage::Format_RGB32);
}

QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class ScaledWindow : public FormFixture {
protected:
    void SetUp() override
    {
        const std::optional<Scale> found = thisScale();
        if (!found)
            FAIL() << "no case for a device pixel ratio of " << qApp->devicePixelRatio();
        scale = *found;
        showForm();
    }

    Scale scale{};
};

TEST_F(ScaledWindow, SceneIsThePaintingAtTwiceTheSizeBroughtToTheScreensPixels)
{
    const QImage shown = grabbed(form->widget(scenePicture));
    const QSize device = (QSizeF(800, 600) * scale.factor).toSize();
    ASSERT_EQ(shown.size(), device);
    QImage expected = sharpScene();
    if (expected.size() != device)
        expected = expected.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_TRUE(shown == expected.convertToFormat(shown.format()));
}

TEST_F(ScaledWindow, FaceFileOfTwoSizesShowsTheOneThatFits)
{
    writeFile(path(QStringLiteral("two.ico")),
        IconWriter::write(std::vector<IconWriter::Entry>{
            {framedSquare(face, plainColour, 0)}, {framedSquare(face * 2, sharpColour, 0)}}));
    putOnShow(houseMiddleSlot, "two.ico");
    const QImage shown = grabbed(form->widget(houseMiddleSlot));
    EXPECT_EQ(shown.pixelColor(shown.rect().center()), scale.faceColour);
}

TEST_F(ScaledWindow, PlainFaceIsScaledSmoothlyNotByCopyingPixels)
{
    // Black and white columns, one pixel each: copied pixels stay black or
    // white, a smooth scaling blends them.
    QImage stripes(face, QImage::Format_ARGB32);
    for (int x = 0; x < face.width(); ++x)
        for (int y = 0; y < face.height(); ++y)
            stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
    writeFile(path(QStringLiteral("stripes.ico")), IconWriter::write(stripes, 32));
    putOnShow(houseMiddleSlot, "stripes.ico");
    const QImage shown = grabbed(form->widget(houseMiddleSlot));
    const int y = shown.height() / 2;
    int blended = 0;
    for (int x = 0; x < shown.width(); ++x) {
        const int grey = qGray(shown.pixel(x, y));
        blended += grey > 16 && grey < 240;
    }
    EXPECT_GT(blended, shown.width() / 4);
}

} // namespace
} // namespace bramur::test
