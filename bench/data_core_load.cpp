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

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {

using benchbase::UserDir;

// A second learner whose repetition file also holds a record of a unit missing from the base
// behind every record of the first (a base that lost units since).
bool AddLearnerWithRecordsOfMissingUnits()
{
    const QString first = benchbase::folder()->path() + QStringLiteral("/1/");
    const QString second = benchbase::folder()->path() + QStringLiteral("/2/");
    QDir().mkpath(second);
    for (const QString &name : QDir(first).entryList(QDir::Files))
        QFile::copy(first + name, second + name);
    QFile in(first + benchbase::BaseId + QStringLiteral(".p"));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray records = in.readAll();
    QByteArray doubled;
    for (qsizetype at = 0; at + 72 <= records.size(); at += 72) {
        const QByteArray rec = records.mid(at, 72);
        doubled += rec;
        QByteArray missing = rec;
        const quint32 code = qFromLittleEndian<quint32>(rec.constData()) + 100000;
        qToLittleEndian<quint32>(code, missing.data());
        doubled += missing;
    }
    QFile out(second + benchbase::BaseId + QStringLiteral(".p"));
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(doubled) == doubled.size();
}

void BM_LoginLoad(benchmark::State &state)
{
    for (auto _ : state) {
        if (!session::LoadUserData(benchbase::BaseId, UserDir())) {
            state.SkipWithError("login failed");
            break;
        }
        benchmark::DoNotOptimize(wordbase::ItemCount);
    }
    state.counters["units"] = wordbase::ItemCount;
    state.counters["repetitions"] = repetitions::RepetitionMax;
    state.counters["results"] = results::CwInfoCount;
}

// 27,000 records of units the base does not hold: each must cost a lookup, not a scan.
void BM_LoginLoadWithRecordsOfMissingUnits(benchmark::State &state)
{
    for (auto _ : state) {
        if (!session::LoadUserData(benchbase::BaseId, benchbase::folder()->path() + QStringLiteral("/2"))) {
            state.SkipWithError("login failed");
            break;
        }
    }
    state.counters["repetitions"] = repetitions::RepetitionMax;
}

void BM_LogoutSave(benchmark::State &state)
{
    if (!session::LoadUserData(benchbase::BaseId, UserDir())) {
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

BENCHMARK(BM_LoginLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();
BENCHMARK(BM_LoginLoadWithRecordsOfMissingUnits)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();
BENCHMARK(BM_LogoutSave)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    return benchbase::RunOnFullBase(argc, argv, [] { return benchbase::MakeFullBase() && AddLearnerWithRecordsOfMissingUnits(); });
}
