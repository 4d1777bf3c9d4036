// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Qt's own timers wake through poll(), whose whole-millisecond timeout and
// timer slack make every period a millisecond or more too long; a timerfd
// has no slack. Waking the thread from a long sleep and passing through the
// event loop still take about half a millisecond, so the timerfd wakes it
// ahead of the moment, by what its wake-ups have lately taken and a margin.
// The alarm then sleeps again until just before the moment, a short sleep
// that ends soon, and waits out the last moments awake.
#include "TimerAlarm.h"

#include <QSocketNotifier>

#include <algorithm>
#include <chrono>
#include <ctime>

#include <sys/timerfd.h>
#include <unistd.h>

namespace bramur {

namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

// The descriptor wakes the thread ahead of a moment by what its wake-ups
// have lately taken (an average that gives each new one an eighth), and a
// margin more; never by more than an eighth of the period.
constexpr nanoseconds firstWakeDelay = std::chrono::microseconds(500);
constexpr nanoseconds wakeMargin = std::chrono::microseconds(500);
constexpr nanoseconds longestWakeDelay = std::chrono::milliseconds(2);
constexpr int wakeDelayMemory = 8;
constexpr int shortestSharePerWake = 8;
// Then the alarm sleeps again until this long before the moment, and waits
// the rest awake: long enough to cover that short sleep's own lateness,
// short enough to cost little.
constexpr nanoseconds awakeSpan = std::chrono::microseconds(300);

timespec asTimespec(nanoseconds span)
{
    const auto whole = std::chrono::duration_cast<seconds>(span);
    return {static_cast<time_t>(whole.count()), static_cast<long>((span - whole).count())};
}

nanoseconds asDuration(const timespec& time)
{
    return seconds(time.tv_sec) + nanoseconds(time.tv_nsec);
}

} // namespace

struct TimerAlarm::Private {
    int descriptor = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    QSocketNotifier* notifier = nullptr;
    // The moment to ring at, zero while none is set; when the descriptor
    // wakes the thread for it, and how late wake-ups have lately come.
    nanoseconds due{0};
    nanoseconds wakeAt{0};
    nanoseconds wakeDelay = firstWakeDelay;

    void arm(nanoseconds at) const
    {
        // Setting the timer also forgets a wake-up that fell due and was
        // not taken yet.
        itimerspec setting{};
        setting.it_value = asTimespec(at);
        timerfd_settime(descriptor, TFD_TIMER_ABSTIME, &setting, nullptr);
    }

    // Whether the wake-up just taken is for a moment still set.
    bool takeWakeUp() const
    {
        std::uint64_t wakeUps = 0;
        return read(descriptor, &wakeUps, sizeof wakeUps) == sizeof wakeUps && due != nanoseconds::zero();
    }
};

TimerAlarm::TimerAlarm(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    if (d->descriptor < 0)
        return;
    d->notifier = new QSocketNotifier(d->descriptor, QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, [this] {
        // Read first, so that whoever the ring reaches finds the descriptor
        // quiet.
        if (!d->takeWakeUp())
            return; // set again or cancelled since the poll saw it due
        const nanoseconds wakeLateness = std::clamp(now() - d->wakeAt, nanoseconds::zero(), longestWakeDelay);
        d->wakeDelay += (wakeLateness - d->wakeDelay) / wakeDelayMemory;
        const nanoseconds due = d->due;
        if (due - now() > awakeSpan) {
            const timespec until = asTimespec(due - awakeSpan);
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
        }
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
    if (d->descriptor >= 0)
        close(d->descriptor);
}

bool TimerAlarm::valid() const
{
    return d->descriptor >= 0;
}

void TimerAlarm::ringAt(nanoseconds due, nanoseconds period)
{
    d->due = due;
    d->wakeAt = due - std::min(d->wakeDelay + wakeMargin, period / shortestSharePerWake);
    d->arm(d->wakeAt);
}

void TimerAlarm::cancel()
{
    d->due = nanoseconds::zero();
    if (d->descriptor >= 0)
        d->arm(nanoseconds::zero());
}

nanoseconds TimerAlarm::now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return asDuration(now);
}

} // namespace bramur
