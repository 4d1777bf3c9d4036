// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "SystemWords.h"

#include <windows.h>

namespace bramur::test {

QString windowsWords(unsigned long error)
{
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // through the cast pointer, so LocalFree must release it. Inserts are ignored because no
    // arguments are passed for them.
    const DWORD length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0)
        return QStringLiteral("no words for error %1").arg(error);
    QString words = QString::fromWCharArray(text, length);
    LocalFree(text);
    // A message ending in "\r\n" takes two passes, the line feed first.
    while (words.endsWith(u'\n') || words.endsWith(u'\r'))
        words.chop(1);
    return words;
}

QString missingFileWords()
{
    return windowsWords(ERROR_FILE_NOT_FOUND);
}

} // namespace bramur::test
