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

} // namespace

QImage PictureFile::load(const QString& fileName, QSize slotSize)
{
    const QString extension = extensionOf(fileName);
    if (!isIconExtension(extension))
        throw Error(QStringLiteral("Unknown picture file extension (.%1)").arg(extension).toStdString());

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Cannot open file \"%1\". %2")
                        .arg(QFileInfo(fileName).absoluteFilePath(), file.errorString())
                        .toStdString());
    }
    return IconReader::read(file, slotSize);
}

} // namespace bramur
