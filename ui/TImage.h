// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

namespace bramur {

// A picture drawn at its own size from the top-left corner, clipped to the
// control and through its transparency, so what lies beneath shows. Its
// size is in the window's pixels: a picture whose device pixel ratio is
// not the screen's is scaled smoothly to it.
//
// A click is the left button pressed on the control and released inside
// it, anywhere in the rectangle, transparent parts included. The second
// press of a double click is no click, and clicking never takes the focus.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // A picture painted for several device pixel ratios: asked, whenever
    // the control is drawn, for the one that fits the screen.
    using PictureAtRatio = QImage (*)(qreal devicePixelRatio);

    QImage picture() const;
    void setPicture(QImage picture);
    void setPicture(PictureAtRatio source);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QImage image;
    PictureAtRatio pictureAtRatio = nullptr;
    bool leftPressed = false;
};

} // namespace bramur
