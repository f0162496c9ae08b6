#include "core/AnsiTextFile.h"
#include "core/Clock.h"
#include "core/Paths.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/RepetitionSideFile.h"
#include "core/RepetitionSource.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"

#include "RecordingMessages.h"
#include "RepetitionFileBytes.h"
#include "TempInstall.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <limits>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace repetitions;

namespace {

using Recorder = testsupport::RecordingMessages;

// A record checked by hand against the layout: code 12345, reserved AA BB CC DD, first date
// 45000.0, last date 45100.75, repetition 7, interval 21, previous 13, reserved 01 02 03 04,
// factor 2.5, kind 1 state 2, kind 2 state 2 with its flag (102), kind 3 state 1, known 1,
// in trash 0, 3 wrong answers, reserved 05 06 07.
const char *kGoldenHex =
    "39300000aabbccdd"
    "0000000000f9e540"
    "00000000980" "5e640"
    "07000000"
    "15000000"
    "0d000000"
    "01020304"
    "0000000000000440"
    "0266010000000000000000000000000000000100"
    "03"
    "050607";

QByteArray golden()
{
    return QByteArray::fromHex(QByteArray(kGoldenHex).replace(' ', ""));
}

TRepetitionRec goldenRecord()
{
    TRepetitionRec r;
    r.Code = 12345;
    r.Reserved4 = {0xAA, 0xBB, 0xCC, 0xDD};
    r.FirstDate = 45000.0;
    r.LastDate = 45100.75;
    r.RepetitionNo = 7;
    r.Interval = 21;
    r.PrevInterval = 13;
    r.Reserved36 = {1, 2, 3, 4};
    r.Factor = 2.5;
    r.KindState[1] = 2;
    r.KindState[2] = 102;
    r.KindState[3] = 1;
    r.Known() = 1;
    r.WrongAnswers = 3;
    r.Reserved69 = {5, 6, 7};
    return r;
}

TRepetitionRec record(int code, int interval)
{
    TRepetitionRec r;
    r.Code = code;
    r.Interval = interval;
    r.LastDate = 45000.0;
    r.Factor = 1.5;
    return r;
}

class RepetitionFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = core::setMessages(&rec);
        paths::ExeDir = inst.path();
        paths::SetBaseAndUser("en", inst.path() + "Jan/");
        ASSERT_TRUE(QDir().mkpath(inst.path() + "Jan"));
        settings::ResetUserSettings();
        // A base of 200 items with codes 1001..1200.
        wordbase::ClearWordBase();
        wordbase::ItemCount = 200;
        for (int i = 1; i <= 200; ++i)
            wordbase::ItemCode[i] = 1000 + i;
        wordbase::InvalidateItemIndex();
        ClearRepetitions();
    }
    void TearDown() override
    {
        core::setMessages(previous);
        wordbase::ClearWordBase();
        ClearRepetitions();
        settings::ResetUserSettings();
    }

    TempInstall inst;
    Recorder rec;
    core::UserMessages *previous = nullptr;
};

} // namespace

TEST(RepetitionRecord, GoldenBytes)
{
    ASSERT_EQ(golden().size(), kRecordSize);
    EXPECT_EQ(EncodeRecord(goldenRecord()).toHex(), golden().toHex());
    EXPECT_EQ(DecodeRecord(golden().constData()), goldenRecord());
}

TEST_F(RepetitionFileTest, FlagsComeOffOnLoadAndGoBackOnSave)
{
    TRepetitionRec r = goldenRecord();
    r.Code = 1005;
    r.KindState[19] = 150; // known and trash bytes are never offset
    r.KindState[20] = 101;
    ASSERT_TRUE(inst.writeFile("Jan/en.p", EncodeRecord(r)));
    EXPECT_EQ(LoadUserRepetitions(), 1);
    EXPECT_EQ(RepetitionMax, 5);
    EXPECT_EQ(Repetitions[5].KindState[2], 2);
    EXPECT_EQ(RepetitionFlags[5][2], 1);
    EXPECT_EQ(RepetitionFlags[5][1], 0);
    EXPECT_EQ(Repetitions[5].KindState[19], 150);
    EXPECT_EQ(Repetitions[5].InTrash(), 101);
    EXPECT_EQ(Repetitions[5].Reserved36, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));

    ASSERT_TRUE(SaveUserRepetitions());
    EXPECT_EQ(inst.readFile("Jan/en.p").toHex(), EncodeRecord(r).toHex());
    EXPECT_EQ(RepetitionMax, 200);
    EXPECT_EQ(settings::LastRepetitionCount, 1);
}

TEST_F(RepetitionFileTest, RecordsOfMissingItemsCountButAreDropped)
{
    QList<TRepetitionRec> recs;
    for (int i = 1; i <= 117; ++i)
        recs << record(1000 + i, i);
    recs.insert(10, record(5, 1));   // codes no longer in the base
    recs.insert(50, record(99999, 1));
    recs.insert(90, record(0, 1));
    ASSERT_TRUE(inst.writeFile("Jan/en.p5", testsupport::RepetitionFileBytes(recs) + QByteArray(30, 'x'))); // and a cut record

    EXPECT_EQ(LoadRepetitionsReport("en.p5"), 120);
    EXPECT_TRUE(rec.infos.isEmpty()) << "the count is told by the restore once the records are saved";
    EXPECT_EQ(RepetitionsReadText(120), "Wczytano informacje o 120 powtórkach.");
    EXPECT_EQ(settings::LastRepetitionCount, 120);
    EXPECT_EQ(RepetitionMax, 117);
    EXPECT_EQ(Repetitions[117].Interval, 117);

    ASSERT_TRUE(SaveUserRepetitions());
    EXPECT_EQ(inst.readFile("Jan/en.p").size(), 117 * kRecordSize);
    EXPECT_EQ(settings::LastRepetitionCount, 117);
    EXPECT_EQ(rec.progressCaptions.last(), "Zapisuję powtórki...");
}

TEST_F(RepetitionFileTest, FewerRecordsThanLastTimeGivesTheDamageHint)
{
    ASSERT_TRUE(inst.writeFile("Jan/en.p", testsupport::RepetitionFileBytes({record(1001, 1), record(1002, 2)})));
    settings::LastRepetitionCount = 5;
    EXPECT_EQ(LoadUserRepetitions(), 2);
    EXPECT_EQ(rec.infos, QStringList{"Wczytano informacje o 2 powtórkach. Uszkodzone pliki można odtworzyć "
                                     "funkcją Ustawienia/Wczytaj powtórki z kopii."});
    EXPECT_EQ(settings::LastRepetitionCount, 5);

    // A missing file is an empty table; with no earlier count there is no hint.
    rec.infos.clear();
    settings::LastRepetitionCount = 0;
    QFile::remove(inst.path() + "Jan/en.p");
    EXPECT_EQ(LoadUserRepetitions(), 0);
    EXPECT_TRUE(rec.infos.isEmpty());
    EXPECT_EQ(RepetitionMax, 0);
}

TEST_F(RepetitionFileTest, SecondLoadStartsFromCleanRecords)
{
    TRepetitionRec full = goldenRecord();
    full.Code = 1003;
    ASSERT_TRUE(inst.writeFile("Jan/en.p", EncodeRecord(full)));
    LoadUserRepetitions();
    ASSERT_EQ(Repetitions[3].Factor, 2.5);

    // The next learner's file holds another item only: nothing of item 3 may survive.
    ASSERT_TRUE(inst.writeFile("Jan/en.p", EncodeRecord(record(1004, 9))));
    LoadUserRepetitions();
    EXPECT_EQ(Repetitions[3], TRepetitionRec{});
    EXPECT_EQ(RepetitionFlags[3][2], 0);
    EXPECT_EQ(Repetitions[4].Interval, 9);
}

TEST_F(RepetitionFileTest, FailedSaveIsReportedAndNothingIsTakenAsDone)
{
    Repetitions[1] = record(1001, 3);
    settings::LastRepetitionCount = 42;
    paths::UserDir = inst.path() + "nobody/";
    EXPECT_FALSE(SaveUserRepetitions());
    EXPECT_EQ(rec.infos, QStringList{"Nie udało się zapisać pliku en.p."});
    EXPECT_EQ(settings::LastRepetitionCount, 42);
    EXPECT_FALSE(QFileInfo::exists(inst.path() + "nobody/en.pi"));
}

TEST(RepetitionSideFile, LinesAndDateText)
{
    EXPECT_EQ(DateTimeText(QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9))), "2026-03-05 07:08:09");
    EXPECT_EQ(DateTimeText(QDateTime(QDate(2026, 3, 5), QTime(0, 0))), "2026-03-05");
    const RepetitionInfoEntry e{"en.p", "2026-03-05 07:08:09", 117, 12};
    EXPECT_EQ(RepetitionInfoLine(e), "en.p=2026-03-05 07:08:09=117= 12= ");
    EXPECT_EQ(ParseRepetitionInfoLine("  en.p=2026-03-05 07:08:09=117= 12= "), e);
    // A line without its fourth "=" ends at the end of the line; damaged numbers read as 0.
    EXPECT_EQ(ParseRepetitionInfoLine("en.p5 = 2026-01-01 =x= 7"), (RepetitionInfoEntry{"en.p5", "2026-01-01", 0, 7}));
    EXPECT_EQ(ParseRepetitionInfoLine("only"), (RepetitionInfoEntry{"only", "", 0, 0}));
}

TEST_F(RepetitionFileTest, BackupRotationOverSessions)
{
    for (int i = 1; i <= 10; ++i)
        Repetitions[i] = record(1000 + i, i);
    RepetitionMax = 10;

    auto sideNames = [] {
        QStringList names;
        for (const RepetitionInfoEntry &e : ReadRepetitionInfo())
            names << e.name;
        return names;
    };
    auto sideDate = [](const QString &name) {
        for (const RepetitionInfoEntry &e : ReadRepetitionInfo())
            if (e.name == name)
                return e.dateText;
        return QString();
    };

    // Sessions 1..15, one log-out each, a day apart. The records of each save are marked by
    // the interval of item 1, so the content of every backup tells the session it came from.
    QDate day(2026, 1, 1);
    for (int session = 1; session <= 15; ++session) {
        core::ScopedFixedClock clock(QDateTime(day.addDays(session), QTime(20, 0)));
        settings::SessionCounter = session;
        Repetitions[1].Interval = session;
        ASSERT_TRUE(SaveUserRepetitions());
        ASSERT_TRUE(RotateRepetitionBackups());
    }
    auto sessionIn = [&](const QString &name) {
        const QByteArray b = inst.readFile("Jan/" + name);
        return b.size() < kRecordSize ? -1 : DecodeRecord(b.constData()).Interval;
    };
    EXPECT_EQ(sessionIn("en.p"), 15);
    EXPECT_EQ(sessionIn("en.pk"), 14);
    EXPECT_EQ(sessionIn("en.p5"), 15);
    EXPECT_EQ(sessionIn("en.p10"), 10);
    EXPECT_EQ(sessionIn("en.p15"), 5);
    EXPECT_EQ(sideNames(), (QStringList{"en.p", "en.pk", "en.p15", "en.p10", "en.p5"}));
    EXPECT_EQ(sideDate("en.p15"), "2026-01-06 20:00:00");
    EXPECT_EQ(sideDate("en.p10"), "2026-01-11 20:00:00");
    EXPECT_EQ(sideDate("en.p5"), "2026-01-16 20:00:00");
    EXPECT_EQ(sideDate("en.pk"), "2026-01-15 20:00:00");
    for (const RepetitionInfoEntry &e : ReadRepetitionInfo())
        EXPECT_EQ(e.count, 10) << e.name.toStdString();

    // Session 20: .p15 is replaced by the old .p10.
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    settings::SessionCounter = 20;
    Repetitions[1].Interval = 20;
    ASSERT_TRUE(RotateRepetitionBackups());
    EXPECT_EQ(sessionIn("en.p15"), 10);
    EXPECT_EQ(sessionIn("en.p10"), 15);
    EXPECT_EQ(sessionIn("en.p5"), 20);
    EXPECT_EQ(sideDate("en.p5"), "2026-02-01");
    EXPECT_EQ(ReadRepetitionInfo().size(), 5);
}

TEST_F(RepetitionFileTest, SideFileNeverHoldsMoreThanTenLines)
{
    QStringList lines;
    for (int i = 1; i <= 14; ++i)
        lines << QString("old%1=2026-01-01=1= 1= ").arg(i);
    ASSERT_TRUE(inst.writeFile("Jan/en.pi", text::AnsiFileBytes(lines)));
    ASSERT_TRUE(UpdateRepetitionInfo("en.p", 3));
    const auto entries = ReadRepetitionInfo();
    ASSERT_EQ(entries.size(), 10);
    EXPECT_EQ(entries.first().name, "old2");
    EXPECT_EQ(entries.last().name, "en.p");
    EXPECT_EQ(text::ReadAnsiLines(inst.readFile("Jan/en.pi")).size(), 10);

    // Read for the list of backups, each line past the tenth takes the tenth place.
    ASSERT_TRUE(inst.writeFile("Jan/en.pi", text::AnsiFileBytes(lines)));
    const auto listed = ReadRepetitionInfo(SideFileOverflow::LaterOverwriteTenth);
    ASSERT_EQ(listed.size(), 10);
    EXPECT_EQ(listed[8].name, "old9");
    EXPECT_EQ(listed[9].name, "old14");
    EXPECT_EQ(ReadRepetitionInfo().last().name, "old10");
}

// The program stopped (SIGKILL) after each step of the shift of a fifth login: every backup
// that was there before is still there, whole, under one name or two.
TEST_F(RepetitionFileTest, KillBetweenTheStepsOfTheBackupShiftLosesNoBackup)
{
    for (int i = 1; i <= 10; ++i)
        Repetitions[i] = record(1000 + i, i);
    RepetitionMax = 10;
    auto fileWithSession = [](int session) {
        QList<TRepetitionRec> recs{record(1001, session)};
        return testsupport::RepetitionFileBytes(recs);
    };
    for (int step : {1, 2}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(inst.writeFile("Jan/en.p5", fileWithSession(15)));
        ASSERT_TRUE(inst.writeFile("Jan/en.p10", fileWithSession(10)));
        ASSERT_TRUE(inst.writeFile("Jan/en.p15", fileWithSession(5)));
        settings::SessionCounter = 20;
        Repetitions[1].Interval = 20;

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            repetitions::testing::setBackupStepHook([step](int done) {
                if (done == step)
                    ::raise(SIGKILL);
            });
            RotateRepetitionBackups();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);

        // After step 1 the old .p10 is .p15 as well; after step 2 the old .p5 is .p10 too.
        EXPECT_EQ(inst.readFile("Jan/en.p15"), fileWithSession(10));
        EXPECT_EQ(inst.readFile("Jan/en.p10"), fileWithSession(step == 1 ? 10 : 15));
        EXPECT_EQ(inst.readFile("Jan/en.p5"), fileWithSession(15));
        for (const QString &name : QDir(inst.path() + "Jan").entryList(QDir::Files))
            EXPECT_TRUE(name.count('.') == 1) << "left behind: " << name.toStdString();
    }
    // The next complete rotation puts everything in its place.
    ASSERT_TRUE(RotateRepetitionBackups());
    EXPECT_EQ(DecodeRecord(inst.readFile("Jan/en.p5").constData()).Interval, 20);
}

namespace {

// `records` records' worth of random bytes, the same every run.
QByteArray randomRecords(int records, unsigned seed = 7)
{
    std::mt19937 gen(seed);
    QByteArray out(qsizetype(records) * kRecordSize, '\0');
    for (char &c : out)
        c = char(gen() & 0xff);
    return out;
}

QByteArray recordsOf(const QList<TRepetitionRec> &records)
{
    return testsupport::RepetitionFileBytes(records);
}

} // namespace

// What counts as a repetition file: every file a writer leaves, also older and odd ones, and
// never bytes that are not records (a file of random bytes kept 0-14 of its 26,500 records and
// took the place of the learner's own).
TEST(RepetitionSource, RealFilesAreNeverDamagedAndOtherBytesAre)
{
    TRepetitionRec neverRepeated;
    neverRepeated.Code = 1001; // no dates yet, all states 0
    TRepetitionRec odd = record(1002, -5);
    odd.Factor = 0.0;
    odd.KindState[4] = 255; // states and factor of older programs are not judged
    TRepetitionRec calendarEnds = record(1003, 1);
    calendarEnds.FirstDate = -693593.0;   // 0001-01-01
    calendarEnds.LastDate = 2958465.999;  // 9999-12-31, late evening
    QList<TRepetitionRec> manyWithAFewSpoilt;
    for (int i = 1; i <= 100; ++i)
        manyWithAFewSpoilt << record(1000 + i, i);
    manyWithAFewSpoilt[10].Code = 0;
    manyWithAFewSpoilt[20].LastDate = std::numeric_limits<double>::quiet_NaN();

    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool damaged;
    };
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"the golden record", golden(), false},
        {"never repeated, odd states", recordsOf({neverRepeated, odd, calendarEnds}), false},
        {"records of items the base lost", recordsOf({record(5, 1), record(99999, 2)}), false},
        {"a cut last record", recordsOf({record(1001, 1)}) + QByteArray(30, 'x'), false},
        {"a few spoilt records among many", recordsOf(manyWithAFewSpoilt), false},
        {"shorter than a record", QByteArray(30, 'x'), true},
        {"zeros", QByteArray(10 * kRecordSize, '\0'), true},
        {"random bytes", randomRecords(26500), true},
        {"one random record", randomRecords(1), true},
        {"dates beyond the calendar", recordsOf({[] { TRepetitionRec r = record(1001, 1); r.LastDate = 1e300; return r; }()}),
         true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsDamagedRepetitionData(c.bytes), c.damaged) << c.name;
}

// The learner's own file holding no records: told once (not with the hint about fewer records
// as well), moved aside before any save can write over it, and the table starts empty.
TEST_F(RepetitionFileTest, DamagedFileAtLoginIsToldOnceAndKeptAside)
{
    const QString hint = " Uszkodzone pliki można odtworzyć funkcją Ustawienia/Wczytaj powtórki z kopii.";
    struct Case
    {
        const char *name;
        std::function<void(const QString &path)> make;
        QString problem;
    };
    const Case cases[] = {
        {"random bytes", [](const QString &path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(randomRecords(500)) == 500 * kRecordSize);
         },
         "jest uszkodzony: nie zawiera zapisów powtórek"},
        {"over the size of any repetition file", [](const QString &path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kMaxRepetitionFileSize + 1));
         }, "jest za duży, by był plikiem powtórek"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = inst.path() + "Jan/en.p";
        c.make(path);
        const QByteArray damaged = readFileBytes(path);
        ASSERT_TRUE(inst.writeFile("Jan/en.p.uszkodzony", "an earlier damaged file"));
        Repetitions[7] = record(1007, 7);
        settings::LastRepetitionCount = 500;
        rec.infos.clear();

        EXPECT_EQ(LoadUserRepetitions(), 0);
        EXPECT_EQ(rec.infos, QStringList{"Plik powtórek en.p " + c.problem + ". Odłożono go jako en.p.uszkodzony." + hint});
        EXPECT_EQ(RepetitionMax, 0);
        EXPECT_EQ(Repetitions[7], TRepetitionRec{});
        EXPECT_EQ(settings::LastRepetitionCount, 500);
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(readFileBytes(path + ".uszkodzony"), damaged);

        // The next save writes a new file; the damaged one stays where it was put.
        Repetitions[2] = record(1002, 2);
        ASSERT_TRUE(SaveUserRepetitions());
        EXPECT_EQ(readFileBytes(path).size(), kRecordSize);
        EXPECT_EQ(readFileBytes(path + ".uszkodzony"), damaged);
    }
}

// A backup chosen for "Wczytaj" that is missing, empty, no repetition file, or names no unit
// of this base: refused with a message that says which, and the learner's table stays as it
// was (it used to be emptied and "Wczytano informacje o 0 powtórkach" shown). Random bytes
// pass as records now and then (a code above 0, two dates a calendar can hold: about one
// record in eight), so a small damaged backup was taken, matched no unit, and left an empty
// table that was then saved over the learner's file and backups. A sound backup whose units
// were all deleted since is not called damaged (it used to be): its units are not in the base.
// One random record passing as one cannot be told from such a backup, and is told alike.
TEST_F(RepetitionFileTest, BackupThatGivesNoRecordsIsRefusedAndTheTableKept)
{
    struct Case
    {
        std::string name;
        QByteArray bytes; // null: no file
        QString problem;
    };
    const QString damaged = "jest uszkodzony: nie zawiera zapisów powtórek";
    const QString spoilt = "jest uszkodzony: nie zawiera powtórek żadnej jednostki tej bazy";
    const QString otherUnits = "zawiera tylko powtórki jednostek, których nie ma w tej bazie";
    QList<Case> cases = {
        {"missing", QByteArray(), "nie istnieje"},
        {"empty", QByteArray(""), "jest pusty"},
        {"random bytes", randomRecords(300), damaged},
        {"shorter than a record", QByteArray(40, 'p'), damaged},
        {"one random record passing as one", readFileBytes(fixturePath("repetitions/random_record.pk")), otherUnits},
        {"a real backup of units deleted since, with a cut record",
         recordsOf({record(5, 3), record(1500, 8), record(99999, 1)}) + QByteArray(30, 'x'), otherUnits},
    };
    // Random backups of 1 to 8 records that pass as records, three of each size: those with a
    // record that does not pass are damaged.
    std::mt19937 gen(46);
    int spoiltSeen = 0;
    for (int records = 1; records <= 8; ++records)
        for (int found = 0; found < 3; ++found) {
            const QByteArray bytes = testsupport::RandomBytesPassingAsRecords(gen, records);
            bool allPass = true;
            for (int r = 0; r < records; ++r)
                allPass = allPass && IsPlausibleRecord(DecodeRecord(bytes.constData() + r * kRecordSize));
            spoiltSeen += allPass ? 0 : 1;
            cases.append({std::to_string(records) + " random records passing as records", bytes,
                          allPass ? otherUnits : spoilt});
        }
    ASSERT_GT(spoiltSeen, 12);
    ASSERT_EQ(cases[4].bytes.size(), kRecordSize);
    ASSERT_FALSE(IsDamagedRepetitionData(cases[4].bytes));
    for (int i = 1; i <= 20; ++i)
        StoreFileRecord(i, record(1000 + i, i));
    RepetitionFlags[3][5] = 1;
    RepetitionMax = 20;
    settings::LastRepetitionCount = 20;
    const auto before = Repetitions;
    const auto flagsBefore = RepetitionFlags;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(inst.path() + "Jan/en.pk");
        if (!c.bytes.isNull())
            ASSERT_TRUE(inst.writeFile("Jan/en.pk", c.bytes));
        rec.infos.clear();
        EXPECT_EQ(LoadRepetitionsReport("en.pk"), std::nullopt);
        EXPECT_EQ(rec.infos, QStringList{"Plik kopii powtórek en.pk " + c.problem + ". Powtórki pozostają bez zmian."});
        EXPECT_TRUE(Repetitions == before);
        EXPECT_TRUE(RepetitionFlags == flagsBefore);
        EXPECT_EQ(RepetitionMax, 20);
        EXPECT_EQ(settings::LastRepetitionCount, 20);
    }
}

// A backup with one record of a unit among random ones that pass as records is read as ever.
TEST_F(RepetitionFileTest, BackupWithARecordOfAUnitAmongRandomOnesIsRead)
{
    const QByteArray random = readFileBytes(fixturePath("repetitions/random_record.pk"));
    ASSERT_TRUE(inst.writeFile("Jan/en.pk", random + recordsOf({record(1005, 40)}) + random));
    EXPECT_EQ(LoadRepetitionsReport("en.pk"), 3);
    EXPECT_TRUE(rec.infos.isEmpty());
    EXPECT_EQ(RepetitionMax, 5);
    EXPECT_EQ(Repetitions[5].Interval, 40);
    EXPECT_EQ(Repetitions[1].Code, 0);
}
