// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Paints every picture the game shows, and the desktop icons, and writes
// them into a folder:
//
//     paint_assets <output-dir>
//     paint_assets --preview <out.png> <assets-dir>
//
// The second form reads the pictures back from the folder the first one
// wrote and lays every target into its place on the street, through its
// mask, the way the game will show them: <out.png> with the girl as she
// first appears, <out>-turned.png with her true face.

#include "FacePainter.h"
#include "FaceTable.h"
#include "IconWriter.h"
#include "PaletteQuantizer.h"
#include "ScenePainter.h"
#include "SightPainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <array>
#include <cstdio>
#include <exception>
#include <stdexcept>

using namespace bramur;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString fileName(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

void writeIcon(const QDir& dir, const QString& name, const QImage& picture)
{
    const QString path = dir.filePath(name);
    const QByteArray bytes = IconWriter::write(PaletteQuantizer::quantize(picture), 8);
    writeFile(path, bytes);
    std::printf(
        "%-12s %dx%d  %lld bytes\n", qPrintable(name), picture.width(), picture.height(), qlonglong(bytes.size()));
}

QImage girlAtFirst()
{
    return FacePainter::girl(false);
}
QImage girlTurned()
{
    return FacePainter::girl(true);
}

// The painter of each face file, in the order of the face table.
constexpr auto facePainters = std::to_array<QImage (*)()>({&FacePainter::capFace, &FacePainter::profileFace,
    &FacePainter::balaclavaFace, &FacePainter::stubblyFace, &girlAtFirst, &girlTurned});
static_assert(std::size(facePainters) == faceTable.size());

// The scene and the window icon are built into the program for screens of
// one and of two device pixels to a pixel; a finer screen scales the finer.
constexpr std::array sharpScales{1, 2};

// Qt's name for a picture at a higher device pixel ratio: "scene@2x.jpg".
QString scaledName(const QString& name, int scale)
{
    if (scale == 1)
        return name;
    const QFileInfo info(name);
    return QStringLiteral("%1@%2x.%3").arg(info.completeBaseName()).arg(scale).arg(info.suffix());
}

void writeScene(const QDir& dir, int scale)
{
    const QString name = scaledName(QStringLiteral("scene.jpg"), scale);
    const QString path = dir.filePath(name);
    QImageWriter writer(path, "jpeg");
    // High enough that the dusk gradient and the brick texture survive.
    writer.setQuality(92);
    const QImage scene = ScenePainter::paint(scale);
    if (!writer.write(scene))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    std::printf("%-12s %dx%d  %lld bytes\n", qPrintable(name), scene.width(), scene.height(),
        qlonglong(QFileInfo(path).size()));
}

// The sizes of the hicolor theme's fixed-size icons.
constexpr std::array desktopIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
const QString desktopIconFolder = QStringLiteral("icons");

void writeDesktopIcons(const QDir& dir)
{
    if (!dir.mkpath(desktopIconFolder))
        throw std::runtime_error("cannot make " + dir.filePath(desktopIconFolder).toStdString());
    const QDir icons(dir.filePath(desktopIconFolder));
    for (const int size : desktopIconSizes) {
        const QString name = QStringLiteral("sight-%1.png").arg(size);
        if (!SightPainter::paintAt(size).save(icons.filePath(name), "png"))
            throw std::runtime_error("cannot write " + icons.filePath(name).toStdString());
        std::printf("%-16s %dx%d  %lld bytes\n", qPrintable(desktopIconFolder + '/' + name), size, size,
            qlonglong(QFileInfo(icons.filePath(name)).size()));
    }
    const QByteArray svg = SightPainter::paintSvg();
    writeFile(icons.filePath("sight.svg"), svg);
    std::printf("%-16s %lld bytes\n", qPrintable(desktopIconFolder + "/sight.svg"), qlonglong(svg.size()));
}

void paintAll(const QDir& dir)
{
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        throw std::runtime_error("cannot make " + dir.path().toStdString());

    for (const int scale : sharpScales)
        writeScene(dir, scale);
    for (const int scale : sharpScales)
        writeIcon(dir, scaledName("bramur.ico", scale), SightPainter::paint(scale));
    for (std::size_t i = 0; i < faceTable.size(); ++i)
        writeIcon(dir, fileName(faceTable[i].name), facePainters[i]());
    writeDesktopIcons(dir);
}

QImage load(const QDir& dir, const QString& name)
{
    QImageReader reader(dir.filePath(name));
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(
            "cannot read " + dir.filePath(name).toStdString() + ": " + reader.errorString().toStdString());
    return image;
}

QPoint cornerOf(Control slot)
{
    return {placeOf(slot).x, placeOf(slot).y};
}

void preview(const QString& out, const QDir& assets)
{
    const QImage scene = load(assets, "scene.jpg");
    for (const bool turned : {false, true}) {
        QImage composite = scene.convertToFormat(QImage::Format_RGB32);
        QPainter p(&composite);
        // Each ordinary slot shows a face of its own.
        for (std::size_t i = 0; i < ordinarySlots.size(); ++i)
            p.drawImage(cornerOf(ordinarySlots[i]), load(assets, fileName(ordinaryFaces[i])));
        const std::string_view look = turned ? specialSecondLook : specialFirstLook;
        p.drawImage(cornerOf(specialSlot), load(assets, fileName(look)));
        p.end();
        QString path = out;
        if (turned) {
            const QFileInfo info(out);
            path = info.dir().filePath(info.completeBaseName() + "-turned." + info.suffix());
        }
        if (!composite.save(path))
            throw std::runtime_error("cannot write " + path.toStdString());
        std::printf("%s\n", qPrintable(path));
    }
}

int usage()
{
    std::fprintf(stderr,
        "usage: paint_assets <output-dir>\n"
        "       paint_assets --preview <out.png> <assets-dir>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 1 && !args[0].startsWith("-")) {
            paintAll(QDir(args[0]));
            return 0;
        }
        if (args.size() == 3 && args[0] == "--preview") {
            preview(args[1], QDir(args[2]));
            return 0;
        }
        return usage();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "paint_assets: %s\n", error.what());
        return 1;
    }
}
