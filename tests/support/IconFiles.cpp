// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "IconFiles.h"

#include <QFile>
#include <QPainter>
#include <QtEndian>

#include <stdexcept>

namespace bramur::test {

// Makes the pictures and files that tests feed to the game, and overwrites fields in icon bytes.
// The coloured part shrinks by the border on each side: 48 by 48 with a border of 8 leaves 32 by
// 32.
QImage framedSquare(QSize size, QColor colour, int border)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size).adjusted(border, border, -border, -border), colour);
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

void putU16At(QByteArray& bytes, int at, quint16 value)
{
    // The caller keeps at + 2 within the array, which does not grow here.
    qToLittleEndian(value, bytes.data() + at);
}

void putU32At(QByteArray& bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

} // namespace bramur::test
