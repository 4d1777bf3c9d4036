// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// A high-resolution waitable timer, waited on in the event loop, wakes the
// thread a little ahead of the moment, set in 100 ns units; the alarm waits
// out the rest awake on the performance counter. Windows 10 1803 and later
// give such timers without the multimedia timer under Qt's precise timers,
// which raises the timer resolution to 1 ms. Under Wine its ticks came about
// half as late at the median, and waiting awake cost a third of the CPU
// (see docs/PERFORMANCE.md). An older Windows gives an ordinary waitable
// timer, which ends on the system tick, so the alarm wakes a tick ahead.
#include "PerformanceCounter_win.h"
#include "TimerAlarm.h"

#include <QWinEventNotifier>

#include <algorithm>
#include <chrono>

#include <windows.h>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace bramur {

namespace {

using std::chrono::nanoseconds;

constexpr nanoseconds wakeLead = std::chrono::milliseconds(1);
constexpr nanoseconds systemTick = std::chrono::microseconds(15'625);
constexpr int shortestSharePerWake = 8;
using HundredNs = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

} // namespace

struct TimerAlarm::Private {
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    // How far ahead of a moment the timer may wake the thread; an ordinary
    // waitable timer ends on the system tick.
    nanoseconds timerLead = wakeLead;
    QWinEventNotifier* notifier = nullptr;
    // The moment to ring at, zero while none is set, and how far ahead of
    // it the timer wakes the thread for it.
    nanoseconds due{0};
    nanoseconds lead{0};
};

TimerAlarm::TimerAlarm(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    if (!d->timer) {
        d->timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        d->timerLead = systemTick + wakeLead;
    }
    if (!d->timer)
        return;
    d->notifier = new QWinEventNotifier(d->timer, this);
    connect(d->notifier, &QWinEventNotifier::activated, this, [this] {
        const nanoseconds due = d->due;
        // A wake-up for a moment set before this one, or cancelled.
        if (due == nanoseconds::zero() || due - now() > d->lead * 2)
            return;
        // Awake to the end: yielding would let a busy machine keep the core
        // past the moment.
        while (now() < due) {}
        d->due = nanoseconds::zero();
        emit rang();
    });
}

TimerAlarm::~TimerAlarm()
{
    delete d->notifier;
    if (d->timer)
        CloseHandle(d->timer);
}

bool TimerAlarm::valid() const
{
    return d->timer != nullptr;
}

void TimerAlarm::ringAt(nanoseconds due, nanoseconds period)
{
    d->due = due;
    d->lead = std::min(d->timerLead, period / shortestSharePerWake);
    // A negative time is relative to now.
    LARGE_INTEGER after{};
    after.QuadPart = -std::chrono::ceil<HundredNs>(std::max(due - d->lead - now(), nanoseconds::zero())).count();
    SetWaitableTimer(d->timer, &after, 0, nullptr, nullptr, FALSE);
}

void TimerAlarm::cancel()
{
    d->due = nanoseconds::zero();
    if (d->timer)
        CancelWaitableTimer(d->timer);
}

nanoseconds TimerAlarm::now()
{
    return performanceCounterNow();
}

} // namespace bramur
