// The examples browser's page markup and its search, over a small word base in memory.
#include "core/TextRoutines.h"
#include "core/WordBase.h"
#include "learning/ExamplesMarkup.h"
#include "learning/ExamplesSearch.h"

#include <gtest/gtest.h>

using namespace examples;

namespace {

// A word token carries its text and item 0, the form TokenizePage gives plain words, so these
// compare equal with its output.
PageToken word(const QString &w)
{
    return PageToken{TokenKind::Word, w, 0};
}
// A tag token has no text; item holds the number read from tags such as #S=00012#, else 0.
PageToken tag(TokenKind k, int item = 0)
{
    return PageToken{k, {}, item};
}

// Words render as their text and tags as <kind:item>, so the new-line tag reads <1:0>; this lets
// failure messages and list comparisons show the whole token stream.
QStringList words(const QList<PageToken> &tokens)
{
    QStringList out;
    for (const PageToken &t : tokens)
        out << (t.kind == TokenKind::Word ? t.text : QStringLiteral("<%1:%2>").arg(int(t.kind)).arg(t.item));
    return out;
}

// Words 1..wordCount, then the sentences given.
void fillBase(int wordCount, const QStringList &sentences)
{
    // Starts from an empty base so items left by an earlier test can't be matched.
    wordbase::ClearWordBase();
    wordbase::WordItemCount = wordCount;
    // Words take items 1..wordCount and the sentences follow, so with 3 words the first sentence
    // is item 4.
    wordbase::ItemCount = wordCount + int(sentences.size());
    for (int i = 1; i <= wordCount; ++i) {
        wordbase::ItemText[i] = QStringLiteral("słowo%1").arg(i);
        wordbase::ItemType[i] = 1;
    }
    for (int s = 0; s < sentences.size(); ++s) {
        const int i = wordCount + 1 + s;
        wordbase::ItemText[i] = sentences[s];
        wordbase::ItemType[i] = 2;
    }
    // Called last so the search keys are built from the texts just stored.
    wordbase::BuildSentenceSearchKeys();
}

} // namespace

TEST(ExdlgMarkup, TagsWordsAndIcons)
{
    // #S= and #N= give the sound and translation tags for item 12, @ and <BR> both give a new
    // line, ^ opens italics, and the double space before end yields no empty word.
    const QList<PageToken> t = TokenizePage(QStringLiteral("#S=00012# #N=00012# I <b>like</b> it@^very</i><BR>much  end"));
    const QList<PageToken> expected = {
        tag(TokenKind::Sound, 12), tag(TokenKind::Translation, 12), word("I"), tag(TokenKind::BoldOn), word("like"),
        tag(TokenKind::BoldOff), word("it"), tag(TokenKind::NewLine), tag(TokenKind::ItalicOn), word("very"),
        tag(TokenKind::ItalicOff), tag(TokenKind::NewLine), word("much"), word("end"),
    };
    EXPECT_EQ(t, expected) << words(t).join('|').toStdString();
}

TEST(ExdlgMarkup, StrayTagCharactersAreLettersAndReadingGoesOn)
{
    // Each stray character is taken as a letter, never stops the reading nor loops.
    const struct
    {
        const char *page;
        QStringList expected;
    } cases[] = {
        {"a < b", {"a", "<", "b"}},
        {"x<y z", {"x<y", "z"}},
        {"2>1", {"2>1"}},
        {"<", {"<"}},
        {"<b", {"<b"}},
        {"end<", {"end<"}},
        {"<<br>", {"<", "<1:0>"}},
        {"</u> ok", {"</u>", "ok"}},
        {"#S=12x# #S=# #Q=00001#", {"#S=12x#", "#S=#", "#Q=00001#"}},
    };
    for (const auto &c : cases) {
        const QStringList got = words(TokenizePage(QString::fromUtf8(c.page)));
        EXPECT_EQ(got, c.expected) << c.page << " -> " << got.join('|').toStdString();
    }
}

TEST(ExdlgMarkup, TokenListStopsAt2100)
{
    QString page;
    for (int i = 0; i < 3000; ++i)
        page += QStringLiteral("w%1 @").arg(i);
    const QList<PageToken> t = TokenizePage(page);
    // Each loop adds a word and a new line, 6000 tokens in all, so the list stops at
    // MaxPageTokens; token 2n is word wn, hence w1049 at 2098 and a new line at 2099.
    ASSERT_EQ(t.size(), MaxPageTokens);
    EXPECT_EQ(t.first(), word("w0"));
    EXPECT_EQ(t[2098], word("w1049"));
    EXPECT_EQ(t[2099], tag(TokenKind::NewLine));
    // A word cut by the cap is not half-taken.
    EXPECT_EQ(TokenizePage(QStringLiteral("aa bb cc"), 2).size(), 2);
}

TEST(ExdlgMarkup, EscapedSentenceTextStaysText)
{
    const QString hostile = QStringLiteral("Mail me @ x^2 <b>bold</b> #S=00001# c:\\dir");
    // After escaping, every markup character must read as a letter, so the tokens are exactly the
    // space-split words of the raw text.
    const QList<PageToken> t = TokenizePage(EscapeMarkupText(hostile));
    EXPECT_EQ(words(t), hostile.split(' ')) << words(t).join('|').toStdString();
    for (const PageToken &p : t)
        EXPECT_EQ(p.kind, TokenKind::Word);
}

TEST(ExdlgMarkup, PageEntryEscapesAndShowsIconsOnlyWhenThereIsSomethingBehind)
{
    // One word, then three sentences at items 2, 3 and 4; item 3 gets neither a sound nor a
    // translation.
    fillBase(1, {QStringLiteral("He said: <go> @home"), QStringLiteral("Plain one"), QStringLiteral("Both ^ here")});
    wordbase::ItemSound[2] = QStringLiteral("a.ogg");
    wordbase::ItemSentSynonyms[2] = QStringLiteral("Powiedział");
    wordbase::ItemSound[4] = QStringLiteral("b.ogg");
    wordbase::ItemSentSynonyms[4] = QStringLiteral("Oba");

    // With the second argument true, the angle-bracketed go sits between the kind 4 and 5 tags,
    // and false drops them; kinds 6 and 7 are the sound and translation icons of item 2, and each
    // entry ends with a new line.
    EXPECT_EQ(words(TokenizePage(ExamplePageEntry(2, true))),
              (QStringList{"<6:2>", "<7:2>", "He", "said:", "<4:0>", "go", "<5:0>", "@home", "<1:0>"}));
    EXPECT_EQ(words(TokenizePage(ExamplePageEntry(2, false))),
              (QStringList{"<6:2>", "<7:2>", "He", "said:", "go", "@home", "<1:0>"}));
    // Nothing is set behind item 3, so it gets no icons.
    EXPECT_EQ(words(TokenizePage(ExamplePageEntry(3, false))), (QStringList{"Plain", "one", "<1:0>"}));
    EXPECT_EQ(words(TokenizePage(ExamplePageEntry(4, false))), (QStringList{"<6:4>", "<7:4>", "Both", "^", "here", "<1:0>"}));
    // An item past ItemCount gives an empty entry.
    EXPECT_TRUE(ExamplePageEntry(99, false).isEmpty());
}

TEST(ExdlgSearch, FirstFiftyOfEightyInItemOrder)
{
    QStringList sentences;
    for (int i = 1; i <= 100; ++i)
        sentences << (i % 5 == 0 ? QStringLiteral("Nothing %1 here").arg(i) : QStringLiteral("The Cat number %1").arg(i));
    // The sentences are items 4..103, but their text ends in 1..100, which is the number that
    // shown collects.
    fillBase(3, sentences);
    int hits = 0;
    const QString page = SearchExamplesPage(QStringLiteral("  cat "), &hits);
    // Leading and trailing spaces of the typed text don't stop the match; hits is 50 because four
    // of every five sentences match, giving 48 by sentence 60 and then 61 and 62.
    EXPECT_EQ(hits, 50);
    QList<int> shown;
    QStringList texts;
    // Each listed sentence is one line ended by @, so splitting on it yields the sentences, and
    // the last word of each is its number.
    for (const QString &line : page.split('@', Qt::SkipEmptyParts)) {
        texts << line.trimmed();
        shown << line.section(' ', -1).toInt();
    }
    ASSERT_EQ(shown.size(), 50);
    EXPECT_EQ(shown.first(), 1);
    EXPECT_EQ(shown.last(), 62);  // 80 sentences match; the 50th of them is number 62
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(texts.first(), QStringLiteral("The Cat number 1"));
}

TEST(ExdlgSearch, CaseFoldedAlikeOnBothSides)
{
    // Upper-case Polish, Russian and German letters, plus a sentence with one angle-bracketed
    // word.
    fillBase(0, {QStringLiteral("ŻÓŁW idzie"), QStringLiteral("Большой ДОМ"), QStringLiteral("Straße ÄRGER"),
                 QStringLiteral("gap <word> here")});
    const struct
    {
        const char *typed;
        int hits;
    } cases[] = {
        {"żółw", 1}, {"ŻÓŁW", 1}, {"Żółw IDZIE", 1}, {"дом", 1}, {"БОЛЬШОЙ", 1}, {"ärger", 1},
        {"GAP WORD", 1}, {"kot", 0},
    };
    for (const auto &c : cases) {
        // Starts at -1 so a call that never writes hits fails the check.
        int hits = -1;
        SearchExamplesPage(QString::fromUtf8(c.typed), &hits);
        EXPECT_EQ(hits, c.hits) << c.typed;
    }
}

TEST(ExdlgSearch, EmptyTextDoesNothingAndNoHitSaysSo)
{
    fillBase(0, {QStringLiteral("one")});
    // Blank typed text yields an empty page, not the no-hit message.
    EXPECT_TRUE(SearchExamplesPage(QStringLiteral("   ")).isEmpty());
    EXPECT_EQ(SearchExamplesPage(QStringLiteral("zzz")), QStringLiteral("Nie znaleziono!"));
    // Words are never searched.
    fillBase(2, {});
    // słowo occurs in both word texts, yet only sentences are searched.
    EXPECT_EQ(SearchExamplesPage(QStringLiteral("słowo")), QStringLiteral("Nie znaleziono!"));
}
