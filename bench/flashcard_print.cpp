// Flashcards of 1,000 units of the full-size base (the most the choice lets through): laying out
// the cards, the preview's first page drawn, and the fronts printed to a PDF file, all of it
// work on the user-interface thread.
#include "FullBase.h"

#include "core/WordBase.h"
#include "wordbase/FlashcardCards.h"
#include "wordbase/FlashcardPages.h"
#include "wordbase/FlashcardPrinting.h"
#include "wordbase/FlashcardSettings.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Units spread over the whole base, as a draw of 1,000 would pick them.
QList<int> spreadUnits()
{
    QList<int> items;
    const int step = std::max(1, wordbase::ItemCount / flashcards::MaxCards);
    for (int i = 1; i <= wordbase::ItemCount && items.size() < flashcards::MaxCards; i += step)
        items.append(i);
    return items;
}

flashcards::FlashcardSettings defaultSettings()
{
    flashcards::FlashcardSettings settings;
    settings.CardFont = flashcards::DefaultCardFont();
    return settings;
}

void BM_PrepareCards(benchmark::State &state)
{
    const QList<int> items = spreadUnits();
    for (auto _ : state) {
        QList<int> chosen = items;
        benchmark::DoNotOptimize(flashcards::PrepareCards(chosen).count());
    }
    state.counters["cards"] = double(items.size());
}

void BM_PreviewFirstPage(benchmark::State &state)
{
    QList<int> items = spreadUnits();
    const flashcards::CardSet cards = flashcards::PrepareCards(items);
    const flashcards::FlashcardSettings settings = defaultSettings();
    const QSize size = flashcards::LogicalPageSize();
    for (auto _ : state) {
        QImage page(size, QImage::Format_RGB32);
        benchmark::DoNotOptimize(flashcards::PageCount(cards, settings, size));
        QPainter p(&page);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        flashcards::DrawCardsPage(p, size, cards, settings, 1, true, true);
    }
}

// The fronts of all 1,000 cards into one PDF file.
void BM_PrintFrontsToPdf(benchmark::State &state)
{
    QList<int> items = spreadUnits();
    const flashcards::CardSet cards = flashcards::PrepareCards(items);
    const flashcards::FlashcardSettings settings = defaultSettings();
    const int pages = flashcards::PageCount(cards, settings, flashcards::LogicalPageSize());
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("fiszki.pdf")));
        if (!flashcards::PrintPages(printer, cards, settings, 1, pages, false))
            state.SkipWithError("the PDF file could not be written");
    }
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_PrepareCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintFrontsToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!benchbase::LoginToFullBase())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
