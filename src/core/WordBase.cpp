#include "core/WordBase.h"

#include "core/DatabaseParams.h"
#include "core/TextRoutines.h"
#include "core/ThematicGroups.h"
#include "core/UnitFiles.h"
#include "core/UnitLine.h"

#include <vector>

namespace wordbase {

int ItemCount = 0;
int WordItemCount = 0;
int NextUserItemCode = 40000;

int ItemGroup[MaxItems + 1];
quint8 ItemSoundKind[MaxItems + 1];
int ItemCode[MaxItems + 1];
int ItemLevel[MaxItems + 1];
int ItemPartOfSpeech[MaxItems + 1];
QString ItemText[MaxItems + 1];
QString ItemMeaning[MaxItems + 1];
QString ItemPlural[MaxItems + 1];
QString ItemSentSynonyms[MaxItems + 1];
QString ItemSynonyms[MaxItems + 1];
QString ItemComment[MaxItems + 1];
QString ItemSound[MaxItems + 1];
QString ItemSound2[MaxItems + 1];
QString ItemHintR[MaxItems + 1];
QString ItemSentHint[MaxItems + 1];
QString ItemMeaning2[MaxItems + 1];
QString ItemHintW[MaxItems + 1];
int ItemType[MaxItems + 1];
int ItemIsQs[MaxItems + 1];
int ItemChanged[MaxItems + 1];
QString ItemSearchKey[MaxItems + 1];
QString ItemUserComment[MaxItems + 1];
int ItemUserCommentType[MaxItems + 1];

int CommentsChanged = 0;

namespace {

// Code -> first item number, rebuilt whenever the tables may have moved. Repetition records
// and selections look up every code they hold at each login, so a linear scan per lookup
// would cost a quarter of a second on a full base.
constexpr int MaxIndexedCode = 1000000;
std::vector<int> g_codeIndex;
int g_indexedCount = -1;
bool g_indexValid = false;

void rebuildIndex()
{
    int maxCode = 0;
    for (int i = 1; i <= ItemCount; ++i)
        if (ItemCode[i] > maxCode && ItemCode[i] < MaxIndexedCode)
            maxCode = ItemCode[i];
    g_codeIndex.assign(static_cast<size_t>(maxCode) + 1, -1);
    for (int i = 1; i <= ItemCount; ++i) {
        const int c = ItemCode[i];
        if (c >= 0 && c <= maxCode && g_codeIndex[static_cast<size_t>(c)] < 0)
            g_codeIndex[static_cast<size_t>(c)] = i;
    }
    g_indexedCount = ItemCount;
    g_indexValid = true;
}

int linearFind(int code)
{
    for (int i = 1; i <= ItemCount; ++i)
        if (ItemCode[i] == code)
            return i;
    return -1;
}

} // namespace

void InvalidateItemIndex()
{
    g_indexValid = false;
}

int FindWordIndex(int code)
{
    if (ItemCount < 1)
        return -1;
    if (!g_indexValid || g_indexedCount != ItemCount)
        rebuildIndex();
    if (code >= 0 && code < static_cast<int>(g_codeIndex.size())) {
        const int i = g_codeIndex[static_cast<size_t>(code)];
        if (i >= 1 && i <= ItemCount && ItemCode[i] == code)
            return i;
    }
    // Not in the index, or the index is stale because a screen changed a code in place:
    // the table itself decides.
    const int i = linearFind(code);
    if (i > 0)
        rebuildIndex();
    return i;
}

void ClearItem(int i)
{
    ItemGroup[i] = 0;
    ItemSoundKind[i] = 0;
    ItemCode[i] = 0;
    ItemLevel[i] = 0;
    ItemPartOfSpeech[i] = 0;
    ItemText[i].clear();
    ItemMeaning[i].clear();
    ItemPlural[i].clear();
    ItemSentSynonyms[i].clear();
    ItemSynonyms[i].clear();
    ItemComment[i].clear();
    ItemSound[i].clear();
    ItemSound2[i].clear();
    ItemHintR[i].clear();
    ItemSentHint[i].clear();
    ItemMeaning2[i].clear();
    ItemHintW[i].clear();
    ItemType[i] = 0;
    ItemIsQs[i] = 0;
    ItemChanged[i] = 0;
    ItemSearchKey[i].clear();
    ItemUserComment[i].clear();
    ItemUserCommentType[i] = 0;
}

void ClearWordBase()
{
    for (int i = 0; i <= MaxItems; ++i)
        ClearItem(i);
    ItemCount = 0;
    WordItemCount = 0;
    NextUserItemCode = 40000;
    CommentsChanged = 0;
    InvalidateItemIndex();
}

bool NextFreeUserWordCode()
{
    const int from = dbparams::UserCodeFrom;
    // The unit files hold five digits of code: a code from 100000 up could not be saved.
    const int to = qMin(dbparams::UserCodeTo, 100000);
    // Codes held by the tables and by changed-item lines kept aside for items not in the base.
    std::vector<int> codes(ItemCode + 1, ItemCode + 1 + qMax(0, ItemCount));
    for (const QString &line : UnplacedChangedLines)
        codes.push_back(UnitLineCode(line));
    int highest = from;
    for (int c : codes)
        if (c > from && c < to && c > highest)
            highest = c;
    if (highest < to - 1) {
        NextUserItemCode = highest + 1;
        return true;
    }
    // The top of the range is taken: the lowest code of the range that no item holds.
    std::vector<bool> used;
    const qint64 span = qint64(to) - qint64(from) - 1;
    if (span > 0 && span <= 10000000) {
        used.assign(static_cast<size_t>(span), false);
        for (int c : codes)
            if (c > from && c < to)
                used[static_cast<size_t>(c - from - 1)] = true;
        for (qint64 k = 0; k < span; ++k)
            if (!used[static_cast<size_t>(k)] && from + 1 + k >= 1) {
                NextUserItemCode = static_cast<int>(from + 1 + k);
                return true;
            }
    }
    NextUserItemCode = 0;
    return false;
}

void BuildSentenceSearchKeys()
{
    for (int i = WordItemCount + 1; i <= ItemCount; ++i) {
        // Only A-Z are lowered. The key stays Unicode: through the Polish code page every
        // Cyrillic letter would become "?", and sentences of a Russian base would all look
        // alike to the search.
        ItemSearchKey[i] = text::SearchKey(text::LowerAscii(ItemText[i]));
    }
}

QString PartOfSpeechText(int partOfSpeech)
{
    switch (partOfSpeech) {
    case 1: return QStringLiteral("(rzeczownik)");
    case 2: return QStringLiteral("(przymiotnik)");
    case 3: return QStringLiteral("(czasownik)");
    case 6: return QStringLiteral("(przysłówek)");
    default: return QString();
    }
}

QString ItemCategoryText(int index, int mode)
{
    if (index > ItemCount || index < 1)
        return QString();
    QString name;
    GetGroupName(ItemGroup[index], name);
    switch (mode) {
    case 30: return name;
    case 1: return QStringLiteral("Gr. tem.: ") + name + QLatin1Char(' ') + PartOfSpeechText(ItemPartOfSpeech[index]);
    case 3: return QStringLiteral("Gr. tem.: ") + name;
    default: return QString();
    }
}

} // namespace wordbase
