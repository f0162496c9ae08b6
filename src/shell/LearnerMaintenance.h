#pragma once
// The learner's data kept in order from the settings dialog: all repetitions cleared, a
// backup of them read back, the learner's changes to the word base put aside.
#include <QString>

namespace shell {

// Every repetition record and flag goes, then the repetition file is written. False when the
// write failed (the learner has been told).
bool ClearAllRepetitions();

// Reads the backup `fileName` of the learner's folder, writes it as the current repetition
// file, then tells how many records it held. A backup that is missing, empty, damaged or
// holds no record of a unit of this base is refused; a write that fails puts the table back
// as it was. Either is told in one message, and false is returned: the learner's repetitions,
// in memory and on disk, are then the ones he had.
bool RestoreRepetitionBackup(const QString &fileName);

enum class BaseChangesRemoval {
    NoChanges,  // no changes file: nothing to do
    Removed,    // the changes are aside under "...kopia" and the base is loaded again
    Failed,     // a file could not be moved aside: nothing was reloaded
};

// True when the learner has a file of changes to the current base.
bool HasBaseChanges();

// Moves <UserDir>sb_z_u.<BaseId>de, and the older unscrambled sb_z_u.<BaseId> when it is
// there too (the base would read it in place of the first), aside with "kopia" appended to
// their names, replacing an earlier copy, then loads the word base again (with the sentences'
// search keys, which the base's loading alone leaves empty).
BaseChangesRemoval RemoveBaseChanges();

} // namespace shell
