/*
 * Checks the UTF-16 little-endian line files: the writer starts with an FF FE byte-order mark and
 * ends every line with CR LF. The device reader (UnicodeAtEnd with ReadUnicodeLine) must give the
 * same lines as the whole-buffer ReadUnicodeLines on every input, damaged ones included.
 */
#include "core/Utf16File.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace text;

namespace {

// Writes each code unit low byte first; the loop stops at the terminating zero, so the input can
// hold no U+0000.
QByteArray le(const char16_t *s)
{
    QByteArray out;
    for (; *s; ++s) {
        out.append(char(*s & 0xFF));
        out.append(char(*s >> 8));
    }
    return out;
}

// Reads every line through the device reader, checking it agrees with the buffer reader.
QStringList readAll(const QByteArray &bytes)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QStringList lines;
    while (!UnicodeAtEnd(buf))
        lines.append(ReadUnicodeLine(buf));
    // Any disagreement between the two readers fails here, besides the caller's own check.
    EXPECT_EQ(lines, ReadUnicodeLines(bytes));
    return lines;
}

} // namespace

TEST(Utf16File, WriterProducesBomAndCrLf)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(RewriteUnicode(buf));
    ASSERT_TRUE(WriteUnicodeLine(buf, u"Ać"));
    ASSERT_TRUE(WriteUnicodeLine(buf, QString::fromUcs4(U"\U0001F600")));
    // The emoji lies outside the basic plane and is written as the surrogate pair D83D DE00.
    const QByteArray expected = QByteArray("\xFF\xFE", 2) + le(u"A\u0107\r\n") + le(u"\xD83D\xDE00\r\n");
    EXPECT_EQ(buf.data(), expected);
    EXPECT_EQ(UnicodeFileBytes({"Ać", QString::fromUcs4(U"\U0001F600")}), expected);
}

TEST(Utf16File, ReaderEdgeCases)
{
    const QByteArray bom("\xFF\xFE", 2);
    struct Case { const char *what; QByteArray bytes; QStringList lines; };
    // A file holding only a mark still gives one empty line, while no bytes at all, or one lone
    // byte, give none.
    const Case cases[] = {
        {"plain", bom + le(u"ab\r\ncd\r\n"), {"ab", "cd"}},
        {"last line without CR LF", bom + le(u"ab\r\ncd"), {"ab", "cd"}},
        {"BOM in mid-file (two files glued)", bom + le(u"ab\r\n") + bom + le(u"c\uFEFFd\r\n"), {"ab", "cd"}},
        {"odd byte count drops the lone byte", bom + le(u"ab\r\ncd") + QByteArray("x"), {"ab", "cd"}},
        {"odd byte count after CR LF", bom + le(u"ab\r\n") + QByteArray("x"), {"ab"}},
        {"empty lines kept", bom + le(u"\r\n\r\nz\r\n"), {"", "", "z"}},
        {"CR without LF keeps the next character", bom + le(u"a\rb\r\n"), {"a", "b"}},
        {"no BOM at all", le(u"ab\r\n"), {"ab"}},
        {"only a BOM", bom, {""}},
        {"empty file", QByteArray(), {}},
        {"single byte", QByteArray("\xFF", 1), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readAll(c.bytes), c.lines) << c.what;
}

TEST(Utf16File, LastLineLeavesTheFileAtItsEnd)
{
    QBuffer buf;
    buf.setData(QByteArray("\xFF\xFE", 2) + le(u"one\r\ntwo"));
    buf.open(QIODevice::ReadOnly);
    EXPECT_EQ(ReadUnicodeLine(buf), "one");
    EXPECT_FALSE(UnicodeAtEnd(buf));
    EXPECT_EQ(ReadUnicodeLine(buf), "two");
    EXPECT_TRUE(UnicodeAtEnd(buf));
    // Reading past the end gives an empty string.
    EXPECT_EQ(ReadUnicodeLine(buf), "");
}

TEST(Utf16File, RoundTripOfAnyText)
{
    const QStringList lines = {"zażółć", "дом", "", "a=b=c", QString::fromUcs4(U"x\U0001F600y"), "\u00A0 "};
    EXPECT_EQ(ReadUnicodeLines(UnicodeFileBytes(lines)), lines);
}
