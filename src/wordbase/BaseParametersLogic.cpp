/*
 * Checks the code of a new word base, makes its folder under db/, and moves the base's parameters
 * between the dialog's form and the dbparams globals. CurrentParams reads the globals into a form,
 * and ApplyParams writes a form back. StoreParams joins the two so that a failed save of
 * skol_s.txt leaves the globals as they were. The script box is built from script codes rather
 * than positions, so ScriptEntryIndex finds an entry by the code it stands for.
 */
#include "wordbase/BaseParametersLogic.h"

#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/TypedTextChecks.h"
#include "platform/FilePath.h"

#include <QDir>

namespace baseparams {

namespace {
bool asciiLetterOrDigit(QChar c)
{
    // Only the plain ASCII ranges count, so letters with diacritics such as "ą" are refused even
    // though QChar would call them letters.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}
} // namespace

// The checks run in a fixed order and the first one that fails gives the message. For example,
// "ab" fails on length before any folder is looked at, and "Ang1" fails when db/ANG1 exists,
// because the names are compared without regard to case.
QString CheckNewBaseCode(const QString &code, const QString &exeDir)
{
    if (code.size() < 3 || code.size() > 15)
        return QStringLiteral("Proszę wprowadzić poprawny kod bazy (od 3 do 15 znaków).");
    const QDir db(platform::joinPath(exeDir, u"db"));
    if (db.exists()) {
        for (const QString &existing : db.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (existing.compare(code, Qt::CaseInsensitive) == 0)
                return QStringLiteral("Baza o podanym kodzie już istnieje.");
    }
    // Blanks are tested before the letter-and-digit rule so that a code like "my base" gets the
    // message about spaces rather than the general one.
    if (code.contains(u' '))
        return QStringLiteral("Kod bazy nie może zawierać spacji.");
    // The code names the base's folder and goes into the learners' files: anything but
    // letters and digits could leave the folder or break a line.
    for (const QChar c : code)
        if (!asciiLetterOrDigit(c))
            return QStringLiteral("Kod bazy może składa się tylko z liter i cyfr.");
    return QString();
}

// The code is checked again here, so the folder is only made for a code that CheckNewBaseCode
// accepts; mkpath also makes db/ itself when it is missing.
bool CreateBaseFolder(const QString &code, const QString &exeDir)
{
    if (!CheckNewBaseCode(code, exeDir).isEmpty())
        return false;
    return QDir().mkpath(platform::joinPath(exeDir, u"db") + u'/' + code);
}

QList<ScriptEntry> ScriptEntries(int current)
{
    QList<ScriptEntry> entries = {
        {QStringLiteral("238 - EASTEUROPE_CHARSET"), 3},
        {QStringLiteral("000 - ANSI_CHARSET"), 1},
        {QStringLiteral("204 - RUSSIAN_CHARSET"), 2},
    };
    // The Portuguese entry is added only for a base already set to script code 4, so it is never
    // offered to any other base.
    if (ScriptEntryIndex(entries, current) < 0 && current == 4)
        entries.append({QStringLiteral("860 - PORTUGALSKI"), 4});
    return entries;
}

// Returns the position of the entry holding scriptCode, or -1 when no entry holds it.
int ScriptEntryIndex(const QList<ScriptEntry> &entries, int scriptCode)
{
    for (int k = 0; k < entries.size(); ++k)
        if (entries[k].scriptCode == scriptCode)
            return k;
    return -1;
}

int NativeCharsetIndex(int charset)
{
    switch (charset) {
    case 238: return 1;
    case 204: return 2;
    case 860: return 3;
    default: return 0;
    }
}

BaseParamsForm CurrentParams()
{
    using namespace dbparams;
    BaseParamsForm f;
    f.name = BaseName;
    f.code = paths::BaseId;
    f.author = BaseAuthor;
    // Stored values out of range are pulled to the nearest bound, so the boxes always have a row
    // to show; for example 0 becomes 1 and 9 becomes 8 for the foreign language.
    f.foreignLanguage = qBound(1, ForeignLanguage, 8);
    f.nativeLanguage = qBound(1, NativeLanguage, 7);
    f.recordingsDir = RecordingsDir;
    f.scriptCode = ScriptCode;
    f.caseSensitive = BaseCaseSensitive;
    f.pluralExercises = BasePluralExercises;
    f.learningMode2 = BaseHasLearningMode2;
    f.addCdDrive = BaseAddCdDrive;
    f.charKeyboard = UseCharKeyboard;
    return f;
}

BaseParamsForm NewBaseParams()
{
    BaseParamsForm f;
    f.scriptCode = 3;  // the first entry of the box
    return f;
}

void ApplyParams(const BaseParamsForm &f)
{
    using namespace dbparams;
    // The code is not written back here: CreateBaseFolder handles it, so only the fields the
    // dialog may change reach the globals.
    BaseName = f.name.trimmed();
    BaseAuthor = f.author.trimmed();
    ForeignLanguage = f.foreignLanguage;
    NativeLanguage = f.nativeLanguage;
    RecordingsDir = f.recordingsDir;
    BasePluralExercises = f.pluralExercises;
    BaseCaseSensitive = f.caseSensitive;
    BaseHasLearningMode2 = f.learningMode2;
    UseCharKeyboard = f.charKeyboard;
    ScriptCode = f.scriptCode;
    ForeignCharset = CharsetOfScript(f.scriptCode);
    BaseAddCdDrive = f.addCdDrive;
}

bool StoreParams(const BaseParamsForm &form)
{
    const BaseParamsForm before = CurrentParams();
    // ForeignCharset is kept on its own because ApplyParams(before) works it out again from the
    // script code, which might not match the value that was stored.
    const int charsetBefore = dbparams::ForeignCharset;
    ApplyParams(form);
    if (dbparams::SaveDatabaseParams())
        return true;
    ApplyParams(before);
    dbparams::ForeignCharset = charsetBefore;
    return false;
}

// The name is checked before the author, so when both fail only the name is reported; message is
// always set, and it is empty when the result is None.
TextField RefusedText(const BaseParamsForm &form, QString &message)
{
    message = text::CodePageRefusal(QStringLiteral("Nazwa bazy"), form.name.trimmed());
    if (!message.isEmpty())
        return TextField::Name;
    message = text::CodePageRefusal(QStringLiteral("Pole „Autor”"), form.author.trimmed());
    return message.isEmpty() ? TextField::None : TextField::Author;
}

} // namespace baseparams
