// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "OpenFailures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace bramur::test {

std::vector<OpenFailure> openFailures()
{
    return {
        {"Missing", "f9.ico", [](const QString&, Hold&) {}, QStringLiteral("No such file or directory")},
        {"Folder", "f4.ico",
            [](const QString& path, Hold&) {
                QFile::remove(path);
                ASSERT_TRUE(QDir().mkdir(path));
            },
            QStringLiteral("Is a directory")},
        {"Unreadable", "f4.ico", [](const QString& path, Hold&) { ASSERT_TRUE(QFile::setPermissions(path, {})); },
            QStringLiteral("Permission denied")},
        {"UnderAFile", "f1.ico/f4.ico", [](const QString&, Hold&) {}, QStringLiteral("Not a directory")},
        // Opening a pipe for reading would wait for a writer that never comes.
        {"NamedPipe", "pipe.ico",
            [](const QString& path, Hold&) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
            QStringLiteral("Not a regular file")},
        {"LinkToADevice", "zero.ico",
            [](const QString& path, Hold&) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
            QStringLiteral("Not a regular file")},
    };
}

QString shownPath(const QString& path)
{
    return path;
}

int openFileCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Root opens a file whatever its modes say. For the length of `run` this
// thread goes without that power, as a player's own account is; a thread
// that never had it is left as it is.
void withoutReadingEveryFile(const std::function<void()>& run)
{
    constexpr quint32 overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> held{};
    ASSERT_EQ(syscall(SYS_capget, &header, held.data()), 0);
    auto lowered = held;
    lowered[0].effective &= ~overrides;
    ASSERT_EQ(syscall(SYS_capset, &header, lowered.data()), 0);
    run();
    ASSERT_EQ(syscall(SYS_capset, &header, held.data()), 0);
}

} // namespace bramur::test
