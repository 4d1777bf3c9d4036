// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The toolkit's floor for the game's window: the same scene, buttons and
// labels in the same fonts and places, made the plainest way Qt offers, and
// no game behind them. The measuring script compares the game against it.
#include "ControlRoles.h"
#include "GameTexts.h"
#include "WidgetTable.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstddef>

namespace {

QWidget* makeControl(const bramur::WidgetSpec& row, QWidget* window)
{
    switch (row.kind) {
    case bramur::ControlKind::Picture: {
        if (row.control != bramur::scenePicture)
            return nullptr; // the empty slots draw nothing
        auto* scene = new QLabel(window);
        scene->setPixmap(QPixmap(QStringLiteral(":/scene.jpg")));
        scene->setGeometry(row.geometry);
        return scene;
    }
    case bramur::ControlKind::Label: {
        auto* label = new QLabel(QString::fromUtf8(row.caption), window);
        bramur::applyTextSettings(label, row);
        label->move(row.geometry.topLeft());
        label->adjustSize();
        return label;
    }
    case bramur::ControlKind::Button: {
        auto* button = new QPushButton(QString::fromUtf8(row.caption), window);
        bramur::applyTextSettings(button, row);
        button->setGeometry(row.geometry);
        return button;
    }
    case bramur::ControlKind::Timer:
        return nullptr;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString title = QString::fromUtf8(bramur::windowTitle);
    QApplication::setApplicationDisplayName(title);

    QWidget window;
    window.setWindowTitle(title);
    window.resize(bramur::clientWidth, bramur::clientHeight);
    window.move(bramur::windowLeft, bramur::windowTop);
    std::array<QWidget*, bramur::controlCount> controls{};
    for (const bramur::WidgetSpec& row : bramur::widgetTable)
        controls[static_cast<std::size_t>(row.control)] = makeControl(row, &window);
    controls[static_cast<std::size_t>(bramur::tabOrder.front())]->setFocus();

    window.show();
    return application.exec();
}
