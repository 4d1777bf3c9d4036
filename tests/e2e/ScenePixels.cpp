// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Writes a picture as the end-to-end tests compare the screen with it:
// decoded the way the game decodes its scene, brought to a size, and saved
// as a binary PPM.
//
//   e2e_scene_pixels PICTURE WIDTH HEIGHT smooth|pixelated OUT.ppm

#include <QImage>
#include <QString>

#include <cstdio>

namespace {

constexpr int argumentCount = 6;

QString argument(char* text)
{
    return QString::fromLocal8Bit(text);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != argumentCount) {
        std::fprintf(stderr, "usage: %s PICTURE WIDTH HEIGHT smooth|pixelated OUT.ppm\n", argv[0]);
        return 2;
    }
    const QImage picture = QImage(argument(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QSize size(argument(argv[2]).toInt(), argument(argv[3]).toInt());
    const QString how = argument(argv[4]);
    if (picture.isNull() || size.isEmpty() || (how != u"smooth" && how != u"pixelated")) {
        std::fprintf(stderr, "%s: bad picture, size or scaling\n", argv[0]);
        return 2;
    }
    const Qt::TransformationMode mode = how == u"smooth" ? Qt::SmoothTransformation : Qt::FastTransformation;
    const QImage scaled = picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, mode);
    if (!scaled.save(argument(argv[5]), "PPM")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[5]);
        return 1;
    }
    return 0;
}
