// Unit lines, unit files and the tables they fill.
#include "core/Comments.h"
#include "core/Connections.h"
#include "core/Corrections.h"
#include "core/DatabaseParams.h"
#include "core/Scramble.h"
#include "core/TextRoutines.h"
#include "core/ThematicGroups.h"
#include "core/UnitFiles.h"
#include "core/UnitLine.h"
#include "core/WordBase.h"
#include "platform/Cp1250.h"

#include "data_core_support.h"

#include <QFile>
#include <QTemporaryFile>

using namespace wordbase;

namespace {

// Each test starts with the word base, connections, corrections and the set-aside changed lines
// emptied, after the shared data fixture has done its own setup.
class UnitFilesTest : public datatest::DataCoreTest
{
protected:
    void SetUp() override
    {
        DataCoreTest::SetUp();
        ClearWordBase();
        ClearConnections();
        ClearCorrections();
        UnplacedChangedLines.clear();
    }
};

// A base-file line (10 "=").
QString baseLine(int code, const QString &text, const QString &marker, const QString &f2 = QString())
{
    // %1 becomes five zero-padded digits after a leading 0, the sound kind. Code 12, "dog", "n"
    // and "dogs" give "03 000012 21 dog = znaczenie =dogs= syn= kom =5 = = hint= n = drugie =":
    // group 3, sound kind 0, code 12, level 2, part of speech 1, then meaning, plural, synonyms,
    // comment, sound, an empty field, read hint, marker and second meaning.
    return QStringLiteral("03 0%1 21 %2 = znaczenie =%3= syn= kom =5 = = hint= %4 = drugie =")
        .arg(code, 5, 10, QLatin1Char('0'))
        .arg(text, f2, marker);
}

} // namespace

TEST_F(UnitFilesTest, LineLengthDecidesWhetherALineIsRead)
{
    // 7 characters are skipped, 8 are read (a header without a text, code 1).
    writeUnicode("db/tb/b_sba_50.txt", {"01 1000", "01 10000", "01 10001"});
    // "01 10000" is read too, but its code is 0 and gives no unit, so the single unit is code 1
    // from "01 10001", with sound kind 1 from the digit before the code.
    LoadBaseItemFile(paths::BaseDir + "b_sba_50.txt");
    ASSERT_EQ(ItemCount, 1);
    EXPECT_EQ(ItemCode[1], 1);
    EXPECT_EQ(ItemLevel[1], 2);          // missing level reads as 2
}

TEST_F(UnitFilesTest, BaseLineFieldsAndMissingSeparators)
{
    writeUnicode("db/tb/b_sba_50.txt",
                 {baseLine(12, "dog", "n", "dogs"),
                  // Only three "=": from the fourth field on everything is empty.
                  "02 000013 10 cat = kot =cats= miau"});
    LoadBaseItemFile(paths::BaseDir + "b_sba_50.txt");
    ASSERT_EQ(ItemCount, 2);
    EXPECT_EQ(ItemGroup[1], 3);
    EXPECT_EQ(ItemSoundKind[1], 0);
    EXPECT_EQ(ItemText[1], "dog");
    EXPECT_EQ(ItemMeaning[1], "znaczenie");
    EXPECT_EQ(ItemPlural[1], "dogs");
    EXPECT_EQ(ItemSynonyms[1], "syn");
    EXPECT_EQ(ItemComment[1], "kom");
    EXPECT_EQ(ItemSound[1], "5");
    EXPECT_EQ(ItemHintR[1], "hint");
    EXPECT_EQ(ItemType[1], TypeWord);
    EXPECT_EQ(ItemMeaning2[1], "drugie");
    EXPECT_TRUE(ItemHintW[1].isEmpty());

    EXPECT_EQ(ItemText[2], "cat");
    EXPECT_EQ(ItemMeaning[2], "kot");
    EXPECT_EQ(ItemPlural[2], "cats");
    EXPECT_EQ(ItemSynonyms[2], "");    // its closing "=" is missing
    EXPECT_EQ(ItemLevel[2], 1);
    EXPECT_EQ(ItemPartOfSpeech[2], 4); // 0 reads as 4
    // Missing separators are not reported: the fields past them are simply empty.
    EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(UnitFilesTest, MarkersGiveKindsAndCopies)
{
    struct Case { const char *marker; int type; int isQs; const char *sentSyn; const char *sentHint; };
    const Case cases[] = {
        {"n", TypeWord, 0, "", ""},
        {"z", TypeSentence, 0, "alt", "hint"},
        {"q", TypeQuestionAnswer, 0, "alt", ""},
        {"qs", TypeQuestionAnswer, 1, "", ""},
        {"x", TypeWord, 0, "", ""},
    };
    QStringList lines;
    int code = 100;
    for (const Case &c : cases)
        lines << baseLine(code++, "text", c.marker, "alt");
    writeUnicode("db/tb/b_sba_50.txt", lines);
    LoadBaseItemFile(paths::BaseDir + "b_sba_50.txt");
    ASSERT_EQ(ItemCount, 5);
    // A "z" sentence copies the plural field into its sentence alternatives and the read hint into
    // its sentence hint, "q" copies only the alternatives, "qs" sets the qs mark and copies
    // nothing, and an unknown marker such as "x" reads as a word.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(cases[i - 1].marker);
        EXPECT_EQ(ItemType[i], cases[i - 1].type);
        EXPECT_EQ(ItemIsQs[i], cases[i - 1].isQs);
        EXPECT_EQ(ItemPlural[i], "alt");
        EXPECT_EQ(ItemSentSynonyms[i], cases[i - 1].sentSyn);
        EXPECT_EQ(ItemSentHint[i], cases[i - 1].sentHint);
    }
}

TEST_F(UnitFilesTest, SoundNumberZeroIsNoSoundForCourseKinds)
{
    writeUnicode("db/tb/b_sba_50.txt",
                 {"01 000001 21 a = b == = =0 = = = n = =", "01 200002 21 a = b == = =0 = = = n = =",
                  "01 300003 21 a = b == = =0 = = = n = =", "01 000004 21 a = b == = =17 = = = n = ="});
    // The digit after the group is the sound kind: a sound field of "0" gives no sound for kinds 0
    // and 2, kind 3 keeps it, and "17" stays for kind 0.
    LoadBaseItemFile(paths::BaseDir + "b_sba_50.txt");
    ASSERT_EQ(ItemCount, 4);
    EXPECT_EQ(ItemSound[1], "");
    EXPECT_EQ(ItemSound[2], "");
    EXPECT_EQ(ItemSound[3], "0"); // kind 3 keeps it
    EXPECT_EQ(ItemSound[4], "17");
}

TEST_F(UnitFilesTest, CodesBelowOneGiveNoItemAndBadHeadersAreReported)
{
    writeUnicode("db/tb/b_sb_u1.txt", {"01 100000 21 zero = x = = = = = = = n = = =",
                                       "xx 100005 21 bad group = x = = = = = = = n = = =",
                                       "01 100006 2  bad pos = x = = = = = = = n = = ="});
    // In this update file "100000" has code 0 and gives no unit. The "xx" group and the "2 " field
    // with a space are damaged, yet both still become units, codes 5 and 6. The message quotes the
    // first damaged line, four spaces and the path, then counts the rest.
    LoadItemFile(paths::BaseDir + "b_sb_u1.txt", false, 0);
    ASSERT_EQ(ItemCount, 2);
    EXPECT_EQ(ItemCode[1], 5);
    EXPECT_EQ(ItemText[1], "bad group");
    EXPECT_EQ(ItemCode[2], 6);
    // One message for the file: its first damaged line, and how many more there were.
    EXPECT_EQ(messages.infos, QStringList{"xx 100005 21 bad group = x = = = = = = = n = = =    " + paths::BaseDir
                                          + "b_sb_u1.txt\nPozostałe uszkodzone linie tego pliku: 1."});

    // In a course file a code of 0 is no item and no error; a code that is no number is shown.
    messages.infos.clear();
    writeUnicode("db/tb/b_sba_50.txt", {"01 000000 21 zero = x = = = = = = = n =",
                                        "01 00-000 21 dash = x = = = = = = = n =",
                                        "01 000008 21 good = x = = = = = = = n ="});
    // The tables are not cleared between the two files, so the two earlier units stay and only
    // "good" is added as the third; the dash line gives no unit but is reported.
    LoadBaseItemFile(paths::BaseDir + "b_sba_50.txt");
    ASSERT_EQ(ItemCount, 3);
    EXPECT_EQ(ItemCode[3], 8);
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_TRUE(messages.infos[0].startsWith("01 00-000 21 dash"));
}

// A file of random bytes is all damaged lines: the learner still gets one message per file.
TEST_F(UnitFilesTest, ManyDamagedLinesGiveOneMessagePerFile)
{
    // Each line has a group from "x0" to "x9", which is no number, and its own code from 1 to 5000
    // with sound kind 1.
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines << QString("x%1 1%2 21 broken = x = = = = = = = n = = =").arg(i % 10).arg(i + 1, 5, 10, QChar('0'));
    writeUnicode("db/tb/b_sb_u2.txt", lines);
    writeUnicode("db/tb/b_zd_u2.txt", lines.mid(0, 1));
    LoadItemFile(paths::BaseDir + "b_sb_u2.txt", false, 0);
    LoadItemFile(paths::BaseDir + "b_zd_u2.txt", false, 0);
    // The first file quotes its first line and counts the other 4999; the one-line file gets a
    // message with no count at all.
    ASSERT_EQ(messages.infos.size(), 2);
    EXPECT_TRUE(messages.infos[0].startsWith(lines[0] + "    " + paths::BaseDir + "b_sb_u2.txt"));
    EXPECT_TRUE(messages.infos[0].endsWith("\nPozostałe uszkodzone linie tego pliku: 4999."));
    EXPECT_EQ(messages.infos[1], lines[0] + "    " + paths::BaseDir + "b_zd_u2.txt");
}

// A damaged line of a million characters is quoted by its beginning only: the message box
// draws all it is given.
TEST_F(UnitFilesTest, ALongDamagedLineIsQuotedByItsBeginning)
{
    // The "xx" group damages the header; the rest is a million 'ł' characters.
    const QString longLine = "xx 100005 21 " + QString(1000000, QChar(u'ł'));
    writeUnicode("db/tb/b_sb_u1.txt", {longLine});
    LoadItemFile(paths::BaseDir + "b_sb_u1.txt", false, 0);
    ASSERT_EQ(messages.infos.size(), 1);
    // Only the first text::MaxQuotedChars characters are quoted, followed by "..." and then the
    // usual four spaces and the path.
    EXPECT_EQ(messages.infos[0], longLine.left(text::MaxQuotedChars) + "...    " + paths::BaseDir + "b_sb_u1.txt");
}

TEST(QuotedExcerpt, ShortTextWholeLongTextCutBeforeAWholeLetter)
{
    // A text no longer than the limit comes back whole; a longer one is cut to the limit in code
    // units and ends in "...".
    EXPECT_EQ(text::QuotedExcerpt(u"abc", 3), "abc");
    EXPECT_EQ(text::QuotedExcerpt(u"abcd", 3), "abc...");
    // A letter outside the basic plane is two code units: never cut in half.
    const QString clef = QString::fromUcs4(U"a\U0001D11E");
    // A cut after two code units would split U+1D11E, so it falls back to one and keeps only "a".
    EXPECT_EQ(text::QuotedExcerpt(clef + "x", 2), "a...");
}

TEST_F(UnitFilesTest, UpdateFilesAppendAndChangedItemsReplace)
{
    writeUnicode("db/tb/b_sba_50.txt", {baseLine(7, "old", "n")});
    writeUnicode("db/tb/b_sb_u1.txt", {"01 100007 21 again = x = = = = = = = n = = ="});
    LoadBaseItemFile(paths::BaseDir + "b_sba_50.txt");
    // An update file appends without looking for an equal code, so code 7 sits in two rows and
    // FindWordIndex gives the first.
    LoadItemFile(paths::BaseDir + "b_sb_u1.txt", false, 0);
    ASSERT_EQ(ItemCount, 2); // the same code is appended again
    EXPECT_EQ(FindWordIndex(7), 1);

    writeUnicode("1/sb_z_u.tb", {"05 300007 34 new = nowy = = = = = = = n = = =",
                                 "05 300999 34 gone = nieznany = = = = = = = n = = ="});
    // With 1 as the last argument the learner folder's file replaces the unit of the same code in
    // place: row 1 takes the new text, is marked changed and takes sound kind 3 from "300007".
    // Code 999 has no row.
    LoadItemFile(paths::UserDir + "sb_z_u.tb", false, 1);
    EXPECT_EQ(ItemCount, 2);
    EXPECT_EQ(ItemText[1], "new");
    EXPECT_EQ(ItemChanged[1], 1);
    EXPECT_EQ(ItemSoundKind[1], 3);
    EXPECT_EQ(ItemText[2], "again");
    EXPECT_EQ(ItemChanged[2], 0);
    // The line of an item the base no longer has is kept aside and written back.
    ASSERT_EQ(UnplacedChangedLines.size(), 1);
    // SaveChangedItems writes the .tbde in the learner folder; the set-aside line comes second,
    // and ScrambleLine decoding gives it back as read.
    ASSERT_TRUE(SaveChangedItems());
    const QStringList written = readUnicode("1/sb_z_u.tbde");
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(ScrambleLine(written[1], false), "05 300999 34 gone = nieznany = = = = = = = n = = =");
}

TEST_F(UnitFilesTest, ScrambledVariantsAreReadInstead)
{
    const QString plain = baseLine(42, "zażółć", "n");
    // The base line is scrambled whole with BaseFileKey, the update line with ScrambleLine.
    const QString scrambled = ScrambleText(plain, BaseFileKey, true);
    writeUnicode("db/tb/b_sba_50.txt", {baseLine(1, "ignored", "n")});
    writeUnicode("db/tb/b_sba_50.txtde", {scrambled});
    writeUnicode("db/tb/b_sb_u1.txtde", {ScrambleLine("01 100043 21 upd = x = = = = = = = n = = hw=", true)});
    // The .txtde file of the same name is read in place of the .txt, so the plain "ignored" unit
    // with code 1 never appears.
    LoadBaseItemFile(paths::BaseDir + "b_sba_50.txt");
    LoadItemFile(paths::BaseDir + "b_sb_u1.txt", true, 0);
    ASSERT_EQ(ItemCount, 2);
    EXPECT_EQ(ItemCode[1], 42);
    EXPECT_EQ(ItemText[1], QStringLiteral("zażółć"));
    EXPECT_EQ(ItemCode[2], 43);
    EXPECT_EQ(ItemHintW[2], "hw");
}

// A course file long enough to be read on several cores at once, with every kind of line that
// gives up its row (short lines, code 0, a mark inside a line) and damaged headers among the
// units: the units land in file order without gaps, nothing is left behind in the rows after
// the last, and the damaged lines are counted once.
TEST_F(UnitFilesTest, ALongBaseFileKeepsFileOrderWithoutGapsOrLeftovers)
{
    for (const bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled ? "scrambled" : "plain");
        ClearWordBase();
        messages.infos.clear();
        // Words already in the tables (as after the sentence file) come first.
        NextUserItemCode = 0;
        // Three rows already present, with codes above the file's, must stay ahead of the file's
        // units.
        ItemCount = 3;
        for (int i = 1; i <= 3; ++i) {
            ItemCode[i] = 90000 + i;
            ItemText[i] = QStringLiteral("before%1").arg(i);
        }
        QStringList lines;
        QStringList expected;
        int damaged = 0;
        // The branches are tried in order, so a number with several divisors takes the first: 77
        // is short, 143 has code 0, 91 is short. Short lines and code 0 give no unit, an "xx"
        // header is damaged but still a unit, and a mark inside the text is dropped.
        for (int n = 1; n <= 5000; ++n) {
            const QString text = QStringLiteral("w%1").arg(n);
            if (n % 7 == 0) {
                lines << QStringLiteral("short");
            } else if (n % 11 == 0) {
                lines << QStringLiteral("01 000000 21 zero = m = = = = = = = n =");
            } else if (n % 13 == 0) {
                lines << QStringLiteral("xx 0%1 21 %2 = m = = = = = = = n =").arg(n, 5, 10, QChar('0')).arg(text);
                expected << text;
                ++damaged;
            } else if (n % 17 == 0 && !scrambled) {
                // The reader drops byte-order marks inside a line.
                lines << QStringLiteral("01 0%1 21 %2\uFEFF = m = = = = = = = n =").arg(n, 5, 10, QChar('0')).arg(text);
                expected << text;
            } else {
                lines << QStringLiteral("01 0%1 21 %2 = m = = = = = = = n =").arg(n, 5, 10, QChar('0')).arg(text);
                expected << text;
            }
        }
        QStringList stored = lines;
        // The scrambled pass leaves the .txt empty and stores every line, each scrambled by itself
        // with BaseFileKey, in the .txtde file; the plain pass removes that file so the .txt is
        // read.
        if (scrambled) {
            for (QString &l : stored)
                l = ScrambleText(l, BaseFileKey, true);
            writeUnicode("db/tb/b_sba_50.txt", {});
            writeUnicode("db/tb/b_sba_50.txtde", stored);
        } else {
            QFile::remove(inst.path() + "db/tb/b_sba_50.txtde");
            writeUnicode("db/tb/b_sba_50.txt", stored);
        }
        LoadBaseItemFile(paths::BaseDir + "b_sba_50.txt");

        ASSERT_EQ(ItemCount, 3 + expected.size());
        EXPECT_EQ(ItemText[3], "before3");
        for (int k = 0; k < expected.size(); ++k) {
            ASSERT_EQ(ItemText[4 + k], expected[k]) << "row " << 4 + k;
            // The header puts a 0 before the five digits, so the sound kind is 0 and the code is
            // the number after "w": "w17" gives 17.
            ASSERT_EQ(ItemCode[4 + k], expected[k].mid(1).toInt()) << "row " << 4 + k;
        }
        // Each row from one past the count to one past the number of lines must be empty: no row
        // given up by a skipped line keeps a code or a text.
        for (int i = ItemCount + 1; i <= 3 + lines.size() + 1; ++i) {
            ASSERT_EQ(ItemCode[i], 0) << "row " << i;
            ASSERT_TRUE(ItemText[i].isEmpty()) << "row " << i;
        }
        EXPECT_EQ(FindWordIndex(5000), ItemCount);
        EXPECT_EQ(NextUserItemCode, 5000);
        ASSERT_EQ(messages.infos.size(), 1);
        // The first damaged line is quoted, so the count is one less than the number of damaged
        // lines.
        EXPECT_TRUE(messages.infos[0].endsWith(QStringLiteral("Pozostałe uszkodzone linie tego pliku: %1.").arg(damaged - 1)));
    }
}

TEST_F(UnitFilesTest, WritersKeepEveryFieldOnARoundTrip)
{
    // A word with a second translation, a "qs" item, a sentence and a word switched to
    // question-answer that must keep its plural when it is switched back, and a "q" item as the
    // reader leaves it (its alternatives in both tables).
    ItemCount = 5;
    // Every unit gets group 7, sound kind 1, level 3 and part of speech 1, which the writer puts
    // out as "07 140001 31" for code 40001.
    auto fill = [](int i, int code, int type) {
        ItemGroup[i] = 7; ItemSoundKind[i] = 1; ItemCode[i] = code; ItemLevel[i] = 3; ItemPartOfSpeech[i] = 1;
        ItemText[i] = QStringLiteral("text%1").arg(i); ItemMeaning[i] = "znaczenie"; ItemSynonyms[i] = "syn";
        ItemComment[i] = "kom"; ItemSound[i] = "s.ogg"; ItemSound2[i] = "s2.ogg"; ItemHintW[i] = "hw";
        ItemType[i] = type;
    };
    fill(1, 40001, TypeWord);
    ItemPlural[1] = "plural"; ItemHintR[1] = "hr"; ItemMeaning2[1] = "second";
    fill(2, 40002, TypeQuestionAnswer);
    ItemIsQs[2] = 1; ItemPlural[2] = "qsalt"; ItemHintR[2] = "hr";
    fill(3, 40003, TypeSentence);
    ItemSentSynonyms[3] = "alt"; ItemPlural[3] = "alt"; ItemSentHint[3] = "sh"; ItemHintR[3] = "sh"; ItemMeaning2[3] = "m2";
    fill(4, 40004, TypeQuestionAnswer);
    ItemPlural[4] = "dogs"; ItemHintR[4] = "hr";
    fill(5, 40005, TypeQuestionAnswer);
    ItemSentSynonyms[5] = "altq"; ItemPlural[5] = "altq"; ItemHintR[5] = "hr";
    for (int i = 1; i <= 5; ++i)
        ItemChanged[i] = 1;

    // SaveUserItems writes sbusr_u.txt in the base folder and SaveChangedItems the .tbde in the
    // learner folder; each line of the user file carries exactly eleven "=".
    ASSERT_TRUE(SaveUserItems());
    ASSERT_TRUE(SaveChangedItems());
    const QByteArray userBytes = inst.readFile("db/tb/sbusr_u.txt");
    const QByteArray changedBytes = inst.readFile("1/sb_z_u.tbde");
    const QStringList userLines = text::ReadUnicodeLines(userBytes);
    ASSERT_EQ(userLines.size(), 5);
    EXPECT_EQ(userLines[0], "07 140001 31 text1 = znaczenie =plural= syn= kom =s.ogg =s2.ogg =hr= n = second = hw=");
    EXPECT_EQ(userLines[2], "07 140003 31 text3 = znaczenie =alt= syn= kom =s.ogg =s2.ogg =sh= z = m2 =hw=");
    for (const QString &l : userLines)
        EXPECT_EQ(l.count('='), 11) << qPrintable(l);

    ClearWordBase();
    LoadItemFile(paths::BaseDir + "sbusr_u.txt", false, 0);
    ASSERT_EQ(ItemCount, 5);
    // Read back, the "q" unit is a question-answer item without the qs mark that keeps its
    // alternatives; the sentence keeps its read hint, sentence hint and second meaning.
    EXPECT_EQ(ItemType[5], TypeQuestionAnswer);
    EXPECT_EQ(ItemIsQs[5], 0);
    EXPECT_EQ(ItemSentSynonyms[5], "altq");
    EXPECT_EQ(ItemMeaning2[1], "second");
    EXPECT_EQ(ItemPlural[1], "plural");
    EXPECT_EQ(ItemType[2], TypeQuestionAnswer);
    EXPECT_EQ(ItemIsQs[2], 1);
    EXPECT_EQ(ItemPlural[2], "qsalt");
    EXPECT_EQ(ItemSentSynonyms[3], "alt");
    EXPECT_EQ(ItemHintR[3], "sh");
    EXPECT_EQ(ItemSentHint[3], "sh");
    EXPECT_EQ(ItemMeaning2[3], "m2");
    EXPECT_EQ(ItemType[4], TypeQuestionAnswer);
    ItemType[4] = TypeWord; // switched back
    EXPECT_EQ(ItemPlural[4], "dogs");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(ItemHintW[i], "hw");
        EXPECT_EQ(ItemComment[i], "kom");
    }

    // Writing what was read gives the same bytes again.
    for (int i = 1; i <= 5; ++i)
        ItemChanged[i] = 1;
    // All five are marked changed again and unit 4 goes back to question-answer, so both files are
    // written from the state they were first written from.
    ItemType[4] = TypeQuestionAnswer;
    ASSERT_TRUE(SaveUserItems());
    EXPECT_EQ(inst.readFile("db/tb/sbusr_u.txt"), userBytes);
    ASSERT_TRUE(SaveChangedItems());
    EXPECT_EQ(inst.readFile("1/sb_z_u.tbde"), changedBytes);
}

TEST_F(UnitFilesTest, WritersSkipEmptyAndCodelessItemsAndHeadersThatDoNotFit)
{
    ItemCount = 4;
    for (int i = 1; i <= 4; ++i) {
        ItemSoundKind[i] = 1; ItemCode[i] = 100 + i; ItemText[i] = "t"; ItemLevel[i] = 1; ItemPartOfSpeech[i] = 1;
        ItemType[i] = TypeWord; ItemGroup[i] = 1;
    }
    ItemText[2].clear();   // no text
    ItemGroup[3] = 100;    // would push every later column one place to the right
    ItemCode[4] = 123456;  // six digits
    // Only unit 1 is written; one message names code 103, whose group needs three digits, and code
    // 123456, which needs six.
    ASSERT_TRUE(SaveUserItems());
    const QStringList lines = readUnicode("db/tb/sbusr_u.txt");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("01 100101 11 t ="));
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_TRUE(messages.infos[0].contains("103"));
    EXPECT_TRUE(messages.infos[0].contains("123456"));
}

TEST_F(UnitFilesTest, ChangedItemsStillApplyToAFullBase)
{
    QStringList lines;
    // One line more than the cap, codes 1 to MaxItems+1, each with sound kind 0.
    lines.reserve(MaxItems + 1);
    for (int c = 1; c <= MaxItems + 1; ++c)
        lines << QStringLiteral("01 0%1 21 w = m = = = = = = = n =").arg(c, 5, 10, QLatin1Char('0'));
    writeUnicode("db/tb/b_sba_50.txt", lines);
    LoadBaseItemFile(paths::BaseDir + "b_sba_50.txt");
    // Reading stops at MaxItems rows; the line of code MaxItems+1 is left out.
    ASSERT_EQ(ItemCount, MaxItems);
    writeUnicode("db/tb/b_sb_u1.txt", {"01 099999 21 extra = m = = = = = = = n = = ="});
    // The update file cannot append to a full table.
    LoadItemFile(paths::BaseDir + "b_sb_u1.txt", false, 0);
    EXPECT_EQ(ItemCount, MaxItems);
    writeUnicode("1/sb_z_u.tb", {"01 026999 21 changed = m = = = = = = = n = = ="});
    // A changed line still replaces its unit in a full table: code 26999 sits in row 26999.
    LoadItemFile(paths::UserDir + "sb_z_u.tb", false, 1);
    EXPECT_EQ(ItemCount, MaxItems);
    EXPECT_EQ(ItemText[26999], "changed");
    EXPECT_EQ(ItemChanged[26999], 1);
    // Code 27000 is in the last row and 27001 was never loaded, so MaxItems is 27000, the count
    // the next test's message names.
    EXPECT_EQ(FindWordIndex(27000), 27000);
    EXPECT_EQ(FindWordIndex(27001), -1);
}

TEST_F(UnitFilesTest, AFullBaseStopsAtTheCapAndTellsOnceHowManyUnitsWereLeftOut)
{
    // 26,990 words and 20 more in an update file (a short line and a code 0 among them that
    // are no units), then 5 sentences: 15 units of the update and every sentence stay out.
    QStringList words;
    for (int c = 1; c <= MaxItems - 10; ++c)
        words << QStringLiteral("01 0%1 21 w = m = = = = = = = n =").arg(c, 5, 10, QLatin1Char('0'));
    writeUnicode("db/tb/b_sba_50.txt", words);
    QStringList update;
    for (int c = 30001; c <= 30025; ++c)
        update << QStringLiteral("01 0%1 21 u = m = = = = = = = n = = =").arg(c, 5, 10, QLatin1Char('0'));
    // Indexes 18 and 19 are the 19th and 20th lines, so 23 of the 25 update lines are units.
    update[18] = "short";
    update[19] = "01 000000 21 no code = m = = = = = = = n = = =";
    writeUnicode("db/tb/b_sb_u1.txt", update);
    QStringList sentences;
    for (int c = 60001; c <= 60005; ++c)
        sentences << QStringLiteral("01 2%1 25 The <s> = m = = = = = = = z =").arg(c, 5, 10, QLatin1Char('0'));
    writeUnicode("db/tb/b_zda_50.txt", sentences);
    writeAnsi("db/tb/skol_s.txt", {"Test"});

    // 26990 words leave room for ten: update codes 30001 to 30010 fill it, while the other 13
    // update units and all 5 sentences are left out, 18 in all.
    LoadDatabase();
    EXPECT_EQ(ItemCount, MaxItems);
    EXPECT_EQ(UnitsLeftOut, 15 - 2 + 5);
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_EQ(messages.infos[0], QStringLiteral("Baza zawiera więcej jednostek, niż program może wczytać (27000). "
                                                "Pominięto jednostek: 18."));
    EXPECT_EQ(ItemCode[MaxItems], 30010);
    // A base that fits says nothing.
    messages.infos.clear();
    // With five update lines the base is 26995 words plus 5 sentences, exactly MaxItems, so
    // nothing is left out and nothing is said.
    writeUnicode("db/tb/b_sb_u1.txt", update.mid(0, 5));
    LoadDatabase();
    EXPECT_EQ(ItemCount, MaxItems);
    EXPECT_EQ(UnitsLeftOut, 0);
    EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(UnitFilesTest, FindWordIndexFollowsCodesChangedInPlace)
{
    ItemCount = 3;
    ItemCode[1] = 10; ItemCode[2] = 20; ItemCode[3] = 20;
    // The codes were written straight into ItemCode, so the index is invalidated before the first
    // search.
    InvalidateItemIndex();
    // Of equal codes the lowest row is found.
    EXPECT_EQ(FindWordIndex(20), 2);
    EXPECT_EQ(FindWordIndex(30), -1);
    EXPECT_EQ(FindWordIndex(-1), -1);
    // SetItemCode keeps the index in step, so no invalidation is needed after it.
    SetItemCode(1, 30); // an editor changed it
    EXPECT_EQ(FindWordIndex(30), 1);
    EXPECT_EQ(FindWordIndex(10), -1);
    // The first of two equal codes changes: the second is found now; and back again.
    SetItemCode(2, 21);
    EXPECT_EQ(FindWordIndex(20), 3);
    EXPECT_EQ(FindWordIndex(21), 2);
    SetItemCode(3, 21);
    EXPECT_EQ(FindWordIndex(20), -1);
    EXPECT_EQ(FindWordIndex(21), 2);
    // Codes beyond five digits and below 0 are indexed too.
    SetItemCode(1, 123456789);
    SetItemCode(3, -7);
    EXPECT_EQ(FindWordIndex(123456789), 1);
    EXPECT_EQ(FindWordIndex(-7), 3);
    EXPECT_EQ(FindWordIndex(30), -1);
    // A unit appended behind the count is found once the count grows.
    ItemCode[4] = 20;
    // A row past ItemCount is not searched; growing the count makes it found without SetItemCode.
    EXPECT_EQ(FindWordIndex(20), -1);
    ItemCount = 4;
    EXPECT_EQ(FindWordIndex(20), 4);
    // A shorter table forgets what lies beyond it.
    ItemCount = 2;
    EXPECT_EQ(FindWordIndex(20), -1);
    EXPECT_EQ(FindWordIndex(-7), -1);
}

TEST_F(UnitFilesTest, NextFreeUserWordCode)
{
    dbparams::UserCodeFrom = 1;
    dbparams::UserCodeTo = 99000;
    ItemCount = 3;
    ItemCode[1] = 5; ItemCode[2] = 40000; ItemCode[3] = 99500;
    // The next code is one above the highest code inside UserCodeFrom..UserCodeTo: 99500 lies
    // outside, so 40000 decides and 40001 follows.
    EXPECT_TRUE(NextFreeUserWordCode());
    EXPECT_EQ(NextUserItemCode, 40001);

    ItemCount = 0;
    EXPECT_TRUE(NextFreeUserWordCode());
    // With no units the result is 2, not the start of the range.
    EXPECT_EQ(NextUserItemCode, 2);

    // The top of a small range is taken: a free code below it, never a duplicate.
    dbparams::UserCodeFrom = 100;
    dbparams::UserCodeTo = 104;
    ItemCount = 2;
    ItemCode[1] = 101; ItemCode[2] = 103;
    EXPECT_TRUE(NextFreeUserWordCode());
    EXPECT_EQ(NextUserItemCode, 102);
    ItemCount = 3;
    ItemCode[3] = 102;
    // With 101, 102 and 103 taken the call fails and leaves NextUserItemCode at 0.
    EXPECT_FALSE(NextFreeUserWordCode());
    EXPECT_EQ(NextUserItemCode, 0);
}

TEST(ScrambleTest, KeyedShiftSkipsEveryLthCharacterAndNeverUsesTheLastKeyByte)
{
    // With a key of five bytes, position i (from 1) is shifted by key byte number i mod 5, and a
    // position with i mod 5 = 0 is left as it is, so the fifth key byte is never used.
    const QByteArray key = "QWZRT";
    QByteArray text;
    // Bytes from 0xF0 up make each shift by these key bytes pass 255, so the wrap modulo 256 is
    // checked.
    for (int i = 0; i < 12; ++i)
        text += char(0xF0 + i);
    const QByteArray enc = wordbase::ScrambleText(text, key, true);
    ASSERT_EQ(enc.size(), text.size());
    for (int i = 1; i <= 12; ++i) {
        const int r = i % 5;
        const int k = r == 0 ? 0 : static_cast<unsigned char>(key[r - 1]);
        EXPECT_EQ(static_cast<unsigned char>(enc[i - 1]), (static_cast<unsigned char>(text[i - 1]) + k) % 256) << i;
    }
    // Positions 5 and 10 are the unshifted ones.
    EXPECT_EQ(enc[4], text[4]);
    EXPECT_EQ(enc[9], text[9]);
    EXPECT_EQ(wordbase::ScrambleText(enc, key, false), text);
    EXPECT_TRUE(wordbase::ScrambleText(QByteArray(), key, true).isEmpty());
    // "MORVIK" on the first bytes: 'a' + 'M', 'b' + 'O'.
    EXPECT_EQ(wordbase::ScrambleText(QByteArray("ab"), "MORVIK", true), QByteArray("\xAE\xB1"));
}

// The text routine goes through the code page by table: for every code unit it must give what
// the byte routine gives on the unit's code page byte.
TEST(ScrambleTest, TextIsScrambledAsItsCodePageBytesAreForEveryCodeUnit)
{
    QString all;
    // Every code unit from 1 to FFFF except the surrogates, each as one character.
    for (int u = 1; u < 0x10000; ++u)
        if (!QChar::isSurrogate(char16_t(u)))
            all += QChar(char16_t(u));
    // The base key, a key of one byte (every byte its own cycle) and no key at all.
    for (const QByteArray &key : {wordbase::BaseFileKey, QByteArray("Q"), QByteArray()}) {
        for (const bool encode : {true, false}) {
            // The reference goes to code page 1250 bytes, scrambles them and comes back; the text
            // routine must give the same for encoding and decoding.
            const QString viaBytes = platform::fromCp1250(wordbase::ScrambleText(platform::toCp1250(all), key, encode));
            ASSERT_EQ(wordbase::ScrambleText(QStringView(all), key, encode), viaBytes) << key.constData() << encode;
        }
    }
}

// A file's lines go through one buffer: a short line after a long one is the short line only.
TEST(ScrambleTest, ABufferUsedAgainHoldsOnlyTheLastLine)
{
    const wordbase::TextScrambler decode(wordbase::BaseFileKey, false);
    const QString longLine = wordbase::ScrambleText(QStringLiteral("01 100012 11 pies = dog ="), wordbase::BaseFileKey, true);
    const QString shortLine = wordbase::ScrambleText(QStringLiteral("kot"), wordbase::BaseFileKey, true);
    QString buffer;
    // apply writes into the given buffer, which is used again for the next line.
    decode.apply(longLine, buffer);
    EXPECT_EQ(buffer, QStringLiteral("01 100012 11 pies = dog ="));
    const QString kept = buffer; // a copy taken of the buffer stays as it was
    decode.apply(shortLine, buffer);
    EXPECT_EQ(buffer, QStringLiteral("kot"));
    // The copy taken before the second call still holds the long line, so apply does not change
    // text the buffer shares with another string.
    EXPECT_EQ(kept, QStringLiteral("01 100012 11 pies = dog ="));
}

TEST(ScrambleTest, LineShiftWrapsAroundAndReturns)
{
    const QString line = QString::fromUtf16(u"ab\xFFFE\x0002ż");
    const QString enc = wordbase::ScrambleLine(line, true);
    // Units 0 and 2 are both shifted by 5: 'a' becomes 'f', and 0xFFFE + 5 = 0x10003 wraps to
    // 0x0003.
    EXPECT_EQ(enc[0].unicode(), 'a' + 5);
    EXPECT_EQ(enc[2].unicode(), 0x0003);
    EXPECT_EQ(wordbase::ScrambleLine(enc, false), line);
    EXPECT_TRUE(wordbase::ScrambleLine(QString(), true).isEmpty());
}

TEST_F(UnitFilesTest, ConnectionsCommentsAndCorrections)
{
    // Fields are "from=to=flag=": the line "short" gives nothing, spaces around numbers are
    // allowed, and a fourth field is ignored.
    writeAnsi("db/tb/con_a.txt", {"00010=60001=1=", "short", "00010 = 60002 = 0 = extra ="});
    LoadConnections(paths::BaseDir + "con_a.txt");
    ASSERT_EQ(ConnectionCount, 2);
    EXPECT_EQ(ConnectionFrom[1], 10);
    EXPECT_EQ(ConnectionTo[1], 60001);
    EXPECT_TRUE(ConnectionFlag[1]);
    EXPECT_EQ(ConnectionTo[2], 60002);
    EXPECT_FALSE(ConnectionFlag[2]);
    // Signs, letters of the code page, tabs, a lone CR and a last line without its end.
    inst.writeFile("db/tb/con_a.txt", QByteArray("+0011=\t-5\t=01=\r\n0012=6\xb9" "001=1\r\r\n  0000000013 =7=1234567890=\r\n"
                                                 "\xb9" "0014=60003=x=\n00015=60004= 1"));
    ClearConnections();
    // As the expected table shows: a sign is read, tabs and leading zeros around a number are
    // allowed, a number broken by a code page letter reads as 0, a flag is on only for 1 ("01"
    // included), a lone CR does not start a line, and the last line counts without its line end.
    LoadConnections(paths::BaseDir + "con_a.txt");
    ASSERT_EQ(ConnectionCount, 5);
    const int expected[][3] = {{11, -5, 1}, {12, 0, 1}, {13, 7, 0}, {0, 60003, 0}, {15, 60004, 1}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(ConnectionFrom[k + 1], expected[k][0]) << k;
        EXPECT_EQ(ConnectionTo[k + 1], expected[k][1]) << k;
        EXPECT_EQ(ConnectionFlag[k + 1], expected[k][2] == 1) << k;
    }

    ItemCount = 3;
    ItemCode[1] = 10; ItemCode[2] = 20; ItemCode[3] = 30;
    ItemType[1] = ItemType[2] = ItemType[3] = TypeWord;
    // The codes were written directly, so the index is invalidated before the comments look units
    // up by code.
    InvalidateItemIndex();
    CommentsChanged = 1;
    writeAnsi("1/tbkom.txt", {"10 = mój komentarz = 3 =", "20=bez końca", "99=nie ma=1=", "30 = c = 2 ="});
    LoadComments();
    EXPECT_EQ(ItemUserComment[1], QStringLiteral("mój komentarz"));
    EXPECT_EQ(ItemUserCommentType[1], 3);
    // A comment of type 3 turns its unit into a question-answer item.
    EXPECT_EQ(ItemType[1], TypeQuestionAnswer);
    EXPECT_EQ(ItemUserComment[2], QStringLiteral("bez końc")); // runs to the last character but one
    EXPECT_EQ(ItemUserCommentType[3], 0);
    EXPECT_EQ(ItemType[3], TypeWord);
    // Loading clears the flag set before it.
    EXPECT_EQ(CommentsChanged, 0);

    writeAnsi("db/tb/korekta_dane.txt", {"20 = popraw = 1010 =wskazówka=", "30 = krótkie = 1 = ="});
    LoadCorrections();
    EXPECT_TRUE(ItemHasCorrection[2]);
    EXPECT_EQ(ItemCorrectionText[2], "popraw");
    EXPECT_EQ(ItemCorrectionHint[2], QStringLiteral("wskazówka"));
    // The marks field is read digit by digit from 1: "1010" sets marks 1 and 3.
    EXPECT_TRUE(ItemCorrectionMarks[2][1]);
    EXPECT_FALSE(ItemCorrectionMarks[2][2]);
    EXPECT_TRUE(ItemCorrectionMarks[2][3]);
    EXPECT_FALSE(ItemCorrectionMarks[3][2]); // a missing mark is not set
    EXPECT_FALSE(ItemHasCorrection[1]);
    // The writer pads the marks to four digits and writes an empty hint as "==", in code page 1250
    // with CR LF.
    ASSERT_TRUE(SaveCorrections());
    EXPECT_EQ(inst.readFile("db/tb/korekta_dane.txt"),
              platform::toCp1250(QStringLiteral("20 = popraw = 1010 =wskazówka=\r\n30 = krótkie = 1000 ==\r\n")));
}

TEST_F(UnitFilesTest, ThematicGroupsNamesAndCategoryTexts)
{
    // With no group file there is one group, code 99.
    LoadThematicGroups();
    ASSERT_EQ(GroupCount, 1);
    EXPECT_EQ(GroupCodes[1], 99);
    EXPECT_EQ(GroupNames[1], QStringLiteral("Własne..."));

    writeAnsi("db/tb/gt_s.txt", {"3 = 0 = Animals = Zwierzęta = x =", "5 = 1 = Food = Jedzenie =", "7=1="});
    LoadThematicGroups();
    ASSERT_EQ(GroupCount, 2);
    QString name = "unchanged";
    // An unknown group code leaves the name as the caller had it.
    GetGroupName(4, name);
    EXPECT_EQ(name, "unchanged");
    GetGroupName(3, name);
    EXPECT_EQ(name, QStringLiteral("Zwierzęta"));

    ItemCount = 2;
    ItemGroup[1] = 3; ItemPartOfSpeech[1] = 6;
    ItemGroup[2] = 5; ItemPartOfSpeech[2] = 4;
    // With 30 as the second argument only the name comes back; with 1 and 3 the "Gr. tem.:" form,
    // and with 1 a part of speech follows, 6 as "(przysłówek)" while 4 leaves only a trailing
    // space. A row past ItemCount gives an empty text.
    EXPECT_EQ(ItemCategoryText(1, 30), QStringLiteral("Zwierzęta"));
    EXPECT_EQ(ItemCategoryText(1, 1), QStringLiteral("Gr. tem.: Zwierzęta (przysłówek)"));
    EXPECT_EQ(ItemCategoryText(2, 1), QStringLiteral("Gr. tem.: Jedzenie "));
    EXPECT_EQ(ItemCategoryText(2, 3), QStringLiteral("Gr. tem.: Jedzenie"));
    EXPECT_EQ(ItemCategoryText(3, 30), QString());

    // The writer puts out code, " 1 ", English and Polish name for each group: group 3's "0" comes
    // back as 1 and its "x" field is gone.
    ASSERT_TRUE(SaveThematicGroups());
    EXPECT_EQ(inst.readFile("db/tb/gt_s.txt"),
              platform::toCp1250(QStringLiteral("3= 1 =Animals=Zwierzęta=\r\n5= 1 =Food=Jedzenie=\r\n")));
}

TEST_F(UnitFilesTest, SentenceSearchKeysLowerOnlyAsciiLetters)
{
    ItemCount = 2;
    WordItemCount = 1;
    ItemText[1] = "Word";
    ItemText[2] = QStringLiteral("He <HAS>  gone Żółw");
    // Only rows past WordItemCount, the sentences, get a key: ASCII letters lowered, angle
    // brackets dropped and the double space made single.
    BuildSentenceSearchKeys();
    EXPECT_TRUE(ItemSearchKey[1].isEmpty());
    EXPECT_EQ(ItemSearchKey[2], QStringLiteral("he has gone Żółw"));

    // Letters outside the Polish code page stay what they are: two different Russian
    // sentences keep different keys.
    ItemCount = 3;
    ItemText[2] = QStringLiteral("Это <мой> Дом");
    ItemText[3] = QStringLiteral("Где твой кот");
    BuildSentenceSearchKeys();
    EXPECT_EQ(ItemSearchKey[2], QStringLiteral("Это мой Дом"));
    EXPECT_EQ(ItemSearchKey[3], QStringLiteral("Где твой кот"));
}

TEST(UnitFileLinesTest, FastSplitReadsLikeTheLineReader)
{
    // Low byte first, so u"\xFEFF" becomes the bytes FF FE.
    auto utf16 = [](const std::u16string &s) {
        QByteArray b;
        for (char16_t u : s) {
            b += char(u & 0xFF);
            b += char(u >> 8);
        }
        return b;
    };
    // No bytes, a leading mark, a mark inside a line, lone CRs, an odd trailing byte, a mark after
    // the last line end, and LF without CR.
    const QList<QByteArray> inputs = {
        QByteArray(),
        utf16(u"\xFEFF" u"abc\r\ndef\r\n"),
        utf16(u"a\xFEFF" u"b\r\n\r\nlast"),
        utf16(u"cr only\rnext\r\r\n"),
        utf16(u"odd\r\n") + 'x',
        utf16(u"\r\n\r\n\xFEFF"),
        utf16(u"żółw\r\n\n") + QByteArray("\x0A"),
    };
    for (const QByteArray &in : inputs) {
        EXPECT_EQ(wordbase::splitUnicodeLines(in), text::ReadUnicodeLines(in)) << in.toHex().constData();
        // The same bytes read from a file into memory of the cursor's own.
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write(in);
        // Writing leaves the position at the end; the cursor must start from the beginning.
        file.seek(0);
        wordbase::UnicodeLineCursor cursor(file);
        QStringList lines;
        QStringView line;
        // Each view the cursor hands out is copied into a QString before the next call.
        while (cursor.next(line))
            lines.append(line.toString());
        EXPECT_EQ(lines, text::ReadUnicodeLines(in)) << "from a file: " << in.toHex().constData();
    }
}

TEST_F(UnitFilesTest, UserCodesStayWithinFiveDigits)
{
    dbparams::UserCodeFrom = 99990;
    dbparams::UserCodeTo = 200000;
    ItemCount = 1;
    ItemCode[1] = 99999;
    EXPECT_TRUE(NextFreeUserWordCode());
    // 99999 is taken and 100000 would need six digits, so the code comes from below: 99991.
    EXPECT_EQ(NextUserItemCode, 99991);
}

TEST_F(UnitFilesTest, OldVersionItemFiles)
{
    writeUnicode("old.txt", {"02 100005 00 old word = stary =pl= syn= kom =snd =snd2 =hint= s =",
                             "02 100006 31 other = inny =pl= = = = = = x =", "short"});
    // The old format takes level and part of speech as written ("00" stays 0 and 0), reads "s" as
    // a qs question-answer item and "x" as a word, and skips "short".
    LoadOldItemFile(inst.path() + "old.txt");
    ASSERT_EQ(ItemCount, 2);
    EXPECT_EQ(ItemType[1], TypeQuestionAnswer);
    EXPECT_EQ(ItemIsQs[1], 1);
    EXPECT_EQ(ItemLevel[1], 0);          // taken as it is
    EXPECT_EQ(ItemPartOfSpeech[1], 0);
    EXPECT_EQ(ItemPlural[1], "pl");
    EXPECT_TRUE(ItemSentSynonyms[1].isEmpty());
    EXPECT_EQ(ItemHintR[1], "hint");
    EXPECT_EQ(ItemType[2], TypeWord);
    EXPECT_EQ(ItemLevel[2], 3);
}

TEST_F(UnitFilesTest, LoadDatabaseOrderChecksAndCorrectionMode)
{
    writeUnicode("db/tb/b_sba_50.txt", {baseLine(1, "w1", "n"), baseLine(2, "w2", "n")});
    writeUnicode("db/tb/sbusr_u.txt", {"01 140001 21 mine = moje = = = =u.ogg = = = n = = ="});
    writeUnicode("db/tb/b_zda_50.txt", {baseLine(60001, "The <cat>", "z")});
    writeAnsi("db/tb/con1.txt", {"00001=60001=1="});
    writeUnicode("1/sb_z_u.tb", {"01 000002 21 plain changed = x = = = = = = = n = = ="});
    inst.writeFile("korekta_panel.cfg", "");
    writeAnsi("db/tb/korekta_dane.txt", {"60001 = zdanie = 0001 = =" });
    // Each recording path names a file the install does not have, so the check reports the missing
    // recordings.
    RecordingPathForCheck = [this](int index) { return inst.path() + QStringLiteral("rec%1.ogg").arg(index); };
    LoadDatabase();
    RecordingPathForCheck = nullptr;
    // Four rows: the two base words with code 2 replaced by the changed line, the user word, and
    // the sentence, the only one that is no word.
    EXPECT_EQ(ItemCount, 4);
    EXPECT_EQ(WordItemCount, 3);
    // After loading it holds the highest code read, the sentence's 60001.
    EXPECT_EQ(NextUserItemCode, 60001);
    EXPECT_EQ(ItemText[2], "plain changed");
    EXPECT_EQ(ItemChanged[2], 1);
    EXPECT_EQ(ConnectionCount, 1);
    // The empty korekta_panel.cfg placed in the install goes with CorrectionMode on, and the
    // correction for code 60001 lands on the sentence in row 4.
    EXPECT_TRUE(CorrectionMode);
    EXPECT_TRUE(ItemHasCorrection[4]);
    EXPECT_EQ(messages.infos,
              QStringList{QStringLiteral("Brak płyty z nagraniami dźwiękowymi. Program może działać niepoprawnie!")});
    EXPECT_TRUE(messages.progressCaptions.contains(QStringLiteral("Czytam bazę (1)...")));
    EXPECT_TRUE(messages.progressCaptions.contains(QStringLiteral("Czytam bazę (2)...")));
}

TEST_F(UnitFilesTest, NewCodesAvoidChangedLinesKeptAside)
{
    dbparams::UserCodeFrom = 1000;
    dbparams::UserCodeTo = 99000;
    ItemCount = 1;
    ItemCode[1] = 1005;
    UnplacedChangedLines << "01 101010 21 gone = x = = = = = = = n = = =";
    // The set-aside "101010" has sound kind 1 and code 1010, above the 1005 in the table, so the
    // next code is 1011.
    EXPECT_TRUE(NextFreeUserWordCode());
    EXPECT_EQ(NextUserItemCode, 1011);
}
