// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace bramur {

// A file opened for reading by its name as given (so relative to the
// working directory), with the system's own calls and sharing rules. Only a
// plain file is opened; a folder, a named pipe or a device under the name
// is refused. Each platform's way lives in a file of its own.
class PlainFile {
public:
    // Throws Error "Cannot open file "<full path>". <reason>", the reason
    // in the system's own words where it has them.
    static std::unique_ptr<QFile> open(const QString& fileName);
};

} // namespace bramur
