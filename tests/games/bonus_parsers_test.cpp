// The parsers of the four kinds of bonus file, each on good and on damaged files.
#include "BonusTestSupport.h"
#include "games/ArrangingFile.h"
#include "games/BonusControls.h"
#include "games/BonusFiles.h"
#include "games/DefinitionsFile.h"
#include "games/PresentationFile.h"
#include "games/TableExerciseFile.h"

#include <gtest/gtest.h>

using namespace bonus;

TEST(PresentationFile, ReadsHeaderFlagsAndWordsWithDecodedText)
{
    QStringList lines = bonustest::presentationLines();
    // The spaces before the 0 are accepted, and a 0 on this header line turns ShowWords off.
    lines[5] = "Slowa=     0";
    // An empty line between word lines is skipped rather than ending the list, which makes the
    // word count 5. The new word's "#e" is decoded with language 3, giving "êcole".
    lines.append("");
    lines.append("x1=#ecole=szkoła=1=2=3=4=5=6");
    const std::optional<PresentationData> p = ParsePresentation(lines, 3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Picture, "dom.png");
    EXPECT_TRUE(p->ShowNotes);
    EXPECT_FALSE(p->ShowWords);
    EXPECT_TRUE(p->MatchByArea);
    EXPECT_TRUE(p->MatchByMarker);
    ASSERT_EQ(p->Words.size(), 5);
    // Sound keeps the whole first field, prefix character included.
    EXPECT_EQ(p->Words[0].Sound, "xroof");
    EXPECT_EQ(p->Words[0].Translation, "dach");
    EXPECT_EQ(p->Words[1].AreaHeight, 100);
    EXPECT_EQ(p->Words[4].Word, "êcole");
    // The area fields are left, top, width and height: 270 + 60 gives a right edge of 330, and 250
    // + 100 gives a bottom edge of 350. The point 331 lies just outside.
    EXPECT_TRUE(p->Words[1].AreaContains(270, 250));
    EXPECT_TRUE(p->Words[1].AreaContains(330, 350)); // bounds are inclusive
    EXPECT_FALSE(p->Words[1].AreaContains(331, 350));
}

TEST(PresentationFile, RefusesBrokenFilesAndCapsTheWords)
{
    QStringList badNumber = bonustest::presentationLines();
    // A word is refused for a non-number field ("x") or for too few fields. A file is also refused
    // when its picture name climbs out of the folder, or when its header is cut to 8 lines.
    badNumber[11] = "xdoor=door=drzwi=300=x=270=250=60=100";
    QStringList fewFields = bonustest::presentationLines();
    fewFields[11] = "xdoor=door=drzwi=300";
    QStringList escaping = bonustest::presentationLines("../../secret.png");
    const QStringList shortHeader = bonustest::presentationLines().mid(0, 8);
    for (const QStringList &lines : {badNumber, fewFields, escaping, shortHeader})
        EXPECT_FALSE(ParsePresentation(lines, 1));

    QStringList huge = bonustest::presentationLines();
    // Extreme values are clamped rather than refused: X and Y become ±MaxPresentationPixel. The
    // area arithmetic does not wrap, because the clamped area still contains a point one past the
    // limit.
    huge[10] = "xroof=roof=dach=2147483647=-2147483648=2147483647=0=2147483647=2147483647";
    const std::optional<PresentationData> held = ParsePresentation(huge, 1);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Words[0].X, MaxPresentationPixel);
    EXPECT_EQ(held->Words[0].Y, -MaxPresentationPixel);
    EXPECT_TRUE(held->Words[0].AreaContains(MaxPresentationPixel + 1, 5));

    QStringList many = bonustest::presentationLines();
    for (int i = 0; i < 30; ++i)
        many.append(QStringLiteral("xw%1=w%1=t=1=1=1=1=1=1").arg(i));
    // 30 word lines are added to the fixture, and only MaxPresentationWords are kept.
    EXPECT_EQ(ParsePresentation(many, 1)->Words.size(), MaxPresentationWords);
}

TEST(TableExerciseFile, ReadsColumnsRowsHeadersAndWords)
{
    // A word is written as text*column*explanation. RightCol is the column number taken from the
    // middle part.
    const std::optional<TableData> t = ParseTableExercise(bonustest::tableLines());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Instruction, "Dopasuj słowa:");
    EXPECT_EQ(t->Columns, 2);
    EXPECT_EQ(t->Rows, 3);
    EXPECT_EQ(t->Headers, (QStringList{"Fruit", "Vegetables"}));
    ASSERT_EQ(t->Words.size(), 4);
    EXPECT_EQ(t->Words[2].Text, "carrot");
    EXPECT_EQ(t->Words[2].RightCol, 2);
    EXPECT_EQ(t->Words[2].Explanation, "marchew");
}

TEST(TableExerciseFile, RefusesBadNumbersAndHoldsCountsToTheWindow)
{
    QStringList badColumns = bonustest::tableLines();
    // A column count that is not a number is refused, and so is a word whose column is not a
    // number. A file cut before its word line is refused as well.
    badColumns[4] = "Kolumny=dwie=";
    QStringList badWordColumn = bonustest::tableLines();
    badWordColumn[7] = "Slowa=apple*x*jabłko=";
    for (const QStringList &lines : {badColumns, badWordColumn, bonustest::tableLines().mid(0, 7)})
        EXPECT_FALSE(ParseTableExercise(lines));

    QStringList huge = bonustest::tableLines();
    // Oversized counts are held to MaxTableColumns and MaxTableRows instead of being refused. Of
    // 100 words, only MaxTableWords are kept.
    huge[4] = "Kolumny=2000000000=";
    huge[5] = "Wiersze=2147483647=";
    QString words = "Slowa=";
    for (int i = 0; i < 100; ++i)
        words += QStringLiteral("w%1*1*e=").arg(i);
    huge[7] = words;
    const std::optional<TableData> t = ParseTableExercise(huge);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Columns, MaxTableColumns);
    EXPECT_EQ(t->Rows, MaxTableRows);
    EXPECT_EQ(t->Words.size(), MaxTableWords);
}

TEST(DefinitionsFile, ReadsItemsUpToTheFirstEmptyField)
{
    QStringList lines = bonustest::definitionLines();
    // The line already ends in "=", so appending gives an empty field, and the item after it is
    // never read.
    lines[4] += "=ignored*after*empty=";
    const std::optional<DefinitionsData> d = ParseDefinitions(lines);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Instruction, "Przeciągnij słowo na definicję.");
    ASSERT_EQ(d->Items.size(), 3);
    EXPECT_EQ(d->Items[1].Word, "doctor");
    EXPECT_EQ(d->Items[1].Definition, "a person who helps when you are ill");
    EXPECT_EQ(d->Items[1].Hint, "lekarz");
}

TEST(DefinitionsFile, CapsItemsAndToleratesItemsWithoutParts)
{
    // 20 items are written and only MaxDefinitions are kept.
    QString many = "Hasla: ";
    for (int i = 0; i < 20; ++i)
        many += QStringLiteral("w%1*d%1*h%1=").arg(i);
    QStringList lines = bonustest::definitionLines();
    lines[4] = many;
    EXPECT_EQ(ParseDefinitions(lines)->Items.size(), MaxDefinitions);
    // An item with no "*" parts is kept as just a Word, with an empty Definition. A file cut to 4
    // lines is refused.
    lines[4] = "Hasla: lonely=";
    const std::optional<DefinitionsData> d = ParseDefinitions(lines);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Items[0].Word, "lonely");
    EXPECT_TRUE(d->Items[0].Definition.isEmpty());
    EXPECT_FALSE(ParseDefinitions(lines.mid(0, 4)));
}

TEST(ArrangingFile, ReadsPairsDecodedAndMarksPolishTexts)
{
    QStringList lines = bonustest::arrangingLines();
    // The "<pl>" marker stays in Right, and the rest is decoded with language 3, so "#e" becomes
    // "ê". IsPolishText detects the marker, and ShownText gives the text as displayed.
    lines[4] = "Merci=<pl>Dzi#eki=1=";
    const std::optional<ArrangingData> a = ParseArranging(lines, 3);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Instruction, "Połącz zwroty.");
    ASSERT_EQ(a->Pairs.size(), 3);
    EXPECT_EQ(a->Pairs[0].Right, "<pl>Dziêki");
    EXPECT_TRUE(IsPolishText(a->Pairs[0].Right));
    EXPECT_EQ(ShownText(a->Pairs[1].Right), "Przepraszam.");
    EXPECT_EQ(a->Pairs[2].Number, 3);
}

TEST(ArrangingFile, RefusesMalformedPairsAndReadsAtMostThirteen)
{
    // A pair is refused when it has only two fields, a non-number third field or the number 9,
    // which is out of range for this file. A file with no pair lines is refused too.
    QStringList fewParts = bonustest::arrangingLines();
    fewParts[5] = "Excuse me.=Przepraszam.";
    QStringList badNumber = bonustest::arrangingLines();
    badNumber[5] = "Excuse me.=Przepraszam.=two=";
    QStringList outOfRange = bonustest::arrangingLines();
    outOfRange[5] = "Excuse me.=Przepraszam.=9=";
    for (const QStringList &lines : {fewParts, badNumber, outOfRange, bonustest::arrangingLines().mid(0, 3)})
        EXPECT_FALSE(ParseArranging(lines, 1));

    QStringList many = bonustest::arrangingLines().mid(0, 4);
    // 20 pairs are written, numbered up to 13, and reading stops at MaxArrangingPairs.
    for (int i = 1; i <= 20; ++i)
        many.append(QStringLiteral("l%1=r%1=%2=").arg(i).arg(qMin(i, 13)));
    EXPECT_EQ(ParseArranging(many, 1)->Pairs.size(), MaxArrangingPairs);
}

TEST(BonusFiles, ReadsPresentationsOfAnEnglishBaseAsAnsiAndTheRestAsUtf16)
{
    BonusInstall inst;
    inst.writeBonus("prezentacje", "a.pre", {"Tyt: Ogród", "Grupa=1", "Poziom=1"}, true);
    // The file was written for the ANSI case, and reading it as ANSI for language 1 keeps "ó"
    // intact. Other languages, and the other kinds, are not read as ANSI.
    const std::optional<QStringList> ansi = ReadBonusLines(inst.bonusPath("prezentacje", "a.pre"), IsAnsiBonusFile(BonusKind::Presentation, 1));
    ASSERT_TRUE(ansi);
    EXPECT_EQ(ansi->value(0), "Tyt: Ogród");
    EXPECT_FALSE(IsAnsiBonusFile(BonusKind::Presentation, 2));
    EXPECT_FALSE(IsAnsiBonusFile(BonusKind::Table, 1));
    // A missing file gives no lines.
    EXPECT_FALSE(ReadBonusLines(inst.bonusPath("prezentacje", "missing.pre"), true));
    // A file two bytes over MaxBonusFileBytes is refused whole.
    inst.install.writeFile("db/kurs/bonus/tabele/big.tab", QByteArray(MaxBonusFileBytes + 2, 'x'));
    EXPECT_FALSE(ReadBonusLines(inst.bonusPath("tabele", "big.tab"), false));
}

// Text from a file cannot switch the hint window's markup on or off.
TEST(BonusFiles, FileTextLosesTheHintMarkup)
{
    // The tags <B>, </b>, <BR> and <br/> are removed whatever their case. A lone "<" or ">" that
    // forms no tag stays.
    EXPECT_EQ(HintSafe("jab<B>łko</b> < 3<BR> > 2 <br/>"), "jabłko < 3 > 2 ");
    EXPECT_EQ(HintSafe("a < b and c > d"), "a < b and c > d");
}
