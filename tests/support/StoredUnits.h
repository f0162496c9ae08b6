#pragma once
// The word base as its files give it: the tables put on disk and loaded as a login loads them,
// and every unit as the screens read it, so that a base after a save and a reload can be
// compared with the base as it was stored, unit for unit and field for field.
#include "core/UnitFiles.h"
#include "core/UnitLine.h"
#include "core/Utf16File.h"
#include "core/Paths.h"
#include "core/WordBase.h"
#include "platform/SafeWrite.h"

#include <QMap>
#include <QStringList>

namespace testsupport {

// The course's units of the tables as the base's first course file and the learner's own as
// sbusr_u.txt, then loaded as at a login: the tables hold what the files give.
inline bool PutBaseOnDiskAndLoadIt()
{
    using namespace wordbase;
    QStringList course;
    for (int i = 1; i <= ItemCount; ++i)
        if (ItemSoundKind[i] != 1 && ItemCode[i] > 0)
            course << FormatUnitLine(i, UnitLineTarget::ChangedItems);
    if (!platform::writeFileAtomically(paths::BaseDir + QStringLiteral("b_sba_50.txt"), text::UnicodeFileBytes(course)).ok
        || !SaveUserItems().ok)
        return false;
    LoadDatabase();
    return true;
}

// The fields of unit i. A sentence's line carries its translation and its other answers where
// a word's carries the plural and the hint, and the loader puts them into both tables: of a
// sentence, only the translation and the other answers are fields.
inline QStringList UnitFieldsOf(int i)
{
    using namespace wordbase;
    const bool sentence = ItemType[i] == TypeSentence;
    QStringList out;
    for (const QString *s : {&ItemText[i], &ItemMeaning[i], &ItemSentSynonyms[i], &ItemSynonyms[i], &ItemComment[i],
                             &ItemSound[i], &ItemSound2[i], &ItemSentHint[i], &ItemMeaning2[i], &ItemHintW[i]})
        out << *s;
    out << (sentence ? QString() : ItemPlural[i]) << (sentence ? QString() : ItemHintR[i]);
    for (int n : {ItemGroup[i], int(ItemSoundKind[i]), ItemLevel[i], ItemPartOfSpeech[i], ItemType[i], ItemIsQs[i]})
        out << QString::number(n);
    return out;
}

// Every unit of the tables by its code.
inline QMap<int, QStringList> UnitsByCode()
{
    QMap<int, QStringList> units;
    for (int i = 1; i <= wordbase::ItemCount; ++i)
        units.insert(wordbase::ItemCode[i], UnitFieldsOf(i));
    return units;
}

} // namespace testsupport
