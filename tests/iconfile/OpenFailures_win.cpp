// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "OpenFailures.h"

#include "Error.h"
#include "FormFixture.h"
#include "SystemWords.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <windows.h>
#include <winternl.h>

#include <algorithm>

namespace bramur::test {

namespace {

// The file as another program opens it, for as long as the hold lasts.
Hold heldOpen(const QString& path, DWORD access, DWORD sharing)
{
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE handle
        = CreateFileW(name.c_str(), access, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot hold " << path.toStdString() << " open: error " << GetLastError();
        return {};
    }
    return Hold(handle, CloseHandle);
}

} // namespace

std::vector<OpenFailure> openFailures()
{
    return {
        {"Missing", "f9.ico", [](const QString&, Hold&) {}, missingFileWords()},
        {"Folder", "f4.ico",
            [](const QString& path, Hold&) {
                QFile::remove(path);
                ASSERT_TRUE(QDir().mkdir(path));
            },
            windowsWords(ERROR_ACCESS_DENIED)},
        {"UnderAFile", "f1.ico/f4.ico", [](const QString&, Hold&) {}, windowsWords(ERROR_PATH_NOT_FOUND)},
        // The other program may write while the game reads, which the
        // game's opening does not share.
        {"HeldForWriting", "f4.ico",
            [](const QString& path, Hold& hold) {
                hold = heldOpen(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
                ASSERT_TRUE(hold);
            },
            windowsWords(ERROR_SHARING_VIOLATION)},
        // Wine, as Windows did before 11, takes a device's name with any
        // extension for the device.
        {"Device", "nul.ico", [](const QString&, Hold&) {}, QStringLiteral("Not a regular file")},
    };
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

namespace {

// One entry of the system's handle table, as NtQuerySystemInformation lists
// it for SystemExtendedHandleInformation; Windows' headers leave it out.
struct HandleEntry {
    PVOID object;
    ULONG_PTR process;
    ULONG_PTR handle;
    ULONG access;
    USHORT creatorBackTrace;
    USHORT objectType;
    ULONG attributes;
    ULONG reserved;
};

struct HandleTable {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleEntry entries[1];
};

constexpr auto extendedHandleInformation = SYSTEM_INFORMATION_CLASS(64);
constexpr NTSTATUS lengthMismatch = NTSTATUS(0xC0000004L);

} // namespace

// Every handle the program holds, files among them: GetProcessHandleCount
// counts none under Wine.
int openFileCount()
{
    std::vector<char> table(std::size_t{1} << 20);
    NTSTATUS status;
    while ((status = NtQuerySystemInformation(extendedHandleInformation, table.data(), ULONG(table.size()), nullptr))
        == lengthMismatch)
        table.resize(table.size() * 2);
    if (status != 0) {
        ADD_FAILURE() << "no handle table: status " << std::hex << status;
        return -1;
    }
    const auto* handles = reinterpret_cast<const HandleTable*>(table.data());
    const auto mine = ULONG_PTR(GetCurrentProcessId());
    return int(std::count_if(handles->entries, handles->entries + handles->count,
        [mine](const HandleEntry& entry) { return entry.process == mine; }));
}

// An administrator's account reads what its files' lists allow, as a
// player's does, unless a program asks for more.
void withoutReadingEveryFile(const std::function<void()>& run)
{
    run();
}

namespace {

using SharedFaceFile = FormFixture;

TEST_F(SharedFaceFile, OpensWhileAnotherProgramOnlyReadsIt)
{
    const Hold reader = heldOpen(path(QStringLiteral("f4.ico")), GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader);
    EXPECT_NO_THROW(form->loadPicture(houseMiddleSlot, "f4.ico"));
}

TEST_F(SharedFaceFile, IsLetGoOfOnceLoaded)
{
    form->loadPicture(houseMiddleSlot, "f4.ico");
    EXPECT_TRUE(heldOpen(path(QStringLiteral("f4.ico")), GENERIC_READ | GENERIC_WRITE, 0));
}

// The words themselves, where the other tests take them from the system:
// the loader's whole message for a case, under an English Windows. Wine
// words them more briefly than Windows does.
struct EnglishReason {
    const char* caseName;
    const char* windows;
    const char* wine;
};

void PrintTo(const EnglishReason& c, std::ostream* out)
{
    *out << c.caseName;
}

bool underWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

class FaceFileInEnglish : public FormFixture, public ::testing::WithParamInterface<EnglishReason> {};

TEST_P(FaceFileInEnglish, IsNamedByItsWindowsPathAndTheReason)
{
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) != LANG_ENGLISH)
        GTEST_SKIP() << "Windows speaks language " << GetUserDefaultUILanguage() << " here, not English";
    const std::vector<OpenFailure> cases = openFailures();
    const auto c = std::ranges::find_if(
        cases, [](const OpenFailure& failure) { return qstrcmp(failure.name, GetParam().caseName) == 0; });
    ASSERT_NE(c, cases.end());
    const QString name = QString::fromLatin1(c->fileName);
    Hold hold;
    ASSERT_NO_FATAL_FAILURE(c->make(path(name), hold));
    try {
        form->loadPicture(houseMiddleSlot, c->fileName);
        ADD_FAILURE() << "the load succeeded";
    } catch (const Error& error) {
        const QString message = QString::fromUtf8(error.what());
        static const QRegularExpression shape(QStringLiteral(R"re(^Cannot open file "([A-Z]:\\[^/"]+)"\. (.*)$)re"));
        const QRegularExpressionMatch match = shape.match(message);
        ASSERT_TRUE(match.hasMatch()) << message.toStdString();
        EXPECT_EQ(match.captured(1).toStdString(), QDir::toNativeSeparators(path(name)).toStdString());
        EXPECT_EQ(match.captured(2).toStdString(), underWine() ? GetParam().wine : GetParam().windows);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceFileInEnglish,
    ::testing::Values(EnglishReason{"Missing", "The system cannot find the file specified.", "File not found."},
        EnglishReason{"Folder", "Access is denied.", "Access denied."},
        EnglishReason{"UnderAFile", "The system cannot find the path specified.", "Path not found."},
        EnglishReason{"HeldForWriting",
            "The process cannot access the file because it is being used by another process.", "Sharing violation."}),
    [](const auto& info) { return std::string(info.param.caseName); });

} // namespace

} // namespace bramur::test
