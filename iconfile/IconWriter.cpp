// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "IconWriter.h"

#include "IconLayout.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bramur {

namespace {

// Turns images into the bytes of a Windows icon file. Each entry is first encoded on its own, as a
// PNG stream or as a bitmap with header, palette, colour rows and mask, because the directory in
// front must state the size and offset of each body. Bitmap pixels come from an ARGB copy of the
// image and, up to 8 bits, from an indexed copy beside it. Header and directory numbers wider than
// a byte pass through the two little-endian helpers, so the output does not depend on the host's
// byte order.
void putU16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void putU32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

using icon_layout::paddedRowBytes;

// Palette building, colour rows and mask share this cut, so they agree on which pixels are
// background: alpha 127 is transparent, 128 is opaque.
bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) < 128;
}

// An indexed copy of the image with at most 2^bits colours. An image that
// is already indexed keeps its palette. Others get an exact palette when
// their opaque colours fit (index 0 left for the transparent background),
// or go through Qt's quantiser.
QImage indexed(const QImage& image, int bitsPerPixel)
{
    const int maxColours = 1 << bitsPerPixel;
    if (image.format() == QImage::Format_Indexed8) {
        if (image.colorCount() > maxColours)
            throw std::invalid_argument("image has more colours than the bit depth holds");
        return image;
    }

    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> palette{qRgb(0, 0, 0)};
    // Starts out all zero, so the transparent pixels skipped below already hold the background
    // index.
    std::vector<uchar> indices(std::size_t(argb.width()) * std::size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (isTransparent(pixel))
                continue;
            const QRgb opaque = pixel | 0xFF000000u;
            // The search starts at 1 because entry 0 is black too: an opaque black pixel must get
            // an index of its own, not the background's.
            qsizetype index = palette.indexOf(opaque, 1);
            if (index < 0) {
                // Tested before appending, so an index always fits its bits. With entry 0
                // reserved, 4 bits hold 15 opaque colours and 1 bit holds one.
                if (palette.size() == maxColours) {
                    if (bitsPerPixel < 8)
                        throw std::invalid_argument("image has more colours than the bit depth holds");
                    return argb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
                }
                index = palette.size();
                palette.append(opaque);
            }
            indices[std::size_t(y) * std::size_t(argb.width()) + std::size_t(x)] = uchar(index);
        }
    }
    QImage result(argb.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    // Copied row by row because QImage pads its scan lines to 32 bits while the indices are
    // packed: 65 pixels take 68 bytes there.
    for (int y = 0; y < argb.height(); ++y)
        std::copy_n(&indices[std::size_t(y) * std::size_t(argb.width())], argb.width(), result.scanLine(y));
    return result;
}

QByteArray pngEntry(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return png;
}

void putBitmapHeader(QByteArray& out, QSize size, int bitsPerPixel, int imageBytes)
{
    putU32(out, icon_layout::bitmapHeaderSize);
    putU32(out, quint32(size.width()));
    // Doubled to count colour rows and mask rows together, 130 for a height of 65. It stays
    // doubled without a mask; the reader notices the omission from where the data ends.
    putU32(out, quint32(2 * size.height()));
    putU16(out, 1);
    putU16(out, quint16(bitsPerPixel));
    putU32(out, 0); // uncompressed
    putU32(out, quint32(imageBytes));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0); // every palette entry is used
    putU32(out, 0);
}

// The whole palette of the bit depth, unused entries black.
void putPalette(QByteArray& out, const QImage& palettedImage, int bitsPerPixel)
{
    // Runs over the full depth, not the image's own colour count, since the header's zero promises
    // a full palette and the pixels are looked for right after it: 16 entries, 64 bytes, at 4
    // bits.
    for (int i = 0; i < 1 << bitsPerPixel; ++i) {
        const QRgb colour = i < palettedImage.colorCount() ? palettedImage.color(i) : qRgb(0, 0, 0);
        out.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append('\0');
    }
}

// Row y in colour: palette indices packed from the high bit, or blue,
// green and red bytes, with alpha at 32 bits.
QByteArray colourRow(const QImage& argb, const QImage& palettedImage, int bitsPerPixel, int y)
{
    // Zero filled, so that indices can be OR-ed into shared bytes and the padding stays zero.
    QByteArray row(paddedRowBytes(argb.width(), bitsPerPixel), '\0');
    auto* bytes = reinterpret_cast<uchar*>(row.data());
    for (int x = 0; x < argb.width(); ++x) {
        const QRgb pixel = argb.pixel(x, y);
        switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8: {
            const int index = isTransparent(pixel) ? 0 : palettedImage.pixelIndex(x, y);
            const int bit = x * bitsPerPixel;
            // The leftmost pixel takes the highest bits. At 4 bits, x = 3 gives bit 12: byte 1,
            // shift 0, the low half.
            bytes[bit / 8] |= uchar(index << (8 - bitsPerPixel - bit % 8));
            break;
        }
        case 24:
        case 32: {
            uchar* bgra = bytes + qsizetype(bitsPerPixel / 8) * x;
            bgra[0] = uchar(qBlue(pixel));
            bgra[1] = uchar(qGreen(pixel));
            bgra[2] = uchar(qRed(pixel));
            // At 24 bits a fourth byte would belong to the next pixel, or lie past the end of a
            // row without padding.
            if (bitsPerPixel == 32)
                bgra[3] = uchar(qAlpha(pixel));
            break;
        }
        default:
            throw std::invalid_argument("unsupported bit depth");
        }
    }
    return row;
}

// Row y of the mask: a set bit for each transparent pixel.
QByteArray maskRow(const QImage& argb, int y)
{
    QByteArray row(paddedRowBytes(argb.width(), 1), '\0');
    for (int x = 0; x < argb.width(); ++x) {
        if (isTransparent(argb.pixel(x, y)))
            row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
    }
    return row;
}

} // namespace

QByteArray IconWriter::bitmapEntry(const QImage& source, int bitsPerPixel, bool withMask)
{
    const int height = source.height();
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    const bool paletted = bitsPerPixel <= 8;
    // Made from the source rather than the ARGB copy, so that an already indexed image keeps its
    // palette.
    const QImage palettedImage = paletted ? indexed(source, bitsPerPixel) : QImage();
    const int colourRowBytes = paddedRowBytes(source.width(), bitsPerPixel);
    const int maskRowBytes = withMask ? paddedRowBytes(source.width(), 1) : 0;

    QByteArray out;
    // The size counts rows only, not header or palette: 65 by 65 at 32 bits with a mask gives (260
    // + 12) * 65 = 17680.
    putBitmapHeader(out, source.size(), bitsPerPixel, (colourRowBytes + maskRowBytes) * height);
    if (paletted)
        putPalette(out, palettedImage, bitsPerPixel);
    // Rows bottom up, colour first, then the mask.
    for (int y = height - 1; y >= 0; --y)
        out.append(colourRow(argb, palettedImage, bitsPerPixel, y));
    for (int y = height - 1; y >= 0 && withMask; --y)
        out.append(maskRow(argb, y));
    return out;
}

QByteArray IconWriter::write(const std::vector<Entry>& entries)
{
    std::vector<QByteArray> bodies;
    bodies.reserve(entries.size());
    for (const Entry& entry : entries) {
        bodies.push_back(entry.encoding == Encoding::Png
                ? pngEntry(entry.image)
                : bitmapEntry(entry.image, entry.bitsPerPixel, entry.encoding == Encoding::Bitmap));
    }

    QByteArray out;
    putU16(out, 0);
    putU16(out, 1); // icon
    putU16(out, quint16(entries.size()));
    // The first body follows the whole directory, so with two entries it starts at 6 + 2 * 16 =
    // 38.
    auto offset = quint32(icon_layout::headerSize + icon_layout::directoryEntrySize * entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const int bits = entry.encoding == Encoding::Png ? 32 : entry.bitsPerPixel;
        // A side of 256 does not fit a byte and is stored as 0, which the reader turns back into
        // 256.
        out.append(char(entry.image.width() >= 256 ? 0 : entry.image.width()));
        out.append(char(entry.image.height() >= 256 ? 0 : entry.image.height()));
        // The colour count is 2 or 16 at 1 or 4 bits; 256 would not fit the byte, so from 8 bits
        // on it is 0.
        out.append(char(bits < 8 ? 1 << bits : 0));
        out.append('\0');
        putU16(out, 1);
        putU16(out, quint16(bits));
        putU32(out, quint32(bodies[i].size()));
        putU32(out, offset);
        // Holds only while the bodies are appended below in the same order, with nothing between
        // them.
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}

QByteArray IconWriter::write(const QImage& image, int bitsPerPixel)
{
    return write(std::vector<Entry>{{image, bitsPerPixel, Encoding::Bitmap}});
}

} // namespace bramur
