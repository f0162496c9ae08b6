/*
 * Converts between the learner's stored settings values and what the settings dialog shows: the
 * repetition factor and its scroll-bar position, typed interval fields, the deciding-kind combo
 * rows and the kinds offered per group, plus the texts of the filter, backup and version lines.
 */
#include "shell/SettingsConversions.h"

#include "core/ExerciseKinds.h"
#include "core/RepetitionSideFile.h"

#include <algorithm>
#include <cmath>

namespace settingsdialog {

// Factor 1.3 gives nearbyint(3.0) = 3, minus 1, position 2, which FactorOfFrequencyPosition maps
// back to 1.3; anything below 1.1 lands on 0 and anything above 3.0 on 19.
int FrequencyPositionOf(double factor)
{
    int p = 0;
    if (factor >= 1.0)
        p = int(std::min(20.0, std::nearbyint((factor - 1.0) * 10.0)));
    return std::clamp(p - 1, 0, FrequencyPositions - 1);
}

double FactorOfFrequencyPosition(int position)
{
    position = std::clamp(position, 0, FrequencyPositions - 1);
    // Whole tenths divided once: 1.3 comes out as the same double as the literal 1.3.
    return double(position + 11) / 10.0;
}

double FactorAfterOk(double factorShown, int positionShown, int positionNow)
{
    return positionNow == positionShown ? factorShown : FactorOfFrequencyPosition(positionNow);
}

QString FrequencyLabel(int position)
{
    return QStringLiteral("(%1):").arg(position + 1);
}

// At most nine digits keeps value * 10 + digit within int, since 999999999 fits; signs, spaces and
// non-ASCII digits are refused. Example: "12" with 4..200 gives 12, while "3" gives nothing.
std::optional<int> ParseIntervalField(const QString &text, int lo, int hi)
{
    if (text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10 + (ch.unicode() - u'0');
    }
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

QString MasteredIntervalMessage()
{
    return QStringLiteral("W pole \"słówko umiesz gdy interwał...\" należy wpisać wartość od 4 do 200.");
}

QString KnowIntervalMessage()
{
    return QStringLiteral("W pole \"Przycisk Już umiem! zmienia interwał...\" należy wpisać wartość od 3 do 400.");
}

int DecidingWordsRow(int kind)
{
    return kind == 16 ? 1 : kind == 17 ? 2 : 0;
}

// Any other row, including -1 from an empty combo, falls back to 6.
int DecidingWordsKind(int row)
{
    return row == 1 ? 16 : row == 2 ? 17 : 6;
}

int DecidingSentencesRow(int kind)
{
    return kind == 18 ? 1 : 0;
}

// Likewise, any row but 1 gives 12.
int DecidingSentencesKind(int row)
{
    return row == 1 ? 18 : 12;
}

QList<int> KindsOfGroup(int group, int foreignLanguage, bool pluralExercises)
{
    switch (group) {
    case 0: {
        QList<int> kinds;
        // Example: foreignLanguage 1 without plural exercises lists 1-6, 9 and 16; a group outside
        // 0..2 gets an empty list.
        for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16})
            if ((k != 7 || foreignLanguage == 2) && (k != 8 || pluralExercises))
                kinds.append(k);
        return kinds;
    }
    case 1:
        // The pronunciation exercise needs only a recording, which sentences have too.
        return {9, 10, 11, 12, 13, 14, 15, 18};
    case 2:
        return {17};
    default:
        return {};
    }
}

QStringList KindFilterChoices()
{
    return {QStringLiteral("nie zaakceptowane"), QStringLiteral("wszystkie"), QStringLiteral("żadne"),
            QStringLiteral("oznaczone"), QStringLiteral("oznaczone lub nie zaakceptowane")};
}

QString KindFilterLine(int kind, int filter)
{
    const QStringList choices = KindFilterChoices();
    // An out-of-range filter leaves the choice empty, so the line ends in " - ".
    const QString choice = filter >= 0 && filter < choices.size() ? choices[filter] : QString();
    return text::ExerciseKindName(kind) + QStringLiteral(" - ") + choice;
}

QString BackupLine(const repetitions::RepetitionInfoEntry &entry)
{
    return entry.dateText + QStringLiteral("  (") + QString::number(entry.count) + u':'
        + QString::number(entry.session) + u')';
}

QString VersionsCaption(const QString &appVersion, const QString &resVersion)
{
    return QStringLiteral("Vokabarium 6.0 (APP: %1; RES: %2)").arg(appVersion, resVersion);
}

// Extra numbers are ignored and none is padded: {1, 2, 10, 0} gives "12100".
QString FileVersionText(const QList<int> &numbers)
{
    if (numbers.size() < 4)
        return QStringLiteral("0000");
    QString out;
    for (int i = 0; i < 4; ++i)
        out += QString::number(numbers[i]);
    return out;
}

} // namespace settingsdialog
