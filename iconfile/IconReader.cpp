// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "IconReader.h"

#include "Error.h"
#include "IconLayout.h"

#include <QIODevice>
#include <QtEndian>

#define ZLIB_CONST // inflate's input is read only
#include <zlib.h>

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace bramur {

namespace {

using icon_layout::bitmapHeaderSize;
using icon_layout::directoryEntrySize;
using icon_layout::headerSize;
using icon_layout::paddedRowBytes;
// A 256 by 256 image at 32 bits with its mask and a generous PNG allowance;
// nothing sound is larger, so nothing larger is read into memory.
constexpr qint64 maxImageBytes = qint64{4} * 1024 * 1024;

[[noreturn]] void streamReadError()
{
    throw Error("Stream read error");
}

[[noreturn]] void invalidIcon()
{
    throw Error("Icon image is not valid");
}

quint16 u16(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.data() + at);
}

quint32 u32(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.data() + at);
}

QByteArray readExactly(QIODevice& file, qint64 size)
{
    // QIODevice::read sets the whole size aside before it reads: a header
    // that promises more than the file holds must not cost that memory.
    if (size > file.size() - file.pos())
        streamReadError();
    QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        streamReadError();
    return bytes;
}

struct DirectoryEntry {
    QSize size;
    int bitsPerPixel;
    quint32 bytes;
    quint32 offset;
};

int sideFromDirectory(quint8 stored)
{
    return stored == 0 ? IconReader::maxSide : stored;
}

const DirectoryEntry& closestEntry(const std::vector<DirectoryEntry>& entries, QSize wanted)
{
    const DirectoryEntry* best = &entries.front();
    auto distance = [&](const DirectoryEntry& e) {
        return std::abs(e.size.width() - wanted.width()) + std::abs(e.size.height() - wanted.height());
    };
    for (const DirectoryEntry& entry : entries) {
        const int d = distance(entry);
        const int bestDistance = distance(*best);
        if (d < bestDistance || (d == bestDistance && entry.bitsPerPixel > best->bitsPerPixel))
            best = &entry;
    }
    return *best;
}

// How many times finer `finer` draws the picture of `plain`: 1 unless it is
// larger in the same proportions.
qreal ratioBetween(QSize finer, QSize plain)
{
    const bool sameProportions = qint64(finer.width()) * plain.height() == qint64(finer.height()) * plain.width();
    if (!sameProportions || finer.width() <= plain.width())
        return 1;
    return qreal(finer.width()) / plain.width();
}

bool isPng(QByteArrayView data)
{
    constexpr QByteArrayView signature("\x89PNG\r\n\x1a\n", 8);
    return data.size() >= 8 && QByteArrayView(data.data(), 8) == signature;
}

// Calls `use` with the data of each IDAT chunk in turn until it returns
// false, as far as the chunks are well formed; the decoder judges the rest.
template <typename Use>
void forEachImageDataChunk(QByteArrayView png, Use use)
{
    constexpr qsizetype signatureSize = 8, frameSize = 12, dataAt = 8;
    for (qsizetype at = signatureSize; png.size() - at >= frameSize;) {
        const qint64 length = qFromBigEndian<quint32>(png.data() + at);
        const QByteArrayView type = png.sliced(at + 4, 4);
        if (length > png.size() - at - frameSize || type == "IEND")
            return;
        if (type == "IDAT" && !use(png.sliced(at + dataAt, length)))
            return;
        at += frameSize + length;
    }
}

// How many bytes the image data inflates to, counted only until `limit` is
// passed. The PNG decoder inflates all of it, past the last row too, and a
// few kilobytes of deflate can stand for gigabytes: seconds lost on every
// spawn tick.
qsizetype inflatedImageData(QByteArrayView png, qsizetype limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return limit + 1;
    std::array<Bytef, 16384> discarded;
    qsizetype inflated = 0;
    forEachImageDataChunk(png, [&](QByteArrayView chunk) {
        stream.next_in = reinterpret_cast<const Bytef*>(chunk.data());
        stream.avail_in = uInt(chunk.size());
        int status = Z_OK;
        do {
            stream.next_out = discarded.data();
            stream.avail_out = uInt(discarded.size());
            status = inflate(&stream, Z_NO_FLUSH);
            inflated += qsizetype(discarded.size() - stream.avail_out);
        } while (status == Z_OK && inflated <= limit && (stream.avail_in > 0 || stream.avail_out == 0));
        // Z_BUF_ERROR: this chunk is used up and the stream goes on in the next.
        return (status == Z_OK || status == Z_BUF_ERROR) && inflated <= limit;
    });
    inflateEnd(&stream);
    return inflated;
}

// Each row of a PNG, or of an interlaced pass, starts with a filter byte and
// no pixel takes more than 8 bytes; a pass row holds at least one pixel.
qsizetype pngDataLimit(QSize size)
{
    return 2 * qsizetype(size.height()) * (1 + 8 * qsizetype(size.width()));
}

QImage decodePng(QByteArrayView data, QSize expected)
{
    // The size stands in the IHDR chunk right after the signature; check it
    // before the decoder allocates anything.
    if (data.size() < 24 || QByteArrayView(data.data() + 12, 4) != "IHDR")
        invalidIcon();
    const auto width = qFromBigEndian<quint32>(data.data() + 16);
    const auto height = qFromBigEndian<quint32>(data.data() + 20);
    if (std::cmp_not_equal(width, expected.width()) || std::cmp_not_equal(height, expected.height()))
        invalidIcon();
    if (const qsizetype limit = pngDataLimit(expected); inflatedImageData(data, limit) > limit)
        invalidIcon();
    QImage image = QImage::fromData(data, "PNG");
    if (image.isNull() || image.size() != expected)
        invalidIcon();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Where the parts of a bitmap lie, as its header says.
struct BitmapLayout {
    int width;
    int height;
    int bitsPerPixel;
    quint32 paletteEntries;
    qsizetype paletteAt;
    qsizetype pixelsAt;
    qsizetype maskAt;
    int colourRow;
    int maskRow;
    // Some editors leave the mask out of a 32-bit image, which carries its
    // transparency in its alpha; the header's doubled height still promises
    // one. Such an entry ends right after its colour rows.
    bool maskLeftOut;
};

// The header's fields, refused unless the image is one the reader draws at
// the size the directory gives.
BitmapLayout checkedHeader(QByteArrayView data, QSize expected)
{
    if (data.size() < bitmapHeaderSize)
        invalidIcon();
    const quint32 headerBytes = u32(data, 0);
    const auto width = qint32(u32(data, 4));
    const auto doubledHeight = qint32(u32(data, 8));
    const int bitsPerPixel = u16(data, 14);
    const quint32 compression = u32(data, 16);
    const quint32 coloursUsed = u32(data, 32);

    // The colour rows and the mask rows share the header's height.
    if (headerBytes < bitmapHeaderSize || std::cmp_greater(headerBytes, data.size()))
        invalidIcon();
    if (width != expected.width() || doubledHeight != 2 * expected.height())
        invalidIcon();
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
        invalidIcon();
    if (compression != 0)
        invalidIcon();

    const bool paletted = bitsPerPixel <= 8;
    const quint32 fullPalette = paletted ? 1u << bitsPerPixel : 0;
    if (coloursUsed > fullPalette)
        invalidIcon();
    BitmapLayout layout{};
    layout.width = width;
    layout.height = expected.height();
    layout.bitsPerPixel = bitsPerPixel;
    layout.paletteEntries = paletted && coloursUsed != 0 ? coloursUsed : fullPalette;
    layout.paletteAt = headerBytes;
    return layout;
}

// The header's layout with the places of the palette, the colour rows and
// the mask, refused unless the data holds them.
BitmapLayout checkedLayout(QByteArrayView data, QSize expected)
{
    BitmapLayout layout = checkedHeader(data, expected);
    layout.colourRow = paddedRowBytes(layout.width, layout.bitsPerPixel);
    layout.maskRow = paddedRowBytes(layout.width, 1);
    layout.pixelsAt = layout.paletteAt + qsizetype(layout.paletteEntries) * 4;
    layout.maskAt = layout.pixelsAt + qsizetype(layout.colourRow) * layout.height;
    layout.maskLeftOut = layout.bitsPerPixel == 32 && data.size() == layout.maskAt;
    if (!layout.maskLeftOut && layout.maskAt + qsizetype(layout.maskRow) * layout.height > data.size())
        invalidIcon();
    return layout;
}

std::vector<QRgb> paletteOf(QByteArrayView data, const BitmapLayout& layout)
{
    std::vector<QRgb> palette(layout.paletteEntries);
    for (quint32 i = 0; i < layout.paletteEntries; ++i) {
        const auto* bgr = reinterpret_cast<const uchar*>(data.data() + layout.paletteAt + 4 * qsizetype(i));
        palette[i] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    return palette;
}

// Row y of the picture, of rows stored bottom up from `at`.
const uchar* storedRow(QByteArrayView data, qsizetype at, int rowBytes, int height, int y)
{
    return reinterpret_cast<const uchar*>(data.data() + at + qsizetype(height - 1 - y) * rowBytes);
}

// Fills the image from the colour rows; tells whether any pixel has alpha.
bool readColourRows(QByteArrayView data, const BitmapLayout& layout, QImage& image)
{
    const std::vector<QRgb> palette = paletteOf(data, layout);
    const int bits = layout.bitsPerPixel;
    bool anyAlpha = false;
    for (int y = 0; y < layout.height; ++y) {
        const uchar* row = storedRow(data, layout.pixelsAt, layout.colourRow, layout.height, y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout.width; ++x) {
            if (bits <= 8) {
                const int bit = x * bits;
                const int index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
                out[x] = std::cmp_less(index, layout.paletteEntries) ? palette[index] : qRgb(0, 0, 0);
            } else if (bits == 24) {
                const uchar* bgr = row + 3 * qsizetype(x);
                out[x] = qRgb(bgr[2], bgr[1], bgr[0]);
            } else {
                const uchar* bgra = row + 4 * qsizetype(x);
                out[x] = qRgba(bgra[2], bgra[1], bgra[0], bgra[3]);
                anyAlpha = anyAlpha || bgra[3] != 0;
            }
        }
    }
    return anyAlpha;
}

// Clears the pixels the mask marks and makes the others opaque; without a
// mask, every pixel is opaque.
void applyMask(QByteArrayView data, const BitmapLayout& layout, QImage& image)
{
    for (int y = 0; y < layout.height; ++y) {
        const uchar* mask
            = layout.maskLeftOut ? nullptr : storedRow(data, layout.maskAt, layout.maskRow, layout.height, y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout.width; ++x) {
            const bool transparent = mask && (mask[x / 8] & (0x80 >> (x % 8)));
            out[x] = transparent ? qRgba(0, 0, 0, 0) : (out[x] | 0xFF000000u);
        }
    }
}

QImage decodeBitmap(QByteArrayView data, QSize expected)
{
    const BitmapLayout layout = checkedLayout(data, expected);
    QImage image(layout.width, layout.height, QImage::Format_ARGB32);
    const bool anyAlpha = readColourRows(data, layout, image);
    // A 32-bit image with real alpha carries its own transparency; all
    // others, and a 32-bit one whose alpha is all zero, take it from the
    // mask, or are opaque without one.
    if (layout.bitsPerPixel != 32 || !anyAlpha)
        applyMask(data, layout, image);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage IconReader::decodeImage(QByteArrayView data, QSize expected)
{
    return isPng(data) ? decodePng(data, expected) : decodeBitmap(data, expected);
}

QImage IconReader::read(QIODevice& file, QSize wanted, qreal devicePixelRatio)
{
    const qint64 fileSize = file.size();
    const QByteArray header = readExactly(file, headerSize);
    if (u16(header, 2) >= 2)
        invalidIcon();
    const int count = u16(header, 4);
    if (count == 0)
        invalidIcon();

    const QByteArray directory = readExactly(file, qint64(count) * directoryEntrySize);
    std::vector<DirectoryEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(i) * directoryEntrySize;
        const DirectoryEntry entry{
            QSize(sideFromDirectory(quint8(directory[at])), sideFromDirectory(quint8(directory[at + 1]))),
            u16(directory, at + 6),
            u32(directory, at + 8),
            u32(directory, at + 12),
        };
        if (qint64(entry.offset) + qint64(entry.bytes) > fileSize)
            streamReadError();
        entries.push_back(entry);
    }

    const DirectoryEntry& plain = closestEntry(entries, wanted);
    const DirectoryEntry& chosen = closestEntry(entries, (QSizeF(wanted) * devicePixelRatio).toSize());
    if (chosen.bytes > maxImageBytes)
        invalidIcon();
    if (!file.seek(chosen.offset))
        streamReadError();
    const QByteArray data = readExactly(file, chosen.bytes);
    QImage image = decodeImage(data, chosen.size);
    image.setDevicePixelRatio(ratioBetween(chosen.size, plain.size));
    return image;
}

} // namespace bramur
