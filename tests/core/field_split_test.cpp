// The one routine every "="-separated data line is split with: which fields are reached,
// which are closed, and where an unclosed one ends.
#include "core/FieldSplit.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

using text::FieldSplit;

TEST(FieldSplit, EdgeCasesOfTheSeparatedLines)
{
    struct Case { const char *line; int separators; int k; bool found; bool closed; const char *text; };
    const Case cases[] = {
        {"a=b=c=", 16, 1, true, true, "a"},
        {"a=b=c=", 16, 3, true, true, "c"},
        {"a=b=c=", 16, 4, true, false, ""},       // after the trailing separator: empty, open
        {"a=b=c=", 16, 5, false, false, ""},      // beyond it: not reached
        {"a=b=c", 16, 3, true, false, "c"},       // the last field runs to the end
        {"abc", 16, 1, true, false, "abc"},       // no separator: the whole line, open
        {"abc", 16, 2, false, false, ""},
        {"", 16, 1, true, false, ""},
        {"", 16, 2, false, false, ""},
        {"==", 16, 2, true, true, ""},           // empty fields count
        {"=x", 16, 1, true, true, ""},
        {" a = b ", 16, 2, true, false, " b "},  // never trimmed
        {"a=b", 16, 0, false, false, ""},
        {"a=b", 16, -3, false, false, ""},
        {"a=b=c=d", 2, 3, true, false, "c=d"},    // past the separators looked at: the rest
        {"a=b=c=d", 2, 2, true, true, "b"},
        {"a=b=c=d", 2, 4, false, false, ""},
        {"a=b=c=d", 0, 1, true, false, "a=b=c=d"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.line << "\" separators " << c.separators << " field " << c.k);
        const QString line = QString::fromUtf8(c.line);
        const text::TextField f = FieldSplit(line, u'=', c.separators).field(c.k);
        EXPECT_EQ(f.found, c.found);
        EXPECT_EQ(f.closed, c.closed);
        EXPECT_EQ(f.text.toString(), QString::fromUtf8(c.text));
        EXPECT_EQ(f.closedText().toString(), c.closed ? QString::fromUtf8(c.text) : QString());
        if (f.found) {
            EXPECT_EQ(line.mid(f.start, f.text.size()), f.text.toString());
        }
    }
}

TEST(FieldSplit, ALineWithMoreSeparatorsThanItKeepsStopsCounting)
{
    const QString line = QString(40, u'=');
    const FieldSplit fields(line, u'=');
    EXPECT_EQ(fields.separators(), FieldSplit::MaxSeparators);
    EXPECT_TRUE(fields.field(FieldSplit::MaxSeparators + 1).found);
    EXPECT_EQ(fields.field(FieldSplit::MaxSeparators + 1).text.size(), 40 - FieldSplit::MaxSeparators);
    EXPECT_FALSE(fields.field(FieldSplit::MaxSeparators + 2).found);
}

// Long lines are searched several characters at a time: separators at every place of such a
// block, next to each other, and the limit falling inside a block must all come out as in a
// character-by-character reading.
TEST(FieldSplit, SeparatorsAnywhereInALongLineAreFoundInOrder)
{
    for (int length : {1, 7, 8, 9, 15, 16, 17, 40, 257}) {
        for (int first = 0; first < std::min(length, 18); ++first) {
            for (int step : {1, 2, 3, 8, 9}) {
                QString line(length, u'x');
                QList<qsizetype> at;
                for (int i = first; i < length; i += step) {
                    line[i] = u'=';
                    at.append(i);
                }
                for (int limit : {0, 1, 5, FieldSplit::MaxSeparators}) {
                    SCOPED_TRACE(testing::Message() << length << " " << first << " " << step << " " << limit);
                    const FieldSplit fields(line, u'=', limit);
                    const int expected = int(std::min<qsizetype>(at.size(), limit));
                    ASSERT_EQ(fields.separators(), expected);
                    for (int k = 1; k <= expected; ++k)
                        ASSERT_EQ(fields.field(k + 1).start, at[k - 1] + 1);
                    // The field after the last separator looked at runs to the end of the line.
                    const text::TextField rest = fields.field(expected + 1);
                    ASSERT_EQ(rest.start + rest.text.size(), length);
                }
            }
        }
    }
}
