#pragma once

#include <QImage>
#include <QWidget>

namespace bramur {

// A picture drawn at its own size from the top-left corner, clipped to the
// control and through its transparency, so what lies beneath shows.
//
// A click is the left button pressed on the control and released inside
// it, anywhere in the rectangle, transparent parts included. The second
// press of a double click is no click, and clicking never takes the focus.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    const QImage& picture() const { return image; }
    void setPicture(QImage picture);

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
    bool leftPressed = false;
};

} // namespace bramur
