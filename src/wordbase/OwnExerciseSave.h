#pragma once
// Saving the browser's working folder as an exercise of the learner's own ("Zapisz jako",
// "Zapisz ") through the data core's own-exercise routines.
#include <QList>
#include <QString>

namespace browser {

// "2" + the group code in two digits + "-" + the level (index of the level box + 1).
QString OwnExerciseKey(int groupCode, int levelIndex);
// SessionItems / SessionCount / LessonItems := the folder (codes and item numbers).
void FillSessionFromFolder(const QList<int> &items);

enum class SaveOutcome { Saved, Refused, Failed, NoName };

// "Zapisz jako": under a new name, or, after the learner agrees, in place of the exercise that
// has the name. The running exercise becomes the saved one (title and identifier), so that
// "Zapisz " saves it again in place.
SaveOutcome SaveFolderAs(const QString &name, const QString &key, const QList<int> &items);
// "Zapisz " with a running exercise: saved again under its own name and identifier.
SaveOutcome SaveFolderAgain(const QList<int> &items);
// "Ćwiczenie "<name>" zapisano."
QString SavedMessage(const QString &name);

} // namespace browser
