/*
 * Widget-free rules behind the item dialogs, reading and writing the word base arrays (ItemText,
 * ItemType and the rest) and the repetition flags. Item numbers run from 1 to ItemCount, and every
 * entry point checks that range first, so an out-of-range item gives empty results or no change.
 * The kinds rules build list rows from the enabled kinds and write the ticks back to
 * RepetitionFlags. The edit rules read an item into an ItemEdit and store only the fields that
 * changed, marking the item as changed. StatisticsFor turns raw counts into the statistics box's
 * texts.
 */
#include "ItemDialogsLogic.h"

#include "core/DatabaseParams.h"
#include "core/ExerciseKinds.h"
#include "core/RepetitionRecords.h"
#include "core/TextRoutines.h"
#include "core/TypedTextChecks.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "ExerciseScore.h"

#include <algorithm>

namespace itemdialogs {

using namespace wordbase;

namespace {
// Index 0 of the base arrays is not an item; valid items are 1..ItemCount.
bool inBase(int i)
{
    return i >= 1 && i <= ItemCount;
}
} // namespace

// Needs more than one non-space character when the dialog opens, but any one after a change: a
// one-letter comment such as "a" shows "Dodaj" only once the learner edits it.
bool CommentAddVisibleOnShow(const QString &text)
{
    return text::Trim(text).size() > 1;
}

bool CommentAddVisibleOnChange(const QString &text)
{
    return !text::Trim(text).isEmpty();
}

QList<KindRow> KindRowsFor(int item)
{
    QList<KindRow> rows;
    if (!inBase(item))
        return rows;
    const int t = ItemType[item];
    // Only types 1 and 2 get kind rows; type 3 and unknown types get an empty list.
    if (t < 1 || t > 2)
        return rows;
    for (int k = 1; k <= settings::kKindCount; ++k) {
        if (!settings::OptKindsEnabled[t][k])
            continue;
        // Kinds 7 and 8 are listed only when dbparams::ForeignLanguage is 2.
        if ((k == 7 || k == 8) && dbparams::ForeignLanguage != 2)
            continue;
        KindRow r;
        r.kind = k;
        r.caption = QString::number(k) + QStringLiteral(" - ") + text::ExerciseKindName(k);
        // The tick needs the item and kind inside the repetition table's bounds; outside them the
        // row is shown unticked.
        r.ticked = item <= repetitions::kCapacity && k <= repetitions::kKindStates
                   && repetitions::RepetitionFlags[item][k] != 0;
        rows.append(r);
    }
    return rows;
}

int KindOfRowCaption(const QString &caption)
{
    // Example: "7 - name" gives left(2) "7 ", trimmed to "7", so 7; "12 - name" gives 12; a
    // caption with no leading digits gives 0.
    return text::StrToIntOrZero(text::Trim(caption.left(2)));
}

void ApplyKindRows(int item, const QList<KindRow> &rows)
{
    if (item < 1 || item > repetitions::kCapacity)
        return;
    for (const KindRow &r : rows) {
        // The kind is read back from the caption, not from r.kind, so rows built from list texts
        // alone still map to the right flag.
        const int k = KindOfRowCaption(r.caption);
        if (k >= 1 && k <= repetitions::kKindStates)
            repetitions::RepetitionFlags[item][k] = r.ticked ? 1 : 0;
    }
}

int EditFieldMaxLength(int limit, const QString &value)
{
    // Example: limit 60 and a stored value of 75 characters give 75, so the field still holds the
    // whole text.
    return std::max<int>(limit, int(value.size()));
}

bool IsSentence(int e)
{
    return inBase(e) && ItemType[e] == 2;
}

ItemEdit ItemEditOf(int e)
{
    ItemEdit f;
    if (!inBase(e))
        return f;
    f.text = ItemText[e];
    f.meaning = ItemMeaning[e];
    f.synonyms = ItemSynonyms[e];
    f.comment = ItemComment[e];
    f.hintR = IsSentence(e) ? ItemSentHint[e] : ItemHintR[e];
    f.hintW = ItemHintW[e];
    f.sentence = IsSentence(e) ? ItemSentSynonyms[e] : QString();
    // Only type 3 maps to row 1; types 1 and 2 both open as row 0.
    f.typeRow = ItemType[e] == 3 ? 1 : 0;
    return f;
}

bool EditContainsSeparator(const ItemEdit &f)
{
    for (const QString *s : {&f.text, &f.meaning, &f.synonyms, &f.comment, &f.hintR, &f.hintW, &f.sentence})
        if (s->contains(u'='))
            return true;
    return false;
}

QString SeparatorMessage()
{
    return QStringLiteral("Niedozwolony znak \"=\"!");
}

bool ApplyItemEdit(int e, const ItemEdit &f)
{
    // A "=" in any field rejects the whole edit, so no field is stored in part.
    if (!inBase(e) || EditContainsSeparator(f))
        return false;
    bool changed = false;
    // A field left as it opened keeps the unit's text; a changed one is stored as the line of
    // the changed-units file gives it back (a pasted line break would split that line).
    const auto store = [&changed](QString &target, const QString &typed) {
        // An untouched field returns before normalising, so a stored value is never rewritten just
        // by opening and accepting.
        if (typed == target)
            return;
        const QString value = text::OneLineText(typed);
        // A typed value that normalises back to the stored one counts as no change.
        if (target != value) {
            target = value;
            changed = true;
        }
    };
    const bool sentence = IsSentence(e);
    store(ItemText[e], f.text);
    store(ItemMeaning[e], f.meaning);
    store(ItemSynonyms[e], f.synonyms);
    store(ItemComment[e], f.comment);
    // Sentences keep their read hint in ItemSentHint, so hintR is stored there for them.
    store(sentence ? ItemSentHint[e] : ItemHintR[e], f.hintR);
    if (sentence) {
        store(ItemSentSynonyms[e], f.sentence);
    } else {
        store(ItemHintW[e], f.hintW);
        // For a non-sentence the type row decides between 1 (word) and 3 (question-answer);
        // sentences keep type 2 and their hintW and type row are ignored.
        const int type = f.typeRow == 1 ? 3 : 1;
        if (ItemType[e] != type) {
            ItemType[e] = type;
            changed = true;
        }
    }
    if (changed) {
        // The flags are set only when something actually changed, so a no-op accept leaves the
        // base unmarked.
        CommentsChanged = 1;
        ItemChanged[e] = 1;
    }
    return changed;
}

StatisticsTexts StatisticsFor(int correct, int wrong, int itemTotal, int itemsDone, int requiredCorrect)
{
    StatisticsTexts s;
    s.correct = QString::number(correct);
    s.wrong = QString::number(wrong);
    s.percent = QString::number(exercise::ProgressPercent(correct, itemTotal, requiredCorrect, wrong)) + QStringLiteral(" %");
    s.done = QString::number(itemsDone) + QStringLiteral(" / ") + QString::number(itemTotal);
    // Example: 7 of 10 items done gives "7 / 10" and the back button shows; at 10 / 10 it is
    // hidden.
    s.backVisible = itemsDone < itemTotal;
    return s;
}

} // namespace itemdialogs
