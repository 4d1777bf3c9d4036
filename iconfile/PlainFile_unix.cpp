// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "PlainFile.h"

#include "Error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bramur {

namespace {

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

std::unique_ptr<QFile> PlainFile::open(const QString& fileName)
{
    const int descriptor = openForReading(fileName);
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw cannotOpen(fileName, file->errorString());
    }
    return file;
}

} // namespace bramur
