#pragma once
// What the browser's unit buttons do to the data core, and the saving of it. The browser
// notes what changed; however it is left (its "Wróć", Esc, the exit box, the program's end)
// SaveBrowserChanges writes it, so no trash, reset or edit is lost.
#include <QString>

namespace browser {

struct BrowserChanges
{
    bool items = false;       // ItemsChanged: a unit was edited or deleted
    bool repetitions = false; // RepetitionsChanged: a repetition record changed
};

// "Do kosza" is offered for a learned unit that is not in the trash: the trash flag lives in
// the repetition record, and only records of learned units are written.
bool CanMoveToTrash(int item);
void MoveToTrash(int item, BrowserChanges &changes);
void RestoreFromTrash(int item, BrowserChanges &changes);
// "Zeruj": the unit counts as never learned.
void ResetUnit(int item, BrowserChanges &changes);
// "Usuń": code 0 and empty texts; the loader drops the unit at the next start.
void DeleteUnit(int item, BrowserChanges &changes);
// The comment dialog's answer as the unit's comment, as its line gives it back ("=" kept out of
// the line as "#", text::OneLineText). True when it changed; the unit is then marked changed
// and the comments to be saved.
bool SetUnitComment(int item, const QString &answer);

// Repetition records when they changed; the learner's own units and the changed units when
// units changed; the changed units when comments changed. The flags of what was written are
// cleared. False when a write failed (the learner has been told).
bool SaveBrowserChanges(BrowserChanges &changes);

} // namespace browser
