// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The game's TTimer on one way of waiting, timed from inside on the alarm's
// own clock, and printed as lines of JSON, the first when it is enabled:
//
//     alarm_probe_WAY [--ticks N]
//
// The spawn clock's beat: enabled at its first interval, then each tick
// shortens the interval by 10 ms down to 500 ms, which restarts the period.
// A tick's lateness is its moment less the moment the interval was set (or
// the timer enabled) and the interval. Then one tick blocks the thread for
// three and a half periods: the ticks missed meanwhile must come as one,
// and the next one on the old beat.
#include "Game.h"
#include "TTimer.h"
#include "TimerAlarm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using std::chrono::nanoseconds;

constexpr std::uint32_t firstInterval = bramur::Game::startSpawnInterval;
constexpr std::uint32_t floorInterval = bramur::Game::fastestSpawnInterval;
constexpr std::uint32_t intervalStep = bramur::Game::spawnSpeedUp;
constexpr int spawnTicks = 70;
// The blocking tick holds the thread this many periods, in halves.
constexpr int blockedHalfPeriods = 7;
// Ticks closer than this came piled up, not on a beat.
constexpr nanoseconds pileUpGap = std::chrono::milliseconds(1);

double asMs(nanoseconds span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

void print(const QJsonObject& readings)
{
    std::printf("%s\n", QJsonDocument(readings).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

class AlarmProbe {
public:
    explicit AlarmProbe(int ticks)
        : timer(firstInterval)
        , ticks(ticks)
    {
        QObject::connect(&timer, &bramur::TTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        print({{QStringLiteral("enabled"), true}});
        setAt = bramur::TimerAlarm::now();
        timer.setEnabled(true);
    }

private:
    void tick()
    {
        const nanoseconds now = bramur::TimerAlarm::now();
        if (spawnLate.size() < ticks)
            spawnTick(now);
        else
            afterBlock(now);
    }

    void spawnTick(nanoseconds now)
    {
        spawnLate.append(asMs(now - setAt - std::chrono::milliseconds(timer.interval())));
        if (spawnLate.size() < ticks) {
            if (timer.interval() > floorInterval) {
                setAt = bramur::TimerAlarm::now();
                timer.setInterval(timer.interval() - intervalStep);
            } else {
                setAt = now;
            }
            return;
        }
        QJsonArray late;
        for (double ms : spawnLate)
            late.append(ms);
        print({{QStringLiteral("spawn_late_ms"), late}});
        // The next tick's moment on the beat, then the thread held past it.
        blockedDue = timer.nextTickDue();
        const nanoseconds beat = std::chrono::milliseconds(timer.interval());
        const nanoseconds until = now + beat * blockedHalfPeriods / 2;
        while (bramur::TimerAlarm::now() < until) {}
    }

    void afterBlock(nanoseconds now)
    {
        afterBlockTicks.append(now);
        if (afterBlockTicks.size() < 2)
            return;
        timer.setEnabled(false);
        report();
        QCoreApplication::quit();
    }

    void report() const
    {
        const nanoseconds beat = std::chrono::milliseconds(timer.interval());
        const nanoseconds caughtUp = afterBlockTicks[0];
        // The beat as it was before the block, independent of the timer's own
        // reckoning: the first moment on it after the catching-up tick.
        const nanoseconds onBeat = blockedDue + beat * ((caughtUp - blockedDue) / beat + 1);
        print({
            {QStringLiteral("caught_up_late_ms"), asMs(caughtUp - blockedDue)},
            {QStringLiteral("after_catch_up_off_beat_ms"), asMs(afterBlockTicks[1] - onBeat)},
            {QStringLiteral("piled_up"), afterBlockTicks[1] - caughtUp < pileUpGap},
        });
    }

    bramur::TTimer timer;
    qsizetype ticks;
    nanoseconds setAt{0};
    nanoseconds blockedDue{0};
    QList<double> spawnLate;
    QList<nanoseconds> afterBlockTicks;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption ticks(QStringLiteral("ticks"), QStringLiteral("Spawn ticks to time."),
        QStringLiteral("count"), QString::number(spawnTicks));
    parser.addOption(ticks);
    parser.process(application);
    AlarmProbe probe(std::max(2, parser.value(ticks).toInt()));
    probe.start();
    return application.exec();
}
