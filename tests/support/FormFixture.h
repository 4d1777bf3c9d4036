// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "GameState.h"
#include "IconFiles.h"
#include "SpawnTable.h"
#include "TButton.h"
#include "TForm1.h"
#include "TImage.h"
#include "TLabel.h"
#include "TTimer.h"
#include "WidgetTable.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string_view>

namespace bramur::test {

// A real window over a state of its own, working in a temporary directory
// that holds the six picture files (solid colours), with scripted draws and
// a reporter that records what it is given.
class FormFixture : public ::testing::Test {
protected:
    FormFixture();
    ~FormFixture() override;

    void showForm();
    // The slot's picture file is loaded and the slot shown, as a spawn tick would.
    void putOnShow(Control slot, std::string_view fileName = ordinaryFaces[0]);
    QString path(const QString& fileName) const { return directory.filePath(fileName); }

    GameState state;
    std::deque<int> draws;
    QStringList reports;
    QTemporaryDir directory;
    QString previousDirectory;
    std::unique_ptr<TForm1> form;
};

} // namespace bramur::test
