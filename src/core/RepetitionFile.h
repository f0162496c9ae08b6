#pragma once
// The learner's repetition file <UserDir><BaseId>.p (72-byte records, one per item in use, in
// item order) and its rotating backups .pk, .p5, .p10, .p15.
#include <QString>

#include <functional>
#include <optional>

namespace repetitions {

// Loads <UserDir> + fileName into Repetitions / RepetitionFlags, clearing every record first.
// With `report` the number of records read is shown and becomes LastRepetitionCount; without
// it, fewer records than LastRepetitionCount shows the hint about damaged files. Returns the
// number of records in the file (also those of items no longer in the base).
// With `report` (a backup) a file that is missing, empty, holds no records or no record of a
// unit of this base is refused with a message and nullopt, the table untouched; otherwise the
// count is not shown here but by the caller (RepetitionsReadText) once the records are saved.
// Without it (the learner's own file) bytes that are no records give an empty table, are
// moved aside to "<fileName>.uszkodzony" before any save could write over them, and are told
// once; a missing or empty file is an empty table as ever.
std::optional<int> LoadRepetitions(const QString &fileName, bool report);
int LoadUserRepetitions();                                         // <BaseId>.p, no report
std::optional<int> LoadRepetitionsReport(const QString &fileName); // a backup, chosen in the settings
// "Wczytano informacje o <records> powtórkach."
QString RepetitionsReadText(int records);

// Writes every record in use of items 1..ItemCount to <UserDir> + fileName (all or nothing)
// and notes it in the side file. A failure is shown to the learner, with `whenNotSaved`
// after it when given, and returns false; the record count and side file are then left as
// they were.
bool SaveRepetitions(const QString &fileName, const QString &whenNotSaved = {});
bool SaveUserRepetitions(const QString &whenNotSaved = {}); // <BaseId>.p

// At log-out and exit: a backup .pk, or on every fifth login the shifted .p5/.p10/.p15.
// Each shift puts a copy over the next name in one step, so a program stopped anywhere in
// between leaves every backup there is (one of them twice, at worst). A shift that fails stops
// the rotation before an older backup could be lost, and is reported.
bool RotateRepetitionBackups();

namespace testing {
// Called after each completed shift (1: .p10 to .p15, 2: .p5 to .p10); tests stop the program there.
void setBackupStepHook(std::function<void(int step)> hook);
} // namespace testing

} // namespace repetitions
