/*
 * Checks the keyboard geometry functions on their own, without a widget. A keyboard is keys * 22 +
 * 18 px wide, capped at 150, which leaves room for 6 keys per row. Its height is 26 px plus 23 px
 * for each row. Each key cell is a 22 x 23 px step whose last two columns and rows form the gap to
 * the next key.
 */
#include "controls/KeyboardLayout.h"
#include "controls/NationalLetters.h"

#include <gtest/gtest.h>

using namespace controls;

TEST(KeyboardLayout, SizePerLanguageSet)
{
    struct Case { int keys; QSize size; };
    const Case cases[] = {
        {7, {150, 72}},   // German: 7 * 22 + 18 = 172, capped; two rows
        {6, {150, 49}},
        {12, {150, 72}},  // Italian
        {16, {150, 95}},  // Spanish: three rows
        {32, {150, 164}}, // French: six rows
        {3, {84, 49}},
        {0, {18, 26}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(keyboardSize(c.keys, 22), c.size) << c.keys << " keys";
    EXPECT_EQ(keyboardSize(symbolsOfSet(TZestaw::zFrancuski).size(), 22).height(), 164);
}

TEST(KeyboardLayout, SymbolAtFindsKeysAndNothingBetweenThem)
{
    EXPECT_EQ(keyCell(1), QRect(10, 21, 22, 23));
    // Key 8 is the second key of the second row: x 10 + 22 = 32 and y 21 + 23 = 44.
    EXPECT_EQ(keyCell(8), QRect(32, 44, 22, 23));
    EXPECT_EQ(symbolAt({10, 21}, 7), 1);
    // The key itself covers x 10 to 29 and y 21 to 41 inside its cell.
    EXPECT_EQ(symbolAt({29, 41}, 7), 1);
    EXPECT_EQ(symbolAt({33, 30}, 7), 2);
    // Key 12 is the last key of the second row, with 12 keys at 6 per row.
    EXPECT_EQ(symbolAt({130, 60}, 12), 12);
    EXPECT_EQ(symbolAt({15, 50}, 7), 7);
    // The two-pixel gaps between keys, the frame and the places past the last key.
    EXPECT_EQ(symbolAt({31, 30}, 7), 0);
    EXPECT_EQ(symbolAt({15, 43}, 7), 0);
    EXPECT_EQ(symbolAt({5, 30}, 7), 0);
    EXPECT_EQ(symbolAt({15, 10}, 7), 0);
    EXPECT_EQ(symbolAt({40, 50}, 7), 0);  // row 2 holds only key 7
    // With no keys, every point answers 0.
    EXPECT_EQ(symbolAt({15, 30}, 0), 0);
}

TEST(KeyboardLayout, SymbolsAreTrimmedOfControlCharacters)
{
    EXPECT_EQ(trimSymbols(QStringLiteral(" \t äö \r\n")), QStringLiteral("äö"));
    // Only the ends are trimmed, so a space between letters stays.
    EXPECT_EQ(trimSymbols(QStringLiteral("a b")), QStringLiteral("a b"));
    EXPECT_TRUE(trimSymbols(QStringLiteral("   ")).isEmpty());
}
