// The import of another account's repetitions into the learner's, on the full-size base: all
// 27,000 records of the generated learner read, mapped to the base and saved, as the import
// dialog does while the wait window shows "Importuje powtórki...". Also the settings dialog's
// "Kasuj powtórki" (all records cleared and the empty file written).
#include "FullBase.h"

#include "core/Paths.h"
#include "core/RepetitionRecords.h"
#include "core/Session.h"
#include "shell/LearnerMaintenance.h"
#include "shell/RepetitionImport.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using benchbase::UserDir;

// The generated learner's repetition file, copied aside as the source account's.
QString SourceFile()
{
    const QString source = benchbase::folder()->path() + QStringLiteral("/source.p");
    if (!QFile::exists(source))
        QFile::copy(UserDir() + QStringLiteral("/syn.p"), source);
    return source;
}

// The generated learner logged in, as every measurement starts.
bool LogIn(benchmark::State &state)
{
    if (session::LoadUserData(QStringLiteral("syn"), UserDir()))
        return true;
    state.SkipWithError("login failed");
    return false;
}

void BM_ImportFullRepetitionFile(benchmark::State &state)
{
    if (!LogIn(state))
        return;
    const QString source = SourceFile();
    int imported = 0;
    for (auto _ : state) {
        const repimport::ImportOutcome outcome = repimport::ImportRepetitions(source, false);
        imported = outcome.imported;
        if (!outcome.saved) {
            state.SkipWithError("import failed");
            break;
        }
    }
    state.counters["imported"] = imported;
}

void BM_ClearAllRepetitions(benchmark::State &state)
{
    if (!LogIn(state))
        return;
    for (auto _ : state) {
        if (!shell::ClearAllRepetitions()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

BENCHMARK(BM_ImportFullRepetitionFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ClearAllRepetitions)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    return benchbase::RunOnFullBase(argc, argv);
}
