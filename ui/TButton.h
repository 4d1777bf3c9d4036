#pragma once

#include <QPushButton>

namespace bramur {

// A push button that behaves as on a dialog: Enter presses it as Space
// does, and the arrow keys move the focus along the tab order.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace bramur
