// Reading a matching exercise file: an ordinary one of many pairs, and a hostile one that
// declares the "billion laughs" (each entity three of the one before, thirty deep). The hostile
// file is refused at its declarations, so it must take no longer than a small ordinary file,
// far under the second that a learner would notice.
#include "BenchMain.h"

#include "games/ExerciseXml.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray ordinaryFile(int pairs)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><ID>7</ID>"
                     "<nazwa id=\"0\">Zwroty</nazwa></config><body><polecenie id=\"0\">Połącz</polecenie><pary>";
    for (int i = 1; i <= pairs; ++i)
        xml += "<para>word" + QByteArray::number(i) + "=słowo" + QByteArray::number(i) + "</para>";
    return xml + "</pary></body></cwiczenie>\n";
}

QByteArray billionLaughs()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE cwiczenie [<!ENTITY e0 \"ha\">";
    for (int level = 1; level <= 30; ++level) {
        const QByteArray below = "&e" + QByteArray::number(level - 1) + ";";
        xml += "<!ENTITY e" + QByteArray::number(level) + " \"" + below + below + below + "\">";
    }
    return xml + "]>\n<cwiczenie><config/><body><pary><para>&e30;=b</para></pary></body></cwiczenie>";
}

void parse(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        exercisexml::TXMLCwiczenieType exercise;
        benchmark::DoNotOptimize(exercisexml::ParseCwiczenie(bytes, exercise));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_OrdinaryFile(benchmark::State &state)
{
    parse(state, ordinaryFile(int(state.range(0))));
}

void BM_BillionLaughsRefused(benchmark::State &state)
{
    parse(state, billionLaughs());
}

BENCHMARK(BM_OrdinaryFile)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BillionLaughsRefused)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return benchbase::RunBenchmarks(argc, argv);
}
