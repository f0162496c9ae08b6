// The exercise choosers on a full-size base (27,000 units, 7,000 results): the exercise list's
// tree, the sections' figures, the statistics, the packages of every section and a learning
// panel, each as the learner waits for it when a chooser opens or a section is clicked.
#include "FullBase.h"

#include "core/Paths.h"
#include "core/Results.h"
#include "core/Session.h"
#include "core/ThematicGroups.h"
#include "core/WordBase.h"
#include "learning/ExerciseTree.h"
#include "learning/SectionsChooserLogic.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExerciseListTree(benchmark::State &state)
{
    exchoice::TDrzewo tree;
    int rows = 0;
    for (auto _ : state) {
        exchoice::BuildExerciseTree(tree, false);
        rows = int(exchoice::DisplayRows(tree).size());
    }
    state.counters["rows"] = rows;
    state.counters["results"] = results::CwInfoCount;
}

void BM_SectionFigures(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sections::SectionStats(false, 30));
    state.counters["groups"] = wordbase::GroupCount;
}

void BM_CountKnown(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sections::CountKnown(true, 30));
    state.counters["units"] = wordbase::ItemCount;
}

void BM_PackagesOfEverySection(benchmark::State &state)
{
    for (auto _ : state)
        for (int g = 1; g <= wordbase::GroupCount; ++g)
            benchmark::DoNotOptimize(sections::PackagesOf(wordbase::GroupCodes[g]));
}

void BM_LearningPanelOfASection(benchmark::State &state)
{
    for (auto _ : state) {
        const sections::SectionMaterial m = sections::CountSectionMaterial(wordbase::GroupCodes[1]);
        benchmark::DoNotOptimize(sections::FilterPool(m, 0));
    }
}

} // namespace

BENCHMARK(BM_ExerciseListTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountKnown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackagesOfEverySection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LearningPanelOfASection)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchbase::RunLoggedIntoFullBase(argc, argv);
}
