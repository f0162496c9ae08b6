// The material choice on a full-size base: what the learner waits for when the section
// changes (the counts of every section, through the lesson store) and when a lesson is drawn.
#include "FullBase.h"
#include "core/Random.h"
#include "core/Session.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/engine/MaterialChoiceLogic.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CountMaterialAllSections(benchmark::State &state)
{
    lesson::CoreLessonStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize(material::CountMaterial(store, 0).sectionTotal);
}

void BM_CountFilteredWithPool(benchmark::State &state)
{
    lesson::CoreLessonStore store;
    const material::Filter filter{1, 0, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(material::CountFiltered(store, 0, filter, true).passing);
}

void BM_DrawLessonOf50(benchmark::State &state)
{
    lesson::CoreLessonStore store;
    const material::MaterialCounts counts = material::CountMaterial(store, 0);
    const material::PoolChoice pool = material::BuildPool(store, 0, false, counts, 0, {});
    core::seedRandom(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(material::DrawLesson(store, pool.pool, 50, 0));
}

BENCHMARK(BM_CountMaterialAllSections)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountFilteredWithPool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLessonOf50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchbase::RunLoggedIntoFullBase(argc, argv);
}
