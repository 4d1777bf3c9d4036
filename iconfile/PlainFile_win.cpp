// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "PlainFile.h"

#include "Error.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace bramur {

namespace {

// Windows' own words for the error, in the user's language, without the
// line break it ends them with.
QString systemText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0)
        return QStringLiteral("System error %1").arg(error);
    QString message = QString::fromWCharArray(text, length).trimmed();
    LocalFree(text);
    return message;
}

Error cannotOpen(const QString& fileName, const QString& reason)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    return Error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason).toStdString());
}

} // namespace

std::unique_ptr<QFile> PlainFile::open(const QString& fileName)
{
    // Others may read the file while the game does, not write it: a file
    // being written is refused with Windows' sharing violation. A folder
    // cannot be opened this way at all.
    const std::wstring name = QDir::toNativeSeparators(fileName).toStdWString();
    const HANDLE handle = CreateFileW(
        name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw cannotOpen(fileName, systemText(GetLastError()));
    // A device is no picture, and a pipe would hold the game until
    // something wrote to it.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        throw cannotOpen(fileName, QStringLiteral("Not a regular file"));
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        throw cannotOpen(fileName, systemText(ERROR_TOO_MANY_OPEN_FILES));
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        throw cannotOpen(fileName, file->errorString());
    }
    return file;
}

} // namespace bramur
