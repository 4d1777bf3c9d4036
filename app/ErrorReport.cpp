// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "ErrorReport.h"

#include "GameTexts.h"

#include <QApplication>
#include <QMessageBox>

namespace bramur {

// Folds a burst of errors into one box: report() keeps the first message and queues open(), later
// calls only raise a count, and open() shows both, then clears the count.
ErrorReport::ErrorReport(QObject* parent)
    : QObject(parent)
{
}

QString ErrorReport::laterErrorsText(int count)
{
    return QString::fromUtf8(laterErrorsNote).arg(count);
}

void ErrorReport::report(const QString& text)
{
    // pending covers the gap before the queued open() runs, so two errors in one handler still
    // queue one box.
    if (pending || box) {
        ++laterErrors;
        if (box)
            box->setInformativeText(laterErrorsText(laterErrors));
        return;
    }
    message = text;
    pending = true;
    QMetaObject::invokeMethod(this, &ErrorReport::open, Qt::QueuedConnection);
}

void ErrorReport::open()
{
    pending = false;
    QMessageBox dialog(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
    if (laterErrors > 0)
        dialog.setInformativeText(laterErrorsText(laterErrors));
    box = &dialog;
    dialog.exec();
    box = nullptr;
    laterErrors = 0;
}

} // namespace bramur
