#include "wordbase/ItemEditorLogic.h"

#include "wordbase/OwnExerciseSave.h"

#include "core/DatabaseParams.h"
#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/ThematicGroups.h"
#include "core/TypedTextChecks.h"
#include "core/WordBase.h"
#include "learning/ItemDialogsLogic.h"
#include "platform/FilePath.h"
#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace itemeditor {

using namespace wordbase;

KindCaptions CaptionsForKind(int kind, int languageCode)
{
    KindCaptions c;
    switch (kind) {
    case TypeSentence:
        c.ang = QStringLiteral("Zdanie:");
        c.pol = QStringLiteral("Znaczenie: ");
        c.synonymsShown = true;
        c.synonyms = QStringLiteral("Tłumaczenie zdania: ");
        c.hintRShown = true;
        c.hintR = QStringLiteral("Inne odp.: ");
        c.hintRForeign = true;
        break;
    case TypeQuestionAnswer:
        c.ang = QStringLiteral("Pytanie (słówko):");
        c.pol = QStringLiteral("Odpowiedź: ");
        break;
    default:
        c.ang = QStringLiteral("Słówko:");
        c.pol = QStringLiteral("Znaczenie: ");
        c.pluralShown = languageCode != 1;
        c.synonymsShown = true;
        c.synonyms = QStringLiteral("Synonimy: ");
        c.synonymsForeign = true;
        c.hintRShown = true;
        c.hintR = QStringLiteral("Podpowiedź (rozumienie): ");
        c.hintWShown = true;
        break;
    }
    return c;
}

EditorFields FieldsOfItem(int i)
{
    EditorFields f;
    if (i < 1 || i > MaxItems)
        return f;
    f.kind = ItemType[i] == TypeSentence || ItemType[i] == TypeQuestionAnswer ? ItemType[i] : TypeWord;
    const bool sentence = f.kind == TypeSentence;
    f.ang = ItemText[i];
    f.pol = ItemMeaning[i];
    f.comment = ItemComment[i];
    f.meaning2 = ItemMeaning2[i];
    // A question-answer unit keeps this field's text in its alternatives: reading it back from
    // there lets an edit store what was loaded instead of moving the plural into them.
    f.plural = f.kind == TypeQuestionAnswer && !ItemSentSynonyms[i].isEmpty() ? ItemSentSynonyms[i] : ItemPlural[i];
    f.synonyms = sentence ? ItemSentSynonyms[i] : ItemSynonyms[i];
    f.hintR = sentence ? ItemSentHint[i] : ItemHintR[i];
    f.hintW = ItemHintW[i];
    f.sound = ItemSound[i];
    f.groupCode = ItemGroup[i];
    f.level = qBound(1, ItemLevel[i], 4);
    f.partOfSpeech = qBound(1, ItemPartOfSpeech[i], 6);
    return f;
}

void WriteFieldsToItem(int i, const EditorFields &f)
{
    ItemText[i] = f.ang;
    ItemMeaning[i] = f.pol;
    ItemComment[i] = f.comment;
    ItemMeaning2[i] = f.meaning2;
    switch (f.kind) {
    case TypeSentence:
        ItemSentSynonyms[i] = f.synonyms;
        ItemSentHint[i] = f.hintR;
        break;
    case TypeQuestionAnswer:
        ItemSentSynonyms[i] = f.plural;
        break;
    default:
        ItemPlural[i] = f.plural;
        ItemSynonyms[i] = f.synonyms;
        ItemHintR[i] = f.hintR;
        ItemHintW[i] = f.hintW;
        break;
    }
    ItemGroup[i] = f.groupCode;
    ItemLevel[i] = f.level;
    ItemPartOfSpeech[i] = f.partOfSpeech;
    ItemSound[i] = f.sound;
    ItemType[i] = f.kind;
}

namespace {
const QString kUnbalanced = QStringLiteral(
    "Każdemu oznaczeniu otwierającemu \"<\" musi odpowiadać zamykające \">\".");
} // namespace

QStringList CheckGapMarks(const QString &text)
{
    QStringList messages;
    int depth = 0;
    int opened = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == u'<') {
            ++depth;
            ++opened;
        } else if (text[k] == u'>') {
            --depth;
        }
        if (depth < 0 || depth > 1) {
            messages.append(QStringLiteral("Błędny znak (numer:") + QString::number(k + 1) + QStringLiteral("). ")
                            + kUnbalanced);
            break;
        }
    }
    if (depth != 0)
        messages.append(QStringLiteral("Błąd! ") + kUnbalanced);
    if (opened > 3)
        messages.append(QStringLiteral("Błąd! Zbyt dużo oznaczeń w zdaniu (maks. 3)."));
    return messages;
}

QStringList ValidateItem(const EditorFields &f)
{
    QStringList messages;
    // Every text the unit line holds between its "=" separators: one "=" inside would shift
    // every later field of the line when the file is read back.
    for (const QString *field :
         {&f.pol, &f.ang, &f.comment, &f.synonyms, &f.plural, &f.hintR, &f.meaning2, &f.hintW, &f.sound}) {
        if (const QString refusal = text::SeparatorRefusal(*field); !refusal.isEmpty()) {
            messages.append(refusal);
            break;
        }
    }
    // A unit without its foreign text would stand blank in the base and in every lesson.
    if (f.ang.trimmed().isEmpty())
        messages.append(NoForeignTextMessage(f.kind));
    const bool noMeaning = f.pol.trimmed().isEmpty();
    if (f.kind != TypeSentence && noMeaning)
        messages.append(NoMeaningMessage());
    if (f.kind == TypeSentence && noMeaning && f.synonyms.trimmed().isEmpty())
        messages.append(QStringLiteral("Musisz wprowadzić znaczenie lub tłumaczenie zdania!"));
    return messages;
}

QString NoForeignTextMessage(int kind)
{
    return kind == TypeSentence         ? QStringLiteral("Brak zdania!")
           : kind == TypeQuestionAnswer ? QStringLiteral("Brak pytania!")
                                        : QStringLiteral("Brak słówka!");
}

QString NoMeaningMessage()
{
    return QStringLiteral("Brak znaczenia!");
}

QString BaseFullMessage()
{
    return QStringLiteral("Brak miejsca (maksymalna liczba jednostek to ") + QString::number(MaxItems)
           + QStringLiteral(")!");
}

QString NoFreeCodeMessage()
{
    return QStringLiteral("Brak wolnych kodów dla nowych słówek!");
}

int FieldMaxLength(int limit, const QString &stored)
{
    return itemdialogs::EditFieldMaxLength(limit, stored);
}

QStringList CheckFieldLengths(const EditorFields &f, const EditorFields &stored, int meaningLimit)
{
    const KindCaptions c = CaptionsForKind(f.kind, dbparams::ForeignLanguage);
    const auto label = [](QString caption) {
        caption = caption.trimmed();
        if (caption.endsWith(u':'))
            caption.chop(1);
        return caption;
    };
    struct Field
    {
        QString EditorFields::*text;
        int limit;
        QString name;
    };
    const Field all[] = {
        {&EditorFields::ang, AngMaxLength, label(c.ang)},
        {&EditorFields::pol, meaningLimit, label(c.pol)},
        {&EditorFields::plural, PluralMaxLength, QStringLiteral("Liczba mnoga")},
        {&EditorFields::synonyms, SynonymsMaxLength,
         label(c.synonyms.isEmpty() ? QStringLiteral("Synonimy") : c.synonyms)},
        {&EditorFields::comment, CommentMaxLength, QStringLiteral("Komentarz")},
        {&EditorFields::hintR, HintRMaxLength,
         label(c.hintR.isEmpty() ? QStringLiteral("Podpowiedź (rozumienie)") : c.hintR)},
        {&EditorFields::meaning2, Meaning2MaxLength, QStringLiteral("Tłumaczenie")},
        {&EditorFields::hintW, HintWMaxLength, QStringLiteral("Podpowiedź (wpisywanie)")},
    };
    QStringList messages;
    for (const Field &field : all) {
        const int most = FieldMaxLength(field.limit, (stored.*field.text).trimmed());
        if ((f.*field.text).size() > most)
            messages.append(QStringLiteral("Tekst w polu „%1” jest za długi (najwyżej %2 znaków).")
                                .arg(field.name)
                                .arg(most));
    }
    return messages;
}

bool PrepareNewUnit(EditorSession &s)
{
    if (!NextFreeUserWordCode()) {
        s.newCode = 0;
        return false;
    }
    // A new unit takes the code two above the highest user code, as units made by earlier
    // versions of the editor have them; where that one is taken or past the top of the range,
    // the free code found, so the last free codes of the range stay usable.
    const int twoAbove = NextUserItemCode + 1;
    s.newCode = UserCodeIsFree(twoAbove) ? twoAbove : NextUserItemCode;
    return true;
}

StoreOutcome StoreEditedItem(EditorSession &s, const EditorFields &form)
{
    StoreOutcome out;
    // Each text stands in one line of a unit file, read back trimmed and without byte-order
    // marks; a pasted line break would split it. Storing the texts as the line gives them back
    // keeps a unit the same after a restart.
    EditorFields f = form;
    for (QString *field : {&f.ang, &f.pol, &f.plural, &f.synonyms, &f.comment, &f.hintR, &f.meaning2, &f.hintW, &f.sound})
        *field = text::OneLineText(*field).trimmed();
    if (f.kind == TypeSentence)
        out.messages = CheckGapMarks(f.ang);
    out.messages += ValidateItem(f);
    // What an edited unit already holds stays storable whole; anything longer than the field's
    // limit is refused rather than cut.
    const bool editing = s.editMode && s.editedIndex >= 1 && s.editedIndex <= ItemCount;
    out.messages += CheckFieldLengths(f, editing ? FieldsOfItem(s.editedIndex) : EditorFields(), s.meaningLimit);
    if (!out.messages.isEmpty())
        return out;
    int index = s.editedIndex;
    if (!s.editMode) {
        if (ItemCount >= MaxItems) {
            out.result = StoreResult::BaseFull;
            out.messages.append(BaseFullMessage());
            return out;
        }
        // The code may have been taken since the form was prepared (the browser, another unit).
        if (s.newCode < 1 || FindWordIndex(s.newCode) > 0)
            PrepareNewUnit(s);
        if (s.newCode < 1) {
            out.result = StoreResult::NoFreeCode;
            out.messages.append(NoFreeCodeMessage());
            return out;
        }
        index = ++ItemCount;
        // The slot may still hold a unit of an earlier login or of a removed entry: emptied,
        // and its code handed over to the new one in the code index, which is not rebuilt for
        // every new unit (a long import would be quadratic).
        const int stale = ItemCode[index];
        ClearItem(index);
        ItemCode[index] = stale;
        SetItemCode(index, s.newCode);
        ItemSoundKind[index] = 1;
        if (s.editorCount < MaxEditorItems)
            s.editorItems[++s.editorCount] = index;
        s.newCode = 0;
    } else if (index < 1 || index > ItemCount) {
        out.result = StoreResult::Invalid;
        return out;
    }
    WriteFieldsToItem(index, f);
    // Own units are written to the learner-made file; course units to the changed ones.
    if (ItemSoundKind[index] != 1) {
        ItemChanged[index] = 1;
        CommentsChanged = 1;
    }
    out.result = StoreResult::Stored;
    out.index = index;
    return out;
}

QString RecordingsFolder()
{
    const QString folder = platform::joinFolder(paths::BaseDir, u"wav");
    QDir().mkpath(folder);
    return folder;
}

QString RecordingPathForCode(int code)
{
    return RecordingsFolder() + QString::number(code) + QStringLiteral(".wav");
}

QString GroupNameRefusal(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (const QString refusal = text::SeparatorRefusal(trimmed); !refusal.isEmpty())
        return refusal;
    return text::CodePageRefusal(QStringLiteral("Nazwa grupy"), trimmed);
}

GroupResult AddThematicGroup(const QString &nameIn, int &code)
{
    const QString name = nameIn.trimmed();
    code = 0;
    if (name.isEmpty())
        return GroupResult::Empty;
    if (!GroupNameRefusal(name).isEmpty())
        return GroupResult::Refused;
    int highest = 59;
    for (int g = 1; g <= GroupCount; ++g) {
        if (GroupNames[g] == name)
            return GroupResult::Exists;
        if (GroupCodes[g] > 59 && GroupCodes[g] < 99)
            highest = qMax(highest, GroupCodes[g]);
    }
    // 99 is the code of "Własne...": the own groups end below it.
    if (highest + 1 >= 99)
        return GroupResult::NoCode;
    if (GroupCount >= kGroupCapacity)
        return GroupResult::Full;
    ++GroupCount;
    GroupCodes[GroupCount] = highest + 1;
    GroupFlags[GroupCount] = 1;
    GroupNames[GroupCount] = name;
    GroupAltNames[GroupCount] = name;
    GroupExtra[GroupCount].clear();
    // A group the file does not hold would vanish at the next start while units and exercises
    // already name its code: it is added in memory only together with the file.
    if (!SaveThematicGroups()) {
        --GroupCount;
        return GroupResult::SaveFailed;
    }
    code = GroupCodes[GroupCount];
    return GroupResult::Added;
}

QString SaveItemsAsExercise(const EditorSession &s, const QString &name, int groupCode, int level, bool &ok,
                            const std::function<bool(const QString &)> &replace)
{
    ok = false;
    // Refused before the question whether to replace an exercise it could never match.
    if (const QString refusal = results::OwnExerciseNameRefusal(name); !refusal.isEmpty())
        return refusal;
    const QString key = browser::OwnExerciseKey(groupCode, level - 1);
    if (results::UserExerciseExists(name, key)
        && !(replace && replace(QStringLiteral("Ćwiczenie o takiej nazwie już istnieje. Wykasować?"))))
        return QStringLiteral("Ćwiczenie nie zostało zapisane!");
    // The own-exercise writer saves the current selection: the added units stand in for it
    // while it writes, and the learner's selection comes back afterwards.
    using namespace lessonlists;
    const int keptCount = SessionCount;
    std::array<int, MaxSessionItems + 1> kept{};
    std::copy(std::begin(SessionItems), std::end(SessionItems), kept.begin());
    SessionCount = 0;
    for (int k = 1; k <= s.editorCount && k <= MaxSessionItems; ++k)
        SessionItems[++SessionCount] = ItemCode[s.editorItems[k]];
    const bool saved = results::SaveUserExercise(name, key, 1);
    std::copy(kept.begin(), kept.end(), std::begin(SessionItems));
    SessionCount = keptCount;
    if (!saved)
        return QString();  // the writer has told the learner why
    results::UpdateUserCwInfo();
    ok = true;
    return QStringLiteral("Ćwiczenie \"") + name + QStringLiteral("\" zapisano.");
}

qint64 FreeBytesOf(const QString &folder)
{
    QStorageInfo storage(folder);
    storage.refresh();
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

ImportOutcome ImportWavFile(const QString &source, const std::function<bool(const QString &)> &overwrite,
                            const std::function<qint64(const QString &)> &freeBytes)
{
    ImportOutcome out;
    const QFileInfo src(source);
    // The name goes into the unit's line: a tab or line break in it (a file system allows
    // them) is copied under the name that line gives back, so the recording is found again.
    const QString name = text::OneLineText(src.fileName());
    if (name.isEmpty() || name.contains(u'=')) {
        out.result = ImportResult::BadName;
        out.message = QStringLiteral("Niedozwolony znak \"=\"!");
        return out;
    }
    const QString folder = platform::joinFolder(paths::BaseDir, u"wav");
    if (!QDir().mkpath(folder)) {
        out.result = ImportResult::NoFolder;
        out.message = QStringLiteral("Cannot create directory");
        return out;
    }
    // The space that counts is that of the file system the copy goes to.
    const qint64 free = freeBytes ? freeBytes(folder) : FreeBytesOf(folder);
    if (free >= 0 && free < 1000000 + src.size()) {
        out.result = ImportResult::NoSpace;
        out.message = QStringLiteral("Za mało wolnego miejsca na dysku twardym (") + QDir::toNativeSeparators(folder)
                      + QStringLiteral(").");
        return out;
    }
    const QString target = folder + name;
    const QFileInfo dst(target);
    if (dst.exists() && dst.canonicalFilePath() == src.canonicalFilePath()) {
        // The file is already where the recording belongs: copying it onto itself would only
        // risk it.
        out.result = ImportResult::SameFile;
        out.fileName = name;
        return out;
    }
    if (dst.exists() && !(overwrite && overwrite(QStringLiteral("Istnieje już plik o podanej nazwie. Zastąpić?")))) {
        out.result = ImportResult::Refused;
        return out;
    }
    QFile in(source);
    QByteArray bytes;
    if (in.open(QIODevice::ReadOnly))
        bytes = in.readAll();
    if (!in.isOpen() || in.error() != QFileDevice::NoError || bytes.size() != src.size()) {
        out.result = ImportResult::Failed;
        out.message = QStringLiteral("Nie mogę odczytać pliku: ") + QDir::toNativeSeparators(source);
        return out;
    }
    if (!platform::writeFileAtomically(target, bytes)) {
        out.result = ImportResult::Failed;
        out.message = QStringLiteral("Nie udało się skopiować pliku z nagraniem!");
        return out;
    }
    out.result = ImportResult::Copied;
    out.fileName = name;
    out.message = QStringLiteral("Plik z nagraniem został poprawnie skopiowany!");
    return out;
}

} // namespace itemeditor
