#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace bramur {

// A timer with the game's rules: enabling a running timer keeps its beat,
// a new interval restarts the period, and setting a value it already has
// does nothing. QTimer::start() would restart the beat every time.
class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(std::uint32_t interval, QObject* parent = nullptr);

    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);

    std::uint32_t interval() const { return milliseconds; }
    void setInterval(std::uint32_t interval);

signals:
    void timeout();

private:
    void restart();

    QTimer* timer;
    bool isEnabled = false;
    std::uint32_t milliseconds;
};

} // namespace bramur
