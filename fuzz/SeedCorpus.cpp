// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Writes the fuzzer's starting corpus: a sound icon of every kind our icon
// writer makes, so that mutation starts out on every path through the
// reader. Also writes the pictures ImageMagick turns into icons of its own.
//
//   fuzz_seed_corpus <icons folder> <pictures folder>
#include "IconWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

using bramur::IconWriter;
using Encoding = IconWriter::Encoding;

// An opaque disc on a transparent ground, with as many colours as the
// depth holds, soft edges where the depth keeps alpha.
QImage disc(QSize size, int bitsPerPixel)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, bitsPerPixel == 32);
    if (bitsPerPixel == 1) {
        painter.setBrush(Qt::red);
    } else {
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, Qt::yellow);
        gradient.setColorAt(1, Qt::darkBlue);
        painter.setBrush(gradient);
    }
    painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(4, 4, -4, -4));
    painter.end();
    if (bitsPerPixel == 4)
        return image.convertToFormat(QImage::Format_Indexed8,
            QList<QRgb>{qRgba(0, 0, 0, 0), qRgb(255, 255, 0), qRgb(200, 160, 40), qRgb(120, 90, 90), qRgb(0, 0, 139)},
            Qt::ThresholdDither);
    return image;
}

struct Seed {
    const char* name;
    std::vector<IconWriter::Entry> entries;
};

std::vector<Seed> seeds()
{
    const QSize face(65, 65);
    return {
        {"ours-1bit", {{disc(face, 1), 1, Encoding::Bitmap}}},
        {"ours-4bit", {{disc(face, 4), 4, Encoding::Bitmap}}},
        {"ours-8bit", {{disc(face, 8), 8, Encoding::Bitmap}}},
        {"ours-24bit", {{disc(face, 24), 24, Encoding::Bitmap}}},
        {"ours-32bit", {{disc(face, 32), 32, Encoding::Bitmap}}},
        {"ours-png", {{disc(face, 32), 32, Encoding::Png}}},
        {"ours-tall", {{disc({65, 100}, 8), 8, Encoding::Bitmap}}},
        {"ours-32bit-no-mask",
            {{disc({32, 32}, 32), 32, Encoding::BitmapWithoutMask},
                {disc({16, 16}, 32), 32, Encoding::BitmapWithoutMask}}},
        {"ours-several",
            {{disc({16, 16}, 4), 4, Encoding::Bitmap}, {disc({32, 32}, 8), 8, Encoding::Bitmap},
                {disc({64, 64}, 24), 24, Encoding::Bitmap}, {disc(face, 32), 32, Encoding::Bitmap},
                {disc({256, 256}, 32), 32, Encoding::Png}}},
        {"ours-two-densities", {{disc(face, 32), 32, Encoding::Bitmap}, {disc(face * 2, 32), 32, Encoding::Png}}},
    };
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icons folder> <pictures folder>\n", argv[0]);
        return 2;
    }
    const QDir icons(QString::fromLocal8Bit(argv[1]));
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    if (!icons.mkpath(QStringLiteral(".")) || !pictures.mkpath(QStringLiteral(".")))
        return 1;

    for (const Seed& seed : seeds()) {
        const QString fileName = QString::fromLatin1(seed.name) + QStringLiteral(".ico");
        if (!writeFile(icons.filePath(fileName), IconWriter::write(seed.entries)))
            return 1;
    }
    // ImageMagick picks the depth of its icons from the picture's colours.
    const bool written = disc({65, 65}, 32).save(pictures.filePath(QStringLiteral("soft.png")))
        && disc({65, 65}, 1).save(pictures.filePath(QStringLiteral("flat.png")));
    return written ? 0 : 1;
}
