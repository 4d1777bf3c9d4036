#include "TTimer.h"

#include "Error.h"

#include <limits>

namespace bramur {

TTimer::TTimer(std::uint32_t interval, QObject* parent)
    : QObject(parent)
    , timer(new QTimer(this))
    , milliseconds(interval)
{
    // The coarse default lets a one-second clock drift by hundreds of
    // milliseconds a minute.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &TTimer::timeout);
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
    timer->stop();
    // A timer with no interval never ticks.
    if (!isEnabled || milliseconds == 0)
        return;
    const int qtInterval = int(qMin<std::uint32_t>(milliseconds, std::numeric_limits<int>::max()));
    timer->start(qtInterval);
    if (!timer->isActive()) {
        isEnabled = false;
        throw Error("Not enough timers available");
    }
}

} // namespace bramur
