// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// A browser slows the timers of a hidden page to one a second or fewer, but
// not a dedicated worker's: the worker keeps the time, one timeout for each
// alarm, and posts a message when it falls due. The message rings the alarm
// at once, as Qt delivers the page's input: a ring posted to Qt's event
// queue would wait for Qt to wake its loop, which it does with a page
// timeout, slowed like any other. A message comes only between two of Qt's
// events, in whichever loop runs, a modal box's too. The page's and the
// worker's clocks start at different moments, so the worker is told how
// long to wait, never when. The worker starts when the first alarm is set,
// not on the way to the window's first frame.
#include "TimerAlarm.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <functional>

#include <emscripten.h>

namespace bramur {

namespace {

using std::chrono::nanoseconds;

// How far ahead of the moment the worker wakes the page, to cover the
// message's own delivery; never by more than an eighth of the period.
constexpr nanoseconds wakeLead = std::chrono::milliseconds(1);
constexpr int shortestSharePerWake = 8;

// What each living alarm does with a message of its worker's.
struct Delivery {
    QPointer<TimerAlarm> alarm;
    std::function<void(int)> deliver;
};

QHash<int, Delivery>& alarms()
{
    static QHash<int, Delivery> byNumber;
    return byNumber;
}

} // namespace

} // namespace bramur

// clang-format off
EM_JS(bool, bramur_alarm_worker_start, (), {
    if (Module.bramurAlarmWorker)
        return true;
    if (typeof Worker === "undefined")
        return false;
    const source = "const pending = new Map();" +
        "onmessage = (event) => {" +
        "  const [alarm, ring, delay] = event.data;" +
        "  clearTimeout(pending.get(alarm));" +
        "  if (delay < 0) { pending.delete(alarm); return; }" +
        "  pending.set(alarm, setTimeout(() => { pending.delete(alarm); postMessage([alarm, ring]); }, delay));" +
        "};";
    const url = URL.createObjectURL(new Blob([source], {type: "text/javascript"}));
    Module.bramurAlarmWorker = new Worker(url);
    Module.bramurAlarmWorker.onmessage = (event) => _bramur_alarm_due(event.data[0], event.data[1]);
    return true;
});

EM_JS(void, bramur_alarm_worker_post, (int alarm, int ring, double delay), {
    Module.bramurAlarmWorker.postMessage([alarm, ring, delay]);
});
// clang-format on

namespace bramur {

namespace {

bool workerRunning = false;

bool startWorker()
{
    if (!workerRunning)
        workerRunning = bramur_alarm_worker_start();
    return workerRunning;
}

} // namespace

struct TimerAlarm::Private {
    int number = 0;
    // Each moment set gets a number of its own, so that a message for one
    // replaced or cancelled since is dropped.
    int ring = 0;
    // The moment to ring at, zero while none is set.
    nanoseconds due{0};

    void deliver(TimerAlarm* alarm, int dueRing)
    {
        if (dueRing != ring || due == nanoseconds::zero())
            return;
        // Awake to the end: the worker's timeout counts whole milliseconds.
        while (now() < due) {}
        due = nanoseconds::zero();
        emit alarm->rang();
    }
};

TimerAlarm::TimerAlarm(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    static int lastNumber = 0;
    d->number = ++lastNumber;
    alarms().insert(d->number, {this, [this](int ring) { d->deliver(this, ring); }});
}

TimerAlarm::~TimerAlarm()
{
    alarms().remove(d->number);
    if (workerRunning)
        bramur_alarm_worker_post(d->number, 0, -1);
}

bool TimerAlarm::valid() const
{
    return startWorker();
}

void TimerAlarm::ringAt(nanoseconds due, nanoseconds period)
{
    if (!startWorker())
        return;
    d->due = due;
    ++d->ring;
    const nanoseconds wakeAt = due - std::min(wakeLead, period / shortestSharePerWake);
    const std::chrono::duration<double, std::milli> wait = std::max(wakeAt - now(), nanoseconds::zero());
    bramur_alarm_worker_post(d->number, d->ring, wait.count());
}

void TimerAlarm::cancel()
{
    d->due = nanoseconds::zero();
    ++d->ring;
    if (workerRunning)
        bramur_alarm_worker_post(d->number, d->ring, -1);
}

nanoseconds TimerAlarm::now()
{
    const std::chrono::duration<double, std::milli> sincePageOpened(emscripten_get_now());
    return std::chrono::duration_cast<nanoseconds>(sincePageOpened);
}

} // namespace bramur

// The worker's message, on the page's thread.
extern "C" EMSCRIPTEN_KEEPALIVE void bramur_alarm_due(int number, int ring)
{
    const bramur::Delivery delivery = bramur::alarms().value(number);
    if (delivery.alarm)
        delivery.deliver(ring);
}
