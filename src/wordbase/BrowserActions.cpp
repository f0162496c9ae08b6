/*
 * Carries out the browser's unit buttons on the shared word-base arrays and repetition records,
 * and notes in a BrowserChanges what must later be written. SaveBrowserChanges then writes the
 * repetition records, the learner's own units and the changed units. It clears each flag only when
 * its write succeeded. Every mutator first checks the index with valid, so an index out of range
 * changes nothing and sets no flag.
 */
#include "wordbase/BrowserActions.h"

#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/TextRoutines.h"
#include "core/TypedTextChecks.h"
#include "core/UnitFiles.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"

namespace browser {

namespace {

bool valid(int item)
{
    // An index counts only inside 1..ItemCount and also under MaxItems, the arrays' bound; 0 is
    // never a unit.
    return item >= 1 && item <= wordbase::ItemCount && item <= wordbase::MaxItems;
}

} // namespace

bool CanMoveToTrash(int item)
{
    return valid(item) && repetitions::Repetitions[item].Code > 0 && !repetitions::Repetitions[item].InTrash();
}

void MoveToTrash(int item, BrowserChanges &changes)
{
    if (!valid(item))
        return;
    // InTrash() yields an assignable field of the record, so the flag is set in place.
    repetitions::Repetitions[item].InTrash() = 1;
    changes.repetitions = true;
}

void RestoreFromTrash(int item, BrowserChanges &changes)
{
    if (!valid(item))
        return;
    repetitions::Repetitions[item].InTrash() = 0;
    changes.repetitions = true;
}

void ResetUnit(int item, BrowserChanges &changes)
{
    if (!valid(item))
        return;
    repetitions::TRepetitionRec &r = repetitions::Repetitions[item];
    // Code 0 is what PassesFilter and CanMoveToTrash read as not learned; RepetitionNo 0 hides the
    // repetition line and "Zeruj" in DescribeUnit.
    r.Code = 0;
    r.RepetitionNo = 0;
    r.Interval = 0;
    changes.repetitions = true;
}

void DeleteUnit(int item, BrowserChanges &changes)
{
    if (!valid(item))
        return;
    wordbase::ItemCode[item] = 0;
    wordbase::ItemText[item].clear();
    wordbase::ItemMeaning[item].clear();
    // The unit's texts were just cleared, so the base's item index is invalidated.
    wordbase::InvalidateItemIndex();
    changes.items = true;
}

bool SetUnitComment(int item, const QString &answer)
{
    // The raw answer is compared first, so an untouched dialog returns false at once. The second
    // comparison catches an answer that only differed until it was made one line with its
    // separators swapped.
    if (!valid(item) || answer == wordbase::ItemComment[item])
        return false;
    const QString comment = text::SwapSeparatorChars(text::OneLineText(answer), 1);
    if (comment == wordbase::ItemComment[item])
        return false;
    wordbase::ItemComment[item] = comment;
    wordbase::ItemChanged[item] = 1;
    wordbase::CommentsChanged = 1;
    return true;
}

bool SaveBrowserChanges(BrowserChanges &changes)
{
    bool ok = true;
    if (changes.repetitions) {
        if (repetitions::SaveUserRepetitions())
            changes.repetitions = false;
        else
            ok = false;
    }
    // Without item or comment changes no progress box is shown.
    if (!changes.items && !wordbase::CommentsChanged)
        return ok;
    core::UserMessages &m = core::messages();
    m.startProgress(QStringLiteral("Zapisuje dane..."), 4);
    bool changedSaved = false;
    if (changes.items) {
        m.setProgress(1);
        const bool own = wordbase::SaveUserItems().ok;
        m.setProgress(2);
        // Both writes are tried even when the first fails; the items flag is cleared only when
        // both succeeded.
        changedSaved = wordbase::SaveChangedItems().ok;
        if (own && changedSaved)
            changes.items = false;
        else
            ok = false;
    }
    if (wordbase::CommentsChanged) {
        m.setProgress(3);
        // When the changed units were written above, that write also covers the comments.
        // Otherwise, including when that write failed, it is tried once more here.
        if (!changedSaved)
            changedSaved = wordbase::SaveChangedItems().ok;
        if (changedSaved)
            wordbase::CommentsChanged = 0;
        else
            ok = false;
    }
    m.setProgress(4);
    m.endProgress();
    return ok;
}

} // namespace browser
