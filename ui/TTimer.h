// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>

namespace bramur {

class TimerAlarm;

// A timer with the game's rules: enabling a running timer keeps its beat,
// a new interval restarts the period, and setting a value it already has
// does nothing.
//
// Each tick is due at a moment on the monotonic clock, a whole period after
// the one before, so the beat never drifts; the platform's alarm wakes the
// thread for it.
class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(std::uint32_t interval, QObject* parent = nullptr);
    ~TTimer() override;

    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);

    std::uint32_t interval() const { return milliseconds; }
    void setInterval(std::uint32_t interval);

    // The schedule the timer keeps and sets its alarm by, not read back
    // from the system: whether a tick is due, in how many milliseconds (-1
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
    void ring();

    TimerAlarm* alarm;
    bool isEnabled = false;
    std::uint32_t milliseconds;
    // The period in force and when its next tick is due; zero while no
    // tick is.
    std::chrono::nanoseconds beat{0};
    std::chrono::nanoseconds nextTick{0};
};

} // namespace bramur
