#include "TTimer.h"

#include "Error.h"

#include <QSocketNotifier>

#include <chrono>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace bramur {

namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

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
        arm(0);
        return;
    }
    if (descriptor < 0) {
        isEnabled = false;
        throw Error("Not enough timers available");
    }
    arm(milliseconds);
}

void TTimer::arm(std::uint32_t interval)
{
    if (descriptor < 0)
        return;
    const std::chrono::milliseconds period(interval);
    itimerspec setting{};
    // The first tick a whole period from now, then the kernel keeps the
    // beat. Setting the timer also forgets a tick that fell due and was
    // not taken yet.
    if (interval != 0) {
        setting.it_value = asTimespec(monotonicNow() + period);
        setting.it_interval = asTimespec(period);
    }
    timerfd_settime(descriptor, TFD_TIMER_ABSTIME, &setting, nullptr);
}

void TTimer::expire()
{
    // Ticks missed while the thread was busy come as one, as Qt's do. Read
    // first, so that the handler finds the descriptor quiet.
    std::uint64_t expirations = 0;
    if (read(descriptor, &expirations, sizeof expirations) != sizeof expirations)
        return; // restarted or stopped since the poll saw it due
    emit timeout();
}

bool TTimer::ticking() const
{
    return remainingTime() >= 0;
}

std::int64_t TTimer::remainingTime() const
{
    itimerspec setting{};
    if (descriptor < 0 || timerfd_gettime(descriptor, &setting) != 0)
        return -1;
    const nanoseconds left = asDuration(setting.it_value);
    if (left == nanoseconds::zero())
        return -1;
    return std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
}

std::uint32_t TTimer::period() const
{
    itimerspec setting{};
    if (descriptor < 0 || timerfd_gettime(descriptor, &setting) != 0)
        return 0;
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(asDuration(setting.it_interval)).count());
}

} // namespace bramur
