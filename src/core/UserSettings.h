#pragma once
// The learner's settings for one word base, <UserDir><BaseId>.ustaw: 149 lines, one value
// each, read at login and written at log-out, exit and from the settings dialog.
#include <array>

#include "platform/SafeWrite.h"

namespace settings {

constexpr int kKindCount = 20;
constexpr int kKindRows = 4;
constexpr int kPopupCount = 7;

extern int DecidingKindWords;                                    // 1
extern std::array<int, kKindCount + 1> OptKindFilter;            // 2-21, 1-based
extern bool SettingLine22;                                       // 22
extern int OptIntensity;                                         // 23
extern std::array<bool, kPopupCount + 1> OptPopupEnabled;        // 24-37, pairs
extern std::array<int, kPopupCount + 1> OptPopupEvery;
extern int SettingLine38;                                        // 38
extern int DecidingKindSentences;                                // 39
extern bool OptStatisticsAfterExercise;                          // 40
extern bool OptProposeSentences;                                 // 41
extern int SettingLine43;                                        // 42, 43
extern double OptRepetitionFactor;                               // 44, 45
extern bool OptSearchForeign;                                    // 46
extern bool OptSearchPolish;                                     // 47
extern bool OptSearchWholeWords;                                 // 48
extern bool OptSearchCaseSensitive;                              // 49
extern bool HintF1Shown;                                         // 50
extern bool SettingLine51;                                       // 51
extern bool HintF5Shown;                                         // 52
extern bool OptRepetitionIntensity1;                             // 53
extern int OptMasteredIntervalDays;                              // 54
extern bool OptBreaksOnlyAtEnd;                                  // 55
extern int SessionCounter;                                       // 56: logins, +1 at each read
extern int LastRepetitionCount;                                  // 57
extern int OptKnowIntervalDays;                                  // 58
extern bool OptSummaryAfterExercise;                             // 59
// 60-139: rows 1 new words, 2 new sentences, 3 question-answer items, 4 repetitions.
extern std::array<std::array<bool, kKindCount + 1>, kKindRows + 1> OptKindsEnabled;
extern int OptLearningMode;                                      // 140
extern int OptUnitsNow;                                          // 141
extern int OptFilterLevel;                                       // 142
extern int OptFilterPartOfSpeech;                                // 143
extern int OptFilterExerciseType;                                // 144
extern int OptFilterLearned;                                     // 145
extern int OptIntroTiming1;                                      // 146
extern int OptIntroTiming2;                                      // 147
extern int OptPresentationBackground;                            // 148
extern int OptMaterialChoice;                                    // 149

// Set together with the settings: the pop-up rotation starts anew.
extern int PopupKindIndex;
extern std::array<int, kPopupCount + 1> PopupCountdown;

// Every value to its default (what a learner without a settings file gets).
void ResetUserSettings();

// Reads <UserDir><BaseId>.ustaw, or the base's own <BaseDir><BaseId>.ustaw when the learner
// has none, or sets the defaults. Every value starts from its default, so nothing of an
// earlier login leaks into this one.
void LoadUserSettings();

// Writes <UserDir><BaseId>.ustaw (always in the learner's folder). In correction mode the
// correction notes are saved first. A failure is shown to the learner and returned.
platform::WriteResult SaveUserSettings();

// The 149 lines as they would be written.
QStringList UserSettingsLines();

// Correct answers an item needs in a lesson: 1, 2 or 4 by OptIntensity; always 1 in
// repetitions when OptRepetitionIntensity1 is set.
int RequiredCorrectAnswers();

} // namespace settings
