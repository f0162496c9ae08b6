/*
 * Holds the current base's parameters as globals. LoadDatabaseParams reads skol_s.txt line by line
 * in a fixed order through PositionalLines. It then derives RecordingsDir, paths::SoundRoot and
 * ForeignCharset, and ends by loading the thematic groups and the answer variants.
 * SaveDatabaseParams writes the same 19 positions back in that order. ResetDatabaseParams restores
 * the same defaults as the initializers here, so the two lists must be kept in step.
 */
#include "core/DatabaseParams.h"

#include "core/AnsiTextFile.h"
#include "core/Paths.h"
#include "core/PositionalLines.h"
#include "core/TextRoutines.h"
#include "core/ThematicGroups.h"
#include "core/UserMessages.h"
#include "core/WriteFailureReport.h"
#include "platform/FilePath.h"

#include <QFileInfo>

namespace dbparams {

QString BaseName;
int ForeignLanguage = 1;
bool BasePluralExercises = false;
QString BaseExtra4;
bool BaseCaseSensitive = false;
bool BaseEditable = false;
QString DictionaryParam;
QString RecordingsDir;
QString BaseAuthor;
QString BaseExtra11;
int NativeLanguage = 6;
bool BaseHasLearningMode2 = false;
int UserCodeFrom = 0;
int UserCodeTo = 0;
int ScriptCode = 1;
int BaseExtra17 = 0;
bool BaseAddCdDrive = false;
bool UseCharKeyboard = false;

int ForeignCharset = 0;
int NativeCharset = 238;
QString FontName = QStringLiteral("Verdana");

int AnswerVariantCount = 0;
std::array<QString, kAnswerVariantCapacity + 1> AnswerVariantFrom;
std::array<QString, kAnswerVariantCapacity + 1> AnswerVariantTo;

namespace {

using text::PositionalLines;

QString recordingsDirOf(const QString &baseId)
{
    // The relative part uses backslashes and is joined to ExeDir with platform::joinPath.
    return platform::joinPath(paths::ExeDir, (QStringLiteral("db\\") + baseId + QStringLiteral("\\bonus\\wav")));
}

} // namespace

int CharsetOfScript(int code)
{
    // For example, ScriptCode 2 gives charset 204.
    switch (code) {
    case 1: return 0;
    case 2: return 204;
    case 3: return 238;
    case 4: return 860;
    default: return 0;
    }
}

void ResetDatabaseParams()
{
    BaseName.clear();
    ForeignLanguage = 1;
    BasePluralExercises = false;
    BaseExtra4.clear();
    BaseCaseSensitive = false;
    BaseEditable = false;
    DictionaryParam.clear();
    RecordingsDir.clear();
    BaseAuthor.clear();
    BaseExtra11.clear();
    NativeLanguage = 6;
    BaseHasLearningMode2 = false;
    UserCodeFrom = 0;
    UserCodeTo = 0;
    ScriptCode = 1;
    BaseExtra17 = 0;
    BaseAddCdDrive = false;
    UseCharKeyboard = false;
    ForeignCharset = 0;
    NativeCharset = 238;
    FontName = QStringLiteral("Verdana");
    AnswerVariantCount = 0;
    AnswerVariantFrom.fill(QString());
    AnswerVariantTo.fill(QString());
}

bool LoadDatabaseParams()
{
    const QString path = platform::joinPath(paths::BaseDir, u"skol_s.txt");
    QStringList lines;
    // An empty BaseDir, a path that is not a file and a failed read all give the same message and
    // the same stop.
    if (paths::BaseDir.isEmpty() || !QFileInfo(path).isFile() || !text::ReadAnsiFile(path, lines)) {
        core::messages().info(QStringLiteral("Brak plików systemowych programu (parametry bazy) !"));
        core::messages().requestTerminate();
        return false;
    }
    PositionalLines in(std::move(lines));

    BaseName = in.next();                                                   // 1
    ForeignLanguage = text::StrToIntOrZero(in.next());                      // 2
    // A 0, including a line that is not a number, falls back to the default language 1.
    if (ForeignLanguage == 0)
        ForeignLanguage = 1;
    BasePluralExercises = text::ReadFlag(in.next());                                 // 3
    BaseExtra4 = text::Trim(in.next());                                     // 4
    BaseCaseSensitive = text::ReadFlag(in.next());                                   // 5
    BaseEditable = text::ReadFlag(in.next());                                        // 6
    DictionaryParam = text::Trim(in.next());                                // 7
    in.next();                                                              // 8: the id comes from the folder
    in.next();                                                              // 9: the folder is fixed
    RecordingsDir = recordingsDirOf(paths::BaseId);
    BaseAuthor = in.atEnd() ? QString() : text::Trim(in.next());            // 10
    BaseExtra11 = text::Trim(in.next());                                    // 11
    NativeLanguage = text::StrToIntOrZero(in.next());                       // 12
    if (NativeLanguage == 0)
        NativeLanguage = 6;
    BaseHasLearningMode2 = text::ReadFlag(in.next());                                // 13
    UserCodeFrom = text::StrToIntOrZero(in.next());                         // 14
    UserCodeTo = text::StrToIntOrZero(in.next());                           // 15
    // The sum is done in 64 bits so UserCodeFrom + 10 cannot overflow. The warning shows when the
    // range spans 10 codes or fewer: 100..110 warns, 100..111 does not. Loading goes on either
    // way.
    if (qint64(UserCodeFrom) + 10 >= qint64(UserCodeTo))
        core::messages().info(QStringLiteral("Proszę sprawdzić ograniczenie kodów nowych słówek!"));
    ScriptCode = text::StrToIntOrZero(in.next());                           // 16
    // NativeCharset and FontName are not read from the file; every load sets them to the fixed
    // values again.
    ForeignCharset = CharsetOfScript(ScriptCode);
    BaseExtra17 = text::StrToIntOrZero(in.next());                          // 17
    NativeCharset = 238;
    FontName = QStringLiteral("Verdana");
    BaseAddCdDrive = text::ReadFlag(in.next());                                      // 18
    // A keyboard line that is not a number reads as "no keyboard" rather than stopping the load.
    UseCharKeyboard = in.atEnd() ? false : text::ReadFlag(in.next());                // 19
    if (!in.atEnd())
        in.next();                                                          // 20: no effect

    // SoundRoot is the trimmed recordings folder with a trailing slash added.
    paths::SoundRoot = platform::withTrailingSlash(text::Trim(RecordingsDir));

    wordbase::LoadThematicGroups();
    LoadAnswerVariants();
    return true;
}

platform::WriteResult SaveDatabaseParams()
{
    // When BaseId fails isConfinedName, nothing is written and a failure result is returned.
    if (!platform::isConfinedName(paths::BaseId))
        return {false, QStringLiteral("invalid base id")};
    const QString path = platform::joinPath(paths::ExeDir, (QStringLiteral("db\\") + paths::BaseId + QStringLiteral("\\skol_s.txt")));
    const QStringList lines = {
        BaseName,
        QString::number(ForeignLanguage),
        text::FlagText(BasePluralExercises),
        BaseExtra4,
        text::FlagText(BaseCaseSensitive),
        text::FlagText(BaseEditable),
        DictionaryParam,
        paths::BaseId,
        RecordingsDir,
        BaseAuthor,
        BaseExtra11,
        QString::number(NativeLanguage),
        text::FlagText(BaseHasLearningMode2),
        QString::number(UserCodeFrom),
        QString::number(UserCodeTo),
        QString::number(ScriptCode),
        QString::number(BaseExtra17),
        text::FlagText(BaseAddCdDrive),
        text::FlagText(UseCharKeyboard),
    };
    return core::reportWriteFailure(text::WriteAnsiFile(path, lines), path);
}

void LoadAnswerVariants()
{
    // The count is reset first, so a missing or unreadable file leaves no variants in use; older
    // strings remain in the arrays beyond the count.
    AnswerVariantCount = 0;
    const QString path = platform::joinPath(paths::ExeDir, (QStringLiteral("ss_") + QString::number(ForeignLanguage)));
    if (!QFileInfo(path).isFile())
        return;
    QStringList lines;
    if (!text::ReadAnsiFile(path, lines))
        return;
    for (const QString &line : lines) {
        // The capacity check comes before the increment, so at most kAnswerVariantCapacity entries
        // are filled, at indexes 1..35.
        if (AnswerVariantCount >= kAnswerVariantCapacity)
            break;
        // Only the first "=" splits the line: "a=b=c" maps "a" to "b=c", and "a=" maps "a" to an
        // empty text.
        const qsizetype p = line.indexOf(u'=');
        // Nothing before "=" would mean replacing the empty text, i.e. inserting the right
        // side between every two characters of an answer: such a line is skipped.
        if (p < 1)
            continue;
        ++AnswerVariantCount;
        AnswerVariantFrom[AnswerVariantCount] = line.left(p);
        AnswerVariantTo[AnswerVariantCount] = line.mid(p + 1);
    }
}

} // namespace dbparams
