// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "PictureFile.h"
#include "BuiltInPictures.h"
#include "Error.h"
#include "FormFixture.h"
#include "HeapProbe.h"
#include "IconReader.h"
#include "OpenFailures.h"

#include <QBuffer>
#include <QDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

#include <array>
#include <functional>
#include <vector>

namespace bramur::test {
namespace {

// Offsets into a one-image icon file.
constexpr int typeAt = 2, countAt = 4, entryWidthAt = 6, entryHeightAt = 7, entryBytesAt = 14, entryOffsetAt = 18;
// The first image's bytes follow a 6-byte header and one 16-byte directory entry, 6 + 16 = 22.
// With more images the directory grows and this offset no longer holds.
constexpr int bitmapAt = 22;
// Fields of the 40-byte bitmap header that opens a bitmap entry. They mean nothing in a PNG entry,
// which starts at the same place.
constexpr int widthAt = bitmapAt + 4, heightAt = bitmapAt + 8, bitsAt = bitmapAt + 14, compressionAt = bitmapAt + 16,
              coloursUsedAt = bitmapAt + 32;

// The file that most bad cases are made from by changing one thing. At 8 bits with a palette of
// 256 colours it takes 22 + 40 + 1024 bytes, then 65 colour rows of 68 and 65 mask rows of 12:
// 6286 in all, the offset that EntryPointsPastTheEnd uses.
QByteArray soundIcon(int bitsPerPixel = 8)
{
    return IconWriter::write(framedSquare({65, 65}, Qt::red), bitsPerPixel);
}

QByteArray pngIcon()
{
    return IconWriter::write(
        std::vector<IconWriter::Entry>{{framedSquare({65, 65}, Qt::red), 32, IconWriter::Encoding::Png}});
}

// A one-image icon around an entry's bytes, the directory giving `size`.
QByteArray iconAround(const QByteArray& entry, QSize size)
{
    // Only the header and directory of the written icon are kept, so its picture does not matter,
    // just its size.
    QByteArray bytes = IconWriter::write(framedSquare(size, Qt::red)).left(bitmapAt) + entry;
    // The count has to follow the new entry, or the reader would meet a wrong length before it
    // came to the fault under test.
    putU32At(bytes, entryBytesAt, quint32(entry.size()));
    return bytes;
}

// Builds a chunk as PNG lays it out: length, type, data, checksum, with big-endian numbers.
QByteArray pngChunk(QByteArrayView type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += type.toByteArray() + data;
    // The checksum covers the type and the data but not the length, hence the 4 bytes skipped. It
    // is taken before the chunk grows, while the size still ends at the data.
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), uInt(chunk.size() - 4)));
    chunk.resize(chunk.size() + 4);
    qToBigEndian(crc, chunk.data() + chunk.size() - 4);
    return chunk;
}

// A sound 65 by 65 PNG, but for `trailing` zero bytes more image data than
// its rows take: a few kilobytes that inflate to megabytes.
QByteArray pngWithTrailingData(int trailing)
{
    constexpr int side = 65, rgba = 6;
    // Width, height, bit depth and colour type are filled in below. The three bytes left at zero
    // choose the standard compression and filtering and no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(side), header.data());
    qToBigEndian(quint32(side), header.data() + 4);
    header[8] = 8;
    header[9] = rgba;
    // Each row is a filter byte of 0 and 4 * 65 bytes of pixels, so the image proper takes 65 *
    // 261 = 16965 bytes and whatever inflates after them is surplus.
    QByteArray rows;
    for (int y = 0; y < side; ++y)
        rows += '\0' + QByteArray(4 * qsizetype(side), char(0xFF));
    // qCompress puts the length before a zlib stream, which is what IDAT holds.
    const QByteArray data = qCompress(rows + QByteArray(trailing, '\0'), 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data)
        + pngChunk("IEND", {});
}

// The bitmap of a 65 by 65 icon with its mask rows stored at 9 bytes, as
// if they needed no padding to a multiple of four.
QByteArray unpaddedMaskIcon()
{
    // A mask row of 65 bits fills 9 bytes, and the format pads it to 12.
    constexpr int side = 65, paddedRow = 12, tightRow = 9;
    QByteArray entry = IconWriter::bitmapEntry(framedSquare({side, side}, Qt::red), 8);
    // The mask is the last part of the entry, so it is found from the end: 65 * 12 = 780 bytes
    // back.
    const qsizetype maskAt = entry.size() - qsizetype(side) * paddedRow;
    QByteArray mask;
    for (int y = 0; y < side; ++y)
        mask += entry.mid(maskAt + qsizetype(y) * paddedRow, tightRow);
    // The entry comes out 65 * 3 = 195 bytes short. Since iconAround counts the bytes that are
    // there, only the bitmap's own sizes can show the lack.
    return iconAround(entry.left(maskAt) + mask, {side, side});
}

// One file that must be refused. Its bytes come from a function, so they are built when the case
// runs and not when the table is.
struct BadFile {
    // Ends up in the test's name, so it must be unique in the table and made of letters, digits or
    // underscores.
    const char* name;
    const char* fileName;
    std::function<QByteArray()> bytes;
    // Compared with the whole text of the error, not a part of it.
    const char* message;
};

// GoogleTest finds this by the parameter's type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* out)
{
    *out << c.name;
}

// Overwrites a number in a copy, low byte first, and leaves the length alone. The width matters: 4
// bytes at typeAt would run over the image count at 4. PNG numbers are big-endian, so 65000, which
// is 0xFDE8, is passed as 0xE8FD0000 to be stored as 00 00 FD E8.
QByteArray patched(QByteArray bytes, int at, quint32 value, int width = 4)
{
    if (width == 2)
        putU16At(bytes, at, quint16(value));
    else
        putU32At(bytes, at, value);
    return bytes;
}

// Expected where the header, the directory or an entry's extent reaches beyond the bytes of the
// file. Where the bytes are all there but contradict each other, the other message is expected.
const char* const streamReadError = "Stream read error";
const char* const notValid = "Icon image is not valid";

// The largest block a sound icon can need: a 256 by 256 image at 8 bytes a
// pixel, as Qt decodes a PNG of 16-bit channels.
constexpr std::size_t largestSoundAllocation = std::size_t{256} * 256 * 8;

// Some cases pass one check to reach the next. Claims65000Square gives a height of 130000,
// properly twice its width, so only the directory's 65 speaks against it.
// DirectoryLargerThanTheFile claims 65535 entries of 16 bytes, about 1 MiB, and the surplus in
// PngDataInflatesPastItsImage is 1 MiB too: either is twice the allocation limit above, so making
// room for it fails the test even if the message is right.
const auto badFiles = std::to_array<BadFile>({
    {"Empty", "f1.ico", [] { return QByteArray(); }, streamReadError},
    {"ShorterThanHeader", "f1.ico", [] { return soundIcon().left(5); }, streamReadError},
    {"CursorFile", "f1.ico", [] { return patched(soundIcon(), typeAt, 2, 2); }, notValid},
    {"TypeAboveCursor", "f1.ico", [] { return patched(soundIcon(), typeAt, 7, 2); }, notValid},
    {"NoImages", "f1.ico", [] { return patched(soundIcon(), countAt, 0, 2); }, notValid},
    {"DirectoryCutShort", "f1.ico", [] { return soundIcon().left(14); }, streamReadError},
    {"DirectoryLargerThanTheFile", "f1.ico", [] { return patched(soundIcon().left(6), countAt, 0xFFFF, 2); },
        streamReadError},
    {"EntryPointsPastTheEnd", "f1.ico", [] { return patched(soundIcon(), entryOffsetAt, 6286); }, streamReadError},
    {"ImageLargerThanTheFile", "f1.ico", [] { return patched(soundIcon(), entryBytesAt, 100'000); }, streamReadError},
    {"FileCutShort", "f1.ico", [] { return soundIcon().chopped(100); }, streamReadError},
    {"HeightNotDoubled", "f1.ico", [] { return patched(soundIcon(), heightAt, 65); }, notValid},
    {"SidesOfZeroOverA65Bitmap", "f1.ico",
        [] {
            // A side of 0 in the directory stands for 256.
            QByteArray bytes = soundIcon();
            // The directory now says 256 by 256 while the bitmap header still says 65 wide, so the
            // two disagree.
            bytes[entryWidthAt] = bytes[entryHeightAt] = 0;
            return bytes;
        },
        notValid},
    {"WidthDisagreesWithDirectory", "f1.ico", [] { return patched(soundIcon(), widthAt, 64); }, notValid},
    {"Claims65000Square", "f1.ico", [] { return patched(patched(soundIcon(), widthAt, 65'000), heightAt, 130'000); },
        notValid},
    {"MorePaletteThanBits", "f1.ico", [] { return patched(soundIcon(), coloursUsedAt, 300); }, notValid},
    {"OneBitWithSixteenColours", "f1.ico", [] { return patched(soundIcon(1), coloursUsedAt, 16); }, notValid},
    {"FourBitsWithSeventeenColours", "f1.ico", [] { return patched(soundIcon(4), coloursUsedAt, 17); }, notValid},
    {"SixteenBitsPerPixel", "f1.ico", [] { return patched(soundIcon(), bitsAt, 16, 2); }, notValid},
    {"Compressed", "f1.ico", [] { return patched(soundIcon(), compressionAt, 1); }, notValid},
    {"BitmapHeaderTooShort", "f1.ico", [] { return patched(soundIcon(), bitmapAt, 12); }, notValid},
    {"MaskRowsMissing", "f1.ico",
        [] {
            // The directory owns up to the short image: the mask is not all there.
            QByteArray bytes = soundIcon().chopped(400);
            // Of the mask's 780 bytes 380 are left. Lowering the count as well keeps this from
            // being FileCutShort again, which expects the other message.
            putU32At(bytes, entryBytesAt, quint32(bytes.size() - bitmapAt));
            return bytes;
        },
        notValid},
    {"MaskRowsNotPadded", "f1.ico", unpaddedMaskIcon, notValid},
    {"BrokenPngStream", "f1.ico",
        [] {
            QByteArray bytes = pngIcon();
            // A PNG's signature and IHDR chunk take its first 33 bytes and IEND its last 12. Those
            // stay whole, so the size still reads as 65 by 65 and the damage shows only when the
            // image is decoded.
            for (int i = bitmapAt + 60; i < bytes.size() - 20; ++i)
                bytes[i] = char(0x5A);
            return bytes;
        },
        notValid},
    {"PngClaims65000Square", "f1.ico",
        [] { return patched(patched(pngIcon(), bitmapAt + 16, 0xE8FD0000u), bitmapAt + 20, 0xE8FD0000u); }, notValid},
    {"PngCutShort", "f1.ico", [] { return iconAround(pngIcon().mid(bitmapAt).chopped(40), QSize(65, 65)); }, notValid},
    {"PngDataInflatesPastItsImage", "f1.ico", [] { return iconAround(pngWithTrailingData(1 << 20), QSize(65, 65)); },
        notValid},
    {"PngFileUnderAnIcoName", "f1.ico", [] { return pngIcon().mid(bitmapAt); }, notValid},
    {"ThirtyTwoBitsMaskCutShort", "f1.ico",
        [] {
            // The mask keeps 680 of its 780 bytes. At 32 bits an entry may leave its mask out
            // altogether, as the IconVariant cases show, but not have a part of one.
            QByteArray bytes = IconWriter::write(framedSquare({65, 65}, Qt::red), 32).chopped(100);
            putU32At(bytes, entryBytesAt, quint32(bytes.size() - bitmapAt));
            return bytes;
        },
        notValid},
    {"EightBitsWithoutMask", "f1.ico",
        [] {
            // Palette colours carry no alpha, so nothing can take the place of the missing mask as
            // it does at 32 bits.
            return IconWriter::write(std::vector<IconWriter::Entry>{
                {framedSquare({65, 65}, Qt::red), 8, IconWriter::Encoding::BitmapWithoutMask}});
        },
        notValid},
    {"PngExtension", "f1.png", [] { return soundIcon(); }, "Unknown picture file extension (.png)"},
    {"NoExtension", "f1", [] { return soundIcon(); }, "Unknown picture file extension (.)"},
});

// Takes the form and its folder of faces from the fixture and the case from the table.
class BadPictureFile : public FormFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadPictureFile, FailsWithItsMessageAndLeavesTheSlot)
{
    const BadFile& c = GetParam();
    // The slot needs a picture of its own first, or there would be nothing for the failed load to
    // leave in place.
    form->loadPicture(houseMiddleSlot, "f2.ico");
    // Qt gives new contents a new key, so an equal key afterwards means the picture was neither
    // replaced nor changed.
    const qint64 before = form->image(houseMiddleSlot)->picture().cacheKey();
    writeFile(path(QString::fromLatin1(c.fileName)), c.bytes());
    // Counted after the file is written and again after the block below. Both calls stay outside
    // the probe's life because on Windows openFileCount itself takes a block of 1 MiB, over the
    // limit checked there.
    const int openFiles = openFileCount();

    {
        // Made once the bad bytes are built and written, so that the test's own large blocks are
        // not charged to the load.
        const HeapProbe heap;
        try {
            form->loadPicture(houseMiddleSlot, c.fileName);
            ADD_FAILURE() << "the load succeeded";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // Where the probe cannot see each allocation its figure proves nothing, so the limit is
        // not checked there.
        if (HeapProbe::seesEachAllocation()) {
            EXPECT_LE(heap.largestAllocation(), largestSoundAllocation) << "a claim was believed before it was checked";
        }
    }
    EXPECT_EQ(form->image(houseMiddleSlot)->picture().cacheKey(), before);
    EXPECT_EQ(openFileCount(), openFiles);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPictureFile, ::testing::ValuesIn(badFiles),
    [](const auto& info) { return std::string(info.param.name); });

// Runs over the platform's own list from openFailures, so the cases differ: Unreadable exists only
// on Unix, HeldForWriting only on Windows.
class FileThatCannotBeOpened : public FormFixture, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(FileThatCannotBeOpened, NamesItsFullPathAndTheReason)
{
    const OpenFailure& c = GetParam();
    form->loadPicture(houseMiddleSlot, "f2.ico");
    const qint64 before = form->image(houseMiddleSlot)->picture().cacheKey();
    const QString name = QString::fromLatin1(c.fileName);
    // Lives to the end of the test, so what the case holds open stays open through the load and
    // the last count.
    Hold hold;
    // An ASSERT inside make only returns from make. This wrapper ends the test as well, so no load
    // is tried on a case that was not set up.
    ASSERT_NO_FATAL_FAILURE(c.make(path(name), hold));
    // Counted after make, so a handle kept in the hold is in both counts and does not pass for a
    // leak.
    const int openFiles = openFileCount();

    // Only the load runs without the extra power; the setup above is done with the rights the test
    // program has.
    withoutReadingEveryFile([&] {
        try {
            form->loadPicture(houseMiddleSlot, c.fileName);
            ADD_FAILURE() << "the load succeeded";
        } catch (const Error& error) {
            // Both values go in with one call to arg, so a percent sign in the path is not taken
            // for a place to fill.
            EXPECT_EQ(QString::fromUtf8(error.what()),
                QStringLiteral("Cannot open file \"%1\". %2").arg(shownPath(path(name)), c.reason));
        }
    });
    EXPECT_EQ(form->image(houseMiddleSlot)->picture().cacheKey(), before);
    EXPECT_EQ(openFileCount(), openFiles);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileThatCannotBeOpened, ::testing::ValuesIn(openFailures()),
    [](const auto& info) { return std::string(info.param.name); });

using PictureFiles = FormFixture;

// The file is written and asked for in the same spelling, so a file system that tells case apart
// finds it too and only the check of the extension is tested.
TEST_F(PictureFiles, ExtensionIsMatchedWithoutRegardToCase)
{
    writeFile(path(QStringLiteral("F7.IcO")), soundIcon());
    EXPECT_EQ(PictureFile::load(QStringLiteral("F7.IcO"), {65, 65}).size(), QSize(65, 65));
}

// The same name is loaded twice with new bytes written in between, so a picture remembered by its
// name would come back red.
TEST_F(PictureFiles, FileReplacedOnDiskShowsItsNewContent)
{
    EXPECT_EQ(PictureFile::load(QStringLiteral("f1.ico"), {65, 65}).pixelColor(32, 32), QColor(Qt::red));
    writeFile(path(QStringLiteral("f1.ico")), IconWriter::write(framedSquare({65, 65}, Qt::blue)));
    EXPECT_EQ(PictureFile::load(QStringLiteral("f1.ico"), {65, 65}).pixelColor(32, 32), QColor(Qt::blue));
}

// Each round takes both ways out of a load, the return and the exception. Twenty rounds make even
// a file left open now and then likely to show in the count.
TEST_F(PictureFiles, NoFileStaysOpen)
{
    writeFile(path(QStringLiteral("bad.ico")), soundIcon().chopped(100));
    const int before = openFileCount();
    for (int i = 0; i < 20; ++i) {
        PictureFile::load(QStringLiteral("f1.ico"), {65, 65});
        EXPECT_THROW(PictureFile::load(QStringLiteral("bad.ico"), {65, 65}), Error);
    }
    EXPECT_EQ(openFileCount(), before);
}

// One way to store the same picture; each must read back alike.
struct Variant {
    const char* name;
    int bitsPerPixel;
    IconWriter::Encoding encoding;
};

void PrintTo(const Variant& v, std::ostream* out)
{
    *out << v.name;
}

class IconVariant : public ::testing::TestWithParam<Variant> {};

// Checks the middle and a point near the square's corner for colour, and two border points for
// alpha only, since the colour under a transparent pixel is not at issue.
TEST_P(IconVariant, ReadsColourAndTransparency)
{
    const Variant& v = GetParam();
    const QByteArray bytes = IconWriter::write(
        std::vector<IconWriter::Entry>{{framedSquare({65, 65}, QColor(255, 0, 0)), v.bitsPerPixel, v.encoding}});
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = IconReader::read(buffer, {65, 65});
    ASSERT_EQ(image.size(), QSize(65, 65));
    EXPECT_EQ(image.pixelColor(32, 32), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(8, 56), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(image.pixelColor(64, 64).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, IconVariant,
    ::testing::Values(Variant{"OneBit", 1, IconWriter::Encoding::Bitmap},
        Variant{"FourBits", 4, IconWriter::Encoding::Bitmap}, Variant{"EightBits", 8, IconWriter::Encoding::Bitmap},
        Variant{"TwentyFourBits", 24, IconWriter::Encoding::Bitmap},
        Variant{"ThirtyTwoBits", 32, IconWriter::Encoding::Bitmap},
        Variant{"ThirtyTwoBitsWithoutMask", 32, IconWriter::Encoding::BitmapWithoutMask},
        Variant{"Png", 32, IconWriter::Encoding::Png}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads from memory, so neither a file name nor the opening of a file plays a part.
QImage readBytes(const QByteArray& bytes, QSize wanted, qreal devicePixelRatio = 1)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return IconReader::read(buffer, wanted, devicePixelRatio);
}

TEST(IconReader, ThirtyTwoBitsWithoutAlphaTakeTheMask)
{
    QByteArray bytes = IconWriter::write(framedSquare({65, 65}, Qt::red), 32);
    // A 32-bit bitmap has no palette, so its pixels start right after the 40-byte header, at 62.
    const int pixels = bitmapAt + 40;
    // The fourth byte of a pixel is its alpha. Rows of 4 * 65 bytes need no padding, so one index
    // runs through all of them.
    for (int i = 0; i < 65 * 65; ++i)
        bytes[pixels + 4 * i + 3] = 0;
    const QImage image = readBytes(bytes, {65, 65});
    // Alpha that is zero throughout counts as not given. Taken at its word, it would make the
    // whole face invisible.
    EXPECT_EQ(image.pixelColor(32, 32), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
}

// Two 32-bit images whose entries hold their colour rows only, though each
// header's doubled height promises a mask, as icons from the web often are.
QByteArray maskLessIcon(QColor colour)
{
    constexpr auto withoutMask = IconWriter::Encoding::BitmapWithoutMask;
    return IconWriter::write(std::vector<IconWriter::Entry>{
        {framedSquare({32, 32}, colour, 4), 32, withoutMask},
        {framedSquare({16, 16}, colour, 2), 32, withoutMask},
    });
}

TEST_F(PictureFiles, ThirtyTwoBitsWithoutAMaskTakeTheirAlphaAsTheMask)
{
    const QByteArray bytes = maskLessIcon(Qt::red);
    // Makes sure the file is the kind meant: 40 + 4096 = 4136 bytes. A mask would add 32 rows of 4
    // bytes, 128 more.
    ASSERT_EQ(qFromLittleEndian<quint32>(bytes.constData() + entryBytesAt), 40u + 32 * 32 * 4);
    writeFile(path(QStringLiteral("f1.ico")), bytes);
    const QImage image = PictureFile::load(QStringLiteral("f1.ico"), {65, 65});
    // The nearer image comes back at its own size and is not enlarged to the 65 asked for.
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.pixelColor(16, 16), QColor(Qt::red));
    // With a border of 4 the square runs from 4 to 27, so this is its bottom left pixel, and (3,
    // 3) below is the last clear one before its top left corner.
    EXPECT_EQ(image.pixelColor(4, 27), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(3, 3).alpha(), 0);
    EXPECT_EQ(image.pixelColor(31, 31).alpha(), 0);
    EXPECT_EQ(PictureFile::load(QStringLiteral("f1.ico"), {16, 16}).pixelColor(8, 8), QColor(Qt::red));
}

TEST(IconReader, ThirtyTwoBitsWithoutAMaskOrAlphaAreOpaque)
{
    QByteArray bytes = maskLessIcon(Qt::blue);
    // The directory has two entries here, so the first image starts at 6 + 2 * 16 = 38 and not at
    // bitmapAt. The offset is read from the file for that reason.
    const int pixels = int(qFromLittleEndian<quint32>(bytes.constData() + entryOffsetAt)) + 40;
    // Clears the alpha of the first image only, which is the one a slot of 32 by 32 takes.
    for (int i = 0; i < 32 * 32; ++i)
        bytes[pixels + 4 * i + 3] = 0;
    const QImage image = readBytes(bytes, {32, 32});
    EXPECT_EQ(image.pixelColor(16, 16), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black)) << "the border's colour, shown whole";
}

TEST(IconReader, TakesTheImageClosestToTheSlot)
{
    const QByteArray bytes = IconWriter::write(std::vector<IconWriter::Entry>{
        {framedSquare({32, 32}, Qt::blue, 2), 8, IconWriter::Encoding::Bitmap},
        {framedSquare({64, 64}, Qt::red, 2), 8, IconWriter::Encoding::Bitmap},
        {framedSquare({64, 64}, Qt::green, 2), 32, IconWriter::Encoding::Bitmap},
        {framedSquare({256, 256}, Qt::yellow, 2), 32, IconWriter::Encoding::Png},
    });
    // Both images of 64 are 1 away from 65. Green comes after red in the file, so taking the first
    // of equals would fail.
    EXPECT_EQ(readBytes(bytes, {65, 65}).pixelColor(30, 30), QColor(Qt::green)) << "deeper colour wins a tie";
    EXPECT_EQ(readBytes(bytes, {30, 30}).pixelColor(10, 10), QColor(Qt::blue));
    // One directory byte cannot hold 256. A reader that took the 0 literally would find 64 closer
    // to 300.
    EXPECT_EQ(readBytes(bytes, {300, 300}).size(), QSize(256, 256)) << "a side of 0 stands for 256";
}

// A file of several images on a finer screen: the image nearest to the
// slot in device pixels, standing in for the one taken at a ratio of 1 when
// it draws that one finer.
struct RatioCase {
    const char* name;
    // In the order of the file, which some cases turn round to show that it does not decide.
    std::vector<QSize> sizes;
    // In logical pixels; times the ratio it gives the size looked for.
    QSize slot;
    qreal devicePixelRatio;
    QSize taken;
    // The ratio set on the returned image: 2 means it is drawn at half its pixel size, 1 at its
    // full size.
    qreal takenRatio;
};

void PrintTo(const RatioCase& c, std::ostream* out)
{
    *out << c.name;
}

class ImageForTheRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(ImageForTheRatio, IsTheNearestInDevicePixels)
{
    const RatioCase& c = GetParam();
    std::vector<IconWriter::Entry> entries;
    entries.reserve(c.sizes.size());
    for (const QSize& size : c.sizes)
        entries.push_back({framedSquare(size, Qt::red, 2)});
    const QImage image = readBytes(IconWriter::write(entries), c.slot, c.devicePixelRatio);
    EXPECT_EQ(image.size(), c.taken);
    EXPECT_EQ(image.devicePixelRatio(), c.takenRatio);
}

const QSize face(65, 65), figure(65, 100);
// At 1.25 a face needs 81.25 pixels, nearer to 65 than to 130. At 1.5 it needs 97.5, midway
// between them, and the larger is expected. A ratio of 2 is given only to an image twice as large
// on both sides as the one taken at 1: 130 by 100 is nearest to 130 by 130 but is not double 65 by
// 65, so it keeps 1. With 32 and 64 the same image is taken at either ratio, so there is no
// plainer one for it to stand in for.
INSTANTIATE_TEST_SUITE_P(Slots, ImageForTheRatio,
    ::testing::Values(RatioCase{"PlainAtOne", {face, face * 2}, face, 1, face, 1},
        RatioCase{"PlainEnlargedAtOneAndAQuarter", {face, face * 2}, face, 1.25, face, 1},
        RatioCase{"SharpReducedAtOneAndAHalf", {face, face * 2}, face, 1.5, face * 2, 2},
        RatioCase{"SharpPixelForPixelAtTwo", {face * 2, face}, face, 2, face * 2, 2},
        RatioCase{"FigureSharpAtTwo", {figure, figure * 2}, figure, 2, figure * 2, 2},
        RatioCase{"OneImageKeepsItsOwnSizeAtTwo", {{80, 80}}, face, 2, {80, 80}, 1},
        RatioCase{"OtherProportionsDrawNothingFiner", {face, {130, 100}}, face, 2, {130, 100}, 1},
        RatioCase{"LargerThanTheSlotAtOneStaysThePlainOne", {{32, 32}, {64, 64}}, face, 2, {64, 64}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

using Drawing = FormFixture;

TEST_F(Drawing, PictureAtItsOwnSizeClippedToTheSlotOverTheScene)
{
    // A border of 0 leaves no clear pixels, so where the scene shows, it is for lack of picture
    // and not because of a mask.
    writeFile(path(QStringLiteral("big.ico")), IconWriter::write(framedSquare({80, 80}, Qt::blue, 0)));
    writeFile(path(QStringLiteral("small.ico")), IconWriter::write(framedSquare({32, 32}, Qt::green, 0)));
    showForm();
    putOnShow(houseMiddleSlot, "big.ico");
    putOnShow(houseTopLeftSlot, "small.ico");
    putOnShow(houseTopRightSlot, "f1.ico");
    // The shot and the scene are read at the same points below, which holds while the surface is
    // grabbed at a ratio of 1 with the scene at its origin.
    const QImage shot = form->surface()->grab().toImage();
    const QImage& scene = BuiltInPictures::scene();

    const QRect big = form->widget(houseMiddleSlot)->geometry();
    // QRect's bottomRight is the last pixel inside, so one step further on both axes is the first
    // outside, where an unclipped 80 pixel picture would still be blue.
    EXPECT_EQ(shot.pixelColor(big.bottomRight()), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(big.bottomRight() + QPoint(1, 1)), scene.pixelColor(big.bottomRight() + QPoint(1, 1)));

    const QRect small = form->widget(houseTopLeftSlot)->geometry();
    // The last pixel of the 32 by 32 picture, which sits at the slot's top left. A point at 40 is
    // past it, so a stretched or centred picture would fail one of the two checks.
    EXPECT_EQ(shot.pixelColor(small.topLeft() + QPoint(31, 31)), QColor(Qt::green));
    EXPECT_EQ(shot.pixelColor(small.topLeft() + QPoint(40, 40)), scene.pixelColor(small.topLeft() + QPoint(40, 40)));

    const QRect framed = form->widget(houseTopRightSlot)->geometry();
    EXPECT_EQ(shot.pixelColor(framed.center()), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(framed.topLeft() + QPoint(2, 2)), scene.pixelColor(framed.topLeft() + QPoint(2, 2)))
        << "the scene shows through the mask";
}

TEST_F(Drawing, HiddenSlotsAndEmptyLabelsShowTheScene)
{
    showForm();
    putOnShow(kioskSlot);
    // Hidden only after it was given a picture, so the scene has to come from the hiding and not
    // from an empty slot.
    form->setVisible(kioskSlot, false);
    const QImage shot = form->surface()->grab().toImage();
    const QImage& scene = BuiltInPictures::scene();
    // The other three are given nothing in this test. A background painted by an empty label would
    // show at the point sampled.
    for (Control control : {kioskSlot, specialSlot, countdownLabel, bestScoreLabel}) {
        const QPoint at = form->widget(control)->geometry().topLeft() + QPoint(2, 2);
        EXPECT_EQ(shot.pixelColor(at), scene.pixelColor(at)) << controlName(control);
    }
}

} // namespace
} // namespace bramur::test
