// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FaceFiles.h"
#include "FaceTable.h"
#include "PictureFile.h"

#include <benchmark/benchmark.h>

namespace bramur::bench {

namespace {

// One face from disk to a drawable image: open, read, validate, decode.
// The argument is the file's colour depth; the game's own faces use 8.
void IconLoad(benchmark::State& state)
{
    const FaceFiles faces(int(state.range(0)));
    const FaceFile& face = faceTable.front();
    const QString fileName = QString::fromLatin1(face.name.data(), qsizetype(face.name.size()));
    const QSize slotSize(face.width, face.height);
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureFile::load(fileName, slotSize));
}

BENCHMARK(IconLoad)->ArgName("bpp")->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bramur::bench
