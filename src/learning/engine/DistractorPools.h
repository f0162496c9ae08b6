#pragma once
// The candidates for the wrong answers of the choice kinds: foreign texts (kinds 1 and 4) and
// meanings (kind 2). They are sorted once per lesson into lists by what the pool of a unit
// filters on (first character, part of speech, thematic group), each list in base order, so
// that the pool of every answer is put together from at most three ready lists and comes out
// the same, entry for entry, as a scan of the whole base would give it.
#include "LessonStore.h"

#include <QHash>
#include <QStringList>
#include <QtGlobal>

namespace exercise {

class DistractorPools
{
public:
    // The pool of `unit` (shown in `kind`) over the units of `store`. The lists are built at
    // the first call and kept while the lesson, the store's units and their count stay the
    // same, and until a unit shown is found edited.
    QStringList pool(const lesson::LessonStore &store, int kind, const lesson::ItemView &unit);
    // Item `item` comes on screen, in any kind. The exercise window edits the unit on screen
    // in place, so the unit shown before is compared with what it was when it came.
    void unitShown(const lesson::LessonStore &store, int item);

private:
    struct Key
    {
        int lesson = -1;
        qint64 units = 0;
        int count = -1;
        bool operator==(const Key &) const = default;
    };
    // The lists of one side of the units; `built` is false until a kind of that side asks.
    struct Side
    {
        bool built = false;
        QHash<quint64, QStringList> narrow;  // first step of the pool
        QHash<quint64, QStringList> wider;   // its second step
        QStringList whole;                   // the third step
    };
    // What the pools read of the unit on screen when it came. An edit assigns new texts, so a
    // text that still shares its data with the one kept here is unchanged.
    struct UnitSeen
    {
        int item = 0;
        QString text, meaning;
        int partOfSpeech = 0, group = 0;
    };
    static UnitSeen seen(const lesson::LessonStore &store, int item);
    void buildTexts(const lesson::LessonStore &store);
    void buildMeanings(const lesson::LessonStore &store);

    Key m_key;
    UnitSeen m_onScreen;
    bool m_unitEdited = false;
    Side m_texts, m_meanings;
};

// The pools of the running lesson, shared by all its exercises.
DistractorPools &LessonDistractorPools();

} // namespace exercise
