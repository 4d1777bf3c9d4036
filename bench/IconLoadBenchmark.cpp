#include "FaceFiles.h"
#include "PictureFile.h"

#include <benchmark/benchmark.h>

namespace bramur::bench {

namespace {

// One face from disk to a drawable image: open, read, validate, decode.
// The argument is the file's colour depth; the game's own faces use 8.
void IconLoad(benchmark::State& state)
{
    const FaceFiles faces(int(state.range(0)));
    const QString fileName = QStringLiteral("f1.ico");
    const QSize slotSize(65, 65);
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureFile::load(fileName, slotSize));
}

BENCHMARK(IconLoad)->ArgName("bpp")->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bramur::bench
