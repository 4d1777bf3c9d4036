// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Qt for WebAssembly activates a window as it is made, before its widgets
// are shown. Qt then passes over the widget the window chose for the focus,
// which cannot take it yet, and gives it to the first of the tab chain
// instead. The choice is kept at that activation and given back once the
// window shows, as a desktop's later activation would.
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

class ActivationFocus : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowActivate) {
            QWidget* chosen = window->focusWidget();
            if (chosen && !chosen->isVisible())
                chosenFocus.insert(window, chosen);
        } else if (event->type() == QEvent::Show) {
            const QPointer<QWidget> chosen = chosenFocus.take(window);
            if (chosen && chosen->isVisible() && QApplication::focusWidget() != chosen)
                chosen->setFocus(Qt::ActiveWindowFocusReason);
        }
        return false;
    }

private:
    QHash<QWidget*, QPointer<QWidget>> chosenFocus;
};

void keepActivationFocus()
{
    qApp->installEventFilter(new ActivationFocus(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(keepActivationFocus)
