#include "Control.h"
#include "FaceFiles.h"
#include "GameState.h"
#include "TForm1.h"
#include "TImage.h"
#include "TTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace bramur::bench {

namespace {

// Draws that put every face into every slot in turn, the special figure
// included; each tick changes what the window shows.
constexpr std::array<int, 17> cycledDraws{0, 5, 10, 15, 4, 9, 14, 3, 8, 13, 2, 7, 12, 1, 6, 11, 16};

// The real window, shown on the headless platform, over its own state.
// An error a handler reports is kept, so the benchmark can fail with it.
class ShownForm {
public:
    ShownForm()
        : form(state, [this](const QString& message) { failure = message.toStdString(); },
               [this] { return cycledDraws[next++ % cycledDraws.size()]; })
    {
        form.show();
        // Nothing is painted before the platform reports the window exposed.
        for (int round = 0; round < maxExposeRounds && !isExposed(); ++round)
            QCoreApplication::processEvents();
        if (!isExposed())
            throw std::runtime_error("the window was never exposed");
        paintPending();
    }

    void tick(Control timer) { emit form.timer(timer)->timeout(); }

    // What the event loop does after a handler: the window paints what the
    // handler made dirty. Timers are left alone so no extra tick comes in.
    static void paintPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

    TForm1& window() { return form; }
    const std::string& reportedError() const { return failure; }

private:
    static constexpr int maxExposeRounds = 100;

    bool isExposed() const { return form.windowHandle() && form.windowHandle()->isExposed(); }

    FaceFiles faces;
    GameState state{};
    std::size_t next = 0;
    std::string failure;
    TForm1 form;
};

void failOnReportedError(benchmark::State& state, const ShownForm& shown)
{
    if (!shown.reportedError().empty())
        state.SkipWithError(shown.reportedError().c_str());
}

// A tick through the window's own binding, as the timer's timeout runs it;
// a spawn tick hides the slots, draws, loads a face from disk, shows it and
// shortens the interval. Painted, it includes the repaint the tick causes.
void Tick(benchmark::State& state, Control timer, bool painted)
{
    ShownForm shown;
    for (auto _ : state) {
        shown.tick(timer);
        if (painted)
            ShownForm::paintPending();
    }
    failOnReportedError(state, shown);
}

// Repainting one slot with a face in it, through the window's backing store.
void SlotRepaint(benchmark::State& state)
{
    ShownForm shown;
    shown.window().loadPicture(Control::Image2, "f1.ico");
    shown.window().setVisible(Control::Image2, true);
    TImage* slot = shown.window().image(Control::Image2);
    for (auto _ : state)
        slot->repaint();
    failOnReportedError(state, shown);
}

BENCHMARK_CAPTURE(Tick, spawn, Control::Timer1, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, spawn_painted, Control::Timer1, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, clock_painted, Control::Timer2, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(SlotRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bramur::bench
