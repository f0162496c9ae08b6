// The example sentences of an item on a full base (18,000 words, 9,000 sentences, 27,000
// connections), as the exercise window asks for them at every item it shows, word or sentence.
// The first lookup of a login builds the index; the rest are lookups.
#include "BenchMain.h"

#include "core/Connections.h"
#include "core/WordBase.h"
#include "learning/ExampleSentences.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

const char *const kWords[] = {"house", "dog", "tree", "river", "window", "bread", "garden", "school", "cat", "box"};

void fillBase()
{
    using namespace wordbase;
    ClearWordBase();
    ClearConnections();
    int i = 0;
    for (int k = 1; k <= 18000; ++k) {
        ++i;
        ItemCode[i] = k;
        ItemText[i] = QString::fromLatin1(kWords[k % 10]) + (k % 5 ? QString::number(k % 700) : QString());
        ItemPartOfSpeech[i] = 1 + k % 4;
    }
    WordItemCount = i;
    for (int k = 1; k <= 9000; ++k) {
        ++i;
        ItemCode[i] = 60000 + k;
        ItemText[i] = QStringLiteral("The <%1%2> is near the %3, number %4.")
                          .arg(QString::fromLatin1(kWords[k % 10]))
                          .arg(k % 3 ? QString::number(k % 700) : QString())
                          .arg(QString::fromLatin1(kWords[(k / 10) % 10]))
                          .arg(k);
        ItemPartOfSpeech[i] = 5;
    }
    ItemCount = i;
    BuildSentenceSearchKeys();
    for (int c = 1; c <= MaxConnections; ++c) {
        ConnectionFrom[c] = 1 + (c * 7) % 18000;
        ConnectionTo[c] = 60001 + (c * 13) % 9000;
    }
    ConnectionCount = MaxConnections;
    InvalidateItemIndex();
}

// The lookups of `count` items from `first` on, one after another.
void lookUpItems(benchmark::State &state, int first, int count)
{
    fillBase();
    exercise::ExampleSentences(1, 1); // the login's index
    int k = 0;
    qint64 found = 0;
    for (auto _ : state) {
        k = (k + 1) % count;
        found += exercise::ExampleSentences(first + k, 1).size();
    }
    state.counters["examples"] = double(found) / double(state.iterations());
}

void BM_ExampleSentencesPerItem(benchmark::State &state)
{
    lookUpItems(state, 1, 18000);
}

// A sentence is a unit of the lessons too; its needle is the whole sentence, whose first word
// every sentence of the base shares.
void BM_ExampleSentencesPerSentence(benchmark::State &state)
{
    lookUpItems(state, 18001, 9000);
}

void BM_ExampleSentencesIndexOfALogin(benchmark::State &state)
{
    fillBase();
    for (auto _ : state) {
        wordbase::InvalidateItemIndex();
        benchmark::DoNotOptimize(exercise::ExampleSentences(1, 1));
    }
}

} // namespace

BENCHMARK(BM_ExampleSentencesPerItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleSentencesPerSentence)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleSentencesIndexOfALogin)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchbase::RunBenchmarks(argc, argv);
}
