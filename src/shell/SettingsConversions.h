#pragma once
// How the settings dialog shows the learner's settings and reads them back, without a window.
#include <QList>
#include <QString>

#include <optional>

namespace repetitions {
struct RepetitionInfoEntry;
}

namespace settingsdialog {

// The repetition-frequency scroll bar (0..19) and the factor it stands for (1.1..3.0).
inline constexpr int FrequencyPositions = 20;
int FrequencyPositionOf(double factor);
double FactorOfFrequencyPosition(int position);
// What OK stores: the factor the learner had when the bar was not moved (a factor between two
// steps, or below 1.1, is never nudged onto a step by merely confirming the dialog).
double FactorAfterOk(double factorShown, int positionShown, int positionNow);
// "(%d):" with position + 1.
QString FrequencyLabel(int position);

// An interval field: digits only and lo..hi; an empty field is 0 (and so out of range).
std::optional<int> ParseIntervalField(const QString &text, int lo, int hi);
inline constexpr int MasteredIntervalMin = 4, MasteredIntervalMax = 200;
inline constexpr int KnowIntervalMin = 3, KnowIntervalMax = 400;
QString MasteredIntervalMessage();
QString KnowIntervalMessage();

// The deciding kinds and their rows in the two combo boxes.
int DecidingWordsRow(int kind);     // 6 -> 0, 16 -> 1, 17 -> 2
int DecidingWordsKind(int row);
int DecidingSentencesRow(int kind); // 12 -> 0, 18 -> 1
int DecidingSentencesKind(int row);

// Exercise kinds listed for a group of CB_Rodzaj_Cw (0 words, 1 sentences, 2 question-answer)
// as the exercise table offers them: the article (7) in a German course, the plural (8) where
// the base offers plural exercises. The group's row of the kinds table is group + 1.
QList<int> KindsOfGroup(int group, int foreignLanguage, bool pluralExercises);

// The choices of CB_Cw, by the value of OptKindFilter.
QStringList KindFilterChoices();
// A line of CB_Typ: the kind's name and its current choice.
QString KindFilterLine(int kind, int filter);

// A line of the backup list: "<date>  (<count>:<session>)".
QString BackupLine(const repetitions::RepetitionInfoEntry &entry);

// "Vokabarium 6.0 (APP: %s; RES: %s)" with two file versions ("0000" when unknown).
QString VersionsCaption(const QString &appVersion, const QString &resVersion);
// A version's four numbers written one after the other; "0000" when there are none.
QString FileVersionText(const QList<int> &numbers);

} // namespace settingsdialog
