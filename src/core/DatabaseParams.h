#pragma once
// The parameters of the current word base (its file skol_s.txt, one value per line) and what
// follows from them: the recordings folder, the font charsets and the answer variants.
#include <QString>
#include <array>

#include "platform/SafeWrite.h"

namespace dbparams {

extern QString BaseName;          // 1: display name, as read
extern int ForeignLanguage;       // 2: 1 English, 2 German, 3 French, 4 Spanish, 5 Italian, 6 Russian, 7 other, 8 Polish
extern bool BasePluralExercises;  // 3
extern QString BaseExtra4;        // 4: shown after the base name in the main window's caption
extern bool BaseCaseSensitive;    // 5: typed answers compared with case
extern bool BaseEditable;         // 6
extern QString DictionaryParam;   // 7
extern QString RecordingsDir;     // 9: always ExeDir + "db/<BaseId>/bonus/wav" after loading
extern QString BaseAuthor;        // 10
extern QString BaseExtra11;       // 11
extern int NativeLanguage;        // 12
extern bool BaseHasLearningMode2; // 13
extern int UserCodeFrom;          // 14: lowest code of the learner's own items
extern int UserCodeTo;            // 15: own codes stay below it
extern int ScriptCode;            // 16: 1..4
extern int BaseExtra17;           // 17
extern bool BaseAddCdDrive;       // 18
extern bool UseCharKeyboard;      // 19: on-screen keyboard of national letters

extern int ForeignCharset;
extern int NativeCharset;
extern QString FontName;

constexpr int kAnswerVariantCapacity = 35;
extern int AnswerVariantCount;
extern std::array<QString, kAnswerVariantCapacity + 1> AnswerVariantFrom; // 1-based
extern std::array<QString, kAnswerVariantCapacity + 1> AnswerVariantTo;

// Font charset of a script code: 1 -> 0 (ANSI), 2 -> 204 (Russian), 3 -> 238 (East European),
// 4 -> 860; any other code -> 0.
int CharsetOfScript(int code);

// Reads <BaseDir>skol_s.txt. A missing file gives "Brak plików systemowych programu (parametry
// bazy) !", asks the application to end and returns false. Missing lines reuse the text of
// the last line read (the author is then empty and the keyboard flag false); numbers that
// are not numbers read as 0. Then loads the thematic groups and the answer variants.
bool LoadDatabaseParams();

// Rewrites ExeDir + "db/<BaseId>/skol_s.txt" with the 19 lines. A failure is shown to the
// learner and returned.
platform::WriteResult SaveDatabaseParams();

// Reads ExeDir + "ss_<ForeignLanguage>": lines "from=to" give up to 35 replacements applied to
// typed answers. Lines without "=" or with nothing before it are skipped.
void LoadAnswerVariants();

// Every value back to its state before any base was loaded (a second login starts clean).
void ResetDatabaseParams();

} // namespace dbparams
