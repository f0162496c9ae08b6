/*
 * Checks the text helpers used by the loaders and exercises against fixed expectations: 1-based
 * positions and fields, number parsing, spacing and gap markup, the answer tokenizer, exercise
 * kind names and the reading of ANSI lines. Where a loader has a quick routine, it is tested
 * against a general routine or against Qt's own parsing on many random strings from a seeded
 * generator, so a failure can be repeated.
 */
#include "core/AnsiTextFile.h"
#include "core/AnswerTokenizer.h"
#include "core/ExerciseKinds.h"
#include "core/TextRoutines.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace text;

// The documented examples of the routines, one row each.
TEST(TextRoutines, DocumentedExamples)
{
    // Each result is turned into a QString, so numeric and text routines share one table;
    // positions count from 1, so in "a=b=c" the first "=" found from position 3 is at 4, and a
    // start of 0 or past the last match gives -1.
    struct Row { const char *what; QString got; QString expected; };
    const Row rows[] = {
        {"WPosFrom 3", QString::number(WPosFrom(3, u"a=b=c", u"=")), "4"},
        {"WPosFrom 5", QString::number(WPosFrom(5, u"a=b=c", u"=")), "-1"},
        {"WPosFrom 0", QString::number(WPosFrom(0, u"a=b=c", u"=")), "-1"},
        {"WPosFrom empty", QString::number(WPosFrom(1, u"", u"=")), "-1"},
        {"GetFieldUni 2", GetFieldUni(2, u"a;b;c", u';'), "b"},
        {"GetFieldUni 5", GetFieldUni(5, u"a;b;c", u';'), "c"},
        {"GetFieldUni empty field", GetFieldUni(2, u"a;;c", u';'), ""},
        {"ZeroPad 5", ZeroPad(5, 42), "00042"},
        {"ZeroPad too long", ZeroPad(2, 345), "345"},
        {"StrToIntOrZero blanks", QString::number(StrToIntOrZero(u"  ")), "0"},
        {"StrToIntOrZero 17", QString::number(StrToIntOrZero(u" 17 ")), "17"},
        {"NormalizeAnswer", NormalizeAnswer(u"  I ,  am  here ."), "I, am here."},
        {"NormalizeAnswer hyphen", NormalizeAnswer(u"well-known"), "well- known"},
        {"SearchKey", SearchKey(u"He <has> gone"), "He has gone"},
        {"MaskGaps", MaskGaps(u"He <has> gone"), "He  <...>  gone"},
        {"MarkGapsItalic", MarkGapsItalic(u"<has> gone"), "^has</i> gone"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(r.got, r.expected) << r.what;
}

TEST(TextRoutines, TokenizerSplitsAnswers)
{
    // Blanks at either end give no token here, a comma and a single inner blank are tokens of
    // their own, and once the text is used up every call returns an empty string.
    StartTokens(u"  a, <b>  ");
    const QStringList expected = {"a", ",", " ", "<", "b", ">", "", ""};
    for (const QString &e : expected)
        EXPECT_EQ(NextToken(), e);

    // Runs of blanks are one token; characters beyond Latin-1 are ordinary letters.
    StartTokens(u"дом   %x@y^ż");
    const QStringList more = {"дом", " ", "%", "x", "@", "y", "^", "ż", ""};
    for (const QString &e : more)
        EXPECT_EQ(NextToken(), e);
}

TEST(TextRoutines, ExerciseKindNames)
{
    // The second argument picks the base's language; kind 15 reuses the name of kind 3, and kinds
    // outside the named ranges give an empty name.
    EXPECT_EQ(ExerciseKindName(1, 1), "Rozpoznawanie ze słuchu");
    EXPECT_EQ(ExerciseKindName(15, 1), ExerciseKindName(3, 1));
    // Kind 14 depends on the base's language: English and Spanish bases differ.
    EXPECT_EQ(ExerciseKindName(14, 1), "Tłumaczenie (p>...)");
    EXPECT_EQ(ExerciseKindName(14, 4), "Tłumaczenie (p>..)");
    EXPECT_EQ(ExerciseKindName(14, 6), "Tłumaczenie (p>...)");
    EXPECT_EQ(ExerciseKindName(82, 1), "Ćwiczenie użytkownika");
    for (int other : {0, 19, 20, 79, 83, -1})
        EXPECT_TRUE(ExerciseKindName(other, 1).isEmpty()) << other;
}

TEST(TextRoutines, SearchingWorksOnUnicodeText)
{
    // Two different Cyrillic letters must not match each other (they would both be "?" in the
    // Polish code page), and a character outside the BMP must not shift positions.
    EXPECT_EQ(WPosFrom(1, u"дом", u"б"), -1);
    // Positions count UTF-16 units: the emoji takes two, so the "=" after it is at 3, not 2.
    EXPECT_EQ(WPosFrom(1, u"дом=x", u"="), 4);
    const QString emoji = QString::fromUcs4(U"\U0001F600") + QStringLiteral("=x");
    EXPECT_EQ(WPosFrom(1, emoji, u"="), 3);
    // A start that lands on the match still finds it; an empty needle never matches.
    EXPECT_EQ(WPosFrom(4, u"a=b=c", u"="), 4);
    EXPECT_EQ(WPosFrom(6, u"a=b=c", u"="), -1);
    EXPECT_EQ(WPosFrom(1, u"abc", u""), -1);
    EXPECT_EQ(PosFromA(3, "a=b=c", "="), 4);
    EXPECT_EQ(PosFromA(0, "a=b=c", "="), -1);
    // Comment texts keep every letter through the separator swap.
    EXPECT_EQ(SwapSeparatorChars(u"дом = ząb", 1), "дом # ząb");
    EXPECT_EQ(SwapSeparatorChars(u"дом # ząb", 2), "дом = ząb");
}

TEST(TextRoutines, FieldsAndNumbersAtTheirEdges)
{
    EXPECT_EQ(GetFieldUni(1, u"abc", u'='), "abc");
    // Index 0 and any index past the end both give the last field; a trailing separator makes an
    // empty last field.
    EXPECT_EQ(GetFieldUni(0, u"a=b=c", u'='), "c");
    EXPECT_EQ(GetFieldUni(1, u"a=b", u'='), "a");
    EXPECT_EQ(GetFieldUni(3, u"a=b=", u'='), "");
    EXPECT_EQ(GetFieldUni(2, u"", u'='), "");
    // The padding goes in front of the whole decimal text, minus sign included, so -42 at width 5
    // becomes "00-42".
    EXPECT_EQ(ZeroPad(5, -42), "00-42");
    EXPECT_EQ(ZeroPad(0, 7), "7");
    // Text that is not an integer gives 0 instead of stopping the load.
    const std::pair<const char16_t *, int> numbers[] = {
        {u"12x", 0}, {u"1.5", 0}, {u"", 0}, {u"-7", -7}, {u"+8", 8}, {u"$1F", 31},
        {u"2147483647", 2147483647}, {u"2147483648", 0}, {u"\t 3\r", 3}, {u"x", 0},
    };
    // Blanks, tabs and CR around the number are ignored, "$" marks hex ($1F is 31), and any other
    // text or a value just past INT_MAX gives 0.
    for (auto [in, out] : numbers)
        EXPECT_EQ(StrToIntOrZero(QStringView(in)), out) << QString::fromUtf16(in).toStdString();
    EXPECT_EQ(StrToIntOrZero(QByteArrayView(" 42 ")), 42);

    bool ok = false;
    EXPECT_EQ(HexToWideChar(u"0105", &ok), QChar(u'ą'));
    EXPECT_TRUE(ok);
    // The flag reports whether the hex text was valid; "10000" does not fit in one UTF-16 unit, so
    // it fails.
    EXPECT_EQ(HexToWideChar(u"zz", &ok), QChar(QChar::ReplacementCharacter));
    EXPECT_FALSE(ok);
    EXPECT_FALSE((HexToWideChar(u"10000", &ok), ok));
}

TEST(TextRoutines, SpacingShrinksAndKeepsWhatMatters)
{
    EXPECT_EQ(NormalizeSpacing(u"a    b  c", u" "), "a b c");
    EXPECT_EQ(NormalizeSpacing(u"   ", u" "), "");
    // The separator gets one space after it and none before it, so "a,,b" becomes "a, , b".
    EXPECT_EQ(NormalizeSpacing(u"a ,b", u","), "a, b");
    EXPECT_EQ(NormalizeSpacing(u"a,,b", u","), "a, , b");
    EXPECT_EQ(NormalizeAnswer(u"Ala  ma   KOTA !"), "Ala ma KOTA!");
    // A no-break space is part of the answer, not padding.
    EXPECT_EQ(NormalizeAnswer(u"a\u00A0b"), QStringLiteral("a\u00A0b"));
    EXPECT_EQ(SearchKey(u"  <The>   dog <is>  here "), "The dog is here");
    EXPECT_EQ(MaskGaps(u"a <b"), "a <b");
    // Each closed gap becomes " <...> ", so two gaps side by side leave two spaces between them;
    // an unclosed "<" stays as it is.
    EXPECT_EQ(MaskGaps(u"<a><b>"), " <...>  <...> ");
    EXPECT_EQ(MarkGapsItalic(u""), "");
    EXPECT_EQ(MarkGapsItalic(u"  a <b> "), "a ^b</i>");
}

// The quick ways of the loaders give what the general routines give, on text built from the
// characters that matter to them.
TEST(TextRoutinesQuickPaths, SearchKeyAndNumbersAgreeWithTheGeneralRoutines)
{
    // Holds exactly the characters the quick paths branch on; the space appears twice so blanks
    // come up more often.
    const char16_t alphabet[] = {u' ', u' ', u'a', u'B', u'<', u'>', u'\t', u'\x01', u'0', u'7', u'-', u'+', u'$',
                                 u'\x00a0', u'ż', u'9', u'1', u'\r'};
    quint32 state = 12345;
    // A linear congruential step with a fixed seed; dropping the low 8 bits avoids their short
    // cycles, and the result lies in 0..n-1.
    auto next = [&](int n) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(n));
    };
    for (int round = 0; round < 20000; ++round) {
        QString s;
        // Lengths run from 0 to 13, so empty strings are tested too.
        const int length = next(14);
        for (int k = 0; k < length; ++k)
            s += QChar(alphabet[next(int(std::size(alphabet)))]);
        QString marksOut = s;
        marksOut.remove(u'<');
        marksOut.remove(u'>');
        const QString key = SearchKey(s);
        ASSERT_EQ(key, NormalizeSpacing(marksOut, u" ")) << qPrintable(s);
        // Null and empty results have to match as well, not only the text.
        ASSERT_EQ(key.isNull(), NormalizeSpacing(marksOut, u" ").isNull()) << qPrintable(s);

        bool okQuick = false, okQt = false;
        const int quick = ToInt(s, &okQuick);
        const int qt = QStringView(s).toInt(&okQt, 10);
        ASSERT_EQ(okQuick, okQt) << qPrintable(s);
        ASSERT_EQ(quick, qt) << qPrintable(s);
        // Reference rule for StrToIntOrZero: trim, "$" or "-$" means hex, otherwise decimal, and
        // anything unparsed or outside int range gives 0.
        const QString trimmed = Trim(s);
        qlonglong v = 0;
        bool ok = false;
        if (trimmed.startsWith(u'$'))
            v = QStringView(trimmed).mid(1).toLongLong(&ok, 16);
        else if (trimmed.startsWith(u"-$"))
            v = -QStringView(trimmed).mid(2).toLongLong(&ok, 16);
        else
            v = trimmed.toLongLong(&ok, 10);
        const int expected = ok && v >= INT_MIN && v <= INT_MAX ? int(v) : 0;
        ASSERT_EQ(StrToIntOrZero(s), expected) << qPrintable(s);
    }
    // Edge cases of the int range: ten digits that fit, INT_MAX plus one, and leading zeros.
    for (const char16_t *digits : {u"123456789", u"1234567890", u"2147483648", u"0000000001", u"00000"}) {
        bool a = false, b = false;
        EXPECT_EQ(ToInt(QStringView(digits), &a), QStringView(digits).toInt(&b, 10));
        EXPECT_EQ(a, b);
    }
}

// The ANSI line rules: CR LF or a bare LF ends a line, a last line needs no end, and a line
// with letters of the code page's upper half follows a plain one without mixing their text.
TEST(AnsiLines, LineEndsAndTheCodePage)
{
    const struct
    {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {QByteArray(), {}},
        {QByteArray("\r\n"), {QString()}},
        {QByteArray("a\r\nb"), {"a", "b"}},
        {QByteArray("a\nb\r\n"), {"a", "b"}},
        {QByteArray("a\r\r\nlast\r"), {"a\r", "last"}},
        {QByteArray("za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1\r\nab\r\n\xa3\xf3" "d\x9f"),
         {QStringLiteral("zażółć gęślą jaźń"), "ab", QStringLiteral("Łódź")}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text::ReadAnsiLines(c.bytes), c.lines) << c.bytes.toHex().constData();
        // The cursor is an incremental reader that must yield the same lines as the whole-file
        // reader; next() fills the view and returns false at the end.
        text::AnsiLineCursor cursor(c.bytes);
        QStringList viaCursor;
        QStringView line;
        while (cursor.next(line))
            viaCursor << line.toString();
        EXPECT_EQ(viaCursor, c.lines) << c.bytes.toHex().constData();
    }
}
