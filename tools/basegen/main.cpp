// basegen: writes a synthetic word base with one learner into a program folder.
//   basegen --out <folder> [--small] [--base <id>] [--user <folder name>] [--seed <n>]
//           [--words <n>] [--sentences <n>] [--long-texts]
#include "BaseGenerator.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

// Starts from the full-size spec, and each option then overwrites one field. With the struct's
// defaults, units() is 14500 + 500 + 12000 = 27000. An option that needs a value but comes last
// gets hasValue false and falls through to the usage message.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    basegen::BaseSpec spec = basegen::fullSpec();
    QString out;
    for (int k = 1; k < args.size(); ++k) {
        const QString &a = args[k];
        const bool hasValue = k + 1 < args.size();
        if (a == QLatin1String("--small")) {
            // --small replaces the whole spec but keeps the base id and user folder set so far. A
            // --words, --sentences, --seed or --long-texts given before it is lost, so those
            // options have to follow it.
            const QString id = spec.baseId, user = spec.userFolder;
            spec = basegen::smallSpec();
            spec.baseId = id;
            spec.userFolder = user;
        } else if (a == QLatin1String("--out") && hasValue) {
            out = args[++k];
        } else if (a == QLatin1String("--base") && hasValue) {
            spec.baseId = args[++k];
        } else if (a == QLatin1String("--user") && hasValue) {
            spec.userFolder = args[++k];
        } else if (a == QLatin1String("--words") && hasValue) {
            // toInt gives 0 for text that is not a number, so "--words x" asks for zero words
            // without an error.
            spec.words = args[++k].toInt();
        } else if (a == QLatin1String("--sentences") && hasValue) {
            spec.sentences = args[++k].toInt();
        } else if (a == QLatin1String("--long-texts")) {
            spec.longTexts = true;
        } else if (a == QLatin1String("--seed") && hasValue) {
            spec.seed = args[++k].toUInt();
        } else {
            std::fprintf(stderr, "usage: basegen --out <folder> [--small] [--base <id>] [--user <name>] [--seed <n>]\n"
                                 "               [--words <n>] [--sentences <n>] [--long-texts]\n");
            return 2;
        }
    }
    // Exit code 2 means bad arguments; code 1 is kept for a failed generation.
    if (out.isEmpty()) {
        std::fprintf(stderr, "basegen: --out <folder> is required\n");
        return 2;
    }
    QString error;
    if (!basegen::Generate(out, spec, &error)) {
        std::fprintf(stderr, "basegen: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("basegen: %d units, %d connections, %d results written to %s\n", spec.units(), spec.connections,
                spec.resultRecords, qPrintable(out));
    return 0;
}
