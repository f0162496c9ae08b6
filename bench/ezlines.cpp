// Anti-aliased lines of the matching exercise: a 3-pixel line across a 1024 x 768 picture, and
// the short joins between two word columns, as the exercise redraws them on every move.
#include "controls/EZLines.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void LongDiagonal(benchmark::State &state)
{
    QImage img(1024, 768, QImage::Format_RGB888);
    img.fill(Qt::white);
    TEZLine line;
    line.SetStyle(Qt::black, true, 3.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    for (auto _ : state)
        benchmark::DoNotOptimize(line.Draw(10, 20, 1010, 750, &img));
}
BENCHMARK(LongDiagonal);

void MatchingJoins(benchmark::State &state)
{
    QImage img(1024, 768, QImage::Format_RGB888);
    img.fill(Qt::white);
    TEZLine line;
    line.SetStyle(Qt::black, true, 3.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            line.Draw(300, 100 + 50 * i, 700, 100 + 50 * ((i * 7) % 10), &img);
    }
}
BENCHMARK(MatchingJoins);

} // namespace

BENCHMARK_MAIN();
