#pragma once
// The word-base parameters dialog's work without its window: the code of a new base, the
// script box by charset value, and the parameters taken from and put into the globals of
// skol_s.txt.
#include <QList>
#include <QString>

namespace baseparams {

// The message that refuses `code` for a new base in program folder `exeDir`, or empty when the
// code may be used: 3 to 15 characters, no base of that name (whatever its letter case), no
// blank, ASCII letters and digits only.
QString CheckNewBaseCode(const QString &code, const QString &exeDir);

// Makes db/<code>/ in the program folder; false when it cannot be made.
bool CreateBaseFolder(const QString &code, const QString &exeDir);

// The script box: each entry stands for a script code (1..4), so that what is stored is the
// code whose charset the learner chose, never the entry's position.
struct ScriptEntry
{
    QString caption;
    int scriptCode;
};
// The entries for a base whose script code is `current`: "238 - EASTEUROPE_CHARSET",
// "000 - ANSI_CHARSET", "204 - RUSSIAN_CHARSET", and the base's own when it is none of them.
QList<ScriptEntry> ScriptEntries(int current);
int ScriptEntryIndex(const QList<ScriptEntry> &entries, int scriptCode);

// The native charset box: "000 - ANSI_CHARSET" "238 - EASTEUROPE_CHARSET" "204 - RUSSIAN_CHARSET"
// "860 - PORTUGALSKI"; the entry showing a charset (0 when none).
int NativeCharsetIndex(int charset);

// What the dialog edits.
struct BaseParamsForm
{
    QString name;
    QString code;
    QString author;
    int foreignLanguage = 1;  // 1..8
    int nativeLanguage = 1;   // 1..7
    QString recordingsDir;
    int scriptCode = 1;
    bool caseSensitive = false;
    bool pluralExercises = false;
    bool learningMode2 = false;
    bool addCdDrive = false;
    bool charKeyboard = false;
};

// The current base's parameters.
BaseParamsForm CurrentParams();
// A new base: nothing of the base that was open before.
BaseParamsForm NewBaseParams();
// Puts the form into the globals (ForeignCharset follows the script code).
void ApplyParams(const BaseParamsForm &form);
// "OK": puts the form into the globals and writes skol_s.txt. When the file cannot be written
// (the learner has been told) the globals are put back as they were, so that nothing the
// learner then cancels stays in force; false.
bool StoreParams(const BaseParamsForm &form);

// The base's name and author go into skol_s.txt, an ANSI file: the field whose text holds a
// character the code page lacks, with the message that refuses it.
enum class TextField { None, Name, Author };
TextField RefusedText(const BaseParamsForm &form, QString &message);

} // namespace baseparams
