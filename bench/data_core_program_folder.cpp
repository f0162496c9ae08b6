// The start of the program in the user's own folder: showing the build's installed files
// (the sample installation: three courses with their recordings, pictures, help pages, the
// skin pack) through links. The first start makes every link; every later start only checks
// them; the start after another build moved them re-points every link.
#include "core/Paths.h"
#include "platform/InstalledFilesView.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString Installed = QStringLiteral(SKOLITOR_BINARY_DIR "/app/");

int installedFileCount()
{
    int n = 0;
    QDirIterator it(Installed, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

bool haveInstallation(benchmark::State &state)
{
    if (QFileInfo(Installed + QStringLiteral("sv60.ini")).isFile())
        return true;
    state.SkipWithError("build the program folder first (the app_folder target and its files)");
    return false;
}

void BM_FirstStartShowsTheInstallation(benchmark::State &state)
{
    if (!haveInstallation(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        state.ResumeTiming();
        const platform::InstalledFilesReport r = platform::showInstalledFiles(Installed, home.path(), {"skolitor"});
        benchmark::DoNotOptimize(r.linked);
        state.PauseTiming();
        home.remove();
        state.ResumeTiming();
    }
    state.counters["files"] = installedFileCount();
}

void BM_LaterStartChecksTheLinks(benchmark::State &state)
{
    if (!haveInstallation(state))
        return;
    QTemporaryDir home;
    platform::showInstalledFiles(Installed, home.path(), {"skolitor"});
    for (auto _ : state) {
        const platform::InstalledFilesReport r = platform::showInstalledFiles(Installed, home.path(), {"skolitor"});
        benchmark::DoNotOptimize(r.linked);
    }
    state.counters["files"] = installedFileCount();
}

// The whole settling of the folders at start, install check included.
void BM_InitAppPathsAtALaterStart(benchmark::State &state)
{
    if (!haveInstallation(state))
        return;
    QTemporaryDir home;
    qputenv("SKOLITOR_HOME", home.path().toLocal8Bit());
    const QString saved = QDir::currentPath();
    for (auto _ : state) {
        if (paths::InitAppPaths(Installed + QStringLiteral("skolitor")) != paths::InstallCheck::Ok) {
            state.SkipWithError("install check failed");
            break;
        }
    }
    QDir::setCurrent(saved);
    qunsetenv("SKOLITOR_HOME");
}

// Another build folder: every link is moved to it.
void BM_StartAfterAnotherBuildMovesEveryLink(benchmark::State &state)
{
    if (!haveInstallation(state))
        return;
    QTemporaryDir copy, home;
    QDirIterator it(Installed, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = copy.path() + QLatin1Char('/') + path.mid(Installed.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::link(path, target); // the second installation may as well be links
    }
    bool first = true;
    for (auto _ : state) {
        const platform::InstalledFilesReport r =
            platform::showInstalledFiles(first ? Installed : copy.path(), home.path(), {"skolitor"});
        state.PauseTiming();
        platform::showInstalledFiles(first ? copy.path() : Installed, home.path(), {"skolitor"});
        state.ResumeTiming();
        benchmark::DoNotOptimize(r.relinked);
        first = !first;
    }
}

} // namespace

BENCHMARK(BM_FirstStartShowsTheInstallation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterStartChecksTheLinks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitAppPathsAtALaterStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartAfterAnotherBuildMovesEveryLink)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
