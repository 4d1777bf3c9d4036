// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes through the whole load of a picture file, as the
// game does it: a file in the working folder, opened by its relative name.
// An Error is the loader refusing the file; anything else is a finding.
#include "Error.h"
#include "PictureFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

const QString pictureName = QStringLiteral("f1.ico");
constexpr QSize slotSize{65, 65};
// A file of several images shows another of them on a screen of twice the
// density.
constexpr std::array<qreal, 2> devicePixelRatios{1, 2};

// Runs with the fuzzing folder as the working directory, and goes back
// afterwards, so that corpus paths given on the command line still resolve.
class InFolder {
public:
    explicit InFolder(const QString& folder)
        : previous(QDir::currentPath())
    {
        if (!QDir::setCurrent(folder))
            std::abort();
    }
    ~InFolder() { QDir::setCurrent(previous); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    QString previous;
};

const QTemporaryDir& fuzzingFolder()
{
    static const QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const InFolder inFolder(fuzzingFolder().path());
    QFile file(pictureName);
    const auto bytes = reinterpret_cast<const char*>(data);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes, qint64(size)) != qint64(size))
        std::abort();
    file.close();

    for (const qreal ratio : devicePixelRatios) {
        try {
            bramur::PictureFile::load(pictureName, slotSize, ratio);
        } catch (const bramur::Error& refusal) {
            // The game shows the reason in its error box: there must be one.
            if (*refusal.what() == '\0')
                std::abort();
        }
    }
    return 0;
}
