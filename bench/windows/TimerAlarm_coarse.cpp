// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// A coarse Qt timer, which Windows runs on its system tick (about 15.6 ms)
// and lets come up to a twentieth of its interval off, wakes the thread
// that far and a tick more ahead of the moment; the alarm waits out the
// rest awake on the performance counter.
#include "PerformanceCounter_win.h"
#include "TimerAlarm.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

#include <windows.h>

namespace bramur {

namespace {

using std::chrono::nanoseconds;

constexpr nanoseconds systemTick = std::chrono::microseconds(15'625);
constexpr int coarseShare = 20;
constexpr int shortestSharePerWake = 8;

} // namespace

struct TimerAlarm::Private {
    QTimer timer;
    nanoseconds due{0};
};

TimerAlarm::TimerAlarm(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->timer.setSingleShot(true);
    d->timer.setTimerType(Qt::CoarseTimer);
    connect(&d->timer, &QTimer::timeout, this, [this] {
        const nanoseconds due = d->due;
        if (due == nanoseconds::zero())
            return;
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
    const nanoseconds lead = std::min(period / coarseShare + systemTick, period / shortestSharePerWake);
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(due - lead - now(), nanoseconds::zero()));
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
