#pragma once
// The saved selection: the words the learner picked in the dictionary program, left in
// <UserDir><BaseId>lexa.txt, loaded as item numbers and made into a lesson. No window here.
#include <QList>
#include <QString>

namespace savedselection {

// <UserDir><BaseId>lexa.txt; empty while no learner is logged in.
QString WordListPath();
// The item numbers of the list in `file` (10 header lines, then up to 300 distinct codes);
// codes that are not in the word base are dropped.
QList<int> LoadSelection(const QString &file);
// The lesson list of `items`: LessonItems and SessionItems side by side, then the connected
// sentences and the resolution of the codes.
void PrepareLesson(const QList<int> &items);
// Removes the list's file; false when it is still there.
bool DeleteWordList(const QString &file);

} // namespace savedselection
