// Opening the progress screen and the repetition calendar on the full-size base (27,000 units
// in 100 groups, a repetition record for every unit): the counting that showing each window
// does, and the whole opening (counting, drawing the list or the month, painting the window),
// for the progress screen also the first opening after start (no picture decoded yet), all of
// it work on the user-interface thread.
#include "WindowBench.h"

#include "controls/KeptPicture.h"
#include "controls/SkinModule.h"
#include "core/RepetitionRecords.h"
#include "core/Session.h"
#include "core/WordBase.h"
#include "learning/LessonRoadHooks.h"
#include "learning/ProgressScreen.h"
#include "learning/ProgressTree.h"
#include "learning/RepetitionCalendar.h"
#include "learning/RepetitionCalendarLogic.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void BM_ProgressCounts(benchmark::State &state)
{
    progress::TDrzewo tree;
    for (auto _ : state) {
        progress::BuildProgressTree(tree);
        benchmark::DoNotOptimize(tree.Root().children.size());
    }
    state.counters["units"] = wordbase::ItemCount;
}

void BM_CalendarMonthCounts(benchmark::State &state)
{
    const QDate today = QDate::currentDate();
    for (auto _ : state) {
        const QDate first = repcal::FirstLearningDate(today);
        const repcal::MonthCounts scheduled = repcal::CountMonth(today, today, repcal::Mode::Scheduled);
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(scheduled.total);
    }
    state.counters["records"] = repetitions::RepetitionMax;
}

// Shown, painted once as the screen shows it, hidden again.
template <typename Window>
void openAndPaint(benchmark::State &state, Window *window)
{
    for (auto _ : state) {
        window->show();
        const QPixmap painted = window->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        window->hide();
    }
}

// As the first opening after start: no picture decoded and kept yet.
void BM_OpenProgressScreenFirst(benchmark::State &state)
{
    for (auto _ : state) {
        controls::ForgetKeptPictures();
        frmPostepy->show();
        const QPixmap painted = frmPostepy->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        frmPostepy->hide();
    }
}

void BM_OpenProgressScreen(benchmark::State &state)
{
    openAndPaint(state, frmPostepy);
    state.counters["groups"] = double(frmPostepy->tree().Root().children.back()->children.size());
}

void BM_OpenRepetitionCalendar(benchmark::State &state)
{
    openAndPaint(state, Form21);
}

} // namespace

BENCHMARK(BM_ProgressCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarMonthCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProgressScreenFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProgressScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRepetitionCalendar)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!benchbase::PrepareWindowBench(QStringLiteral("postepy_tlo.png")))
        return 1;
    frmPostepy = new TfrmPostepy();
    Form21 = new TForm21();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form21;
    delete frmPostepy;
    return 0;
}
