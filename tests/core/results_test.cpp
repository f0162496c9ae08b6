// The results table: its 208-byte record, the file, recording results, the course list and
// the learner's own exercises.
#include "core/Clock.h"
#include "core/ExerciseList.h"
#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/Results.h"

#include "data_core_support.h"

using namespace results;

namespace {

// Name "abc", title "Tytuł", kind 80, level 2, digit 5, date 45000.5, score 77, done 3 times,
// completed, short text "bc"; every other byte 0.
const char *kGoldenHex =
    "03616263"                                       // 0: length 3, "abc"
    "000000000000000000000000000000000000000000000000" // 4..50: rest of the 51-byte name
    "0000000000000000000000000000000000000000000000"
    "0554797475b3"                                   // 51: length 5, "Tytuł" (ł = B3)
    "0000000000000000000000000000000000000000000000000000000000" // 57..171: rest of the 121-byte title
    "0000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000000000"
    "500205"                                         // 172 kind 80, 173 level 2, 174 digit 5
    "00"                                             // 175 reserved
    "0000000010f9e540"                               // 176 45000.5
    "4d"                                             // 184 score 77
    "000000"                                         // 185 reserved
    "03000000"                                       // 188 times done 3
    "01"                                             // 192 completed
    "026263"                                         // 193 length 2, "bc"
    "00000000000000000000"                           // 196..205
    "0000";                                          // 206 reserved                                          // 206 reserved

TCwInfo goldenRecord()
{
    TCwInfo r;
    r.Name = "abc";
    r.Title = QStringLiteral("Tytuł");
    r.Kind = 80;
    r.Level = 2;
    r.Digit = 5;
    r.ResultDate = 45000.5;
    r.Score = 77;
    r.TimesDone = 3;
    r.Completed = 1;
    r.ShortText = "bc";
    return r;
}

TCwInfo entry(const QString &name, quint8 kind = 80, quint8 level = 0, int timesDone = 0)
{
    TCwInfo r;
    r.Name = name;
    r.Title = name.toUpper();
    r.Kind = kind;
    r.Level = level;
    r.TimesDone = timesDone;
    r.ShortText = name.mid(1, 2);
    return r;
}

class ResultsTest : public datatest::DataCoreTest
{
protected:
    void SetUp() override
    {
        DataCoreTest::SetUp();
        ClearCwInfo();
        lessonlists::ClearLessonLists();
    }
    void setTable(const QList<TCwInfo> &records)
    {
        ClearCwInfo();
        for (const TCwInfo &r : records)
            cw_info[++CwInfoCount] = r;
    }
    core::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 0))};
};

} // namespace

TEST(CwInfoRecordTest, GoldenRecordInHex)
{
    const QByteArray golden = QByteArray::fromHex(kGoldenHex);
    ASSERT_EQ(golden.size(), CwInfoRecordSize);
    EXPECT_EQ(EncodeCwInfo(goldenRecord()).toHex(), golden.toHex());

    const TCwInfo back = DecodeCwInfo(golden.constData());
    EXPECT_EQ(back.Name, "abc");
    EXPECT_EQ(back.Title, QStringLiteral("Tytuł"));
    EXPECT_EQ(back.Kind, 80);
    EXPECT_EQ(back.Level, 2);
    EXPECT_EQ(back.Digit, 5);
    EXPECT_EQ(back.ResultDate, 45000.5);
    EXPECT_EQ(back.Score, 77);
    EXPECT_EQ(back.TimesDone, 3);
    EXPECT_EQ(back.Completed, 1);
    EXPECT_EQ(back.ShortText, "bc");
}

TEST(CwInfoRecordTest, ReservedBytesAndStringTailsAreKept)
{
    QByteArray bytes = QByteArray::fromHex(kGoldenHex);
    for (int offset : {10, 50, 100, 175, 185, 186, 187, 200, 206, 207})
        bytes[offset] = char(0xA5);
    TCwInfo r = DecodeCwInfo(bytes.constData());
    EXPECT_EQ(EncodeCwInfo(r), bytes);
    // A shorter name leaves the bytes behind its new length as they were.
    r.Name = "ab";
    const QByteArray changed = EncodeCwInfo(r);
    EXPECT_EQ(changed[0], char(2));
    EXPECT_EQ(changed[3], 'c');
    EXPECT_EQ(changed.mid(4), bytes.mid(4));
    // Texts too long for their field are cut to it.
    r.Name = QString(60, 'x');
    const QByteArray cut = EncodeCwInfo(r);
    EXPECT_EQ(cut[0], char(50));
    EXPECT_EQ(DecodeCwInfo(cut.constData()).Name, QString(50, 'x'));
}

TEST_F(ResultsTest, SaveWritesOwnExercisesLastAndSkipsEmptySlots)
{
    setTable({entry("2own"), entry("a1"), entry(""), entry("b1")});
    ASSERT_TRUE(SaveProfile("tb"));
    const QByteArray file = inst.readFile("1/tb");
    ASSERT_EQ(file.size(), 3 * CwInfoRecordSize);
    LoadProfile(false);
    ASSERT_EQ(CwInfoCount, 3);
    EXPECT_EQ(cw_info[1].Name, "a1");
    EXPECT_EQ(cw_info[2].Name, "b1");
    EXPECT_EQ(cw_info[3].Name, "2own");
    // The fourth entry of the table before is not left behind the three read.
    EXPECT_TRUE(cw_info[4].Name.isEmpty());
    EXPECT_EQ(cw_info[4].TimesDone, 0);
    // Reading and writing again gives the same bytes.
    ASSERT_TRUE(SaveProfile("tb"));
    EXPECT_EQ(inst.readFile("1/tb"), file);
}

TEST_F(ResultsTest, OverfullAndTruncatedFiles)
{
    QByteArray bytes;
    for (int i = 1; i <= max_cw_info + 2; ++i)
        bytes += EncodeCwInfo(entry(QStringLiteral("n%1").arg(i)));
    bytes += QByteArray(100, 'x'); // a record cut short
    inst.writeFile("1/tb", bytes);
    LoadProfile(true);
    EXPECT_EQ(CwInfoCount, max_cw_info);
    EXPECT_EQ(cw_info[max_cw_info].Name, QStringLiteral("n%1").arg(max_cw_info + 2));
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Błąd! Za małe max_cw_info!!!")});
    EXPECT_EQ(messages.progressCaptions, QStringList{"Czytam profil..."});
}

TEST_F(ResultsTest, SpecialBonusRecordsAreMarked)
{
    setTable({entry("xxx_2_charakter.def"), entry("abcdkomunikacja.pre"), entry("abcd2_dom.tab"), entry("abcdother")});
    SaveProfile("tb");
    LoadProfile(false);
    EXPECT_TRUE(CwInfoSpecial[1]);
    EXPECT_TRUE(CwInfoSpecial[2]);
    EXPECT_TRUE(CwInfoSpecial[3]);
    EXPECT_FALSE(CwInfoSpecial[4]);
}

TEST_F(ResultsTest, RecordingMovesTheRunOfTheNameToTheEnd)
{
    QList<TCwInfo> table;
    for (int i = 1; i <= 40; ++i)
        table << entry(QStringLiteral("e%1").arg(i));
    setTable(table);

    EXPECT_FALSE(RecordExerciseResult(50, "unknown", 3, 0, 1));
    EXPECT_EQ(CwInfoCount, 40);

    ASSERT_TRUE(RecordExerciseResult(-5, "E10", 3, 0, 1));
    EXPECT_EQ(CwInfoCount, 42);
    EXPECT_TRUE(cw_info[10].Name.isEmpty());
    EXPECT_EQ(cw_info[41].Name, "e10");
    EXPECT_EQ(cw_info[41].TimesDone, 0);
    EXPECT_EQ(cw_info[42].Name, "e10");
    EXPECT_EQ(cw_info[42].Title, "E10");
    EXPECT_EQ(cw_info[42].ShortText, "10");
    EXPECT_EQ(cw_info[42].Kind, 3);
    EXPECT_EQ(cw_info[42].Score, 0); // a negative score is kept as 0
    EXPECT_EQ(cw_info[42].TimesDone, 1);

    // The same name, kind and level again: updated in place.
    ASSERT_TRUE(RecordExerciseResult(90, "e10", 3, 0, 0));
    EXPECT_EQ(CwInfoCount, 42);
    EXPECT_EQ(cw_info[42].Score, 90);
    EXPECT_EQ(cw_info[42].TimesDone, 2);
    EXPECT_EQ(cw_info[42].Completed, 0);

    // A run of two that already ends the table still moves behind itself.
    ASSERT_TRUE(RecordExerciseResult(10, "e10", 5, 1, 1));
    EXPECT_EQ(CwInfoCount, 45);
    EXPECT_TRUE(cw_info[41].Name.isEmpty());
    EXPECT_EQ(cw_info[43].Name, "e10");
    EXPECT_EQ(cw_info[44].Kind, 3);
    EXPECT_EQ(cw_info[45].Kind, 5);

    SaveProfile("tb");
    LoadProfile(false);
    EXPECT_EQ(CwInfoCount, 42); // the holes are gone
    EXPECT_EQ(cw_info[10].Name, "e11");
    EXPECT_EQ(cw_info[40].Name, "e10");

    // The list entry is the last record: nothing moves.
    setTable({entry("x"), entry("y")});
    ASSERT_TRUE(RecordExerciseResult(10, "y", 3, 0, 1));
    EXPECT_EQ(CwInfoCount, 3);
    EXPECT_EQ(cw_info[2].Name, "y");
    EXPECT_EQ(cw_info[3].Name, "y");
}

TEST_F(ResultsTest, RecordingOnAFullTableCompactsOrRefuses)
{
    QList<TCwInfo> table;
    for (int i = 1; i <= max_cw_info; ++i)
        table << entry(QStringLiteral("e%1").arg(i));
    setTable(table);
    // No room and no holes: nothing is recorded and nothing is overwritten.
    EXPECT_FALSE(RecordExerciseResult(50, "e5", 3, 0, 1));
    EXPECT_EQ(CwInfoCount, max_cw_info);
    EXPECT_EQ(cw_info[5].Name, "e5");
    EXPECT_EQ(cw_info[max_cw_info].Name, QStringLiteral("e%1").arg(max_cw_info));
    // A few holes: the table closes them and the result fits.
    cw_info[1].Name.clear();
    cw_info[2].Name.clear();
    EXPECT_TRUE(RecordExerciseResult(50, "e5", 3, 0, 1));
    EXPECT_LE(CwInfoCount, max_cw_info);
    EXPECT_EQ(cw_info[CwInfoCount].Name, "e5");
    EXPECT_EQ(cw_info[CwInfoCount].TimesDone, 1);
    EXPECT_EQ(cw_info[CwInfoCount - 1].Name, "e5");
}

TEST_F(ResultsTest, HistoryTextAveragesTheCountedResults)
{
    TCwInfo listEntry = entry("abc");
    TCwInfo first = entry("abc", 4, 0, 2);
    first.Score = 80;
    first.Completed = 1;
    TCwInfo second = entry("abc", 6, 0, 1);
    second.Score = 60;
    second.Completed = 0;
    second.ResultDate = platform::toTDateTime(QDate(2026, 2, 1));
    setTable({listEntry, first, entry("other", 4, 0, 5), second});
    EXPECT_EQ(ExerciseHistoryText("ABC"), QStringLiteral("Ostatnio: 2026-02-01 Wpisywanie tłumaczenia 70 %! "));
    EXPECT_EQ(ExerciseHistoryText("nothing"), QString());
    // 75 + 76 averages to 75.5, which rounds to the even 76.
    TCwInfo a = entry("h", 4, 0, 1);
    a.Score = 75;
    a.Completed = 1;
    TCwInfo b = entry("h", 4, 1, 1);
    b.Score = 76;
    b.Completed = 1;
    b.ResultDate = platform::toTDateTime(QDate(2026, 2, 2));
    setTable({a, b});
    EXPECT_EQ(ExerciseHistoryText("h"), QStringLiteral("Ostatnio: 2026-02-02 Wybór tłumaczenia 76 % "));
}

// The exercise list reads every history in one pass: each text must be the one a pass for that
// exercise alone gives, for interleaved runs, entries never done and names in capitals.
TEST_F(ResultsTest, HistoryTextsOfAllExercisesAreThoseOfEachOne)
{
    TCwInfo a1 = entry("abc", 4, 0, 2);
    a1.Score = 80;
    a1.Completed = 1;
    TCwInfo b1 = entry("def", 6, 0, 1);
    b1.Score = 33;
    b1.Completed = 0;
    TCwInfo a2 = entry("abc", 6, 1, 1);
    a2.Score = 61;
    a2.Completed = 1;
    a2.ResultDate = platform::toTDateTime(QDate(2026, 3, 4));
    TCwInfo upper = entry("XYZ", 4, 0, 1);
    upper.Score = 90;
    setTable({entry("abc"), a1, b1, entry("never"), a2, upper, entry("def", 4, 0, 0)});
    const QHash<QString, QString> texts = ExerciseHistoryTexts();
    for (const char *name : {"abc", "def", "never", "xyz", "XYZ"})
        EXPECT_EQ(texts.value(LowerAscii(QString::fromLatin1(name))), ExerciseHistoryText(QString::fromLatin1(name)))
            << name;
    EXPECT_EQ(texts.value("abc"), QStringLiteral("Ostatnio: 2026-03-04 Wpisywanie tłumaczenia 70 % "));
    EXPECT_FALSE(texts.contains("never"));
}

TEST_F(ResultsTest, CourseListBuildsTheTable)
{
    setTable({entry("stale1"), entry("stale2"), entry("stale3")});
    writeAnsi("db/tb/cwa_s.txt", {" 7=A12345xyz=Pierwszy pakiet= ", "8=B9=Drugi=x=", "9=tylko=dwa", ""});
    GenerateCwInfo();
    ASSERT_EQ(CwInfoCount, 2);
    EXPECT_EQ(cw_info[1].Name, "a12345xyz");
    EXPECT_EQ(cw_info[1].Title, "Pierwszy pakiet");
    EXPECT_EQ(cw_info[1].Kind, 80);
    EXPECT_EQ(cw_info[1].Digit, 4);
    EXPECT_EQ(cw_info[1].ShortText, "12");
    EXPECT_EQ(cw_info[1].ResultDate, platform::toTDateTime(core::now()));
    EXPECT_EQ(cw_info[2].Kind, 81);
    EXPECT_EQ(cw_info[2].Digit, 0);
    EXPECT_TRUE(cw_info[3].Name.isEmpty()); // nothing stale above the new count
}

TEST_F(ResultsTest, OwnExerciseRecordsFollowTheFile)
{
    setTable({entry("a1"), entry("2xy-0001"), entry("2gone-0002")});
    writeUnicode("db/tb/cwa_su_u.txt", {"9=2XY-0001=Moje=00001", "9=2new-0007= Nowe =00002=00003"});
    UpdateUserCwInfo();
    ASSERT_EQ(CwInfoCount, 4);
    EXPECT_EQ(cw_info[2].Name, "2xy-0001");
    EXPECT_TRUE(cw_info[3].Name.isEmpty());
    EXPECT_EQ(cw_info[4].Name, "2new-0007");
    EXPECT_EQ(cw_info[4].Title, "Nowe");
    EXPECT_EQ(cw_info[4].Kind, 82);
    EXPECT_EQ(cw_info[4].Digit, 0); // character 5 is "-"
    EXPECT_EQ(cw_info[4].ShortText, "ne");
    // Saved as <BaseId>.
    EXPECT_EQ(inst.readFile("1/tb").size(), 3 * CwInfoRecordSize);

    lessonlists::LessonKindIndex = 4;
    LoadUserExercise(" 2NEW-0007 ");
    EXPECT_EQ(lessonlists::LessonKindIndex, 0);
    ASSERT_EQ(lessonlists::SessionCount, 2);
    EXPECT_EQ(lessonlists::SessionItems[1], 2);
    EXPECT_EQ(lessonlists::SessionItems[2], 3);

    EXPECT_TRUE(UserExerciseExists("Nowe", "ignored"));
    EXPECT_FALSE(UserExerciseExists("nowe", ""));
}

// A package of the course list carries its items behind its title, as own exercises do; an
// own exercise of the same identifier comes first, and a name listed nowhere loads nothing.
TEST_F(ResultsTest, CoursePackagesLoadTheirItemsFromTheCourseList)
{
    writeAnsi("db/tb/cwa_s.txt", {"7=001_1_slowka=Dom: słówka, poziom 1=00101=00102=00103",
                                  " 8=101_1_zdania=Dom: zdania, poziom 1 ", "7=dup=Twice=00007"});
    writeUnicode("db/tb/cwa_su_u.txt", {"9=2xy-0001=Moje=00001", "9=dup=Own=00009=00010"});
    struct Case { const char *id; QList<int> items; };
    const Case cases[] = {
        {" 001_1_SLOWKA ", {101, 102, 103}},
        {"101_1_zdania", {}},          // nothing behind its title
        {"2xy-0001", {1}},
        {"dup", {9, 10}},              // the learner's own line is read first
        {"002_1_slowka", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        lessonlists::SessionCount = 7;
        LoadUserExercise(QString::fromUtf8(c.id));
        QList<int> got;
        for (int i = 1; i <= lessonlists::SessionCount; ++i)
            got.append(lessonlists::SessionItems[i]);
        EXPECT_EQ(got, c.items);
    }
    // Without a file of own exercises the course list still answers.
    QFile::remove(inst.path() + "db/tb/cwa_su_u.txt");
    LoadUserExercise("dup");
    ASSERT_EQ(lessonlists::SessionCount, 1);
    EXPECT_EQ(lessonlists::SessionItems[1], 7);
}

TEST_F(ResultsTest, SavingOwnExercises)
{
    using lessonlists::SessionCount;
    using lessonlists::SessionItems;
    SessionCount = 0;
    EXPECT_FALSE(SaveUserExercise("x", "2ab", 1));
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Brak słówek do zapisu ćwiczenia!")});

    // Removing from a missing file creates nothing.
    EXPECT_TRUE(SaveUserExercise("", "2ab-0001", 2));
    EXPECT_FALSE(QFileInfo::exists(inst.path() + "db/tb/cwa_su_u.txt"));

    SessionCount = 2;
    SessionItems[1] = 12;
    SessionItems[2] = 345;
    ASSERT_TRUE(SaveUserExercise("Pierwsze", "2AB", 1));
    EXPECT_EQ(readUnicode("db/tb/cwa_su_u.txt"), QStringList{"9=2AB-0001=Pierwsze=00012=00345"});

    writeUnicode("db/tb/cwa_su_u.txt", {"9=2ab-0003=Stare=00001", "9=2ab-0012=Inne=00002", "9=2ab-0005=Piąte=00005"});
    ASSERT_TRUE(SaveUserExercise("Nowe", "2ab", 1));
    EXPECT_EQ(readUnicode("db/tb/cwa_su_u.txt").last(), "9=2ab-0013=Nowe=00012=00345");

    // Saving under a name that an earlier line has: that line gets a number no later line has.
    ASSERT_TRUE(SaveUserExercise("Stare", "2ab", 1));
    QStringList lines = readUnicode("db/tb/cwa_su_u.txt");
    EXPECT_EQ(lines[0], "9=2ab-0014=Stare=00012=00345");
    EXPECT_EQ(lines.size(), 4);

    // Saving under its identifier (a loaded exercise saved again) keeps name and identifier,
    // however often it is saved.
    ASSERT_TRUE(SaveUserExercise("Inne", "2ab-0012", 1));
    lines = readUnicode("db/tb/cwa_su_u.txt");
    EXPECT_EQ(lines[1], QStringLiteral("9=2ab-0012=Inne=00012=00345"));
    ASSERT_TRUE(SaveUserExercise(QStringLiteral("Inne"), "2ab-0012", 1));
    EXPECT_EQ(readUnicode("db/tb/cwa_su_u.txt")[1], QStringLiteral("9=2ab-0012=Inne=00012=00345"));
    EXPECT_EQ(UserExerciseIdentifier("Inne"), "2ab-0012");
    EXPECT_TRUE(UserExerciseIdentifier("Brak").isEmpty());

    // Removing drops exactly that line.
    ASSERT_TRUE(SaveUserExercise("", "2AB-0012", 2));
    lines = readUnicode("db/tb/cwa_su_u.txt");
    EXPECT_EQ(lines.size(), 3);
    for (const QString &l : lines)
        EXPECT_FALSE(l.startsWith("9=2ab-0012="));
    EXPECT_FALSE(QFileInfo::exists(inst.path() + "db/tb/cw_tmp.txt"));

    // Past 9999 the number outgrows its four digits and still never repeats.
    writeUnicode("db/tb/cwa_su_u.txt", {"9=2ab-9999=Dużo=00001"});
    ASSERT_TRUE(SaveUserExercise("A", "2ab", 1));
    ASSERT_TRUE(SaveUserExercise("B", "2ab", 1));
    EXPECT_EQ(readUnicode("db/tb/cwa_su_u.txt"),
              (QStringList{QStringLiteral("9=2ab-9999=Dużo=00001"), "9=2ab-10000=A=00012=00345",
                           "9=2ab-10001=B=00012=00345"}));
}

// What stands at the file's name and cannot be taken away stays, and the learner is told so.
TEST_F(ResultsTest, SavingOwnExercisesOverSomethingThatCannotBeRemovedSaysSo)
{
    lessonlists::SessionCount = 1;
    lessonlists::SessionItems[1] = 7;
    const QString path = inst.path() + "db/tb/cwa_su_u.txt";
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    EXPECT_FALSE(SaveUserExercise("Nowe", "2ab", 1));
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Nie skasowałem pliku: ") + path});
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
    EXPECT_FALSE(QFileInfo::exists(inst.path() + "db/tb/cw_tmp.txt"));
}
