#pragma once
// A small word base for the browser and flashcard tests: words of every part of speech, a
// sentence, a question-answer item, national letters, a Cyrillic word and one learner-made
// unit, three thematic groups and a few learned units (one in the trash), in a temporary
// installation with base "tb" and learner folder "1".
#include "../core/data_core_support.h"

#include "core/Connections.h"
#include "core/RepetitionRecords.h"
#include "core/ThematicGroups.h"
#include "core/WordBase.h"
#include "platform/TDateTime.h"

#include <QDate>
#include <QDir>

namespace wbtest {

struct Unit
{
    const char16_t *text;
    const char16_t *meaning;
    const char16_t *sentSynonyms;
    int type, pos, level, group, soundKind, code;
};

inline const Unit Units[] = {
    {u"House", u"dom", u"", 1, 1, 1, 10, 0, 101},
    {u"big", u"duży", u"", 1, 2, 2, 10, 0, 102},
    {u"to run", u"biegać", u"", 1, 3, 1, 11, 0, 103},
    {u"quickly", u"szybko", u"", 1, 6, 3, 11, 0, 104},
    {u"The <house> is big.", u"", u"Dom jest duży.", 2, 5, 1, 10, 0, 105},
    {u"What is it?", u"Co to jest?", u"", 3, 4, 4, 12, 0, 106},
    {u"Über", u"nad", u"", 1, 1, 2, 12, 0, 107},
    {u"книга", u"książka", u"", 1, 1, 1, 12, 0, 108},
    {u"my word", u"moje słowo", u"", 1, 1, 1, 99, 1, 40001},
};
inline constexpr int UnitCount = int(std::size(Units));

inline const QDate FirstDay(2026, 11, 1);
inline const QDate LastDay(2026, 12, 5);

inline void fillBase()
{
    using namespace wordbase;
    ClearWordBase();
    repetitions::ClearRepetitions();
    ClearConnections();
    for (int i = 1; i <= UnitCount; ++i) {
        const Unit &u = Units[i - 1];
        ItemText[i] = QString::fromUtf16(u.text);
        ItemMeaning[i] = QString::fromUtf16(u.meaning);
        ItemSentSynonyms[i] = QString::fromUtf16(u.sentSynonyms);
        ItemType[i] = u.type;
        ItemPartOfSpeech[i] = u.pos;
        ItemLevel[i] = u.level;
        ItemGroup[i] = u.group;
        ItemSoundKind[i] = quint8(u.soundKind);
        ItemCode[i] = u.code;
    }
    ItemCount = UnitCount;
    WordItemCount = UnitCount;
    ItemChanged[4] = 1;
    ItemComment[1] = QStringLiteral("uwaga");
    InvalidateItemIndex();

    GroupCount = 3;
    const int codes[] = {10, 11, 12};
    const char16_t *names[] = {u"Dom", u"Ruch", u"Różne"};
    for (int g = 1; g <= 3; ++g) {
        GroupCodes[g] = codes[g - 1];
        GroupNames[g] = QString::fromUtf16(names[g - 1]);
        GroupFlags[g] = 1;
    }

    auto learn = [](int i, int number, int interval, bool trash) {
        repetitions::TRepetitionRec &r = repetitions::Repetitions[i];
        r.Code = ItemCode[i];
        r.RepetitionNo = number;
        r.Interval = interval;
        r.FirstDate = platform::toTDateTime(FirstDay);
        r.LastDate = platform::toTDateTime(LastDay);
        r.Factor = 2.5;
        r.InTrash() = trash ? 1 : 0;
    };
    learn(1, 6, 12, false);
    learn(2, 11, 3, true);
    learn(3, 1, 1, false);
    repetitions::RepetitionMax = 3;
}

// Pictures of the windows and printed pages, for a person to look at.
inline QString OutputFolder()
{
    const QString dir = QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/wordbase/");
    QDir().mkpath(dir);
    return dir;
}

class WordbaseTest : public datatest::DataCoreTest
{
protected:
    void SetUp() override
    {
        DataCoreTest::SetUp();
        fillBase();
    }
};

} // namespace wbtest
