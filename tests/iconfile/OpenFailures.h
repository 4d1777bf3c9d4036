// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace bramur::test {

// What a case leaves open while the load is tried, let go of after it.
using Hold = std::shared_ptr<void>;

// A face file the system will not open for the game, and why, in the
// system's own words or ours. The cases are each platform's own.
struct OpenFailure {
    const char* name;
    const char* fileName;
    std::function<void(const QString& path, Hold& hold)> make; // puts what fails under the name
    QString reason;
};

inline void PrintTo(const OpenFailure& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<OpenFailure> openFailures();

// The path as the loader's message names it.
QString shownPath(const QString& path);

// Files the test program holds open now.
int openFileCount();

// Runs `run` with no more power over files than a player's own account has.
void withoutReadingEveryFile(const std::function<void()>& run);

} // namespace bramur::test
