// Writes one stand-in face for the end-to-end tests: a solid colour with a
// transparent border, so a screenshot tells the face, and the scene around
// it tells that the border was kept transparent.
//
//   e2e_write_face_icon FILE WIDTH HEIGHT #RRGGBB BORDER

#include "IconWriter.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

constexpr int argumentCount = 6;

QImage framedSquare(QSize size, QColor colour, int border)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size).adjusted(border, border, -border, -border), colour);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != argumentCount) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT #RRGGBB BORDER\n", argv[0]);
        return 2;
    }
    const QSize size(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    const QColor colour = QColor::fromString(QString::fromLocal8Bit(argv[4]));
    const int border = QString::fromLocal8Bit(argv[5]).toInt();
    if (size.isEmpty() || !colour.isValid() || border < 0 || 2 * border >= qMin(size.width(), size.height())) {
        std::fprintf(stderr, "%s: bad size, colour or border\n", argv[0]);
        return 2;
    }

    const QByteArray bytes = bramur::IconWriter::write(framedSquare(size, colour, border));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
