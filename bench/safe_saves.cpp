// What the learner waits for in this program's saves and at its start: an all-or-nothing save
// (every byte checked and synced before the file is replaced) of a small settings file and of
// the repetition file of the full 27,000-unit base, the backup shift's copy, and the check and
// loading of the skin pack.
#include "controls/ResourcePackCheck.h"
#include "controls/SkinModule.h"
#include "platform/SafeWrite.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString RealPack = QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll");

void SaveSmallFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray bytes(100, 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::writeFileAtomically(dir.path() + "/en.ustaw", bytes).ok);
}
BENCHMARK(SaveSmallFile)->Unit(benchmark::kMillisecond);

void SaveFullRepetitionFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray bytes(27000 * 72, 'r');
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::writeFileAtomically(dir.path() + "/en.p", bytes).ok);
}
BENCHMARK(SaveFullRepetitionFile)->Unit(benchmark::kMillisecond);

void ShiftFullRepetitionBackup(benchmark::State &state)
{
    QTemporaryDir dir;
    platform::writeFileAtomically(dir.path() + "/en.p5", QByteArray(27000 * 72, 'r'));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::replaceWithCopy(dir.path() + "/en.p5", dir.path() + "/en.p10").ok);
}
BENCHMARK(ShiftFullRepetitionBackup)->Unit(benchmark::kMillisecond);

void CheckSkinPack(benchmark::State &state)
{
    QFile f(RealPack);
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the skin pack has not been built");
        return;
    }
    const QByteArray bytes = f.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(skinpack::IsWholeResourcePack(bytes));
}
BENCHMARK(CheckSkinPack)->Unit(benchmark::kMicrosecond);

void LoadSkinPack(benchmark::State &state)
{
    for (auto _ : state) {
        TSkinModule module;
        LoadSkinModule(RealPack, module);
        if (module.Handle == 0) {
            state.SkipWithError("the skin pack has not been built");
            return;
        }
        FreeSkinModule(nullptr, module);
    }
}
BENCHMARK(LoadSkinPack)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
