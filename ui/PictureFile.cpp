#include "PictureFile.h"

#include "Error.h"
#include "IconReader.h"

#include <QFile>
#include <QFileInfo>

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

Error cannotOpen(const QString& fileName, const QString& reason)
{
    return Error(QStringLiteral("Cannot open file \"%1\". %2")
                     .arg(QFileInfo(fileName).absoluteFilePath(), reason)
                     .toStdString());
}

} // namespace

QImage PictureFile::load(const QString& fileName, QSize slotSize)
{
    const QString extension = extensionOf(fileName);
    if (!isIconExtension(extension))
        throw Error(QStringLiteral("Unknown picture file extension (.%1)").arg(extension).toStdString());

    // Opening a named pipe would hold the game until something wrote to it,
    // and a device is no picture either. A folder is left to the open below.
    if (const QFileInfo info(fileName); info.exists() && !info.isFile() && !info.isDir())
        throw cannotOpen(fileName, QStringLiteral("Not a regular file"));

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen(fileName, file.errorString());
    return IconReader::read(file, slotSize);
}

} // namespace bramur
