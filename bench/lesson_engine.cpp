// The lesson engine at the size of the largest lesson: filling the exercise table for 300
// units, the repetition update of 300 records among a full table of due items, and a whole
// simulated lesson of 300 units (every kind, scripted answers), timed per answer.
#include "BenchMain.h"

#include "core/Random.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/engine/LessonPlan.h"
#include "learning/engine/LessonSimulation.h"
#include "learning/engine/MemoryLessonStore.h"
#include "learning/engine/RepetitionUpdate.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace lesson;

namespace {

constexpr double Today = 46368.0;  // 2026-12-12

// A base of `count` units: two words in three, the rest sentences with a gap and a few
// question-answer items, spread over 20 groups and all letters.
void fillBase(MemoryLessonStore &store, int count)
{
    for (int i = 1; i <= count; ++i) {
        ItemView v;
        v.code = 1000 + i;
        v.group = i % 20;
        const QChar letter = QChar('a' + i % 26);
        if (i % 3 != 0) {
            v.type = 1;
            v.partOfSpeech = 1 + i % 4;
            v.text = (i % 2 ? QStringLiteral("der ") : QString()) + letter + QStringLiteral("wort%1").arg(i);
            v.meaning = QStringLiteral("słowo %1").arg(i);
            v.plural = QStringLiteral("Wörter%1").arg(i);
            v.synonyms = QStringLiteral("syn%1/alt%1").arg(i);
        } else {
            v.type = i % 9 == 0 ? 3 : 2;
            v.partOfSpeech = 5;
            v.text = QStringLiteral("Ich habe <%1> gesehen.").arg(i);
            v.meaning = QStringLiteral("Widziałem %1.").arg(i);
            v.sentSynonyms = v.meaning;
            v.sentHint = QStringLiteral("a%1/b%1").arg(i);
        }
        v.sound = QString::number(i);
        store.addItem(v);
    }
}

LessonOptions benchOptions()
{
    LessonOptions o = LessonOptions::defaults();
    o.foreignLanguage = 2;
    o.basePluralExercises = true;
    for (int k = 1; k <= 9; ++k)
        o.kindsEnabled[1][k] = true;
    o.kindsEnabled[1][16] = true;
    o.kindsEnabled[2][18] = true;
    return o;
}

QList<int> firstUnits(int n)
{
    QList<int> items;
    for (int i = 1; i <= n; ++i)
        items.append(i);
    return items;
}

void BM_FillTable300(benchmark::State &state)
{
    MemoryLessonStore store;
    fillBase(store, 3000);
    const LessonOptions o = benchOptions();
    const QList<int> items = firstUnits(300);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Wypeln_Tab_Cw(store, o, items));
        benchmark::DoNotOptimize(BuildPlanRows());
    }
    state.SetItemsProcessed(state.iterations() * 300);
}

void BM_UpdateRepetitions300(benchmark::State &state)
{
    MemoryLessonStore store;
    fillBase(store, 27000);
    // A learner with a full table of records spread over the coming years.
    for (int i = 301; i <= 27000; ++i) {
        RepetitionState r;
        r.code = 1000 + i;
        r.repetitionNo = 3;
        r.lastDate = Today - i % 40;
        r.interval = 5 + i % 700;
        r.factor = 1.8;
        store.setRecord(i, r);
    }
    const LessonOptions o = benchOptions();
    Wypeln_Tab_Cw(store, o, firstUnits(300));
    for (int s = 1; s <= SlotCount; ++s)
        for (int k = 1; k <= 18; ++k)
            if (ExerciseTable[s][k].Remaining > 0)
                ExerciseTable[s][k] = TExerciseSlot{0, 1 + s % 2, 1};
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 1; i <= 300; ++i) {
            RepetitionState r;
            r.code = 1000 + i;
            r.repetitionNo = 2;
            r.lastDate = Today - 7;
            r.interval = 7;
            r.factor = 1.5;
            store.setRecord(i, r);
        }
        state.ResumeTiming();
        repetition::UpdateRepetitions(store, o, Today);
    }
    state.SetItemsProcessed(state.iterations() * 300);
}

void BM_SimulatedLesson300(benchmark::State &state)
{
    MemoryLessonStore store;
    fillBase(store, int(state.range(0)));
    const LessonOptions o = benchOptions();
    const QList<int> items = firstUnits(300);
    const LearnerScript learner = [](int kind, int item, int attempt) {
        if (attempt == 1 && (item + kind) % 7 == 0)
            return LearnerMove::Wrong;
        return LearnerMove::Right;
    };
    core::seedRandom(1);
    qint64 answers = 0;
    for (auto _ : state) {
        LessonSimulation sim(store, o);
        const SimulationReport r = sim.Run(items, learner, Today, true, QStringLiteral("lekcja"));
        answers += r.answers.size();
    }
    state.counters["answers"] = benchmark::Counter(double(answers) / double(state.iterations()));
    state.counters["per_answer"] =
        benchmark::Counter(double(answers), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_FillTable300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateRepetitions300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulatedLesson300)->Arg(3000)->Arg(27000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchbase::RunBenchmarks(argc, argv);
}
