// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <chrono>
#include <memory>

namespace bramur {

// Rings once at a moment on the monotonic clock, as close after it as the
// system lets a thread wake, and never before it. How it waits is the
// platform's own business, in a file of its own.
class TimerAlarm : public QObject {
    Q_OBJECT

public:
    explicit TimerAlarm(QObject* parent = nullptr);
    ~TimerAlarm() override;

    // False when the system would give no timer; such an alarm never rings.
    bool valid() const;
    // Replaces any moment set before, and forgets a ring that fell due and
    // was not delivered yet. The period is the beat the moments come at:
    // the alarm may wake that much ahead of them, at most an eighth of it.
    void ringAt(std::chrono::nanoseconds due, std::chrono::nanoseconds period);
    void cancel();

    static std::chrono::nanoseconds now();

signals:
    void rang();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace bramur
