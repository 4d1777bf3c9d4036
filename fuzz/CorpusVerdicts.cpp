// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Loads every file of the given folders as the fuzzer does, and prints one
// line per file: what the loader made of it at each density, the picture's
// size and a digest of its pixels, or the loader's refusal. Builds of
// different machines must print the same lines for the same files.
//
//   corpus_verdicts <folder>...
#include "Error.h"
#include "PictureFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <array>
#include <cstdio>

namespace {

const QString pictureName = QStringLiteral("f1.ico");
constexpr QSize slotSize{65, 65};
constexpr std::array<qreal, 2> devicePixelRatios{1, 2};

// Of the pixels as the loader gives them, in its format.
QString pixelDigest(const QImage& picture)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Row by row: a row's padding holds no pixel.
    const auto rowBytes = qsizetype(picture.width()) * picture.depth() / 8;
    for (int row = 0; row < picture.height(); ++row)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(row)), rowBytes));
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The working folder differs from run to run, and refusals name it.
QString verdict(qreal ratio, const QString& folder)
{
    try {
        const QImage picture = bramur::PictureFile::load(pictureName, slotSize, ratio);
        return QStringLiteral("%1x%2 format %3 %4")
            .arg(picture.width())
            .arg(picture.height())
            .arg(int(picture.format()))
            .arg(pixelDigest(picture));
    } catch (const bramur::Error& error) {
        return QStringLiteral("refused: %1")
            .arg(QString::fromStdString(error.what()).replace(folder, QStringLiteral(".")));
    }
}

bool copyInto(const QString& source, const QString& target)
{
    QFile::remove(target);
    return QFile::copy(source, target);
}

} // namespace

int main(int argc, char** argv)
{
    QStringList folders;
    for (int argument = 1; argument < argc; ++argument)
        folders << QDir(QString::fromLocal8Bit(argv[argument])).absolutePath();
    const QTemporaryDir workingFolder;
    if (folders.isEmpty() || !workingFolder.isValid() || !QDir::setCurrent(workingFolder.path())) {
        std::fputs("usage: corpus_verdicts <folder>...\n", stderr);
        return 2;
    }
    QTextStream out(stdout);
    int files = 0;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            if (!copyInto(dir.filePath(name), pictureName)) {
                std::fprintf(stderr, "cannot copy %s\n", qPrintable(dir.filePath(name)));
                return 1;
            }
            out << dir.dirName() << '/' << name;
            for (const qreal ratio : devicePixelRatios)
                out << " | " << verdict(ratio, QDir::currentPath());
            out << '\n';
            ++files;
        }
    }
    out.flush();
    // A folder with nothing in it proves nothing.
    if (files == 0) {
        std::fputs("corpus_verdicts: no file to load\n", stderr);
        return 1;
    }
    return 0;
}
