#include "FaceFiles.h"

#include "IconWriter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <stdexcept>

namespace bramur::bench {

namespace {

struct FaceFile {
    const char* name;
    QSize size;
    QColor colour;
};

constexpr QSize faceSize{65, 65};
constexpr QSize figureSize{65, 100};

const FaceFile faceFiles[] = {
    {"f1.ico", faceSize, QColor(220, 170, 130)}, {"f2.ico", faceSize, QColor(200, 150, 110)},
    {"f5.ico", faceSize, QColor(230, 190, 150)}, {"f4.ico", faceSize, QColor(180, 130, 100)},
    {"f3.ico", figureSize, QColor(240, 200, 170)}, {"f3b.ico", figureSize, QColor(150, 60, 60)},
};

QImage shadedDisc(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(size.width() * 0.4, size.height() * 0.35, size.width() * 0.6);
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(1, colour.darker(180));
    painter.setBrush(shade);
    painter.setPen(Qt::NoPen);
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
    for (const FaceFile& face : faceFiles) {
        const QImage picture = shadedDisc(face.size, face.colour);
        writeFile(directory.filePath(QString::fromLatin1(face.name)), IconWriter::write(picture, bitsPerPixel));
    }
    QDir::setCurrent(directory.path());
}

FaceFiles::~FaceFiles()
{
    QDir::setCurrent(previousDirectory);
}

} // namespace bramur::bench
