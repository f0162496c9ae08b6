// Loading a full-size base with the learner's files as the login does, and saving them as the
// log-out does. The base (27,000 units, 27,000 connections, 27,000 repetition records, 7,000
// results) is written by tools/basegen into a temporary program folder first.
#include "core/Paths.h"
#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/Session.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_folder;

bool makeBase()
{
    g_folder = std::make_unique<QTemporaryDir>();
    if (!g_folder->isValid())
        return false;
    const QString generator = QStringLiteral(SKOLITOR_BINARY_DIR "/tools/basegen/basegen");
    QProcess process;
    process.start(generator, {QStringLiteral("--out"), g_folder->path()});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "cannot run %s (build the basegen target first)\n%s\n", qPrintable(generator),
                     process.readAllStandardError().constData());
        return false;
    }
    paths::ExeDir = g_folder->path() + QLatin1Char('/');
    return true;
}

QString userDir()
{
    return g_folder->path() + QStringLiteral("/1");
}

void BM_LoginLoad(benchmark::State &state)
{
    for (auto _ : state) {
        if (!session::LoadUserData(QStringLiteral("synt"), userDir())) {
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
    if (!session::LoadUserData(QStringLiteral("synt"), userDir())) {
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!makeBase())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
