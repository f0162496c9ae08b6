#pragma once
// The learner's own exercises, <BaseDir>cwa_su_u.txt (UTF-16LE): one line per exercise,
// "9=" + identifier + "=" + name + "=" + code for every item ("=" + five digits each).
#include <QString>

namespace results {

// Brings the own-exercise records of the results table in line with the file and saves the
// table as <BaseId>.
void UpdateUserCwInfo();
// SessionItems := the items of the own exercise `id` (compared trimmed, lower case); when no
// own exercise has that identifier, those of the course list's package of that name.
void LoadUserExercise(const QString &id);
// True when some exercise is named exactly `name`.
bool UserExerciseExists(const QString &name, const QString &key);
// The identifier (lower case) of the first exercise named exactly `name`; empty when none.
QString UserExerciseIdentifier(const QString &name);
// Why `name` cannot name an own exercise (a "=" would split its line: its items would be
// misread and the name never found again; a character outside code page 1250 would come back
// from the results table as "?"); empty when it can.
QString OwnExerciseNameRefusal(const QString &name);
// Mode 1: saves the current selection as exercise `name` under the key text `key`;
// modes 2 and 3: removes the exercise whose identifier is `key`. False when nothing was
// written (empty selection, a refused name, or the file could not be replaced); the learner
// has been told why.
bool SaveUserExercise(const QString &name, const QString &key, int mode);

} // namespace results
