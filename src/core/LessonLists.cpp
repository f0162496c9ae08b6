/*
 * Builds the lesson's item list. SessionItems holds item codes and LessonItems holds the matching
 * item indexes, both 1-based and SessionCount long. LoadWordList fills SessionItems from a list
 * file. AddConnectedSentences then appends the sentences connected to the selected words, maps
 * every code to its index, and drops the codes that are not in the base. Connections must be
 * loaded before AddConnectedSentences runs, and it sets NewMaterialMode and LessonReady.
 */
#include "core/LessonLists.h"

#include "core/AnsiTextFile.h"
#include "core/Connections.h"
#include "core/TextRoutines.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace lessonlists {

int SessionItems[MaxSessionItems + 1];
int SessionCount = 0;
int LessonItems[MaxSessionItems + 1];
bool NewMaterialMode = false;
bool LessonReady = false;
bool IncludeSentences = false;
int LessonKindIndex = 0;

void ClearLessonLists()
{
    for (int i = 0; i <= MaxSessionItems; ++i) {
        SessionItems[i] = 0;
        LessonItems[i] = 0;
    }
    SessionCount = 0;
    NewMaterialMode = false;
    LessonReady = false;
    IncludeSentences = false;
    LessonKindIndex = 0;
}

void LoadWordList(const QString &fileName)
{
    LessonKindIndex = 0;
    SessionCount = 0;
    QStringList lines;
    text::ReadAnsiFile(fileName, lines);
    QSet<int> taken;
    // The first ten lines of the file are skipped. Codes below 1 and repeated codes are ignored,
    // and the list stops at MaxSessionItems.
    for (qsizetype n = 10; n < lines.size() && SessionCount < MaxSessionItems; ++n) {
        const int code = text::StrToIntOrZero(lines[n]);
        if (code < 1 || taken.contains(code))
            continue;
        taken.insert(code);
        SessionItems[++SessionCount] = code;
    }
}

namespace {

// Adds a code at the end, or in place of the last entry once the selection is full.
void appendCapped(int *table, int &count, int capacity, int code)
{
    // Once the table is full the last slot is overwritten: with capacity 3 holding 1,2,3, adding 4
    // gives 1,2,4.
    if (count < capacity)
        table[++count] = code;
    else
        table[capacity] = code;
}

} // namespace

void AddConnectedSentences(int learningMode, bool proposeSentences)
{
    using namespace wordbase;
    SessionCount = qBound(0, SessionCount, MaxSessionItems);

    // Sentences connected to the selected words, in selection order, then connection order.
    QHash<int, QList<int>> sentencesOfWord;
    QSet<int> wordCodes;
    // Only codes below 60000 are looked up as connection sources.
    for (int i = 1; i <= SessionCount; ++i)
        if (SessionItems[i] < 60000)
            wordCodes.insert(SessionItems[i]);
    // One pass over the connections gathers each word's sentences in connection order.
    for (int j = 1; j <= ConnectionCount; ++j)
        if (wordCodes.contains(ConnectionFrom[j]))
            sentencesOfWord[ConnectionFrom[j]].append(ConnectionTo[j]);
    int found[MaxSessionItems + 1];
    int foundCount = 0;
    for (int i = 1; i <= SessionCount; ++i) {
        if (SessionItems[i] >= 60000)
            continue;
        const auto it = sentencesOfWord.constFind(SessionItems[i]);
        if (it == sentencesOfWord.constEnd())
            continue;
        for (int code : it.value())
            appendCapped(found, foundCount, MaxSessionItems, code);
    }

    const int mode = learningMode;
    // Modes 0 and 1 add sentences only when IncludeSentences is set, mode 2 only when
    // proposeSentences is set, and other modes never do.
    const bool wanted = (IncludeSentences && (mode == 0 || mode == 1)) || (proposeSentences && mode == 2);
    if (foundCount > 0 && wanted) {
        QSet<int> present;
        for (int i = 1; i <= SessionCount; ++i)
            present.insert(SessionItems[i]);
        for (int k = 1; k <= foundCount; ++k) {
            // Sentences already in the selection, or already added by this loop, are not added
            // again.
            if (present.contains(found[k]))
                continue;
            present.insert(found[k]);
            appendCapped(SessionItems, SessionCount, MaxSessionItems, found[k]);
        }
    }

    // Codes not in the base get index 0, which the compaction below removes.
    for (int i = 1; i <= SessionCount; ++i) {
        const int index = FindWordIndex(SessionItems[i]);
        LessonItems[i] = index > 0 ? index : 0;
    }

    // Entries not in the base are dropped: a hole takes the last kept entry, in both tables.
    int a = 1;
    int b = SessionCount;
    // Order is not kept. For indexes [5,0,7,9], the hole at 2 takes the 9 and the result is
    // [5,9,7] with a count of 3.
    while (a < b) {
        if (LessonItems[a] != 0) {
            ++a;
        } else if (LessonItems[b] == 0) {
            --b;
        } else {
            LessonItems[a] = LessonItems[b];
            SessionItems[a] = SessionItems[b];
            LessonItems[b] = 0;
            SessionItems[b] = 0;
            --b;
        }
    }
    int count = b;
    // When the loop ends with a equal to b, that slot may itself be a hole; a single [0] gives a
    // count of 0.
    if (count >= 1 && LessonItems[count] == 0)
        --count;
    SessionCount = qBound(0, count, MaxSessionItems);
    // The LessonItems entries past the new count are zeroed.
    for (int i = SessionCount + 1; i <= MaxSessionItems; ++i) {
        LessonItems[i] = 0;
    }

    NewMaterialMode = true;
    LessonReady = true;
}

void AddConnectedSentences()
{
    // The learning mode and the sentence proposal come from the learner's settings.
    AddConnectedSentences(settings::OptLearningMode, settings::OptProposeSentences);
}

} // namespace lessonlists
