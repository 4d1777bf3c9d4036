// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The floor for the spawn clock's punctuality: Qt's own timer doing the
// spawn tick's work and nothing else. Each tick opens, reads and closes a
// face file, then shortens the interval by 10 ms down to 500 ms, which
// restarts the period. The measuring script watches the files' opens and
// closes and runs this beside the game.
//
//     plain_timer [--late-ms N] [--work-ms N] [--game-timer]
//
// --late-ms adds N ms to every interval it sets: a clock the measurement
// must find late by N ms a tick. --work-ms works N ms with the file open:
// a slow load, which the measurement must not count as lateness.
// --game-timer ticks on the game's TTimer instead: how punctual the game's
// clock is without the game around it.
#include "Game.h"
#include "SpawnTable.h"
#include "TTimer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>

namespace {

constexpr int firstInterval = bramur::Game::startSpawnInterval;
constexpr int intervalStep = bramur::Game::spawnSpeedUp;
constexpr int floorInterval = bramur::Game::fastestSpawnInterval;
constexpr auto& faces = bramur::ordinaryFaces;

void workFor(std::chrono::milliseconds span)
{
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {}
}

int option(const QCommandLineParser& parser, const QCommandLineOption& which)
{
    return parser.value(which).toInt();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption late(QStringLiteral("late-ms"), QStringLiteral("Added to every interval set."),
        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption work(QStringLiteral("work-ms"), QStringLiteral("Worked with the face file open."),
        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption gameTimer(QStringLiteral("game-timer"), QStringLiteral("Tick on the game's TTimer."));
    parser.addOptions({late, work, gameTimer});
    parser.process(application);
    const int lateMs = option(parser, late);
    const std::chrono::milliseconds workMs(option(parser, work));

    // Qt's precise kind, the nearest of its own timers to the game's: the
    // coarse kind may fire 5 % off.
    QTimer qtTimer;
    qtTimer.setTimerType(Qt::PreciseTimer);
    bramur::TTimer ourTimer(firstInterval + lateMs);
    const bool ours = parser.isSet(gameTimer);
    const std::function<void(int)> setInterval = [&](int milliseconds) {
        if (ours)
            ourTimer.setInterval(std::uint32_t(milliseconds));
        else
            qtTimer.setInterval(milliseconds);
    };

    int interval = firstInterval;
    std::size_t tick = 0;
    const auto onTick = [&] {
        const std::string_view name = faces[tick++ % faces.size()];
        QFile face(QString::fromLatin1(name.data(), qsizetype(name.size())));
        if (face.open(QIODevice::ReadOnly)) {
            face.readAll();
            workFor(workMs);
            face.close();
        }
        if (interval > floorInterval) {
            interval -= intervalStep;
            setInterval(interval + lateMs);
        }
    };
    QObject::connect(&qtTimer, &QTimer::timeout, onTick);
    QObject::connect(&ourTimer, &bramur::TTimer::timeout, onTick);
    if (ours)
        ourTimer.setEnabled(true);
    else
        qtTimer.start(interval + lateMs);
    return application.exec();
}
