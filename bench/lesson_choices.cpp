// The choice kinds (1, 2 and 4) on the full generated base: a lesson of 300 words, each kind
// run to its end with a right answer every time, timed per answer shown. Each lesson fills its
// plan anew, so what the lesson builds once is counted in its answers; that part alone is
// timed as well.
#include "FullBase.h"
#include "core/Random.h"
#include "core/WordBase.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/engine/DistractorPools.h"
#include "learning/engine/ExerciseSession.h"
#include "learning/engine/LessonPlan.h"

#include <benchmark/benchmark.h>

namespace {

// 300 words spread over the whole base.
QList<int> lessonWords()
{
    QList<int> items;
    for (int i = 1; i <= wordbase::ItemCount && items.size() < 300; i += 37)
        if (wordbase::ItemType[i] == 1 && wordbase::ItemPartOfSpeech[i] != 5)
            items.append(i);
    return items;
}

void BM_ChoiceAnswersOfALesson(benchmark::State &state)
{
    lesson::CoreLessonStore store;
    lesson::LessonOptions options = lesson::CurrentLessonOptions();
    for (int k = 1; k <= 20; ++k)
        options.kindsEnabled[1][k] = k == 1 || k == 2 || k == 4;
    const QList<int> items = lessonWords();
    exercise::PopupRotation popups;
    int answersSincePopup = 0;
    options.breaksOnlyAtEnd = true;
    options.newMaterialMode = true;
    options.requiredCorrect = 1;
    core::seedRandom(7);
    qint64 answers = 0;
    for (auto _ : state) {
        lesson::Wypeln_Tab_Cw(store, options, items);
        for (int kind : {1, 2, 4}) {
            exercise::ExerciseSession session(store, options, popups, answersSincePopup);
            session.setHintF5Shown(true);
            session.Start(kind);
            while (!session.finished()) {
                session.CheckChoiceAnswer(session.choice().correct);
                if (!session.answerGiven())
                    session.EndEarly(); // a unit without the text asked cannot be answered
                session.Confirm();
                ++answers;
            }
            lesson::LessonKindIndex = 0;
        }
    }
    state.counters["answers"] = benchmark::Counter(double(answers) / double(state.iterations()));
    state.counters["per_answer"] =
        benchmark::Counter(double(answers), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// What a lesson's first answers of the two sides pay: the lists of the texts and of the
// meanings built over the whole base.
void BM_DistractorPoolsOfALesson(benchmark::State &state)
{
    lesson::CoreLessonStore store;
    const lesson::ItemView unit = store.item(lessonWords().value(0, 1));
    for (auto _ : state) {
        exercise::DistractorPools pools;
        benchmark::DoNotOptimize(pools.pool(store, 1, unit));
        benchmark::DoNotOptimize(pools.pool(store, 2, unit));
    }
}

BENCHMARK(BM_ChoiceAnswersOfALesson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistractorPoolsOfALesson)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchbase::RunOnFullBase(argc, argv, benchbase::LoginToFullBase);
}
