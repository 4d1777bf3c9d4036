#pragma once

#include <QPushButton>

namespace bramur {

// A push button that behaves as on a dialog: Enter presses it as Space
// does, and the arrow keys move the focus along the tab order. Only the
// left mouse button clicks it or gives it the focus.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace bramur
