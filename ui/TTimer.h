// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>

class QSocketNotifier;

namespace bramur {

// A timer with the game's rules: enabling a running timer keeps its beat,
// a new interval restarts the period, and setting a value it already has
// does nothing.
//
// Each tick is due at a moment on the monotonic clock, a whole period after
// the one before, so the beat never drifts. Qt's own timers wake through
// poll(), whose whole-millisecond timeout and timer slack make every period
// a millisecond or more too long; a timerfd has no slack. Waking the thread
// from a long sleep and passing through the event loop still take about
// half a millisecond, so the timerfd wakes it ahead of the tick, by what
// its wake-ups have lately taken and a margin. The tick sleeps again until
// just before it is due, a short sleep that ends soon, and waits out the
// last moments awake.
class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(std::uint32_t interval, QObject* parent = nullptr);
    ~TTimer() override;

    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);

    std::uint32_t interval() const { return milliseconds; }
    void setInterval(std::uint32_t interval);

    // The schedule the timer keeps and sets its descriptor by, not read back
    // from the kernel: whether a tick is due, in how many milliseconds (-1
    // when none is), the period, and when on the monotonic clock it is due.
    bool ticking() const;
    std::int64_t remainingTime() const;
    std::uint32_t period() const;
    std::chrono::nanoseconds nextTickDue() const { return nextTick; }

signals:
    void timeout();

private:
    void restart();
    void schedule(std::chrono::nanoseconds due);
    void stop();
    void expire();

    int descriptor = -1;
    QSocketNotifier* notifier = nullptr;
    bool isEnabled = false;
    std::uint32_t milliseconds;
    // The period in force and when its next tick is due; zero while no
    // tick is.
    std::chrono::nanoseconds beat{0};
    std::chrono::nanoseconds nextTick{0};
    // When the descriptor wakes the thread for that tick, and how late
    // wake-ups have lately come.
    std::chrono::nanoseconds wakeAt{0};
    std::chrono::nanoseconds wakeDelay;
};

} // namespace bramur
