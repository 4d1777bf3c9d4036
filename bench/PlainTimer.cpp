// The floor for the spawn clock's punctuality: Qt's own timer doing the
// spawn tick's work and nothing else. Each tick opens, reads and closes a
// face file, then shortens the interval by 10 ms down to 500 ms, which
// restarts the period. The measuring script watches the files' opens and
// closes and runs this beside the game.
//
//     plain_timer [--late-ms N] [--work-ms N]
//
// --late-ms adds N ms to every interval it sets: a clock the measurement
// must find late by N ms a tick. --work-ms works N ms with the file open:
// a slow load, which the measurement must not count as lateness.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>

#include <array>
#include <chrono>

namespace {

constexpr int firstInterval = 1200;
constexpr int intervalStep = 10;
constexpr int floorInterval = 500;
const std::array<const char*, 4> faces{"f1.ico", "f2.ico", "f5.ico", "f4.ico"};

void workFor(std::chrono::milliseconds span)
{
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) { }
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
    parser.addOptions({late, work});
    parser.process(application);
    const int lateMs = option(parser, late);
    const std::chrono::milliseconds workMs(option(parser, work));

    // Precise, as the game's timers were before they moved to the kernel:
    // the coarse kind may fire 5 % off.
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int interval = firstInterval;
    std::size_t tick = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QFile face(QString::fromLatin1(faces[tick++ % faces.size()]));
        if (face.open(QIODevice::ReadOnly)) {
            face.readAll();
            workFor(workMs);
            face.close();
        }
        if (interval > floorInterval) {
            interval -= intervalStep;
            timer.setInterval(interval + lateMs);
        }
    });
    timer.start(interval + lateMs);
    return application.exec();
}
