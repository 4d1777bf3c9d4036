// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace bramur::bench {

// The six picture files the game loads, written by our icon writer into a
// temporary directory that is the working directory while this lives.
// Each face is a shaded disc on a transparent ground, so the files carry a
// full palette and a real mask, as the game's own art does.
class FaceFiles {
public:
    explicit FaceFiles(int bitsPerPixel = 8);
    ~FaceFiles();

    FaceFiles(const FaceFiles&) = delete;
    FaceFiles& operator=(const FaceFiles&) = delete;

private:
    QTemporaryDir directory;
    QString previousDirectory;
};

} // namespace bramur::bench
