// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "Control.h"
#include "ShownForm.h"
#include "SpawnTable.h"
#include "TImage.h"

#include <benchmark/benchmark.h>

namespace bramur::bench {

namespace {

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
    shown.window().loadPicture(houseMiddleSlot, ordinaryFaces.front());
    shown.window().setVisible(houseMiddleSlot, true);
    TImage* slot = shown.window().image(houseMiddleSlot);
    for (auto _ : state)
        slot->repaint();
    failOnReportedError(state, shown);
}

BENCHMARK_CAPTURE(Tick, spawn, spawnTimer, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, spawn_painted, spawnTimer, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, clock_painted, clockTimer, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(SlotRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bramur::bench
