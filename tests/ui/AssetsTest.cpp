// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The committed pictures, read the way the game reads them.
#include "BuiltInPictures.h"
#include "Error.h"
#include "FaceTable.h"
#include "IconReader.h"
#include "PictureFile.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

// Qt's resource macros declare their functions where they stand, so they
// stand outside any namespace.
static void unregisterBuiltInPictures()
{
    Q_CLEANUP_RESOURCE(pictures);
}
static void registerBuiltInPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace bramur {
namespace {

struct Asset {
    std::string_view fileName;
    QSize size;
    // The exact length of the file, so a picture saved again in another layout is noticed even if
    // it looks the same.
    qint64 bytes;
};

// The asset for a row of the face table.
Asset face(std::size_t row, qint64 bytes)
{
    // at() throws for a row outside the table instead of reading past it.
    const FaceFile& file = faceTable.at(row);
    return {file.name, {file.width, file.height}, bytes};
}

// GoogleTest finds this by argument-dependent lookup and prints the file name in place of the raw
// bytes of the struct.
void PrintTo(const Asset& asset, std::ostream* out)
{
    *out << asset.fileName;
}

class CommittedIcon : public ::testing::TestWithParam<Asset> {
protected:
    // The pictures are opened by bare name, so the test runs inside the assets directory, and
    // TearDown puts the old one back for the tests that follow.
    void SetUp() override
    {
        previous = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRAMUR_ASSETS_DIR));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QString previous;
};

TEST_P(CommittedIcon, IsOneEightBitImageOfItsSlotsSizeWithAMask)
{
    const Asset& asset = GetParam();
    const QString name = QString::fromLatin1(asset.fileName.data(), qsizetype(asset.fileName.size()));
    const QImage image = PictureFile::load(name, asset.size);
    ASSERT_EQ(image.size(), asset.size);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += image.pixelColor(x, y).alpha() == 255;
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the background is transparent";
    // More than a tenth of the pixels must be fully opaque: for a 32 by 32 icon 1024 / 10 gives
    // 102, so at least 103.
    EXPECT_GT(opaque, image.width() * image.height() / 10) << "and the picture is not";

    // The decoded image no longer tells how it was stored, so the format is read from the raw
    // bytes.
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), asset.bytes);
    // An icon file opens with a 6-byte header whose image count is at offset 4. One 16-byte
    // directory entry follows, with its bit depth 6 bytes in, at offset 12. The bitmap header then
    // starts at 22, and its count of colours used is 32 bytes further, at 54; zero there means all
    // 256 for 8-bit pixels.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.data() + 4), 1) << "one image";
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.data() + 6 + 6), 8) << "8 bits per pixel";
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.data() + 22 + 32), 0u) << "a full palette of 256";
}

INSTANTIATE_TEST_SUITE_P(Files, CommittedIcon,
    ::testing::Values(face(0, 6286), face(1, 6286), face(2, 6286), face(3, 6286), face(4, 9086), face(5, 9086),
        Asset{"bramur.ico", {32, 32}, 2238}),
    [](const auto& info) {
        // Test names may not contain a dot, so the extension is cut off: "bramur.ico" gives
        // "bramur".
        const std::string_view name = info.param.fileName;
        return std::string(name.substr(0, name.find('.')));
    });

TEST(BuiltInPictures, SceneIsABaselineJpegOf800By600)
{
    EXPECT_EQ(BuiltInPictures::scene().size(), QSize(clientWidth, clientHeight));
    QFile file(QStringLiteral(":/scene.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF\xE0")) << "starts with a JFIF header";
    // The byte after FF names the kind of frame: C0 is baseline, C2 progressive. Inside the
    // compressed data an FF is followed by 00 or a restart marker, so neither pair turns up there
    // by chance.
    EXPECT_TRUE(jpeg.contains(QByteArray("\xFF\xC0", 2))) << "baseline frame";
    EXPECT_FALSE(jpeg.contains(QByteArray("\xFF\xC2", 2))) << "not progressive";
}

// For a screen of two device pixels to a pixel, and any ratio above one.
TEST(BuiltInPictures, SceneAndWindowIconComeAtTwiceTheSizeToo)
{
    // 1600 by 1200 pixels at a ratio of 2 still cover the 800 by 600 units of the window.
    const QImage sharp = BuiltInPictures::scene(2);
    EXPECT_EQ(sharp.size(), QSize(1600, 1200));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    EXPECT_EQ(BuiltInPictures::scene(1).devicePixelRatio(), 1);

    const QList<QImage> plain = BuiltInPictures::windowIcons(1);
    ASSERT_EQ(plain.size(), 1) << "a screen of plain pixels is offered the plain icon alone";
    // A ratio between one and two already brings the double-size icon, after the plain one in the
    // list.
    const QList<QImage> both = BuiltInPictures::windowIcons(1.5);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].size(), QSize(32, 32));
    EXPECT_EQ(both[1].size(), QSize(64, 64));
    EXPECT_EQ(both[1].pixelColor(0, 0).alpha(), 0);
}

TEST(BuiltInPictures, WindowIconIsTheGunSight)
{
    const QImage& icon = BuiltInPictures::windowIcon();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
}

// A program built without its pictures, as one missing Qt's JPEG plugin
// reads its scene: it refuses to start, naming what it cannot read.
TEST(BuiltInPictures, UnreadableOnesAreRefusedByName)
{
    // Checked while the resource is still registered, so a refusal below can be put down to its
    // removal.
    EXPECT_NO_THROW(BuiltInPictures::verifyScene());

    struct Reading {
        const char* picture;
        std::function<void()> read;
    };
    const std::array<Reading, 2> readings{{
        {":/scene.jpg", [] { BuiltInPictures::verifyScene(); }},
        {":/bramur.ico", [] { BuiltInPictures::windowIcon(); }},
    }};
    unregisterBuiltInPictures();
    // The destructor registers the pictures again however the test is left, even by an exception
    // other than Error, so later tests in the same process still find them.
    struct Reregister {
        ~Reregister() { registerBuiltInPictures(); }
    } reregister;
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.picture);
        try {
            reading.read();
            ADD_FAILURE() << "read without its picture";
        } catch (const Error& error) {
            // Only the start of the message is compared; what follows the picture's name is left
            // open.
            const std::string named = std::string("Cannot read the built-in picture \"") + reading.picture + "\". ";
            EXPECT_TRUE(std::string_view(error.what()).starts_with(named)) << error.what();
        }
    }
}

} // namespace
} // namespace bramur
