#pragma once
// The full-size base of the benchmarks: tools/basegen writes it into a temporary program
// folder, which becomes ExeDir.
#include "core/Paths.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

inline bool MakeGeneratedBase(const QTemporaryDir &folder)
{
    if (!folder.isValid())
        return false;
    const QString generator = QStringLiteral(SKOLITOR_BINARY_DIR "/tools/basegen/basegen");
    QProcess process;
    process.start(generator, {QStringLiteral("--out"), folder.path()});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "cannot run %s (build the basegen target first)\n%s\n", qPrintable(generator),
                     process.readAllStandardError().constData());
        return false;
    }
    paths::ExeDir = folder.path() + QLatin1Char('/');
    return true;
}
