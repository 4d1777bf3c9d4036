// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "ShownForm.h"

#include "TTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <array>
#include <functional>
#include <stdexcept>

namespace bramur::bench {

namespace {

// Holds each of 0 to 16 once: steps of 5 modulo 16, so 15 is followed by 4, then 16 last.
constexpr std::array<int, 17> cycledDraws{0, 5, 10, 15, 4, 9, 14, 3, 8, 13, 2, 7, 12, 1, 6, 11, 16};
constexpr int maxExposeRounds = 100;

} // namespace

// The callbacks use next and failure, which are declared before form and so are initialised before
// it.
ShownForm::ShownForm()
    : form(state, std::bind_front(&ShownForm::report, this), std::bind_front(&ShownForm::draw, this))
{
    form.show();
    // Nothing is painted before the platform reports the window exposed.
    for (int round = 0; round < maxExposeRounds && !isExposed(); ++round)
        QCoreApplication::processEvents();
    if (!isExposed())
        throw std::runtime_error("the window was never exposed");
    paintPending();
}

void ShownForm::tick(Control timer)
{
    // Emitted by hand, so the handlers run without waiting for the interval.
    emit form.timer(timer)->timeout();
}

void ShownForm::paintPending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void ShownForm::report(const QString& message)
{
    // A later message replaces an earlier one.
    failure = message.toStdString();
}

int ShownForm::draw()
{
    // The index wraps after 17 draws, so the 18th gives 0 again.
    return cycledDraws[next++ % cycledDraws.size()];
}

bool ShownForm::isExposed() const
{
    // The handle is null until the native window exists.
    return form.windowHandle() && form.windowHandle()->isExposed();
}

} // namespace bramur::bench
