// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The least a Qt Widgets page shows: a window of the game's size with one
// label and one button, and nothing behind them. The web benchmarks weigh
// and time the game's page against it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {
constexpr int windowWidth = 800;
constexpr int windowHeight = 600;
constexpr int margin = 20;
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(windowWidth, windowHeight);
    auto* label = new QLabel(QStringLiteral("0"), &window);
    label->move(margin, margin);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->move(margin, 2 * margin);
    button->setFocus();
    window.show();
    return application.exec();
}
