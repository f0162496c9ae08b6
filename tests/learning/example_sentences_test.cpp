// The example sentences of a unit come from an index made once per login; they are the ones a
// scan of the whole base finds, in the same order.
#include "learning/ExampleSentences.h"

#include "core/Connections.h"
#include "core/TextRoutines.h"
#include "core/WordBase.h"

#include <gtest/gtest.h>

namespace {

// The scan over the whole base that the index replaces.
QList<int> scannedExamples(int item, int foreignLanguage)
{
    using namespace wordbase;
    QList<int> found;
    const int code = ItemCode[item];
    auto add = [&found](int i) {
        if (i >= 1 && i <= ItemCount && !found.contains(i))
            found.append(i);
    };
    for (int c = 1; c <= ConnectionCount && found.size() < exercise::MaxExampleCandidates; ++c)
        if (ConnectionFrom[c] == code)
            add(FindWordIndex(ConnectionTo[c]));
    const QString word = text::SearchKey(ItemText[item]).toLower();
    if (!word.isEmpty()) {
        QStringList needles{' ' + word + ' '};
        if (foreignLanguage == 1)
            needles << ' ' + word + "s " << ' ' + word + "es ";
        for (int i = 1; i <= ItemCount && found.size() < exercise::MaxExampleCandidates; ++i) {
            if (i == item || ItemPartOfSpeech[i] != 5)
                continue;
            QString key = ItemSearchKey[i].isEmpty() ? text::SearchKey(ItemText[i]) : ItemSearchKey[i];
            key = ' ' + key.toLower() + ' ';
            for (QChar &ch : key)
                if (ch.isPunct())
                    ch = ' ';
            for (const QString &n : needles)
                if (key.contains(n)) {
                    add(i);
                    break;
                }
        }
    }
    if (found.size() > exercise::MaxExamplesUsed)
        found.resize(exercise::MaxExamplesUsed);
    return found;
}

} // namespace

TEST(ExampleSentences, TheIndexFindsWhatAScanOfTheBaseFinds)
{
    using namespace wordbase;
    ClearWordBase();
    ClearConnections();
    const char *words[] = {"box", "Dog", "look after", "cat", "don't", "Ćma", "a", "run"};
    const char *fillers[] = {"The", "boxes", "dog,", "looks", "after", "cat's", "don't", "ćma", "A", "runs", "run!",
                             "look", "<box>", "x"};
    quint32 state = 99;
    auto next = [&](int n) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(n));
    };
    int i = 0;
    for (const char *w : words) {
        ++i;
        ItemCode[i] = 100 + i;
        ItemText[i] = QString::fromUtf8(w);
        ItemPartOfSpeech[i] = 1 + next(4);
    }
    WordItemCount = i;
    for (int s = 0; s < 400; ++s) {
        ++i;
        ItemCode[i] = 60000 + s;
        QString text;
        for (int k = 0, n = 1 + next(6); k < n; ++k)
            text += QString::fromUtf8(fillers[next(int(std::size(fillers)))]) + (next(5) ? " " : "  ");
        ItemText[i] = text;
        ItemPartOfSpeech[i] = next(10) ? 5 : 4; // a few phrases are not sentences
    }
    ItemCount = i;
    BuildSentenceSearchKeys();
    ItemSearchKey[WordItemCount + 3].clear(); // a key made on the fly
    InvalidateItemIndex();
    for (int c = 1; c <= 30; ++c) {
        ConnectionFrom[c] = 101 + next(int(std::size(words)));
        ConnectionTo[c] = 60000 + next(420); // some name no sentence
    }
    ConnectionCount = 30;

    // Sentences are units too: their needle is a whole sentence of several common words.
    for (int language : {1, 2})
        for (int item = 1; item <= ItemCount; ++item)
            EXPECT_EQ(exercise::ExampleSentences(item, language), scannedExamples(item, language))
                << "item " << item << " language " << language;

    // A new login (here: new tables) is seen at once.
    ItemText[1] = "boxes";
    ItemText[WordItemCount + 1] = "Boxes here.";
    ItemPartOfSpeech[WordItemCount + 1] = 5;
    ItemSearchKey[WordItemCount + 1].clear();
    InvalidateItemIndex();
    EXPECT_EQ(exercise::ExampleSentences(1, 1), scannedExamples(1, 1));
    EXPECT_TRUE(exercise::ExampleSentences(1, 1).contains(WordItemCount + 1));
    ClearWordBase();
    ClearConnections();
}
