/*
 * Connects the lesson engine to the program's global tables: word-base arrays, repetition records,
 * settings, database parameters, lesson lists and pop-up tables. CoreLessonStore copies items and
 * records into value structs and writes single fields back. The free functions copy the options,
 * the session item list and the pop-up rotation out of the globals, and store the changed parts
 * back. All tables are indexed from 1, and each access checks the index first. An out-of-range
 * index reads as empty or zero and writes nothing.
 */
#include "CoreLessonStore.h"

#include "core/Clock.h"
#include "core/Corrections.h"
#include "core/DatabaseParams.h"
#include "core/LessonLists.h"
#include "core/Popups.h"
#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/UserSettings.h"
#include "core/TextRoutines.h"
#include "core/TypedTextChecks.h"
#include "core/WordBase.h"
#include "platform/TDateTime.h"

#include <algorithm>

namespace lesson {

// Defined here with external linkage; nothing in this file reads or changes it.
int AnswersSincePopup = 0;

namespace {
bool validItem(int index)
{
    // The index must lie within both the loaded count and the arrays' size, so a count above
    // MaxItems cannot reach past the tables.
    return index >= 1 && index <= wordbase::ItemCount && index <= wordbase::MaxItems;
}
} // namespace

int CoreLessonStore::itemCount() const
{
    // The same bound as validItem, so itemCount() is the last valid index.
    return std::min(wordbase::ItemCount, wordbase::MaxItems);
}

ItemView CoreLessonStore::item(int i) const
{
    ItemView v;
    if (!validItem(i))
        return v;
    using namespace wordbase;
    v.text = ItemText[i];
    v.meaning = ItemMeaning[i];
    v.plural = ItemPlural[i];
    v.synonyms = ItemSynonyms[i];
    v.sentSynonyms = ItemSentSynonyms[i];
    v.sentHint = ItemSentHint[i];
    v.comment = ItemComment[i];
    v.hintR = ItemHintR[i];
    v.hintW = ItemHintW[i];
    v.sound = ItemSound[i];
    v.code = ItemCode[i];
    v.type = ItemType[i];
    v.partOfSpeech = ItemPartOfSpeech[i];
    v.group = ItemGroup[i];
    v.level = ItemLevel[i];
    return v;
}

qint64 CoreLessonStore::unitsStamp() const
{
    return wordbase::TablesGeneration();
}

QString CoreLessonStore::itemText(int i) const
{
    return validItem(i) ? wordbase::ItemText[i] : QString();
}

QString CoreLessonStore::itemMeaning(int i) const
{
    return validItem(i) ? wordbase::ItemMeaning[i] : QString();
}

int CoreLessonStore::itemPartOfSpeech(int i) const
{
    return validItem(i) ? wordbase::ItemPartOfSpeech[i] : 0;
}

int CoreLessonStore::itemGroup(int i) const
{
    return validItem(i) ? wordbase::ItemGroup[i] : 0;
}

int CoreLessonStore::itemType(int i) const
{
    return validItem(i) ? wordbase::ItemType[i] : 0;
}

int CoreLessonStore::itemLevel(int i) const
{
    return validItem(i) ? wordbase::ItemLevel[i] : 0;
}

void CoreLessonStore::setItemType(int i, int type)
{
    if (validItem(i))
        wordbase::ItemType[i] = type;
}

void CoreLessonStore::setItemComment(int i, const QString &comment)
{
    if (validItem(i))
        wordbase::ItemComment[i] = comment;
}

void CoreLessonStore::markItemChanged(int i)
{
    if (!validItem(i))
        return;
    // Sets the item's own flag and the base-wide CommentsChanged flag together.
    wordbase::ItemChanged[i] = 1;
    wordbase::CommentsChanged = 1;
}

int CoreLessonStore::repetitionMax() const
{
    return std::min(repetitions::RepetitionMax, repetitions::kCapacity);
}

RepetitionState CoreLessonStore::record(int i) const
{
    RepetitionState s;
    if (i < 1 || i > repetitions::kCapacity)
        return s;
    const repetitions::TRepetitionRec &r = repetitions::Repetitions[i];
    s.code = r.Code;
    s.firstDate = r.FirstDate;
    s.lastDate = r.LastDate;
    s.repetitionNo = r.RepetitionNo;
    s.interval = r.Interval;
    s.prevInterval = r.PrevInterval;
    s.factor = r.Factor;
    for (int k = 1; k <= 20; ++k)
        s.kindState[k] = r.KindState[k];
    s.wrongAnswers = r.WrongAnswers;
    return s;
}

void CoreLessonStore::setRecord(int i, const RepetitionState &s)
{
    if (i < 1 || i > repetitions::kCapacity)
        return;
    repetitions::TRepetitionRec &r = repetitions::Repetitions[i];  // reserved bytes stay
    r.Code = s.code;
    r.FirstDate = s.firstDate;
    r.LastDate = s.lastDate;
    r.RepetitionNo = s.repetitionNo;
    r.Interval = s.interval;
    r.PrevInterval = s.prevInterval;
    r.Factor = s.factor;
    for (int k = 1; k <= 20; ++k)
        r.KindState[k] = s.kindState[k];
    r.WrongAnswers = s.wrongAnswers;
    // Writing a used record (code above 0) past RepetitionMax raises it, so repetitionMax() then
    // covers the new record. Lower indices and code 0 leave it unchanged.
    if (s.code > 0 && i > repetitions::RepetitionMax)
        repetitions::RepetitionMax = i;
}

bool CoreLessonStore::repetitionFlag(int i, int kind) const
{
    // Flags exist for kinds 1..18, while records keep state for kinds 1..20.
    if (i < 1 || i > repetitions::kCapacity || kind < 1 || kind > 18)
        return false;
    return repetitions::RepetitionFlags[i][kind] != 0;
}

LessonOptions CurrentLessonOptions()
{
    LessonOptions o;
    o.newMaterialMode = lessonlists::NewMaterialMode;
    o.requiredCorrect = settings::RequiredCorrectAnswers();
    for (int row = 1; row <= 4; ++row)
        for (int k = 1; k <= 20; ++k)
            o.kindsEnabled[row][k] = settings::OptKindsEnabled[row][k];
    for (int k = 1; k <= 20; ++k)
        o.kindFilter[k] = settings::OptKindFilter[k];
    o.decidingKindWords = settings::DecidingKindWords;
    o.decidingKindSentences = settings::DecidingKindSentences;
    o.repetitionFactor = settings::OptRepetitionFactor;
    o.knowIntervalDays = settings::OptKnowIntervalDays;
    o.breaksOnlyAtEnd = settings::OptBreaksOnlyAtEnd;
    o.foreignLanguage = dbparams::ForeignLanguage;
    o.basePluralExercises = dbparams::BasePluralExercises;
    o.caseSensitive = dbparams::BaseCaseSensitive;
    // A negative count adds no pairs, and a larger count stops at capacity. Each pair is (from,
    // to), the order BuildAnswerVariants replaces in.
    const int variants = std::clamp(dbparams::AnswerVariantCount, 0, dbparams::kAnswerVariantCapacity);
    for (int i = 1; i <= variants; ++i)
        o.answerVariants.append({dbparams::AnswerVariantFrom[i], dbparams::AnswerVariantTo[i]});
    return o;
}

QList<int> CurrentLessonItems()
{
    QList<int> items;
    // The session list is clamped the same way: a negative SessionCount gives an empty list.
    const int n = std::clamp(lessonlists::SessionCount, 0, int(lessonlists::MaxSessionItems));
    for (int i = 1; i <= n; ++i)
        items.append(lessonlists::LessonItems[i]);
    return items;
}

exercise::PopupRotation CurrentPopupRotation()
{
    exercise::PopupRotation r;
    // Seven slots, 1..7. Presence, kind, interval and entry count come from the pop-up tables; the
    // enabled flag, entry shown and countdown come from the settings.
    for (int k = 1; k <= 7; ++k) {
        r.present[k] = popups::PopupPresent[k];
        r.kind[k] = popups::PopupKind[k];
        r.interval[k] = popups::PopupInterval[k];
        r.entryCount[k] = popups::PopupEntryCount[k];
        r.enabled[k] = settings::OptPopupEnabled[k];
        r.entryShown[k] = settings::OptPopupEvery[k];
        r.countdown[k] = settings::PopupCountdown[k];
    }
    r.kindIndex = settings::PopupKindIndex;
    return r;
}

void StorePopupRotation(const exercise::PopupRotation &r)
{
    // Only the progress fields are written back: entry shown, countdown and kind index. The table
    // fields and the enabled flags stay as they are.
    for (int k = 1; k <= 7; ++k) {
        settings::OptPopupEvery[k] = r.entryShown[k];
        settings::PopupCountdown[k] = r.countdown[k];
    }
    settings::PopupKindIndex = r.kindIndex;
}

void BindResultsTable(exercise::SessionCallbacks &callbacks)
{
    // Type and level are clamped to 0..255 before narrowing to a byte, so 300 is stored as 255 and
    // -1 as 0. Completed is cast without clamping.
    callbacks.recordResult = [](int score, const QString &key, int type, int level, int completed) {
        results::RecordExerciseResult(score, key, quint8(std::clamp(type, 0, 255)), quint8(std::clamp(level, 0, 255)),
                                      quint8(completed));
    };
}

double TodayAsDay()
{
    // Today's date, converted through the platform date type into a day number.
    return platform::dayOf(platform::toTDateTime(core::today()));
}

CorrectionNotes LoadCorrectionNotes(int item)
{
    CorrectionNotes n;
    if (!validItem(item))
        return n;
    n.text = wordbase::ItemCorrectionText[item];
    n.hint = wordbase::ItemCorrectionHint[item];
    n.marks = wordbase::ItemCorrectionMarks[item];
    return n;
}

void StoreCorrectionNotes(int item, const CorrectionNotes &n)
{
    if (!validItem(item))
        return;
    // Each note is a field of one line of the corrections file.
    const QString text = text::SwapSeparatorChars(text::OneLineText(n.text).trimmed(), 1);
    const QString hint = text::SwapSeparatorChars(text::OneLineText(n.hint).trimmed(), 1);
    // Marks count as a note too, so a correction with only a mark set is still stored.
    bool any = !text.isEmpty() || !hint.isEmpty();
    for (int k = 1; k <= 4; ++k)
        any = any || n.marks[k];
    // When the item already has a correction, an all-blank note is still written, clearing the
    // stored texts and marks. ItemHasCorrection stays true in that case.
    if (!any && !wordbase::ItemHasCorrection[item])
        return;  // nothing noted and nothing to clear
    wordbase::ItemCorrectionText[item] = text;
    wordbase::ItemCorrectionHint[item] = hint;
    wordbase::ItemCorrectionMarks[item] = n.marks;
    wordbase::ItemHasCorrection[item] = true;
}

} // namespace lesson
