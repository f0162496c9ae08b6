/*
 * Keeps the learner's settings for the current base in globals and stores them in a
 * "<BaseId>.ustaw" text file, one value per line at a fixed position. ResetUserSettings puts the
 * defaults in place. LoadUserSettings starts from those, prefers the learner folder's file over
 * the base folder's, and clamps or replaces out-of-range values as it reads. UserSettingsLines
 * produces the values in the same order the loader reads them, and SaveUserSettings writes them to
 * the learner folder, after the corrections when correction mode is on. The order of positions in
 * the loader and the writer must stay matched, or every later value shifts.
 */
#include "core/UserSettings.h"

#include "core/AnsiTextFile.h"
#include "core/Corrections.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/PositionalLines.h"
#include "core/TextRoutines.h"
#include "core/WriteFailureReport.h"
#include "platform/FilePath.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <limits>

namespace settings {

int DecidingKindWords = 6;
std::array<int, kKindCount + 1> OptKindFilter{};
bool SettingLine22 = true;
int OptIntensity = 0;
std::array<bool, kPopupCount + 1> OptPopupEnabled{};
std::array<int, kPopupCount + 1> OptPopupEvery{};
int SettingLine38 = 0;
int DecidingKindSentences = 12;
bool OptStatisticsAfterExercise = true;
bool OptProposeSentences = false;
int SettingLine43 = 2;
double OptRepetitionFactor = 1.3;
bool OptSearchForeign = true;
bool OptSearchPolish = true;
bool OptSearchWholeWords = false;
bool OptSearchCaseSensitive = true;
bool HintF1Shown = false;
bool SettingLine51 = false;
bool HintF5Shown = false;
bool OptRepetitionIntensity1 = true;
int OptMasteredIntervalDays = 6;
bool OptBreaksOnlyAtEnd = false;
int SessionCounter = 1;
int LastRepetitionCount = 0;
int OptKnowIntervalDays = 100;
bool OptSummaryAfterExercise = false;
std::array<std::array<bool, kKindCount + 1>, kKindRows + 1> OptKindsEnabled{};
int OptLearningMode = 0;
int OptUnitsNow = 0;
int OptFilterLevel = 0;
int OptFilterPartOfSpeech = 0;
int OptFilterExerciseType = 0;
int OptFilterLearned = 0;
int OptIntroTiming1 = 1;
int OptIntroTiming2 = 0;
int OptPresentationBackground = 0;
int OptMaterialChoice = 1;

// These are not stored in the file: each LoadUserSettings sets the index to 1 and every countdown
// to 0.
int PopupKindIndex = 1;
std::array<int, kPopupCount + 1> PopupCountdown{};

namespace {

// Initialised at start-up so the globals hold the defaults before any login.
const bool g_defaultsSet = (ResetUserSettings(), true);

int toInt(const QString &line)
{
    return text::StrToIntOrZero(line);
}

double toFactor(const QString &line)
{
    bool ok = false;
    // The text is read with the C locale, so the decimal point is ".", as UserSettingsLines writes
    // it. Unreadable or infinite text gives 1.3; everything else is held between 1.0 and 4.0:
    // "0.8" gives 1.0, "5" gives 4.0, and "2.25" stays 2.25.
    const double v = QLocale::c().toDouble(text::Trim(line), &ok);
    if (!ok || !std::isfinite(v))
        return 1.3;
    if (v < 1.0)
        return 1.0;
    if (v >= 4.0)
        return 4.0;
    return v;
}

QString num(int value)
{
    return QString::number(value);
}

QString fileIn(const QString &folder)
{
    // Returns empty when there is no folder or platform::isConfinedName rejects the base id, so no
    // path is built from it.
    if (folder.isEmpty() || !platform::isConfinedName(paths::BaseId))
        return {};
    return platform::joinPath(folder, QString(paths::BaseId + QStringLiteral(".ustaw")));
}

void forceKindRows()
{
    // Runs after the rows are read. It first switches on the deciding kinds of words and sentences
    // in rows 1 and 2, then switches off kinds 10–15 and 17–20 in row 1, kinds 1–8 in row 2 and
    // every kind but 17 in row 3.
    auto &k = OptKindsEnabled;
    if (DecidingKindWords >= 1 && DecidingKindWords <= kKindCount)
        k[1][DecidingKindWords] = true;
    if (DecidingKindSentences >= 1 && DecidingKindSentences <= kKindCount)
        k[2][DecidingKindSentences] = true;
    k[3][17] = true;
    for (int i = 10; i <= 15; ++i)
        k[1][i] = false;
    for (int i = 17; i <= 20; ++i)
        k[1][i] = false;
    for (int i = 1; i <= 8; ++i)
        k[2][i] = false;
    for (int i = 1; i <= kKindCount; ++i)
        k[3][i] = false;
    k[3][17] = true;
}

} // namespace

void ResetUserSettings()
{
    DecidingKindWords = 6;
    OptKindFilter.fill(0);
    SettingLine22 = true;
    OptIntensity = 0;
    OptPopupEnabled.fill(true);
    OptPopupEnabled[0] = false;
    OptPopupEvery.fill(0);
    SettingLine38 = 0;
    DecidingKindSentences = 12;
    OptStatisticsAfterExercise = true;
    OptProposeSentences = false;
    SettingLine43 = 2;
    OptRepetitionFactor = 1.3;
    OptSearchForeign = true;
    OptSearchPolish = true;
    OptSearchWholeWords = false;
    OptSearchCaseSensitive = true;
    HintF1Shown = false;
    SettingLine51 = false;
    HintF5Shown = false;
    OptRepetitionIntensity1 = true;
    OptMasteredIntervalDays = 6;
    OptBreaksOnlyAtEnd = false;
    SessionCounter = 1;
    LastRepetitionCount = 0;
    OptKnowIntervalDays = 100;
    OptSummaryAfterExercise = false;
    for (auto &row : OptKindsEnabled)
        row.fill(false);
    for (int i = 1; i <= 6; ++i)
        OptKindsEnabled[1][i] = true;
    for (int i = 10; i <= 15; ++i)
        OptKindsEnabled[2][i] = true;
    OptKindsEnabled[3][17] = true;
    OptLearningMode = 0;
    OptUnitsNow = 0;
    OptFilterLevel = 0;
    OptFilterPartOfSpeech = 0;
    OptFilterExerciseType = 0;
    OptFilterLearned = 0;
    OptIntroTiming1 = 1;
    OptIntroTiming2 = 0;
    OptPresentationBackground = 0;
    OptMaterialChoice = 1;
    PopupKindIndex = 1;
    PopupCountdown.fill(0);
}

void LoadUserSettings()
{
    // Starting from the defaults means a missing or unreadable file leaves every setting at its
    // default.
    ResetUserSettings();
    // The learner folder's copy wins; the base folder's copy is read when the learner has none
    // yet.
    QString path = fileIn(paths::UserDir);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        path = fileIn(paths::BaseDir);
    QStringList lines;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !text::ReadAnsiFile(path, lines))
        return;
    text::PositionalLines in(std::move(lines));

    // Each next() takes the following line, so the reads below must keep the order that
    // UserSettingsLines writes.
    DecidingKindWords = toInt(in.next());                                   // 1
    // Values 6 to 17 are allowed; anything else gives 6.
    if (DecidingKindWords < 6 || DecidingKindWords >= 18)
        DecidingKindWords = 6;
    for (int k = 1; k <= kKindCount; ++k) {                                 // 2-21
        const QString &line = in.next();
        // An empty line keeps the filter from ResetUserSettings, which is 0; values above 4 become
        // 0, and negative values stay.
        if (line.isEmpty())
            continue;
        OptKindFilter[k] = toInt(line);
        if (OptKindFilter[k] > 4)
            OptKindFilter[k] = 0;
    }
    SettingLine22 = text::ReadFlag(in.next());                                      // 22
    OptIntensity = toInt(in.next());                                        // 23
    if (OptIntensity < 0 || OptIntensity > 2)
        OptIntensity = 0;
    for (int k = 1; k <= kPopupCount; ++k) {                                // 24-37
        const QString enabled = text::Trim(in.next());
        // Only "1" enables a popup, any other text disables it, and an empty line keeps the
        // default, which is enabled.
        if (!enabled.isEmpty())
            OptPopupEnabled[k] = enabled == u"1";
        const QString every = text::Trim(in.next());
        if (!every.isEmpty())
            OptPopupEvery[k] = toInt(every);
        PopupCountdown[k] = 0;
    }
    SettingLine38 = toInt(in.next());                                       // 38
    // Only the top is checked: 150 becomes 1, and a negative value stays.
    if (SettingLine38 > 100)
        SettingLine38 = 1;
    DecidingKindSentences = toInt(in.next());                               // 39
    // Values below 12 or above 18 give 18, not the default 12.
    if (DecidingKindSentences < 12 || DecidingKindSentences > 18)
        DecidingKindSentences = 18;
    OptStatisticsAfterExercise = text::ReadFlag(in.next());                         // 40
    OptProposeSentences = text::ReadFlag(in.next());                                // 41
    // Positions 42 and 43 hold the same value, written twice by UserSettingsLines; the second read
    // is the one kept.
    SettingLine43 = toInt(in.next());                                       // 42
    SettingLine43 = toInt(in.next());                                       // 43
    if (SettingLine43 > 1000)
        SettingLine43 = 1;
    // Likewise the factor is written at positions 44 and 45, and the second read is kept.
    OptRepetitionFactor = toFactor(in.next());                              // 44
    OptRepetitionFactor = toFactor(in.next());                              // 45
    OptSearchForeign = text::ReadFlag(in.next());                                   // 46
    OptSearchPolish = text::ReadFlag(in.next());                                    // 47
    OptSearchWholeWords = text::ReadFlag(in.next());                                // 48
    OptSearchCaseSensitive = text::ReadFlag(in.next());                             // 49
    HintF1Shown = text::ReadFlag(in.next());                                        // 50
    SettingLine51 = text::ReadFlag(in.next());                                      // 51
    HintF5Shown = text::ReadFlag(in.next());                                        // 52
    OptRepetitionIntensity1 = text::ReadFlag(in.next());                            // 53
    OptMasteredIntervalDays = toInt(in.next());                             // 54
    // The two ends are replaced differently: 3 becomes 6, while 250 becomes 200.
    if (OptMasteredIntervalDays < 4)
        OptMasteredIntervalDays = 6;
    if (OptMasteredIntervalDays > 200)
        OptMasteredIntervalDays = 200;
    OptBreaksOnlyAtEnd = text::ReadFlag(in.next());                                 // 55
    SessionCounter = toInt(in.next());                                      // 56
    // Each load counts a session: a stored 41 becomes 42 and is saved back that way; at the int
    // maximum it stays.
    if (SessionCounter < std::numeric_limits<int>::max())
        ++SessionCounter;
    LastRepetitionCount = toInt(in.next());                                 // 57
    // "100" is the fallback text given to nextOr; the check then allows 3 to 400 days.
    OptKnowIntervalDays = toInt(in.nextOr(QStringLiteral("100")));          // 58
    if (OptKnowIntervalDays < 3 || OptKnowIntervalDays > 400)
        OptKnowIntervalDays = 100;
    OptSummaryAfterExercise = text::ReadFlag(in.next());                            // 59
    for (int r = 1; r <= kKindRows; ++r)                                    // 60-139
        for (int k = 1; k <= kKindCount; ++k)
            OptKindsEnabled[r][k] = text::ReadFlag(in.next());
    // This must come after the rows are read, since forceKindRows overrides parts of what the file
    // gave.
    forceKindRows();
    OptLearningMode = toInt(in.next());                                     // 140
    if (OptLearningMode < 0 || OptLearningMode > 2)
        OptLearningMode = 0;
    OptUnitsNow = toInt(in.next());                                         // 141
    // The filter, timing and presentation values are taken as read, without range checks.
    OptFilterLevel = toInt(in.next());                                      // 142
    OptFilterPartOfSpeech = toInt(in.next());                               // 143
    OptFilterExerciseType = toInt(in.next());                               // 144
    OptFilterLearned = toInt(in.next());                                    // 145
    OptIntroTiming1 = toInt(in.next());                                     // 146
    OptIntroTiming2 = toInt(in.next());                                     // 147
    OptPresentationBackground = toInt(in.next());                           // 148
    OptMaterialChoice = toInt(in.next());                                   // 149
    PopupKindIndex = 1;
}

QStringList UserSettingsLines()
{
    // Produces the values in the loader's reading order, one line each; the kind filters and popup
    // settings start at entry 1 and skip entry 0.
    QStringList out;
    out.reserve(149);
    out << num(DecidingKindWords);
    for (int k = 1; k <= kKindCount; ++k)
        out << num(OptKindFilter[k]);
    out << text::FlagText(SettingLine22) << num(OptIntensity);
    for (int k = 1; k <= kPopupCount; ++k)
        out << text::FlagText(OptPopupEnabled[k]) << num(OptPopupEvery[k]);
    // The factor is written with two decimals in C form, so 1.3 becomes "1.30", which toFactor
    // reads back as 1.3.
    const QString factor = QString::number(OptRepetitionFactor, 'f', 2);
    out << num(SettingLine38) << num(DecidingKindSentences) << text::FlagText(OptStatisticsAfterExercise)
        << text::FlagText(OptProposeSentences) << num(SettingLine43) << num(SettingLine43) << factor << factor
        << text::FlagText(OptSearchForeign) << text::FlagText(OptSearchPolish) << text::FlagText(OptSearchWholeWords)
        << text::FlagText(OptSearchCaseSensitive) << text::FlagText(HintF1Shown) << text::FlagText(SettingLine51) << text::FlagText(HintF5Shown)
        << text::FlagText(OptRepetitionIntensity1) << num(OptMasteredIntervalDays) << text::FlagText(OptBreaksOnlyAtEnd)
        << num(SessionCounter) << num(LastRepetitionCount) << num(OptKnowIntervalDays)
        << text::FlagText(OptSummaryAfterExercise);
    for (int r = 1; r <= kKindRows; ++r)
        for (int k = 1; k <= kKindCount; ++k)
            out << text::FlagText(OptKindsEnabled[r][k]);
    out << num(OptLearningMode) << num(OptUnitsNow) << num(OptFilterLevel) << num(OptFilterPartOfSpeech)
        << num(OptFilterExerciseType) << num(OptFilterLearned) << num(OptIntroTiming1) << num(OptIntroTiming2)
        << num(OptPresentationBackground) << num(OptMaterialChoice);
    return out;
}

platform::WriteResult SaveUserSettings()
{
    // Corrections are saved first when correction mode is on; if that fails, its failure is
    // returned in place of the settings' result, but the settings are still written.
    platform::WriteResult corrections{true, {}};
    if (wordbase::CorrectionMode)
        corrections = wordbase::SaveCorrections();
    const QString path = fileIn(paths::UserDir);
    // Without a learner folder or a usable base id nothing is written here, though the corrections
    // may already have been saved.
    if (path.isEmpty())
        return {false, QStringLiteral("no learner folder or base")};
    const platform::WriteResult written = core::reportWriteFailure(text::WriteAnsiFile(path, UserSettingsLines()), path);
    return corrections.ok ? written : corrections;
}

int RequiredCorrectAnswers()
{
    // Repetition with the intensity-1 option needs one correct answer; otherwise intensity 1 needs
    // 2, intensity 2 needs 4, and 0 or any other value needs 1.
    if (!lessonlists::NewMaterialMode && OptRepetitionIntensity1)
        return 1;
    switch (OptIntensity) {
    case 1: return 2;
    case 2: return 4;
    default: return 1;
    }
}

} // namespace settings
