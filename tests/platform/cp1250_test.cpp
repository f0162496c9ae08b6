#include "platform/Cp1250.h"

#include <QList>
#include <QSet>
#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1250, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromCp1250(all);
    ASSERT_EQ(text.size(), 256);
    // No two bytes share a code point, or the round trip could not be lossless.
    QSet<char16_t> seen;
    for (QChar c : text)
        seen.insert(c.unicode());
    EXPECT_EQ(seen.size(), 256);
    EXPECT_EQ(toCp1250(text), all);
}

// Encoding goes by a table of all 65,536 code units: exactly the units some byte decodes to
// have a byte, and it is that byte.
TEST(Cp1250, EveryCodeUnitEncodesToTheByteThatDecodesToIt)
{
    QList<int> byteOf(0x10000, -1);
    for (int b = 0; b < 256; ++b)
        byteOf[cp1250ToUnicode(static_cast<unsigned char>(b))] = b;
    for (int u = 0; u < 0x10000; ++u)
        ASSERT_EQ(unicodeToCp1250(char16_t(u)), byteOf[u]) << u;
}

TEST(Cp1250, PolishLettersAndPunctuation)
{
    const QString polish = QStringLiteral("zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ „x” – €");
    const QByteArray bytes = toCp1250(polish);
    EXPECT_EQ(bytes, QByteArray("za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 ZA\xaf\xd3\xa3\xc6 G\xca\x8cL\xa5 JA\x8f\xd1 \x84x\x94 \x96 \x80"));
    EXPECT_EQ(fromCp1250(bytes), polish);
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // Cyrillic, a French accent the code page lacks, and a character beyond the BMP.
    const QString text = QStringLiteral("дом à ") + QString::fromUcs4(U"\U0001F600") + u'!';
    EXPECT_EQ(toCp1250(text), QByteArray("??? ? ?!"));
    EXPECT_EQ(throughCp1250(text), QStringLiteral("??? ? ?!"));
    EXPECT_EQ(unicodeToCp1250(u'д'), -1);
    EXPECT_EQ(unicodeToCp1250(u'ą'), 0xB9);
}
