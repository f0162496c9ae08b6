#pragma once
// The fixture lesson put into the data core's unit tables, as a loaded base would hold it:
// every unit at level 1, the first seven counted as words.
#include "FixtureLesson.h"

#include "core/WordBase.h"

namespace fixture {

inline void fillWordBase()
{
    lesson::MemoryLessonStore fixtureStore;
    fill(fixtureStore);
    for (int i = 1; i <= fixtureStore.itemCount(); ++i) {
        const lesson::ItemView v = fixtureStore.item(i);
        using namespace wordbase;
        ItemText[i] = v.text;
        ItemMeaning[i] = v.meaning;
        ItemPlural[i] = v.plural;
        ItemSynonyms[i] = v.synonyms;
        ItemSentSynonyms[i] = v.sentSynonyms;
        ItemSentHint[i] = v.sentHint;
        ItemSound[i] = v.sound;
        ItemCode[i] = v.code;
        ItemType[i] = v.type;
        ItemPartOfSpeech[i] = v.partOfSpeech;
        ItemGroup[i] = v.group;
        ItemLevel[i] = 1;
    }
    wordbase::ItemCount = fixtureStore.itemCount();
    wordbase::WordItemCount = 7;
    wordbase::InvalidateItemIndex();
}

} // namespace fixture
