// The exercise window during a lesson on the full-size base, with the program folder's
// backgrounds, notebook and skin pack: what the learner waits for between pressing Enter (or
// clicking an answer) and seeing the verdict, and between confirming and seeing the next item.
// Each step runs the window's own handler and then lets the event loop paint what the step
// made dirty, as the program does; the timing covers both.
#include "WindowBench.h"

#include "controls/KvOdpList.h"
#include "core/LessonLists.h"
#include "core/WordBase.h"
#include "learning/Form4.h"
#include "learning/engine/ExerciseSession.h"
#include "learning/engine/ExerciseTable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int LessonUnits = 60;
TForm4 *window = nullptr;

// The program folder's pictures the window shows: backgrounds and notebooks.
void copyPictures()
{
    const QString from = QStringLiteral(SKOLITOR_BINARY_DIR "/app/gfx/");
    const QString to = paths::ExeDir + QStringLiteral("gfx/");
    QDir().mkpath(to + QStringLiteral("nauka_bg"));
    for (const QString &f : QDir(from + QStringLiteral("nauka_bg")).entryList(QDir::Files))
        QFile::copy(from + QStringLiteral("nauka_bg/") + f, to + QStringLiteral("nauka_bg/") + f);
    QFile::copy(from + QStringLiteral("bg_zeszyt2.png"), to + QStringLiteral("bg_zeszyt2.png"));
}

// A lesson of units spread over the base, every one needing `kind` once; the window shown on it.
void openLesson(int kind)
{
    if (window->isVisible())
        window->close();
    lesson::SlotCount = LessonUnits;
    for (int s = 1; s <= LessonUnits; ++s) {
        lesson::SlotItems[s] = 1 + (s - 1) * (wordbase::ItemCount / LessonUnits);
        lesson::ExerciseTable[s] = {};
        lesson::ExerciseTable[s][kind].Remaining = 1;
    }
    lessonlists::LessonKindIndex = kind;
    window->show();
    QCoreApplication::processEvents();
}

void paintWhatChanged()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The learner's answer, rightly given the window's way for the kind.
void answer()
{
    exercise::ExerciseSession *s = window->session();
    if (s->display().mode == exercise::AnswerMode::Typed) {
        window->E_Wpisana->setText(s->expectedAnswer());
        window->B_OKClick();
    } else {
        window->ListaODPClick(s->choice().correct);
    }
}

// The two timed steps, kept out of line so that a profiler can be told to count only them.
[[gnu::noinline]] void answerAndPaint()
{
    answer();
    paintWhatChanged();
}

[[gnu::noinline]] void confirmAndPaint()
{
    window->B_OKClick();
    paintWhatChanged();
}

double secondsOf(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// A fresh item on screen, not yet answered (a new lesson when the last one ended).
void itemWaiting(int kind)
{
    if (!window->isVisible() || window->endScreen())
        openLesson(kind);
    paintWhatChanged();
}

void BM_AnswerToVerdictPainted(benchmark::State &state)
{
    const int kind = int(state.range(0));
    openLesson(kind);
    for (auto _ : state) {
        itemWaiting(kind);
        QElapsedTimer t;
        t.start();
        answerAndPaint();
        state.SetIterationTime(secondsOf(t));
        window->B_OKClick();
    }
    window->close();
}

void BM_ConfirmToNextItemPainted(benchmark::State &state)
{
    const int kind = int(state.range(0));
    openLesson(kind);
    for (auto _ : state) {
        itemWaiting(kind);
        // The last item's confirmation leads to the end screen, not to an item: start again.
        if (window->session()->itemTotal() - window->session()->correctCount() <= 1)
            openLesson(kind);
        answer();
        paintWhatChanged();
        QElapsedTimer t;
        t.start();
        confirmAndPaint();
        state.SetIterationTime(secondsOf(t));
    }
    window->close();
}

// Kind 2: the meaning chosen from the list; kind 6: the translation typed.
BENCHMARK(BM_AnswerToVerdictPainted)->Arg(2)->Arg(6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfirmToNextItemPainted)->Arg(2)->Arg(6)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!benchbase::PrepareWindowBench(QStringLiteral("bg_zeszyt1.png")))
        return 1;
    copyPictures();
    window = new TForm4();
    ApplySkinModule(window, RoadHooks.skin);
    window->hooks.playSound = [](const QString &, bool) {};
    window->hooks.playResource = [](const QString &) {};
    window->hooks.refreshPlan = [] {};
    window->hooks.refreshSections = [] {};
    window->hooks.showPopup = [](const exercise::PopupChoice &) {};

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete window;
    return 0;
}
