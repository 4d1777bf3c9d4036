// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "PictureFile.h"

#include "Error.h"
#include "IconReader.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

Error cannotOpen(const QString& fileName, const QString& reason)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    return Error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason).toStdString());
}

// Why an open descriptor is no picture file to read, or nothing.
QString refusal(int descriptor)
{
    struct stat status = {};
    if (fstat(descriptor, &status) != 0)
        return systemText(errno);
    if (S_ISDIR(status.st_mode))
        return systemText(EISDIR);
    // A device is no picture, and a pipe would hold the game until
    // something wrote to it.
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("Not a regular file");
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return systemText(errno);
    return {};
}

// The file is judged by what was opened, not by a look at the name
// beforehand, which it may no longer match. Opening does not wait: a named
// pipe with no writer would otherwise hold the game right here.
int openForReading(const QString& fileName)
{
    const int descriptor
        = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        throw cannotOpen(fileName, systemText(errno));
    if (const QString reason = refusal(descriptor); !reason.isEmpty()) {
        ::close(descriptor);
        throw cannotOpen(fileName, reason);
    }
    return descriptor;
}

} // namespace

QImage PictureFile::load(const QString& fileName, QSize slotSize, qreal devicePixelRatio)
{
    const QString extension = extensionOf(fileName);
    if (!isIconExtension(extension))
        throw Error(QStringLiteral("Unknown picture file extension (.%1)").arg(extension).toStdString());

    const int descriptor = openForReading(fileName);
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw cannotOpen(fileName, file.errorString());
    }
    return IconReader::read(file, slotSize, devicePixelRatio);
}

} // namespace bramur
