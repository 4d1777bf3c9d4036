// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPushButton>

namespace bramur {

// A push button that behaves as on a dialog: Enter presses it as Space
// does, and the arrow keys move the focus along the tab order. Only the
// left mouse button clicks it or gives it the focus.
class TButton : public QPushButton {
    Q_OBJECT

public:
    // A button may have a caption colour of its own, drawn only where it
    // reads on the face the desktop's colours give the button; elsewhere
    // the caption takes the desktop's colour, as any other button's does.
    explicit TButton(QWidget* parent = nullptr, const QColor& ownCaptionColour = {});

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor ownCaptionColour;
};

} // namespace bramur
