#pragma once
// The full-size base of the benchmarks (27,000 units, 27,000 connections, 27,000 repetition
// records, 7,000 results), written by tools/basegen into a temporary program folder that
// becomes ExeDir; the learner's folder is <folder>/1 and the base "syn".
#include "core/Paths.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

inline std::unique_ptr<QTemporaryDir> MakeGeneratedBase()
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return nullptr;
    const QString generator = QStringLiteral(SKOLITOR_BINARY_DIR "/tools/basegen/basegen");
    QProcess process;
    process.start(generator, {QStringLiteral("--out"), folder->path()});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "cannot run %s (build the basegen target first)\n%s\n", qPrintable(generator),
                     process.readAllStandardError().constData());
        return nullptr;
    }
    paths::ExeDir = folder->path() + QLatin1Char('/');
    return folder;
}
