#pragma once

#include <QObject>

#include <cstdint>

class QSocketNotifier;

namespace bramur {

// A timer with the game's rules: enabling a running timer keeps its beat,
// a new interval restarts the period, and setting a value it already has
// does nothing.
//
// The kernel keeps the beat (a timerfd on the monotonic clock): Qt's own
// timers wake through poll(), whose whole-millisecond timeout and timer
// slack make every period a millisecond or more too long.
class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(std::uint32_t interval, QObject* parent = nullptr);
    ~TTimer() override;

    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);

    std::uint32_t interval() const { return milliseconds; }
    void setInterval(std::uint32_t interval);

    // The kernel's side: whether a tick is due at all, in how many
    // milliseconds (-1 when none is), and the period it keeps.
    bool ticking() const;
    std::int64_t remainingTime() const;
    std::uint32_t period() const;

signals:
    void timeout();

private:
    void restart();
    void arm(std::uint32_t interval);
    void expire();

    int descriptor = -1;
    QSocketNotifier* notifier = nullptr;
    bool isEnabled = false;
    std::uint32_t milliseconds;
};

} // namespace bramur
