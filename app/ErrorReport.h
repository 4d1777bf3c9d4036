// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <QMessageBox>

namespace bramur {

// Shows an error that left a handler: a modal box captioned with the
// application's title, with the error icon and one OK button. While it is
// open the game goes on behind it (timers tick, the window repaints), but
// takes no clicks or keys.
//
// A missing picture can fail on every spawn tick, so at most one box is
// open: errors that come while it is open are counted into it. An error
// that comes while none is open always gets a box of its own.
//
// The box opens from the event loop, after the failed handler has returned:
// every handler runs to its end before the next event is taken, and a box
// opened inside one would run its own event loop, and other handlers, in
// the middle of it.
class ErrorReport : public QObject {
    Q_OBJECT

public:
    explicit ErrorReport(QObject* parent = nullptr);

    void report(const QString& message);

    bool isOpen() const { return !box.isNull(); }
    QMessageBox* openBox() const { return box; }
    int errorsSinceOpened() const { return laterErrors; }

    static QString laterErrorsText(int count);

private:
    void open();

    QString message;
    bool pending = false;
    int laterErrors = 0;
    QPointer<QMessageBox> box;
};

} // namespace bramur
