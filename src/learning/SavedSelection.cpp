/*
 * Reads the learner's saved word list into word-base item numbers, turns them into the global
 * lesson lists, and deletes the file when asked. The loader and PrepareLesson both work through
 * the lessonlists globals, whose arrays are indexed from 1.
 */
#include "learning/SavedSelection.h"

#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/WordBase.h"
#include "platform/FilePath.h"

#include <QFile>
#include <QFileInfo>

namespace savedselection {

QString WordListPath()
{
    // With no user folder or base id there is no path, and the empty result makes LoadSelection
    // and DeleteWordList do nothing.
    if (paths::UserDir.isEmpty() || paths::BaseId.isEmpty())
        return QString();
    return platform::confinedPath(paths::UserDir, QString(paths::BaseId + QStringLiteral("lexa.txt")));
}

QList<int> LoadSelection(const QString &file)
{
    QList<int> items;
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return items;
    // The loader leaves its result in lessonlists::SessionCount and SessionItems, which are read
    // back below; the count is clamped so a bad file cannot index past the array.
    lessonlists::LoadWordList(file);
    const int count = std::clamp(lessonlists::SessionCount, 0, lessonlists::MaxSessionItems);
    for (int k = 1; k <= count; ++k) {
        const int item = wordbase::FindWordIndex(lessonlists::SessionItems[k]);
        // Codes that are not found give 0 or less and are skipped, so the returned list can be
        // shorter than the file.
        if (item > 0)
            items.append(item);
    }
    return items;
}

void PrepareLesson(const QList<int> &items)
{
    // A lesson of the saved words is no exercise of the results table.
    results::CurrentExerciseKey.clear();
    results::CurrentExerciseTitle.clear();
    results::CurrentExerciseLevel = 0;
    results::CurrentExerciseType = 1;
    lessonlists::LessonKindIndex = 0;
    // Items beyond MaxSessionItems are dropped. The first item goes to index 1, and the two arrays
    // stay paired by index.
    int count = 0;
    for (int item : items) {
        if (count >= lessonlists::MaxSessionItems)
            break;
        ++count;
        lessonlists::LessonItems[count] = item;
        lessonlists::SessionItems[count] = wordbase::ItemCode[item];
    }
    lessonlists::SessionCount = count;
    lessonlists::AddConnectedSentences();
}

bool DeleteWordList(const QString &file)
{
    // A missing file counts as removed, so only a file that really stays behind returns false.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return true;
    return QFile::remove(file);
}

} // namespace savedselection
