// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "TTimer.h"

#include "Error.h"
#include "TimerAlarm.h"

#include <algorithm>
#include <chrono>

namespace bramur {

using std::chrono::nanoseconds;

TTimer::TTimer(std::uint32_t interval, QObject* parent)
    : QObject(parent)
    , alarm(new TimerAlarm(this))
    , milliseconds(interval)
{
    connect(alarm, &TimerAlarm::rang, this, &TTimer::ring);
}

TTimer::~TTimer() = default;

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
    // While the timer is disabled this only clears the schedule, and the new interval counts from
    // the next enabling.
    restart();
}

void TTimer::restart()
{
    // A timer with no interval never ticks.
    if (!isEnabled || milliseconds == 0) {
        stop();
        return;
    }
    if (!alarm->valid()) {
        // Reset before throwing, so that a later setEnabled(true) is not taken for a repeat and
        // tries the alarm again.
        isEnabled = false;
        throw Error("Not enough timers available");
    }
    beat = std::chrono::milliseconds(milliseconds);
    schedule(TimerAlarm::now() + beat);
}

void TTimer::schedule(nanoseconds due)
{
    nextTick = due;
    alarm->ringAt(due, beat);
}

void TTimer::stop()
{
    // ring() divides by the beat, so it checks ticking() before it gets that far.
    nextTick = beat = nanoseconds::zero();
    alarm->cancel();
}

void TTimer::ring()
{
    if (!ticking())
        return; // restarted or stopped since the alarm was set
    const nanoseconds due = nextTick;
    // Ticks missed while the thread was busy come as one, as Qt's do.
    const auto missed = (TimerAlarm::now() - due) / beat;
    // Set before the signal, so that a handler which stops the timer or changes its interval has
    // the last word. With a beat of 100 ms, a tick due at 1000 and taken at 1250 has missed 2, so
    // the next is due at 1300.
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
    // The cast drops fractions, so 0 means less than a millisecond left or a tick already overdue.
    return std::max<std::int64_t>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - TimerAlarm::now()).count());
}

std::uint32_t TTimer::period() const
{
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(beat).count());
}

} // namespace bramur
