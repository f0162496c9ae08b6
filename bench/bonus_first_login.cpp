// A learner's first login on a full-size base whose bonus folders are full: the login loads
// the 27,000-unit base and registers every bonus file (100 of each kind, 700 results-table
// entries) before saving the table. Also the registration alone, and the parsing of one
// file of each kind as a window does when it opens.
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/Session.h"
#include "FullBase.h"
#include "core/AnsiTextFile.h"
#include "core/Utf16File.h"
#include "core/WordBase.h"
#include "games/BonusFiles.h"
#include "games/DefinitionsFile.h"
#include "games/PresentationFile.h"
#include "games/TableExerciseFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QString baseDir()
{
    // The base's folder inside the temporary program folder, ending in a slash; it needs
    // MakeFullBase to have set folder() first, since folder() holds nothing before that.
    return benchbase::folder()->path() + QStringLiteral("/db/") + benchbase::BaseId + QLatin1Char('/');
}

// Writes the lines in the form text::UnicodeFileBytes gives; false when the file cannot be opened
// or no byte was written.
bool writeUtf16(const QString &path, const QStringList &lines)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text::UnicodeFileBytes(lines)) > 0;
}

// The generated base is English: its presentations are ANSI text.
bool writeAnsi(const QString &path, const QStringList &lines)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text::AnsiFileBytes(lines)) > 0;
}

// A presentation header followed by 15 word lines; each placeholder gets its own number, so w = 2
// gives "xw2=word 2=słowo 2=80=60=60=50=60=40".
QStringList presentation(int n)
{
    QStringList l = {QStringLiteral("Tyt: Prezentacja %1").arg(n), "Grupa=1", "Poziom=1", "Obrazek=scena.jpg",
                     "Notatki=    1", "Slowa=     1", "Obszary=  1", "Znaczniki=1", "Flaga1=   0", "Flaga2=   0"};
    for (int w = 0; w < 15; ++w)
        l.append(QStringLiteral("xw%1=word %1=słowo %1=%2=%3=%4=%5=60=40").arg(w).arg(w * 40).arg(w * 30).arg(w * 40 - 20).arg(w * 30 - 10));
    return l;
}

// A 5 x 5 table whose single "Slowa=" line holds 30 entries, each with a number from 1 to 5 (1 + w
// % 5, so w = 7 gives 3).
QStringList table(int n)
{
    QString words = QStringLiteral("Slowa=");
    for (int w = 0; w < 30; ++w)
        words += QStringLiteral("word%1*%2*explanation %1=").arg(w).arg(1 + w % 5);
    return {QStringLiteral("Tyt: Tabela %1").arg(n), "Grupa=1", "Poziom=1", "Polecenie=Dopasuj słowa:=", "Kolumny=5=",
            "Wiersze=5=", "Naglowki=A=B=C=D=E=", words};
}

// One "Hasla: " line of 12 entries, each a word, a definition and a hint joined by '*'.
QStringList definitions(int n)
{
    QString items = QStringLiteral("Hasla: ");
    for (int w = 0; w < 12; ++w)
        items += QStringLiteral("word%1*a definition of the word number %1*hint %1=").arg(w);
    return {QStringLiteral("Tyt: Definicje %1").arg(n), "Grupa=1", "Poziom=1", "Polecenie:Przeciągnij.=", items};
}

// Four header lines and 13 pair lines, numbered 1 to 13.
QStringList arranging(int n)
{
    QStringList l = {QStringLiteral("Tyt: Pary %1").arg(n), "Grupa=1", "Poziom=1", "Polecenie:Połącz.="};
    for (int p = 1; p <= 13; ++p)
        l.append(QStringLiteral("left %1=<pl>right %1=%1=").arg(p));
    return l;
}

// The full base plus bonus::MaxBonusFiles files in each of the four bonus folders; false at the
// first file that cannot be written, leaving the rest unwritten.
bool makeBase()
{
    if (!benchbase::MakeFullBase())
        return false;
    for (const char *folder : {"prezentacje", "tabele", "definicje", "ustaw"})
        QDir().mkpath(baseDir() + "bonus/" + folder);
    for (int n = 1; n <= bonus::MaxBonusFiles; ++n) {
        // Zero-padded to three digits: n = 7 gives "plik007".
        const QString name = QStringLiteral("plik%1").arg(n, 3, 10, QLatin1Char('0'));
        if (!writeAnsi(baseDir() + "bonus/prezentacje/" + name + ".pre", presentation(n))
            || !writeUtf16(baseDir() + "bonus/tabele/" + name + ".tab", table(n))
            || !writeUtf16(baseDir() + "bonus/definicje/" + name + ".def", definitions(n))
            || !writeUtf16(baseDir() + "bonus/ustaw/" + name + ".ust", arranging(n)))
            return false;
    }
    return true;
}

// A learner folder other than the generated learner's "1".
QString userDir()
{
    return benchbase::folder()->path() + QStringLiteral("/9");
}

void BM_FirstLoginWithBonusFolders(benchmark::State &state)
{
    // Only the bonus-profile hook is set, so the login's registration of the bonus files is part
    // of the timed work.
    session::LoginHooks hooks;
    hooks.CreateBonusProfile = [] { bonus::CreateBonusProfile(); };
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed: the learner's file named after the base is removed, so every timed login finds
        // it missing.
        QFile::remove(userDir() + QLatin1Char('/') + benchbase::BaseId);
        state.ResumeTiming();
        if (!session::LoadUserData(benchbase::BaseId, userDir(), hooks)) {
            state.SkipWithError("login failed");
            break;
        }
    }
    // The results table is counted from 1 to CwInfoCount inclusive; an entry counts when its name
    // is longer than 4 characters with '_' at index 3.
    int bonusEntries = 0;
    for (int i = 1; i <= results::CwInfoCount; ++i)
        bonusEntries += results::cw_info[i].Name.size() > 4 && results::cw_info[i].Name[3] == QLatin1Char('_') ? 1 : 0;
    state.counters["units"] = wordbase::ItemCount;
    state.counters["bonus"] = bonusEntries;
}

// The registration alone: the table is emptied every round so each call fills it from nothing.
void BM_CreateBonusProfile(benchmark::State &state)
{
    paths::SetBaseAndUser(benchbase::BaseId, userDir());
    dbparams::ForeignLanguage = 1;
    for (auto _ : state) {
        results::ClearCwInfo();
        benchmark::DoNotOptimize(bonus::CreateBonusProfile());
    }
    state.counters["entries"] = results::CwInfoCount;
}

void BM_ParseLargestFiles(benchmark::State &state)
{
    paths::SetBaseAndUser(benchbase::BaseId, userDir());
    // Presentations are read with true and the UTF-16 tables and definitions with false, matching
    // how makeBase wrote them.
    const QString pre = baseDir() + "bonus/prezentacje/plik001.pre", tab = baseDir() + "bonus/tabele/plik001.tab";
    const QString def = baseDir() + "bonus/definicje/plik001.def";
    for (auto _ : state) {
        benchmark::DoNotOptimize(bonus::ParsePresentation(*bonus::ReadBonusLines(pre, true), 1));
        benchmark::DoNotOptimize(bonus::ParseTableExercise(*bonus::ReadBonusLines(tab, false)));
        benchmark::DoNotOptimize(bonus::ParseDefinitions(*bonus::ReadBonusLines(def, false)));
    }
}

BENCHMARK(BM_FirstLoginWithBonusFolders)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CreateBonusProfile)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ParseLargestFiles)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // makeBase runs once as the preparation, so every file exists before the first benchmark.
    return benchbase::RunOnFullBase(argc, argv, makeBase);
}
