// "Importuj QA" as the learner waits for it between "Importuj" and the information box: the
// file read and decoded, every line tried as a question-answer unit and the units' file
// written. The course holds 7,500 units and gives its learners the codes 80000..99000, so a
// file of 500,000 lines (30 MB) runs out of codes after about 18,500 new units, as a real
// dictionary's did; a file of 5,000 lines, with a long answer in every hundredth line as a
// real dictionary has them, fits whole.
#include "FullBase.h"

#include "core/Session.h"
#include "wordbase/QaImport.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int Group = 99;

QString OwnUnitsFile()
{
    return benchbase::folder()->path() + QStringLiteral("/db/") + benchbase::BaseId + QStringLiteral("/sbusr_u.txt");
}

// The units' file as the course came: every import starts from it.
QByteArray &OriginalOwnUnits()
{
    static QByteArray bytes;
    return bytes;
}

QString QaFile(int lines)
{
    return benchbase::folder()->path() + QStringLiteral("/qa_%1.txt").arg(lines);
}

// Lines of about 60 bytes, as a word list with Polish answers has them.
bool WriteQaFile(int lines)
{
    static const char *const nouns[] = {"house", "garden", "river", "window", "bread", "school", "tree", "dog"};
    static const char16_t *const meanings[] = {u"dom z ogródkiem", u"ogród za domem", u"rzeka w mieście",
                                              u"okno na świat", u"chleb żytni", u"szkoła średnia",
                                              u"drzewo owocowe", u"pies myśliwski"};
    QString longAnswer;
    while (longAnswer.size() < 440)
        longAnswer += QStringLiteral("przypuszczalny, domniemany, prawdopodobny; rzekomy, ");
    longAnswer = longAnswer.left(440).trimmed();
    QByteArray bytes;
    bytes.reserve(qsizetype(lines) * 64);
    for (int k = 1; k <= lines; ++k) {
        const QString answer = k % 100 == 50 ? longAnswer : QString::fromUtf16(meanings[k % 8]);
        bytes += QStringLiteral("the %1 number %2\t%3 %2\r\n")
                     .arg(QLatin1String(nouns[k % 8]))
                     .arg(k)
                     .arg(answer)
                     .toUtf8();
    }
    QFile file(QaFile(lines));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool Prepare()
{
    if (!benchbase::MakeBase({QStringLiteral("--words"), QStringLiteral("3500"), QStringLiteral("--sentences"),
                              QStringLiteral("3500")}))
        return false;
    QFile own(OwnUnitsFile());
    if (!own.open(QIODevice::ReadOnly))
        return false;
    OriginalOwnUnits() = own.readAll();
    return WriteQaFile(500000) && WriteQaFile(5000);
}

void BM_ImportQaFile(benchmark::State &state)
{
    const QString path = QaFile(int(state.range(0)));
    qaimport::ImportReport report;
    for (auto _ : state) {
        state.PauseTiming();
        QFile own(OwnUnitsFile());
        const bool restored = own.open(QIODevice::WriteOnly | QIODevice::Truncate)
                              && own.write(OriginalOwnUnits()) == OriginalOwnUnits().size();
        own.close();
        if (!restored || !session::LoadUserData(benchbase::BaseId, benchbase::UserDir())) {
            state.SkipWithError("login failed");
            break;
        }
        state.ResumeTiming();
        const qaimport::DecodedFile file = qaimport::ReadQaFile(path);
        if (!file.ok) {
            state.SkipWithError("file not read");
            break;
        }
        report = qaimport::ImportQaLines(file.lines, Group);
        if (!report.saved) {
            state.SkipWithError("units not saved");
            break;
        }
    }
    state.counters["added"] = report.added;
    state.counters["refused"] = report.refused;
}

BENCHMARK(BM_ImportQaFile)->Arg(500000)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_ImportQaFile)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return benchbase::RunOnFullBase(argc, argv, Prepare);
}
