#include "core/WordBase.h"

#include "core/DatabaseParams.h"
#include "core/TextRoutines.h"
#include "core/ThematicGroups.h"
#include "core/UnitFiles.h"
#include "core/UnitLine.h"

#include <algorithm>
#include <unordered_map>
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

// Code -> first item number, kept for the whole table: repetition records, comments and
// selections look up every code they hold at each login, and a record whose unit is not in
// the base must not cost a scan of the base. Codes of the unit files have five digits; any
// other code (an editor's, a test's) goes to a small map.
constexpr int MaxIndexedCode = 1000000;
std::vector<int> g_codeIndex;
std::unordered_map<int, int> g_otherCodes;
int g_indexedCount = 0;
bool g_indexValid = false;

bool isDirect(int code)
{
    return code >= 0 && code < MaxIndexedCode;
}

int indexed(int code)
{
    if (isDirect(code))
        return code < static_cast<int>(g_codeIndex.size()) ? g_codeIndex[static_cast<size_t>(code)] : -1;
    const auto it = g_otherCodes.find(code);
    return it == g_otherCodes.end() ? -1 : it->second;
}

void setIndexed(int code, int i)
{
    if (isDirect(code)) {
        if (code >= static_cast<int>(g_codeIndex.size()))
            g_codeIndex.resize(static_cast<size_t>(code) + 1, -1);
        g_codeIndex[static_cast<size_t>(code)] = i;
    } else if (i < 0) {
        g_otherCodes.erase(code);
    } else {
        g_otherCodes[code] = i;
    }
}

// Adds items from+1..ItemCount; an item takes a code only when no earlier item holds it.
void indexFrom(int from)
{
    for (int i = from + 1; i <= ItemCount; ++i)
        if (indexed(ItemCode[i]) < 1)
            setIndexed(ItemCode[i], i);
    g_indexedCount = ItemCount;
}

void rebuildIndex()
{
    int maxCode = 0;
    for (int i = 1; i <= ItemCount; ++i)
        if (ItemCode[i] > maxCode && isDirect(ItemCode[i]))
            maxCode = ItemCode[i];
    g_codeIndex.assign(static_cast<size_t>(maxCode) + 1, -1);
    g_otherCodes.clear();
    indexFrom(0);
    g_indexValid = true;
}

void ensureIndex()
{
    if (!g_indexValid || g_indexedCount > ItemCount)
        rebuildIndex();
    else if (g_indexedCount < ItemCount)
        indexFrom(g_indexedCount); // units appended behind the indexed ones
}

} // namespace

namespace {
int g_generation = 0;
}

void InvalidateItemIndex()
{
    g_indexValid = false;
    ++g_generation;
}

int TablesGeneration()
{
    return g_generation;
}

int FindWordIndex(int code)
{
    if (ItemCount < 1)
        return -1;
    ensureIndex();
    return indexed(code);
}

void SetItemCode(int index, int code)
{
    const int old = ItemCode[index];
    ItemCode[index] = code;
    if (!g_indexValid || index > g_indexedCount || old == code)
        return;
    if (indexed(old) == index) {
        // The next holder of the old code, if any, takes its place.
        int next = -1;
        for (int j = index + 1; j <= g_indexedCount && next < 0; ++j)
            if (ItemCode[j] == old)
                next = j;
        setIndexed(old, next);
    }
    const int holder = indexed(code);
    if (holder < 1 || holder > index)
        setIndexed(code, index);
}

namespace {

// Table by table: a whole base cleared entry by entry would visit two dozen tables for each of
// its entries.
void clearItems(int first, int last)
{
    const auto numbers = [&](auto *table) { std::fill(table + first, table + last + 1, 0); };
    const auto texts = [&](QString *table) {
        for (int i = first; i <= last; ++i)
            table[i].clear();
    };
    numbers(ItemGroup);
    numbers(ItemSoundKind);
    numbers(ItemCode);
    numbers(ItemLevel);
    numbers(ItemPartOfSpeech);
    texts(ItemText);
    texts(ItemMeaning);
    texts(ItemPlural);
    texts(ItemSentSynonyms);
    texts(ItemSynonyms);
    texts(ItemComment);
    texts(ItemSound);
    texts(ItemSound2);
    texts(ItemHintR);
    texts(ItemSentHint);
    texts(ItemMeaning2);
    texts(ItemHintW);
    numbers(ItemType);
    numbers(ItemIsQs);
    numbers(ItemChanged);
    texts(ItemSearchKey);
    texts(ItemUserComment);
    numbers(ItemUserCommentType);
}

} // namespace

void ClearItem(int i)
{
    clearItems(i, i);
}

void ClearWordBase()
{
    clearItems(0, MaxItems);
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

bool UserCodeIsFree(int code)
{
    if (code <= dbparams::UserCodeFrom || code >= qMin(dbparams::UserCodeTo, 100000))
        return false;
    if (FindWordIndex(code) > 0)
        return false;
    for (const QString &line : UnplacedChangedLines)
        if (UnitLineCode(line) == code)
            return false;
    return true;
}

void BuildSentenceSearchKeys()
{
    for (int i = WordItemCount + 1; i <= ItemCount; ++i) {
        // Only A-Z are lowered. The key stays Unicode: through the Polish code page every
        // Cyrillic letter would become "?", and sentences of a Russian base would all look
        // alike to the search.
        // The key only drops characters, so lowering it lowers what it was made from.
        ItemSearchKey[i] = text::SearchKey(ItemText[i]);
        text::LowerAsciiInPlace(ItemSearchKey[i]);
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
