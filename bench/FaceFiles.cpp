// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FaceFiles.h"

#include "FaceTable.h"
#include "IconWriter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <stdexcept>

namespace bramur::bench {

namespace {

// A skin tone each, the figure's second look in red.
const auto faceColours = std::to_array<QColor>({QColor(220, 170, 130), QColor(200, 150, 110), QColor(230, 190, 150),
    QColor(180, 130, 100), QColor(240, 200, 170), QColor(150, 60, 60)});
// The constructor pairs tones with faces by index, so a face added without its tone stops the
// build here.
static_assert(std::size(faceColours) == faceTable.size());

QImage shadedDisc(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without this fill the corners outside the disc
    // would not be transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(size.width() * 0.4, size.height() * 0.35, size.width() * 0.6);
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(1, colour.darker(180));
    painter.setBrush(shade);
    painter.setPen(Qt::NoPen);
    // Two pixels in on each side: a 32 by 32 size gives a 28 by 28 disc, whose soft edge is not
    // cut off by the image's border.
    painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2));
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a face file");
}

} // namespace

FaceFiles::FaceFiles(int bitsPerPixel)
    : previousDirectory(QDir::currentPath())
{
    if (!directory.isValid())
        throw std::runtime_error("cannot make a temporary directory");
    for (std::size_t i = 0; i < faceTable.size(); ++i) {
        const FaceFile& face = faceTable[i];
        const QImage picture = shadedDisc({face.width, face.height}, faceColours[i]);
        const QString name = QString::fromLatin1(face.name.data(), qsizetype(face.name.size()));
        writeFile(directory.filePath(name), IconWriter::write(picture, bitsPerPixel));
    }
    // Comes last, once the files are written: a throw above skips the destructor, so the working
    // directory must still be the old one then.
    QDir::setCurrent(directory.path());
}

FaceFiles::~FaceFiles()
{
    // Leaves the directory before the members are destroyed, as QTemporaryDir then removes it with
    // the files in it.
    QDir::setCurrent(previousDirectory);
}

} // namespace bramur::bench
