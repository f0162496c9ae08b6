#pragma once
// The full-size base of the benchmarks: tools/basegen writes 27,000 units, 27,000 connections,
// 27,000 repetition records and 7,000 results with one learner (folder "1") into a
// temporary program folder, which becomes the program's folder.
#include "BenchMain.h"

#include "core/Paths.h"
#include "core/Session.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace benchbase {

// The generated base's id, as tools/basegen makes it by default.
inline const QString BaseId = QStringLiteral("synt");

inline std::unique_ptr<QTemporaryDir> &folder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

// The base made by the generator with its `options` (none: the full base); false (with the
// reason on stderr) when the generator cannot run.
inline bool MakeBase(const QStringList &options)
{
    folder() = std::make_unique<QTemporaryDir>();
    if (!folder()->isValid())
        return false;
    const QString generator = QStringLiteral(SKOLITOR_BINARY_DIR "/tools/basegen/basegen");
    QProcess process;
    process.start(generator, QStringList{QStringLiteral("--out"), folder()->path()} + options);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "cannot run %s (build the basegen target first)\n%s\n", qPrintable(generator),
                     process.readAllStandardError().constData());
        return false;
    }
    paths::ExeDir = folder()->path() + QLatin1Char('/');
    return true;
}

inline bool MakeFullBase()
{
    return MakeBase({});
}

// The learner's folder of the generated base.
inline QString UserDir()
{
    return folder()->path() + QStringLiteral("/1");
}

// The generated base made and its learner logged in, as the login does; false (with the
// reason on stderr) when either fails.
inline bool LoginToFullBase()
{
    if (!MakeFullBase())
        return false;
    if (!session::LoadUserData(BaseId, UserDir())) {
        std::fprintf(stderr, "login to the generated base failed\n");
        return false;
    }
    return true;
}

// The main of a benchmark program on the full base: the generated base made by `prepare` (by
// default the base alone) before the benchmarks run.
inline int RunOnFullBase(int argc, char **argv, bool (*prepare)() = MakeFullBase)
{
    return RunBenchmarks(argc, argv, prepare);
}

} // namespace benchbase
