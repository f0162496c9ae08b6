// Loading a full-size base with the learner's files as the login does, and saving them as the
// log-out does. The base (27,000 units, 27,000 connections, 27,000 repetition records, 7,000
// results) is written by tools/basegen into a temporary program folder first.
#include "FullBase.h"

#include "core/Paths.h"
#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/Session.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"

#include <benchmark/benchmark.h>

namespace {

using benchbase::UserDir;

void BM_LoginLoad(benchmark::State &state)
{
    for (auto _ : state) {
        if (!session::LoadUserData(QStringLiteral("syn"), UserDir())) {
            state.SkipWithError("login failed");
            break;
        }
        benchmark::DoNotOptimize(wordbase::ItemCount);
    }
    state.counters["units"] = wordbase::ItemCount;
    state.counters["repetitions"] = repetitions::RepetitionMax;
    state.counters["results"] = results::CwInfoCount;
}

void BM_LogoutSave(benchmark::State &state)
{
    if (!session::LoadUserData(QStringLiteral("syn"), UserDir())) {
        state.SkipWithError("login failed");
        return;
    }
    const int counter = settings::SessionCounter;
    for (auto _ : state) {
        // The same login each time, so every save takes the same backup path.
        settings::SessionCounter = counter;
        if (!session::SaveUserData()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

BENCHMARK(BM_LoginLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LogoutSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    return benchbase::RunOnFullBase(argc, argv);
}
