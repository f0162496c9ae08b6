#pragma once
// The full-size base of the benchmarks (27,000 units, 27,000 connections, 27,000 repetition
// records, 7,000 results), written by tools/basegen into a temporary program folder.
#include "core/Paths.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace benchbase {

inline std::unique_ptr<QTemporaryDir> &folder()
{
    static std::unique_ptr<QTemporaryDir> f;
    return f;
}

// Writes the base and makes its folder the program folder; false when basegen could not run.
inline bool makeBase()
{
    folder() = std::make_unique<QTemporaryDir>();
    if (!folder()->isValid())
        return false;
    const QString generator = QStringLiteral(SKOLITOR_BINARY_DIR "/tools/basegen/basegen");
    QProcess process;
    process.start(generator, {QStringLiteral("--out"), folder()->path()});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "cannot run %s (build the basegen target first)\n%s\n", qPrintable(generator),
                     process.readAllStandardError().constData());
        return false;
    }
    paths::ExeDir = folder()->path() + QLatin1Char('/');
    return true;
}

// The learner's folder of the base.
inline QString userDir()
{
    return folder()->path() + QStringLiteral("/1");
}

} // namespace benchbase
