/*
 * Builds the browser's lists from the shared word-base arrays and repetition records, writing the
 * found item indexes into the caller's vector in ascending order. ListAll, ApplyFilter and Search
 * first resize or clear that vector, so it holds only the latest result. Their loops run from 1 to
 * ItemCount clamped to 0..MaxItems. DescribeUnit composes the text shown under the list and says
 * which of "Zeruj" and "Przywróć" fit the unit.
 */
#include "wordbase/BrowserQuery.h"

#include "controls/DateText.h"
#include "core/RepetitionRecords.h"
#include "core/ThematicGroups.h"
#include "core/WordBase.h"
#include "core/TextRoutines.h"

#include <QStringList>

namespace browser {

using namespace wordbase;

namespace {

int itemCount()
{
    // A negative count gives empty lists; a count above MaxItems stops at the arrays' bound.
    return qBound(0, ItemCount, MaxItems);
}

// Only the letters A to Z change; national letters and other scripts stay as they are.
QString upperAsciiOnly(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

bool phraseMatches(const QString &field, const QString &phrase, const SearchOptions &o)
{
    // Only the field is folded here; the phrase must arrive folded, which Search does once before
    // its loop.
    if (o.caseSensitive)
        return o.wholeWords ? field == phrase : field.contains(phrase);
    const QString f = upperAsciiOnly(field);
    // With wholeWords the whole folded field must equal the phrase: "HOUSE" matches "house" but
    // not "the house".
    return o.wholeWords ? f == phrase : f.contains(phrase);
}

} // namespace

void ListAll(std::vector<int> &grid)
{
    const int n = itemCount();
    // Indexes are 1-based, the vector 0-based: n = 3 gives 1, 2, 3.
    grid.resize(n);
    for (int i = 1; i <= n; ++i)
        grid[i - 1] = i;
}

bool PassesFilter(int i, const FilterChoice &c)
{
    // A zero field skips its condition; every set condition must hold.
    if (c.level != 0 && ItemLevel[i] != c.level)
        return false;
    if (c.partOfSpeech != 0 && ItemPartOfSpeech[i] != c.partOfSpeech)
        return false;
    if (c.unitKind != 0 && ItemType[i] != c.unitKind)
        return false;
    const repetitions::TRepetitionRec &r = repetitions::Repetitions[i];
    // Choices 2 to 5 also require Code > 0; with choice 3 a learned unit with RepetitionNo 6
    // passes, one with 5 does not.
    switch (c.other) {
    case 1: if (ItemSoundKind[i] != 1) return false; break;
    case 2: if (!(r.Code > 0 && r.InTrash())) return false; break;
    case 3: if (!(r.Code > 0 && r.RepetitionNo > 5)) return false; break;
    case 4: if (!(r.Code > 0 && r.RepetitionNo > 10)) return false; break;
    case 5: if (!(r.Code > 0 && r.Interval > 10)) return false; break;
    case 6: if (ItemChanged[i] != 1) return false; break;
    default: break;
    }
    if (c.groupCode != 0 && ItemGroup[i] != c.groupCode)
        return false;
    if (c.learned == 1 && r.Code <= 0)
        return false;
    // learned 1 needs Code > 0 and 2 needs Code exactly 0, so a negative code passes neither.
    if (c.learned == 2 && r.Code != 0)
        return false;
    return true;
}

void ApplyFilter(const FilterChoice &choice, std::vector<int> &grid)
{
    grid.clear();
    const int n = itemCount();
    for (int i = 1; i <= n; ++i)
        if (PassesFilter(i, choice))
            grid.push_back(i);
}

void Search(const QString &textIn, const SearchOptions &o, std::vector<int> &grid)
{
    grid.clear();
    const QString text = text::Trim(textIn);
    if (text.isEmpty())
        return;
    const int n = itemCount();
    if (o.wholePhrase) {
        const QString phrase = o.caseSensitive ? text : upperAsciiOnly(text);
        for (int i = 1; i <= n; ++i) {
            const bool foreign = o.foreign && phraseMatches(ItemText[i], phrase, o);
            // A side counts only when its option is set; the meaning and the sentence synonyms are
            // both searched as the Polish side.
            const bool polish = !foreign && o.polish
                && (phraseMatches(ItemMeaning[i], phrase, o) || phraseMatches(ItemSentSynonyms[i], phrase, o));
            if (foreign || polish)
                grid.push_back(i);
        }
        return;
    }
    // Each word may be found on a different side: "red car" finds a unit whose foreign text holds
    // "red" and whose meaning holds "car".
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const Qt::CaseSensitivity cs = o.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 1; i <= n; ++i) {
        bool all = true;
        for (const QString &w : words) {
            const bool foreign = o.foreign && ItemText[i].contains(w, cs);
            const bool polish = !foreign && o.polish
                && (ItemMeaning[i].contains(w, cs) || ItemSentSynonyms[i].contains(w, cs));
            if (!foreign && !polish) {
                all = false;
                break;
            }
        }
        if (all)
            grid.push_back(i);
    }
}

QString PartOfSpeechWord(int partOfSpeech)
{
    switch (partOfSpeech) {
    case 1: return QStringLiteral("Rzeczownik");
    case 2: return QStringLiteral("Przymiotnik");
    case 3: return QStringLiteral("Czasownik");
    case 4: return QStringLiteral("Różne");
    case 5: return QStringLiteral("Zdanie");
    case 6: return QStringLiteral("Przysłówek");
    default: return QString();
    }
}

UnitDescription DescribeUnit(int i)
{
    UnitDescription d;
    if (i < 1 || i > itemCount())
        return d;
    const QString crlf = QStringLiteral("\n\r");
    // The first line is the synonyms field when it is filled, else the meaning.
    d.text = (ItemSentSynonyms[i].isEmpty() ? ItemMeaning[i] : ItemSentSynonyms[i]) + crlf;
    d.text += PartOfSpeechWord(ItemPartOfSpeech[i]);
    switch (ItemType[i]) {
    case TypeWord: d.text += QStringLiteral(", typ: Słówka"); break;
    case TypeSentence: d.text += QStringLiteral(", typ: Zdania"); break;
    case TypeQuestionAnswer: d.text += QStringLiteral(", typ: tryb QA"); break;
    default: break;
    }
    d.text += QStringLiteral(", poziom: ") + QString::number(ItemLevel[i]) + QStringLiteral(", ");
    QString group;
    // GetGroupName fills group with the name of the unit's group code.
    GetGroupName(ItemGroup[i], group);
    d.text += QStringLiteral("Id: ") + QString::number(ItemCode[i]) + QStringLiteral(", grupa: ") + group
        + QLatin1Char(' ') + crlf;
    const repetitions::TRepetitionRec &r = repetitions::Repetitions[i];
    // Only a unit repeated at least once gets the repetition line and "Zeruj"; "Przywróć" also
    // needs the trash flag.
    if (r.RepetitionNo >= 1) {
        d.text += QStringLiteral("Powtórki: ") + QString::number(r.RepetitionNo) + QStringLiteral(", interwał: ")
            + QString::number(r.Interval) + QStringLiteral(", pierwsza nauka: ") + FormatShortDate(r.FirstDate)
            + QStringLiteral(", ostatnia: ") + FormatShortDate(r.LastDate);
        if (r.InTrash())
            d.text += QStringLiteral(" [Kosz]");
        d.text += crlf;
        d.showReset = true;
        d.showRestore = r.InTrash() != 0;
    }
    d.text += ItemComment[i];
    return d;
}

} // namespace browser
