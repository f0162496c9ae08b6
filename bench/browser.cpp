// The word-base browser on the full-size base (27,000 units, a repetition record for every
// unit): opening it (the list of every unit, the group box, the folder, painting the window),
// each filter box chosen, a key typed into the search field, and the search itself, all of
// it work on the user-interface thread.
#include "WindowBench.h"

#include "controls/SkinModule.h"
#include "core/Session.h"
#include "core/WordBase.h"
#include "learning/LessonRoadHooks.h"
#include "wordbase/Browser.h"
#include "wordbase/BrowserList.h"
#include "wordbase/BrowserQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

void BM_BrowserOpen(benchmark::State &state)
{
    for (auto _ : state) {
        Form2->show();
        const QPixmap painted = Form2->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        Form2->hide();
    }
    state.counters["rows"] = double(Form2->GridItems.size());
}

// One box chosen (as a click on it does): the filter over the whole base and the list's
// repaint.
void BM_BrowserFilter(benchmark::State &state)
{
    Form2->show();
    Form2->SelectTab(2);
    QComboBox *boxes[] = {Form2->CB_Poziom, Form2->CB_Rodzaj, Form2->CB_Jakie_Cw, Form2->CB_Uczone, Form2->CB_Filtr_2,
                          Form2->CB_Gr_Tem};
    QComboBox *box = boxes[state.range(0)];
    int pick = 1;
    for (auto _ : state) {
        box->setCurrentIndex(pick);
        emit box->activated(pick);
        Form2->Grid1->repaint();
        pick = pick == 1 ? 2 : 1;
    }
    state.counters["rows"] = double(Form2->GridItems.size());
    box->setCurrentIndex(0);
    Form2->hide();
}

void BM_BrowserSearchKeyPress(benchmark::State &state)
{
    Form2->show();
    Form2->SelectTab(3);
    Form2->Edit1->clear();
    auto press = [](int key, const QString &text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(Form2->Edit1, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(Form2->Edit1, &up);
        Form2->Edit1->repaint();
    };
    // A letter typed, then taken back: two key presses per round.
    for (auto _ : state) {
        press(Qt::Key_A, QStringLiteral("a"));
        press(Qt::Key_Backspace, QString());
    }
    state.counters["text"] = double(Form2->Edit1->text().size());
    Form2->hide();
}

// Enter in the search field: the search of the whole base, words mode and phrase mode.
void BM_BrowserSearch(benchmark::State &state)
{
    browser::SearchOptions options;
    options.caseSensitive = false;
    options.wholePhrase = state.range(0) == 1;
    std::vector<int> grid;
    // Two pieces of a unit's own text, so that the search finds something.
    const QString text = wordbase::ItemText[1234];
    const QString query = text.left(3) + QLatin1Char(' ') + text.mid(text.size() / 2, 2);
    for (auto _ : state) {
        browser::Search(query, options, grid);
        benchmark::DoNotOptimize(grid.size());
    }
    state.counters["found"] = double(grid.size());
}

} // namespace

BENCHMARK(BM_BrowserOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserFilter)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserSearchKeyPress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserSearch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!benchbase::PrepareWindowBench(QStringLiteral("przegladaj_tlo.png")))
        return 1;
    Form2 = new TForm2();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form2;
    return 0;
}
