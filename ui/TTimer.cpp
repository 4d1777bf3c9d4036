// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "TTimer.h"

#include "Error.h"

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

// The descriptor wakes the thread ahead of a tick by what its wake-ups
// have lately taken (an average that gives each new one an eighth), and a
// margin more; never by more than an eighth of the period.
constexpr nanoseconds firstWakeDelay = std::chrono::microseconds(500);
constexpr nanoseconds wakeMargin = std::chrono::microseconds(500);
constexpr nanoseconds longestWakeDelay = std::chrono::milliseconds(2);
constexpr int wakeDelayMemory = 8;
constexpr int shortestSharePerWake = 8;
// Then the tick sleeps again until this long before it is due, and waits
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

nanoseconds monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return asDuration(now);
}

} // namespace

TTimer::TTimer(std::uint32_t interval, QObject* parent)
    : QObject(parent)
    , descriptor(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
    , milliseconds(interval)
    , wakeDelay(firstWakeDelay)
{
    if (descriptor < 0)
        return;
    notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TTimer::expire);
}

TTimer::~TTimer()
{
    delete notifier;
    if (descriptor >= 0)
        close(descriptor);
}

void TTimer::setEnabled(bool enabled)
{
    if (enabled == isEnabled)
        return;
    isEnabled = enabled;
    restart();
}

void TTimer::setInterval(std::uint32_t interval)
{
    if (interval == milliseconds)
        return;
    milliseconds = interval;
    restart();
}

void TTimer::restart()
{
    // A timer with no interval never ticks.
    if (!isEnabled || milliseconds == 0) {
        stop();
        return;
    }
    if (descriptor < 0) {
        isEnabled = false;
        throw Error("Not enough timers available");
    }
    beat = std::chrono::milliseconds(milliseconds);
    schedule(monotonicNow() + beat);
}

void TTimer::schedule(nanoseconds due)
{
    nextTick = due;
    wakeAt = due - std::min(wakeDelay + wakeMargin, beat / shortestSharePerWake);
    // Setting the timer also forgets a wake-up that fell due and was not
    // taken yet.
    itimerspec setting{};
    setting.it_value = asTimespec(wakeAt);
    timerfd_settime(descriptor, TFD_TIMER_ABSTIME, &setting, nullptr);
}

void TTimer::stop()
{
    nextTick = beat = nanoseconds::zero();
    if (descriptor >= 0) {
        const itimerspec disarmed{};
        timerfd_settime(descriptor, TFD_TIMER_ABSTIME, &disarmed, nullptr);
    }
}

void TTimer::expire()
{
    // Read first, so that the handler finds the descriptor quiet.
    std::uint64_t wakeUps = 0;
    if (read(descriptor, &wakeUps, sizeof wakeUps) != sizeof wakeUps || !ticking())
        return; // restarted or stopped since the poll saw it due
    const nanoseconds wakeLateness = std::clamp(monotonicNow() - wakeAt, nanoseconds::zero(), longestWakeDelay);
    wakeDelay += (wakeLateness - wakeDelay) / wakeDelayMemory;
    const nanoseconds due = nextTick;
    if (due - monotonicNow() > awakeSpan) {
        const timespec until = asTimespec(due - awakeSpan);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
    }
    // Awake to the end: yielding would let a busy machine keep the core
    // past the tick.
    while (monotonicNow() < due) {}
    // Ticks missed while the thread was busy come as one, as Qt's do.
    const auto missed = (monotonicNow() - due) / beat;
    schedule(due + beat * (missed + 1));
    emit timeout();
}

bool TTimer::ticking() const
{
    return nextTick != nanoseconds::zero();
}

std::int64_t TTimer::remainingTime() const
{
    if (!ticking())
        return -1;
    return std::max<std::int64_t>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - monotonicNow()).count());
}

std::uint32_t TTimer::period() const
{
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(beat).count());
}

} // namespace bramur
