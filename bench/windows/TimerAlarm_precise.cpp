// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// A precise Qt timer, which Windows runs on the multimedia timer at 1 ms,
// wakes the thread a little ahead of the moment, in whole milliseconds, and the alarm waits out the rest awake on the
// performance counter, which the timer's own rounding cannot reach.
#include "PerformanceCounter_win.h"
#include "TimerAlarm.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

#include <windows.h>

namespace bramur {

namespace {

using std::chrono::nanoseconds;

// How far ahead of the moment the timer wakes the thread; never by more
// than an eighth of the period.
constexpr nanoseconds wakeLead = std::chrono::milliseconds(2);
constexpr int shortestSharePerWake = 8;

} // namespace

struct TimerAlarm::Private {
    QTimer timer;
    // The moment to ring at, zero while none is set.
    nanoseconds due{0};
};

TimerAlarm::TimerAlarm(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->timer.setSingleShot(true);
    d->timer.setTimerType(Qt::PreciseTimer);
    connect(&d->timer, &QTimer::timeout, this, [this] {
        const nanoseconds due = d->due;
        if (due == nanoseconds::zero())
            return;
        // Awake to the end: yielding would let a busy machine keep the core
        // past the moment.
        while (now() < due) {}
        d->due = nanoseconds::zero();
        emit rang();
    });
}

TimerAlarm::~TimerAlarm() = default;

bool TimerAlarm::valid() const
{
    return true;
}

void TimerAlarm::ringAt(nanoseconds due, nanoseconds period)
{
    d->due = due;
    const nanoseconds wakeAt = due - std::min(wakeLead, period / shortestSharePerWake);
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(wakeAt - now(), nanoseconds::zero()));
    d->timer.start(wait);
}

void TimerAlarm::cancel()
{
    d->due = nanoseconds::zero();
    d->timer.stop();
}

nanoseconds TimerAlarm::now()
{
    return performanceCounterNow();
}

} // namespace bramur
