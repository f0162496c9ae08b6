/*
 * Builds the answer sets of the choice and gap exercises. The two placing functions put the
 * expected text at a random position 1..4 and fill the other positions with distinct non-empty
 * texts. They first make random draws, capped at MaxDrawsPerAnswer, and then scan in order. The
 * pool version falls back to the whole base when the pool cannot give three usable texts. The
 * article, sentence-choice and gap builders parse the item text itself: "<" and ">" enclose gaps,
 * and a leading three-letter article followed by a blank marks a German noun.
 */
#include "ChoiceBuilders.h"

#include "core/Random.h"


namespace exercise {

namespace {

// Enough draws that a pool with a few usable texts is still drawn at random almost always;
// after that the first usable text in order is taken, so the loop always ends.
constexpr int MaxDrawsPerAnswer = 400;

bool alreadyPlaced(const ChoiceAnswers &c, const QString &text)
{
    for (int i = 1; i <= 4; ++i)
        if (c.answers[i] == text)
            return true;
    return false;
}

// Whether three different texts, none empty nor the expected one, can be drawn. Pools run to
// thousands of entries and almost always answer within the first few.
bool hasThreeUsable(const QStringList &candidates, const QString &expected)
{
    // The pointers refer to elements of `candidates`, which is not changed during the loop.
    std::array<const QString *, 2> seen{};
    int found = 0;
    for (const QString &s : candidates) {
        if (s.isEmpty() || s == expected || (found > 0 && s == *seen[0]) || (found > 1 && s == *seen[1]))
            continue;
        // Returns on the third distinct usable text: for "a","a","b","","c" it is true at "c".
        if (found == 2)
            return true;
        seen[size_t(found++)] = &s;
    }
    return false;
}

QString tidyDots(const QString &option)
{
    if (!option.contains(QLatin1String("...")))
        return option;
    // "go...home" becomes "go ... home"; the blanks around each "..." become exactly one.
    QStringList parts = option.split(QLatin1String("..."));
    for (QString &p : parts)
        p = p.trimmed();
    return parts.join(QLatin1String(" ... "));
}

} // namespace

ChoiceAnswers PlaceRandomAnswers(const QString &expected, int baseCount, const BaseTextFn &baseText)
{
    ChoiceAnswers c;
    c.correct = core::randomInt(4) + 1;
    c.answers[c.correct] = expected;
    for (int pos = 1; pos <= 4; ++pos) {
        // With an empty base, every position except the correct one stays empty.
        if (pos == c.correct || baseCount < 1)
            continue;
        QString text;
        bool found = false;
        for (int draw = 0; draw < MaxDrawsPerAnswer && !found; ++draw) {
            text = baseText(core::randomInt(baseCount) + 1);
            found = !text.isEmpty() && !alreadyPlaced(c, text);
        }
        // After the random draws fail, the base is scanned from item 1; if that also fails, the
        // position stays empty.
        for (int item = 1; item <= baseCount && !found; ++item) {
            text = baseText(item);
            found = !text.isEmpty() && !alreadyPlaced(c, text);
        }
        if (found)
            c.answers[pos] = text;
    }
    return c;
}

ChoiceAnswers PlaceChoiceAnswers(const QStringList &pool, const QString &expected, int baseCount,
                                 const BaseTextFn &baseText)
{
    if (pool.size() < 4 || !hasThreeUsable(pool, expected))
        return PlaceRandomAnswers(expected, baseCount, baseText);

    ChoiceAnswers c;
    c.correct = core::randomInt(4) + 1;
    c.answers[c.correct] = expected;
    const int poolSize = int(pool.size());
    for (int pos = 1; pos <= 4; ++pos) {
        if (pos == c.correct)
            continue;
        QString text;
        bool found = false;
        int range = poolSize;
        for (int draw = 1; draw <= MaxDrawsPerAnswer && !found; ++draw) {
            // Draws 1..31 use the whole pool; from draw 32 on, only its first 30 entries are used.
            if (draw > 31 && range > 30)
                range = 30; // the start of the pool holds the closest candidates
            text = pool.at(core::randomInt(range));
            found = !text.isEmpty() && !alreadyPlaced(c, text);
        }
        for (int i = 0; i < poolSize && !found; ++i) {
            text = pool.at(i);
            found = !text.isEmpty() && !alreadyPlaced(c, text);
        }
        c.answers[pos] = text; // always found: the pool has three usable texts
    }
    return c;
}

QString LeadingArticle(const QString &itemText)
{
    // "Der Hund" gives "der". "Dienst" gives nothing because its fourth character is not a blank.
    // Only A–Z are lowered.
    if (itemText.size() < 4 || itemText.at(3) != QLatin1Char(' '))
        return QString();
    QString head = itemText.left(3);
    for (QChar &ch : head)
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
            ch = QChar(ch.unicode() + 32);
    if (head == QLatin1String("der") || head == QLatin1String("die") || head == QLatin1String("das"))
        return head;
    return QString();
}

QString WithoutArticle(const QString &itemText)
{
    // Cuts the first three characters without checking them: "Der Hund" gives "Hund".
    return itemText.mid(3).trimmed();
}

ChoiceAnswers ArticleChoice(const QString &itemText)
{
    ChoiceAnswers c;
    c.answers[1] = QStringLiteral("der");
    c.answers[2] = QStringLiteral("die");
    c.answers[3] = QStringLiteral("das");
    const QString article = LeadingArticle(itemText);
    // Anything but "der" or "die", an empty article included, counts as "das" (position 3).
    c.correct = article == QLatin1String("der") ? 1 : article == QLatin1String("die") ? 2 : 3;
    return c;
}

SentenceChoice SentenceGaps(const QString &itemText)
{
    SentenceChoice r;
    QStringList gaps;
    QString shown;
    int pos = 0;
    while (pos < itemText.size()) {
        const int open = itemText.indexOf(QLatin1Char('<'), pos);
        // A "<" without a closing ">" ends the parse, and the rest, "<" included, is shown as
        // plain text.
        const int close = open < 0 ? -1 : itemText.indexOf(QLatin1Char('>'), open + 1);
        if (open < 0 || close < 0) {
            shown += itemText.mid(pos);
            break;
        }
        // "a<b>c<d>e" shows as "a ... c ... e" with expected "b ... d". A third gap is shown but
        // is not part of the expected answer.
        shown += itemText.mid(pos, open - pos) + QLatin1String(" ... ");
        gaps << itemText.mid(open + 1, close - open - 1);
        pos = close + 1;
    }
    r.sentence = gaps.isEmpty() ? itemText : shown;
    if (gaps.size() >= 2)
        r.expected = gaps.at(0) + QLatin1String(" ... ") + gaps.at(1);
    else if (gaps.size() == 1)
        r.expected = gaps.at(0);
    return r;
}

SentenceChoice BuildSentenceChoice(const QString &itemText, const QString &sentHint)
{
    SentenceChoice r = SentenceGaps(itemText);
    std::array<QString, 5> &o = r.choice.answers;
    const QStringList parts = sentHint.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size() && i < 4; ++i)
        o[i + 1] = parts.at(i).trimmed();
    // Slot 4 takes the expected text and is swapped with a random slot 1..3. With hint "am/is",
    // expected "are" and pick 1, the slots become "are","is","","am". The loop then moves "am"
    // into empty slot 3 and clears slot 4.
    o[4] = r.expected;
    const int pick = core::randomInt(3) + 1;
    std::swap(o[4], o[pick]);
    r.choice.correct = pick;
    for (int i = 1; i <= 3; ++i) {
        if (o[i].isEmpty()) {
            o[i] = o[4];
            o[4].clear();
            break;
        }
    }
    for (int i = 1; i <= 4; ++i)
        o[i] = tidyDots(o[i]);
    return r;
}

int GapSentence::gapCount() const
{
    // Gives the highest gap number that has text, not the number of filled gaps: answers "", "x",
    // "" give 2.
    int n = 0;
    for (int i = 1; i <= 3; ++i)
        if (!gapAnswers[i].isEmpty())
            n = i;
    return n;
}

GapSentence BuildGapSentence(const QString &itemText)
{
    GapSentence g;
    int gapNo = 0;
    int pos = 0;
    auto addWords = [&g](const QString &piece) {
        const QStringList words = piece.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &w : words)
            g.segments.append({w, 0});
    };
    while (pos < itemText.size()) {
        const int open = itemText.indexOf(QLatin1Char('<'), pos);
        const int close = open < 0 ? -1 : itemText.indexOf(QLatin1Char('>'), open + 1);
        if (open < 0 || close < 0) {
            addWords(itemText.mid(pos));
            break;
        }
        addWords(itemText.mid(pos, open - pos));
        const QString answer = itemText.mid(open + 1, close - open - 1).trimmed();
        // Gaps are numbered from 1 in order. An empty "<>" still takes a number and a field with
        // empty expected text.
        if (gapNo < 3) {
            ++gapNo;
            g.gapAnswers[gapNo] = answer;
            g.segments.append({answer, gapNo});
        } else {
            addWords(answer); // only three fields fit; a further gap is shown as text
        }
        pos = close + 1;
    }
    return g;
}

} // namespace exercise
