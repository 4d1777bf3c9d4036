// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "BuiltInPictures.h"

#include "Error.h"
#include "IconReader.h"

#include <QFile>
#include <QImageReader>

namespace bramur {

namespace {

// Decodes the scene and window icon from Qt resources and hands them out as images matched to a
// screen's device pixel ratio. Function-local statics hold the plain and sharp scenes, one reduced
// scene and the plain icon, so repeated requests skip the decoding. Failures in reading an icon or
// a scene's header end in an Error that names the resource.
constexpr QSize iconSize(32, 32);
constexpr QLatin1StringView plainSceneFile(":/scene.jpg");
constexpr QLatin1StringView sharpSceneFile(":/scene@2x.jpg");

[[noreturn]] void unreadable(const QString& resource, const QString& reason)
{
    throw Error(QStringLiteral("Cannot read the built-in picture \"%1\". %2").arg(resource, reason).toStdString());
}

QImage decodedScene(const QString& resource, qreal ratio)
{
    QImage image = QImage(resource).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

const QImage& plainScene()
{
    static const QImage decoded = decodedScene(plainSceneFile, 1);
    return decoded;
}

QImage sharpSceneDecoded()
{
    return decodedScene(sharpSceneFile, BuiltInPictures::sharpestRatio);
}

const QImage& sharpScene()
{
    static const QImage decoded = sharpSceneDecoded();
    return decoded;
}

// The sharp scene brought down to the screen's own pixels once, so that
// every repaint copies pixels instead of filtering them again; the sharp
// one is not kept beside it.
QImage reducedScene(qreal ratio)
{
    static QImage reduced;
    // One reduction is kept, so a different ratio decodes the sharp scene again and replaces it.
    if (reduced.isNull() || reduced.devicePixelRatio() != ratio) {
        const QImage sharp = sharpSceneDecoded();
        // A sharp scene of 1600 by 1200 pixels measures 800 by 600 here, so a ratio of 1.5 gives
        // 1200 by 900.
        const QSize size = (sharp.deviceIndependentSize() * ratio).toSize();
        reduced = sharp.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // This ratio is also what the check above compares on the next call.
        reduced.setDevicePixelRatio(ratio);
    }
    return reduced;
}

QImage readIcon(const QString& resource, QSize size)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        unreadable(resource, file.errorString());
    try {
        return IconReader::read(file, size);
    } catch (const Error& error) {
        // The reader's error is rethrown with the resource's name added.
        unreadable(resource, QString::fromUtf8(error.what()));
    }
}

} // namespace

void BuiltInPictures::verifyScene()
{
    for (const QLatin1StringView resource : {plainSceneFile, sharpSceneFile}) {
        QImageReader reader(resource);
        if (!reader.canRead())
            unreadable(resource, reader.errorString());
    }
}

QImage BuiltInPictures::scene(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return plainScene();
    if (devicePixelRatio >= sharpestRatio)
        return sharpScene();
    return reducedScene(devicePixelRatio);
}

const QImage& BuiltInPictures::windowIcon()
{
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const QImage decoded = readIcon(QStringLiteral(":/bramur.ico"), iconSize);
    return decoded;
}

QList<QImage> BuiltInPictures::windowIcons(qreal devicePixelRatio)
{
    QList<QImage> icons{windowIcon()};
    // Even 1.25 adds the 64 by 64 drawing, which is read anew on each call.
    if (devicePixelRatio > 1)
        icons.append(readIcon(QStringLiteral(":/bramur@2x.ico"), iconSize * sharpestRatio));
    return icons;
}

} // namespace bramur
