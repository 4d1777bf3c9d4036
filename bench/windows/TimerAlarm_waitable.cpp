// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// A high-resolution waitable timer (Windows 10 1803 and later; an ordinary
// one before), waited on in the event loop, wakes the thread a little ahead
// of the moment, set in 100 ns units rather than whole milliseconds; the
// alarm waits out the rest awake on the performance counter.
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
constexpr int shortestSharePerWake = 8;
using HundredNs = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

std::int64_t counterFrequency()
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

HANDLE makeTimer()
{
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    return timer ? timer : CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

} // namespace

struct TimerAlarm::Private {
    HANDLE timer = makeTimer();
    QWinEventNotifier* notifier = nullptr;
    nanoseconds due{0};
    nanoseconds lead{0};
};

TimerAlarm::TimerAlarm(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    if (!d->timer)
        return;
    d->notifier = new QWinEventNotifier(d->timer, this);
    connect(d->notifier, &QWinEventNotifier::activated, this, [this] {
        const nanoseconds due = d->due;
        // A wake-up for a moment set before this one, or cancelled.
        if (due == nanoseconds::zero() || due - now() > d->lead * 2)
            return;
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
    d->lead = std::min(wakeLead, period / shortestSharePerWake);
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
    static const std::int64_t frequency = counterFrequency();
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    const std::int64_t whole = counter.QuadPart / frequency;
    const std::int64_t part = counter.QuadPart % frequency;
    return std::chrono::seconds(whole) + nanoseconds(part * 1'000'000'000 / frequency);
}

} // namespace bramur
