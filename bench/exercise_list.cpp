// Opening "Ćwiczenia dodatkowe" on the full-size base (27,000 units in 100 groups, the results
// of 7,000 exercise runs): building its tree from the results table, and the whole opening
// (the tree, the background, painting the window), the first time after start (no picture
// decoded yet) and again later, all of it work on the user-interface thread.
#include "WindowBench.h"

#include "controls/KeptPicture.h"
#include "core/Results.h"
#include "learning/ExerciseChoice.h"
#include "learning/ExerciseTree.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_ExerciseTree(benchmark::State &state)
{
    exchoice::TDrzewo tree;
    for (auto _ : state) {
        exchoice::BuildExerciseTree(tree, false);
        benchmark::DoNotOptimize(exchoice::DisplayRows(tree).size());
    }
    state.counters["records"] = results::CwInfoCount;
}

void openAndPaint()
{
    frmWyborCwiczenia->show();
    const QPixmap painted = frmWyborCwiczenia->grab();
    benchmark::DoNotOptimize(painted.cacheKey());
    frmWyborCwiczenia->hide();
}

// As the first opening after start: no picture decoded and kept yet.
void BM_OpenExerciseListFirst(benchmark::State &state)
{
    for (auto _ : state) {
        controls::ForgetKeptPictures();
        openAndPaint();
    }
}

void BM_OpenExerciseList(benchmark::State &state)
{
    for (auto _ : state)
        openAndPaint();
    state.counters["rows"] = double(frmWyborCwiczenia->rows().size());
}

} // namespace

BENCHMARK(BM_ExerciseTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenExerciseListFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenExerciseList)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!benchbase::PrepareWindowBench(QStringLiteral("wyborcwiczenia_tlo.png")))
        return 1;
    frmWyborCwiczenia = new TfrmWyborCwiczenia();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete frmWyborCwiczenia;
    return 0;
}
