// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "PictureFile.h"

#include "Error.h"
#include "IconReader.h"
#include "PlainFile.h"

namespace bramur {

namespace {

// Icons are the only kind of picture file the game reads; the background
// is built into the program.
bool isIconExtension(const QString& extension)
{
    return extension.compare(u"ico", Qt::CaseInsensitive) == 0;
}

QString extensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

} // namespace

QImage PictureFile::load(const QString& fileName, QSize slotSize, qreal devicePixelRatio)
{
    const QString extension = extensionOf(fileName);
    if (!isIconExtension(extension))
        throw Error(QStringLiteral("Unknown picture file extension (.%1)").arg(extension).toStdString());
    const std::unique_ptr<QFile> file = PlainFile::open(fileName);
    return IconReader::read(*file, slotSize, devicePixelRatio);
}

} // namespace bramur
