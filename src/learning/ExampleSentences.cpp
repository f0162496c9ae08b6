#include "ExampleSentences.h"

#include "core/Connections.h"
#include "core/TextRoutines.h"
#include "core/WordBase.h"

#include <QHash>
#include <QStringTokenizer>
#include <algorithm>
#include <array>
#include <vector>

namespace exercise {
namespace {

// What the lookups of a login need, made once: the connections of each word code, and the
// sentences of the base as whole-word search texts with the items that hold each word. A
// lesson asks for the examples of every item it shows; scanning the whole base for each
// was a fifth of the lesson's work on a full base.
struct ExampleIndex
{
    int generation = -1;
    int itemCount = -1;
    int connectionCount = -1;
    std::vector<std::pair<int, int>> connections; // (word code, connection), sorted
    std::vector<QString> keys;                // " key " of each sentence item, else empty
    // Word of a key -> items, ascending. The words are views into `keys`, which is not
    // touched again until the next build.
    QHash<QStringView, QList<int>> itemsWithWord;

    bool current() const
    {
        return generation == wordbase::TablesGeneration() && itemCount == wordbase::ItemCount
            && connectionCount == wordbase::ConnectionCount;
    }
    void build();
};

// The text a sentence is searched in: its search key, lower-cased, punctuation turned into
// blanks (punctuation ends a word as a blank does), with a blank at each end.
QString sentenceKey(int i)
{
    using namespace wordbase;
    QString key = ItemSearchKey[i].isEmpty() ? text::SearchKey(ItemText[i]) : ItemSearchKey[i];
    key = QLatin1Char(' ') + key.toLower() + QLatin1Char(' ');
    static const std::array<bool, 128> asciiPunct = [] {
        std::array<bool, 128> t{};
        for (char16_t u = 0; u < 128; ++u)
            t[u] = QChar(u).isPunct();
        return t;
    }();
    for (QChar &ch : key)
        if (ch.unicode() < 128 ? asciiPunct[ch.unicode()] : ch.isPunct())
            ch = QLatin1Char(' ');
    return key;
}

void ExampleIndex::build()
{
    using namespace wordbase;
    generation = TablesGeneration();
    itemCount = ItemCount;
    connectionCount = ConnectionCount;
    connections.clear();
    for (int c = 1; c <= ConnectionCount && c <= MaxConnections; ++c)
        connections.emplace_back(ConnectionFrom[c], c);
    std::sort(connections.begin(), connections.end());
    itemsWithWord.clear();
    keys.assign(static_cast<size_t>(qMax(0, ItemCount)) + 1, QString());
    for (int i = 1; i <= ItemCount; ++i) {
        if (ItemPartOfSpeech[i] != 5)
            continue;
        keys[static_cast<size_t>(i)] = sentenceKey(i);
        for (QStringView word : QStringView(keys[static_cast<size_t>(i)]).split(u' ', Qt::SkipEmptyParts)) {
            QList<int> &items = itemsWithWord[word];
            if (items.isEmpty() || items.last() != i)
                items.append(i);
        }
    }
}

ExampleIndex &currentIndex()
{
    static ExampleIndex index;
    if (!index.current())
        index.build();
    return index;
}

} // namespace

QList<int> ExampleSentences(int item, int foreignLanguage)
{
    using namespace wordbase;
    QList<int> found;
    if (item < 1 || item > ItemCount || item > MaxItems)
        return found;
    const ExampleIndex &index = currentIndex();
    const int code = ItemCode[item];
    auto add = [&found](int i) {
        if (i >= 1 && i <= ItemCount && !found.contains(i))
            found.append(i);
    };
    const auto from = std::lower_bound(index.connections.begin(), index.connections.end(), std::make_pair(code, 0));
    for (auto it = from; it != index.connections.end() && it->first == code; ++it) {
        if (found.size() >= MaxExampleCandidates)
            break;
        add(FindWordIndex(ConnectionTo[it->second]));
    }

    const QString word = text::SearchKey(ItemText[item]).toLower();
    if (!word.isEmpty()) {
        QStringList needles{QLatin1Char(' ') + word + QLatin1Char(' ')};
        if (foreignLanguage == 1) {
            needles.append(QLatin1Char(' ') + word + QStringLiteral("s "));
            needles.append(QLatin1Char(' ') + word + QStringLiteral("es "));
        }
        // A sentence holding a needle holds every word of the needle as one of its words, so
        // only the sentences with the needle's rarest word are looked at, in item order. The
        // needle of a sentence item is a whole sentence, whose first word ("the", "I") is in
        // nearly every sentence of a course.
        std::vector<int> candidates;
        for (const QString &n : needles) {
            const QList<int> *rarest = nullptr;
            for (QStringView w : QStringView(n).tokenize(u' ', Qt::SkipEmptyParts)) {
                const auto it = index.itemsWithWord.constFind(w);
                if (it == index.itemsWithWord.constEnd()) {
                    rarest = nullptr; // a word no sentence has: no sentence holds the needle
                    break;
                }
                if (!rarest || it->size() < rarest->size())
                    rarest = &*it;
            }
            if (rarest)
                candidates.insert(candidates.end(), rarest->begin(), rarest->end());
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (int i : candidates) {
            if (found.size() >= MaxExampleCandidates)
                break;
            if (i == item || i > ItemCount)
                continue;
            const QString &key = index.keys[static_cast<size_t>(i)];
            for (const QString &n : needles)
                if (key.contains(n)) {
                    add(i);
                    break;
                }
        }
    }
    if (found.size() > MaxExamplesUsed)
        found.resize(MaxExamplesUsed);
    return found;
}

} // namespace exercise
