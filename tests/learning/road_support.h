#pragma once
// Shared pieces of the lesson road tests: a message sink that records, and a small word base
// written straight into the data core's tables (sections, levels, kinds, recordings).
#include "core/LessonLists.h"
#include "core/RepetitionRecords.h"
#include "core/ThematicGroups.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"

#include "RecordingMessages.h"

#include <QStringList>

namespace roadtest {

using RecordingMessages = testsupport::RecordingMessages;

// Installs the sink for the lifetime of the object.
class ScopedMessages
{
public:
    ScopedMessages() : m_previous(core::setMessages(&sink)) {}
    ~ScopedMessages() { core::setMessages(m_previous); }
    RecordingMessages sink;

private:
    core::UserMessages *m_previous;
};

struct Unit
{
    const char *text;
    const char *meaning;
    int type = 1;   // 1 word, 2 sentence, 3 question-answer
    int level = 1;
    int group = 1;
    int partOfSpeech = 1;
};

// Appends a unit to the word base; returns its item number. Codes are 1000 + item number.
inline int addUnit(const Unit &u)
{
    using namespace wordbase;
    const int i = ++ItemCount;
    ItemText[i] = QString::fromUtf8(u.text);
    ItemMeaning[i] = QString::fromUtf8(u.meaning);
    ItemType[i] = u.type;
    ItemLevel[i] = u.level;
    ItemGroup[i] = u.group;
    ItemPartOfSpeech[i] = u.type == TypeSentence ? 5 : u.partOfSpeech;
    ItemCode[i] = 1000 + i;
    if (u.type == TypeSentence)
        ItemSentSynonyms[i] = ItemMeaning[i];
    if (u.type == TypeWord)
        ++WordItemCount;
    InvalidateItemIndex();
    return i;
}

inline void clearAll()
{
    wordbase::ClearWordBase();
    wordbase::GroupCount = 0;
    repetitions::ClearRepetitions();
    lessonlists::ClearLessonLists();
}

// A record in use: last repeated `lastDate` with `interval` days.
inline void setRecord(int item, double lastDate, int interval, bool trash = false)
{
    repetitions::TRepetitionRec &r = repetitions::Repetitions[item];
    r.Code = wordbase::ItemCode[item];
    r.FirstDate = lastDate;
    r.LastDate = lastDate;
    r.RepetitionNo = 1;
    r.Interval = interval;
    r.Factor = 1.5;
    r.InTrash() = trash ? 1 : 0;
    repetitions::RepetitionMax = std::max(repetitions::RepetitionMax, item);
}

} // namespace roadtest
