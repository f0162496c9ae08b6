/*
 * Holds one correction note per item, indexed by item index 1..ItemCount. LoadCorrections maps
 * each line's code to an index with FindWordIndex. SaveCorrections writes the notes back in item
 * order, using ItemCode for the codes. LoadCorrections does not clear the tables first, so
 * ClearCorrections must run before it to drop the notes of an earlier base.
 */
#include "core/Corrections.h"

#include "core/AnsiTextFile.h"
#include "core/FieldSplit.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/WriteFailureReport.h"
#include "platform/FilePath.h"

namespace wordbase {

bool CorrectionMode = false;
bool ItemHasCorrection[MaxItems + 1];
QString ItemCorrectionText[MaxItems + 1];
std::array<bool, 5> ItemCorrectionMarks[MaxItems + 1];
QString ItemCorrectionHint[MaxItems + 1];

namespace {

QString correctionsFile()
{
    return platform::joinPath(paths::BaseDir, u"korekta_dane.txt");
}

} // namespace

void ClearCorrections()
{
    for (int i = 0; i <= MaxItems; ++i) {
        ItemHasCorrection[i] = false;
        ItemCorrectionText[i].clear();
        ItemCorrectionMarks[i].fill(false);
        ItemCorrectionHint[i].clear();
    }
}

void LoadCorrections()
{
    QStringList lines;
    text::ReadAnsiFile(correctionsFile(), lines);
    // Only the first ItemCount + 1 lines are read.
    const qsizetype limit = qMin<qsizetype>(lines.size(), qsizetype(ItemCount) + 1);
    for (qsizetype n = 0; n < limit; ++n) {
        const QStringView line = text::TrimmedView(lines[n]);
        if (line.size() <= 3)
            continue;
        // The first four "="-separated fields; a missing "=" leaves its field empty.
        const text::FieldSplit fields(line, u'=', 4);
        // A field counts only when its closing "=" is present; an unclosed field reads as empty,
        // and every field is trimmed.
        auto field = [&](int k) { return text::TrimmedView(fields.field(k).closedText()); };
        const QStringView codeText = field(1);
        if (codeText.isEmpty())
            continue;
        bool ok = false;
        const int i = FindWordIndex(codeText.toInt(&ok));
        // A code that is not a number, or is not in the base, skips the line.
        if (!ok || i < 1)
            continue;
        ItemCorrectionText[i] = field(2).toString();
        ItemCorrectionHint[i] = field(4).toString();
        ItemHasCorrection[i] = true;
        const QStringView marks = field(3);
        // The mark string holds one character per box: "1010" sets marks 1 and 3. A shorter string
        // leaves the missing marks false.
        for (int k = 1; k <= 4; ++k)
            ItemCorrectionMarks[i][k] = marks.size() >= k && marks[k - 1] == QLatin1Char('1');
    }
}

platform::WriteResult SaveCorrections()
{
    QStringList lines;
    for (int i = 1; i <= ItemCount; ++i) {
        if (!ItemHasCorrection[i])
            continue;
        QString marks;
        for (int k = 1; k <= 4; ++k)
            marks += ItemCorrectionMarks[i][k] ? QLatin1Char('1') : QLatin1Char('0');
        // Code 123, text "abc", marks "1000" and hint "h" give "123 = abc = 1000 =h=". Load trims
        // each field, so the spaces around the separators do not end up in the values.
        lines.append(QString::number(ItemCode[i]) + QLatin1String(" = ") + ItemCorrectionText[i] + QLatin1String(" = ")
                     + marks + QLatin1String(" =") + ItemCorrectionHint[i] + QLatin1Char('='));
    }
    // The write result is passed through reportWriteFailure together with the path, and is
    // returned.
    return core::reportWriteFailure(text::WriteAnsiFile(correctionsFile(), lines), correctionsFile());
}

} // namespace wordbase
