// The import of repetitions: from an earlier installation found through a Wine registry file
// (its plain user list and a repetition file) and from another account of this installation
// (a user list in the older scrambled form whose names and passwords hold line breaks), to the
// expected records and report file.
#include "FullDisk.h"
#include "ShellTestSupport.h"
#include "ScopedEnv.h"
#include "RepetitionFileBytes.h"
#include "road_support.h"

#include "core/DatabaseParams.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/RepetitionSource.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "platform/Cp1250.h"
#include "shell/ImportDialog.h"
#include "shell/RepetitionImport.h"
#include "shell/UserList.h"

#include <QListWidget>
#include <QComboBox>
#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace repetitions;
using namespace repimport;

namespace {

// A record of the source with every field set; kinds divisible by 3 carry the answer flag.
TRepetitionRec sourceRecord(int code, int seed)
{
    TRepetitionRec r;
    r.Code = code;
    r.Reserved4 = {1, 2, 3, std::uint8_t(seed)};
    r.FirstDate = 46000.25 + seed;
    r.LastDate = 46010.5 + seed;
    r.RepetitionNo = 3 + seed;
    r.Interval = 12 + seed;
    r.PrevInterval = 5 + seed;
    r.Reserved36 = {9, 8, 7, 6};
    r.Factor = 1.7 + seed / 10.0;
    for (int k = 1; k <= 18; ++k)
        r.KindState[k] = std::uint8_t((k % 2) + (k % 3 == 0 ? kFlagOffset : 0));
    r.Known() = 1;
    r.InTrash() = std::uint8_t(seed % 2);
    r.WrongAnswers = std::uint8_t(4 + seed);
    r.Reserved69 = {5, 5, std::uint8_t(seed)};
    return r;
}

// What the learner's table holds for it: the flags apart from the states.
TRepetitionRec learnerRecord(int code, int seed)
{
    TRepetitionRec r = sourceRecord(code, seed);
    for (int k = 1; k <= 18; ++k)
        if (r.KindState[k] > 99)
            r.KindState[k] -= kFlagOffset;
    return r;
}

const QString Heading = "Kody jednostek nie odnalezionych w bazie (podczas importu powtórek)";

// The current base (codes 1001..1004), a logged-in learner "9" of base "angl", and an earlier
// installation in a Wine prefix whose registry names it.
class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        roadtest::clearAll();
        for (const char *w : {"dog", "cat", "cow", "hen"})
            roadtest::addUnit({w, w});
        dbparams::ForeignLanguage = 1;
        paths::SetBaseAndUser("angl", f.install.path() + "9/");
        QDir().mkpath(paths::UserDir);
        prefixVariable.emplace("WINEPREFIX", prefix.path());

        // The earlier installation.
        const QByteArray reg = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                               "[Software\\\\Kavena Multimedia\\\\vxa1_50] 1700000000\n"
                               "\"app_kat\"=\"  C:\\\\Program Files\\\\Kavena\\\\Skolitor50\\\\  \"\n";
        ASSERT_TRUE(prefix.writeFile("system.reg", reg));
        earlier = "drive_c/Program Files/Kavena/Skolitor50/";
        ASSERT_TRUE(prefix.writeFile(earlier + "usr.t", platform::toCp1250(QString("1=Paweł\r\n2= Mikołaj \r\nzły wiersz\r\n"))));
        ASSERT_TRUE(prefix.writeFile(earlier + "db/ang5/skol_s.txt", platform::toCp1250(QString("Angielski 5.0\r\n"))));
        ASSERT_TRUE(prefix.writeFile(earlier + "db/xx/skol_s.txt", "za krótka nazwa\r\n"));
        // Mikołaj's repetitions: cat, hen, two codes this base lacks, a cut record at the end.
        ASSERT_TRUE(prefix.writeFile(earlier + "2/ang5.p",
                                     testsupport::RepetitionFileBytes({sourceRecord(1002, 1), sourceRecord(777, 2), sourceRecord(1004, 3),
                                                 sourceRecord(778, 4)})
                                         + QByteArray(30, 'x')));
    }
    void TearDown() override
    {
        delete Form3;
        Form3 = nullptr;
        prefixVariable.reset();
        roadtest::clearAll();
    }

    // The learner's own records before the import: dog and cat.
    void learnerHasRecords()
    {
        roadtest::setRecord(1, 46100, 4);
        roadtest::setRecord(2, 46100, 4);
        RepetitionFlags[1][3] = 1;
    }

    // Opens the dialog on "wersja 5.0" and chooses the account of `row`.
    void chooseEarlierAccount(int row)
    {
        Form3 = new TForm3();
        Form3->show();
        EXPECT_EQ(Form3->CB_Wersja->currentText(), "wersja 6.0");
        EXPECT_FALSE(Form3->k_importuj->isVisible());
        Form3->CB_Wersja->setCurrentIndex(0);
        clickButton(Form3->K_Pokaz);
        Form3->ListBox1->setCurrentRow(row);
    }

    ShellFixture f;
    TempInstall prefix;
    QString earlier;
    std::optional<ScopedEnv> prefixVariable;
};

} // namespace

TEST_F(ImportTest, EarlierInstallationFoundThroughTheRegistry)
{
    EXPECT_EQ(FindEarlierInstallation(1, prefix.path()), prefix.path() + earlier);
    EXPECT_EQ(FindEarlierInstallation(2, prefix.path()), "");
    const QList<SourceAccount> accounts = SourceAccounts(SourceVersion::Earlier50, prefix.path() + earlier);
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_EQ(accounts[0].id, 1);
    EXPECT_EQ(accounts[0].name, "Paweł");
    EXPECT_EQ(accounts[1].name, "Mikołaj");
    const QList<shell::BaseListEntry> bases = SourceBases(prefix.path() + earlier);
    ASSERT_EQ(bases.size(), 1);
    EXPECT_EQ(bases[0].folder, "ang5");
    EXPECT_EQ(bases[0].name, "Angielski 5.0");
}

TEST_F(ImportTest, ImportReplacesTheLearnersRecordsAndReportsTheMissingCodes)
{
    learnerHasRecords();
    chooseEarlierAccount(1);
    saveShot(Form3, "import_dialog");
    EXPECT_EQ(Form3->Label1->Caption(), "Wybierz konto użytkownika:");
    ASSERT_EQ(Form3->ListBox1->count(), 2);
    EXPECT_EQ(Form3->ListBox1->item(1)->text(), "Mikołaj");
    ASSERT_EQ(Form3->ListBox2->count(), 1);
    EXPECT_EQ(Form3->ListBox2->currentRow(), 0);
    EXPECT_TRUE(Form3->k_importuj->isVisible());
    EXPECT_FALSE(Form3->E_Haslo->isVisible());
    EXPECT_FALSE(Form3->Ch_slowka_tez->isVisible());
    clickButton(Form3->k_importuj);
    EXPECT_FALSE(Form3->isVisible());

    // Every earlier record of the learner is gone, also dog's, which the source did not hold.
    EXPECT_EQ(Repetitions[1], TRepetitionRec{});
    EXPECT_EQ(RepetitionFlags[1][3], 0);
    EXPECT_EQ(Repetitions[2], learnerRecord(1002, 1));
    EXPECT_EQ(Repetitions[4], learnerRecord(1004, 3));
    for (int k = 1; k <= 18; ++k) {
        EXPECT_EQ(RepetitionFlags[2][k], k % 3 == 0 ? 1 : 0) << k;
        EXPECT_EQ(RepetitionFlags[4][k], k % 3 == 0 ? 1 : 0) << k;
    }
    EXPECT_EQ(Repetitions[3], TRepetitionRec{});
    ASSERT_FALSE(f.messages.infos.isEmpty());
    EXPECT_EQ(f.messages.infos.last(),
              "Zaimportowano powtórki: 2 jednostek, pozostawiono nienadpisanych: 0 jednostek. Indeksy (kody) "
              "nieodnalezionych jednostek (2) znajdują się w pliku, w katalogu: " + paths::UserDir);
    EXPECT_TRUE(f.messages.progressCaptions.contains("Importuje powtórki..."));
    EXPECT_EQ(f.install.readFile("9/import_powtorek_50_kody_brakujacych_angl.txt"),
              platform::toCp1250(Heading + "\r\n - 777 - 778\r\n"));

    // Saved: the next login reads the same records, flags and all.
    const auto imported = Repetitions;
    LoadUserRepetitions();
    EXPECT_EQ(Repetitions[2], imported[2]);
    EXPECT_EQ(Repetitions[4], imported[4]);
    EXPECT_EQ(RepetitionFlags[4][9], 1);
}

TEST_F(ImportTest, KeepingTheLearnersRecords)
{
    learnerHasRecords();
    const TRepetitionRec cat = Repetitions[2];
    chooseEarlierAccount(1);
    Form3->Ch_niekasuj->setChecked(true);
    EXPECT_TRUE(Form3->k_importujClick());
    EXPECT_EQ(Repetitions[2], cat);           // kept
    EXPECT_EQ(Repetitions[1].Code, 1001);     // untouched
    EXPECT_EQ(RepetitionFlags[1][3], 1);
    EXPECT_EQ(Repetitions[4], learnerRecord(1004, 3));
    EXPECT_TRUE(f.messages.infos.last().startsWith(
        "Zaimportowano powtórki: 1 jednostek, pozostawiono nienadpisanych: 1 jednostek. Indeksy"));
}

TEST_F(ImportTest, NothingChangesWhenTheSourceCannotBeRead)
{
    learnerHasRecords();
    const auto before = Repetitions;
    chooseEarlierAccount(0); // Paweł has no repetition file
    EXPECT_FALSE(Form3->k_importujClick());
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_EQ(f.messages.infos.last(),
              "Brak pliku z powtórkami [" + prefix.path() + earlier + "1/ang5.p].");
    EXPECT_EQ(Repetitions, before);
    EXPECT_FALSE(QFileInfo::exists(paths::UserDir + "angl.p"));
    EXPECT_FALSE(QFileInfo::exists(MissingCodesReportFile()));
}

// A source that is there but is no repetition file is refused with what is wrong with it (an
// oversized one used to say "Brak pliku z powtórkami"), and so is, unless the learner keeps his
// records, one that names no unit of this base. Random bytes pass as records now and then: one
// such record (a code above 0, dates in range) used to be imported as nothing, the learner's
// table emptied and saved over his file and, at log-out, his backup. His table, file and
// backups stay.
TEST_F(ImportTest, ASourceThatIsNoRepetitionFileIsRefusedAndNothingChanges)
{
    learnerHasRecords();
    ASSERT_TRUE(SaveUserRepetitions());
    ASSERT_TRUE(SaveRepetitions("angl.pk"));
    const QByteArray onDisk = f.install.readFile("9/angl.p");
    ASSERT_EQ(onDisk.size(), 2 * kRecordSize);
    const auto before = Repetitions;
    const auto flagsBefore = RepetitionFlags;
    const int maxBefore = RepetitionMax;
    const QString source = prefix.path() + earlier + "2/ang5.p";
    std::mt19937 gen(11);
    QByteArray random(200 * kRecordSize, '\0');
    for (char &c : random)
        c = char(gen() & 0xff);
    struct Case
    {
        const char *name;
        std::function<bool()> make;
        QString problem;
        bool refusedWhenKept; // a source of records that names no unit of this base is not
    };
    const QString noUnit = "zawiera tylko powtórki jednostek, których nie ma w tej bazie";
    const Case cases[] = {
        {"empty", [&] { return prefix.writeFile(earlier + "2/ang5.p", ""); }, "jest pusty", true},
        {"random bytes", [&] { return prefix.writeFile(earlier + "2/ang5.p", random); },
         "jest uszkodzony: nie zawiera zapisów powtórek", true},
        {"oversized", [&] { QFile f(source); return f.open(QIODevice::WriteOnly) && f.resize(kMaxRepetitionFileSize + 1); },
         "jest za duży, by był plikiem powtórek", true},
        {"one random record passing as one",
         [&] {
             QFile::remove(source);
             return prefix.copyFixture("repetitions/random_record.pk", earlier + "2/ang5.p");
         },
         noUnit, false},
        {"records of another base's units",
         [&] { return prefix.writeFile(earlier + "2/ang5.p", testsupport::RepetitionFileBytes({sourceRecord(777, 2), sourceRecord(778, 4)})); },
         noUnit, false},
    };
    chooseEarlierAccount(1);
    for (const bool keep : {false, true}) {
        Form3->Ch_niekasuj->setChecked(keep);
        for (const Case &c : cases) {
            if (keep && !c.refusedWhenKept)
                continue;
            SCOPED_TRACE(std::string(c.name) + (keep ? ", his records kept" : ", his records replaced"));
            ASSERT_TRUE(c.make());
            f.messages.infos.clear();
            clickButton(Form3->k_importuj);
            EXPECT_TRUE(Form3->isVisible());
            EXPECT_EQ(f.messages.infos, QStringList{"Plik z powtórkami [" + source + "] " + c.problem
                                                    + ". Powtórki pozostają bez zmian."});
            EXPECT_TRUE(Repetitions == before);
            EXPECT_TRUE(RepetitionFlags == flagsBefore);
            EXPECT_EQ(RepetitionMax, maxBefore);
            EXPECT_EQ(f.install.readFile("9/angl.p"), onDisk);
            EXPECT_EQ(f.install.readFile("9/angl.pk"), onDisk);
            EXPECT_FALSE(QFileInfo::exists(MissingCodesReportFile()));
        }
    }

    // The save at log-out puts his own repetitions into his backup.
    Form3->reject();
    settings::SessionCounter = 1;
    ASSERT_TRUE(RotateRepetitionBackups());
    EXPECT_EQ(f.install.readFile("9/angl.pk"), onDisk);
}

// With "Pozostaw istniejące powtórki" ticked nothing of the learner's can be lost: a source
// holding only codes absent from this base imports nothing and writes them all to the report
// file (it used to be refused, with no report). His records stay, and so does his file.
TEST_F(ImportTest, WithHisRecordsKeptASourceOfOtherUnitsOnlyReportsAllItsCodes)
{
    learnerHasRecords();
    ASSERT_TRUE(SaveUserRepetitions());
    const QByteArray onDisk = f.install.readFile("9/angl.p");
    const auto before = Repetitions;
    const auto flagsBefore = RepetitionFlags;
    ASSERT_TRUE(prefix.writeFile(earlier + "2/ang5.p",
                                 testsupport::RepetitionFileBytes({sourceRecord(778, 4), sourceRecord(777, 2), sourceRecord(9001, 1)})));
    chooseEarlierAccount(1);
    Form3->Ch_niekasuj->setChecked(true);
    f.messages.infos.clear();
    clickButton(Form3->k_importuj);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(f.messages.infos,
              QStringList{"Zaimportowano powtórki: 0 jednostek, pozostawiono nienadpisanych: 0 jednostek. Indeksy (kody) "
                          "nieodnalezionych jednostek (3) znajdują się w pliku, w katalogu: " + paths::UserDir});
    EXPECT_EQ(f.install.readFile("9/import_powtorek_50_kody_brakujacych_angl.txt"),
              platform::toCp1250(Heading + "\r\n - 778 - 777 - 9001\r\n"));
    EXPECT_TRUE(Repetitions == before);
    EXPECT_TRUE(RepetitionFlags == flagsBefore);
    EXPECT_EQ(f.install.readFile("9/angl.p"), onDisk);

    // Without the tick the same source is refused, and no report is written.
    QFile::remove(MissingCodesReportFile());
    const ImportOutcome replacing = ImportRepetitions(prefix.path() + earlier + "2/ang5.p", false);
    EXPECT_TRUE(replacing.sourceRefused);
    EXPECT_TRUE(Repetitions == before);
    EXPECT_FALSE(QFileInfo::exists(MissingCodesReportFile()));
}

// Small files of random bytes that pass as records (1 to 8 records, three of each size): the
// import refuses them unless the learner keeps his records; kept, they change nothing of his,
// and the codes that pass go to the report. One record of a unit among such records is a
// source as ever, and without his records kept replaces them all.
TEST_F(ImportTest, RandomRecordsPassingAsRecordsAreNoSource)
{
    learnerHasRecords();
    ASSERT_TRUE(SaveUserRepetitions());
    const QByteArray onDisk = f.install.readFile("9/angl.p");
    const auto before = Repetitions;
    const auto flagsBefore = RepetitionFlags;
    const int maxBefore = RepetitionMax;
    const QString source = prefix.path() + "random.p";
    std::mt19937 gen(46);
    for (int records = 1; records <= 8; ++records) {
        for (int n = 0; n < 3; ++n) {
            const QByteArray bytes = testsupport::RandomBytesPassingAsRecords(gen, records);
            ASSERT_TRUE(prefix.writeFile("random.p", bytes));
            for (const bool keep : {false, true}) {
                SCOPED_TRACE(::testing::Message() << records << " records, sample " << n << (keep ? ", kept" : ""));
                QFile::remove(MissingCodesReportFile());
                f.messages.infos.clear();
                const ImportOutcome outcome = ImportRepetitions(source, keep);
                EXPECT_EQ(outcome.sourceRefused, !keep);
                EXPECT_EQ(outcome.imported, 0);
                EXPECT_EQ(outcome.kept, 0);
                EXPECT_EQ(f.messages.infos.size(), 1);
                EXPECT_TRUE(Repetitions == before);
                EXPECT_TRUE(RepetitionFlags == flagsBefore);
                EXPECT_EQ(RepetitionMax, maxBefore);
                EXPECT_EQ(f.install.readFile("9/angl.p"), onDisk);
                EXPECT_EQ(QFileInfo::exists(MissingCodesReportFile()), keep);
                EXPECT_EQ(outcome.missingCodes.isEmpty(), !keep);
            }
        }
    }

    const QByteArray randomRecord = readFileBytes(fixturePath("repetitions/random_record.pk"));
    ASSERT_TRUE(prefix.writeFile("random.p", randomRecord + testsupport::RepetitionFileBytes({sourceRecord(1003, 2)}) + randomRecord));
    const ImportOutcome outcome = ImportRepetitions(source, false);
    EXPECT_FALSE(outcome.sourceRefused);
    EXPECT_EQ(outcome.imported, 1);
    EXPECT_EQ(Repetitions[3], learnerRecord(1003, 2));
    EXPECT_EQ(Repetitions[1], TRepetitionRec{});
    EXPECT_EQ(Repetitions[2], TRepetitionRec{});
}

// The learner's file cannot be written (a full disk): the failure is the one message, never
// followed by "Zaimportowano", and the learner keeps the table he had, in memory and on disk.
TEST_F(ImportTest, AFailedSaveIsToldOnceAndTheOldTableKept)
{
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.isMounted());
    paths::SetBaseAndUser("angl", disk.path());
    learnerHasRecords();
    ASSERT_TRUE(SaveUserRepetitions());
    const QByteArray onDisk = readFileBytes(disk.path() + "angl.p");
    const auto before = Repetitions;
    const auto flagsBefore = RepetitionFlags;
    const int maxBefore = RepetitionMax;
    ASSERT_TRUE(disk.fill());

    chooseEarlierAccount(1);
    f.messages.infos.clear();
    EXPECT_FALSE(Form3->k_importujClick());
    EXPECT_EQ(f.messages.infos, QStringList{"Nie udało się zapisać pliku angl.p."});
    EXPECT_TRUE(Repetitions == before);
    EXPECT_TRUE(RepetitionFlags == flagsBefore);
    EXPECT_EQ(RepetitionMax, maxBefore);
    EXPECT_EQ(readFileBytes(disk.path() + "angl.p"), onDisk);
    EXPECT_EQ(disk.files(), (QStringList{"angl.p", "angl.pi"})); // no report of missing codes either
}

TEST_F(ImportTest, NoInstallationAndNoAccounts)
{
    Form3 = new TForm3();
    {
        ScopedEnv none("WINEPREFIX", f.install.path() + "no-prefix");
        Form3->show();
        Form3->CB_Wersja->setCurrentIndex(0);
        clickButton(Form3->K_Pokaz);
        EXPECT_EQ(f.messages.infos, QStringList{"Nie wykryto zainstalowanego programu!"});
        EXPECT_TRUE(Form3->isVisible());
        EXPECT_FALSE(Form3->ListBox1->isVisible());
    }
    ASSERT_TRUE(prefix.writeFile(earlier + "usr.t", ""));
    f.messages.infos.clear();
    clickButton(Form3->K_Pokaz);
    EXPECT_EQ(f.messages.infos, QStringList{"Nie wykryto kont użytkownika w programie Skolitor 5.0!"});
    EXPECT_FALSE(Form3->isVisible());
}

// Every slot of a full base: the record of item 27,000 is cleared when the source lacks it and
// imported when the source has it.
TEST_F(ImportTest, CoversAllSlotsOfAFullBase)
{
    wordbase::ClearWordBase();
    wordbase::ItemCount = wordbase::MaxItems;
    for (int i = 1; i <= wordbase::MaxItems; ++i)
        wordbase::ItemCode[i] = 1000 + i;
    wordbase::InvalidateItemIndex();
    Repetitions[kCapacity - 1].Code = 1000 + kCapacity - 1;
    RepetitionFlags[kCapacity - 1][2] = 1;
    ASSERT_TRUE(prefix.writeFile("full.p", testsupport::RepetitionFileBytes({sourceRecord(1000 + kCapacity, 1), sourceRecord(1001, 2)})));
    const ImportOutcome outcome = ImportRepetitions(prefix.path() + "full.p", false);
    EXPECT_EQ(outcome.imported, 2);
    EXPECT_TRUE(outcome.missingCodes.isEmpty());
    EXPECT_EQ(Repetitions[kCapacity], learnerRecord(1000 + kCapacity, 1));
    EXPECT_EQ(Repetitions[kCapacity - 1], TRepetitionRec{});
    EXPECT_EQ(RepetitionFlags[kCapacity - 1][2], 0);
    EXPECT_EQ(RepetitionMax, kCapacity);
    EXPECT_FALSE(QFileInfo::exists(MissingCodesReportFile()));
    EXPECT_EQ(f.messages.infos.last(), "Zaimportowano powtórki: 2 jednostek, pozostawiono nienadpisanych: 0 jednostek.");
}

// Another account of this installation, in a user list of the older scrambled form: its
// password is asked for, and a wrong one imports nothing.
TEST_F(ImportTest, AnotherAccountOfThisInstallationNeedsItsPassword)
{
    auto line = [](const QString &plain) {
        return shell::scrambleUserBytes(platform::toCp1250(plain), "QWZRT", true) + "\r\n";
    };
    const QByteArray pass = shell::oldFormPassword("łódź", "093");
    QByteArray list = line("3=Paweł=M=1=" + platform::fromCp1250(pass) + "=2");
    list += line("9=Mikołaj=M=0==1");
    ASSERT_GE(list.count('\n') + list.count('\r'), 4); // breaks inside the lines
    ASSERT_TRUE(f.install.writeFile("usr_v2.t", list));
    ASSERT_TRUE(f.install.writeFile("3/angl.p", testsupport::RepetitionFileBytes({sourceRecord(1003, 5)})));
    learnerHasRecords();
    const auto before = Repetitions;

    Form3 = new TForm3();
    Form3->show();
    clickButton(Form3->K_Pokaz); // "wersja 6.0": this installation
    ASSERT_EQ(Form3->ListBox1->count(), 2);
    EXPECT_EQ(Form3->ListBox1->item(0)->text(), "Paweł");
    EXPECT_EQ(Form3->ListBox2->item(0)->text(), "Angielski test");
    // His own account asks nothing.
    Form3->ListBox1->setCurrentRow(1);
    EXPECT_FALSE(Form3->E_Haslo->isVisible());
    Form3->ListBox2->setCurrentRow(0);
    Form3->ListBox1->setCurrentRow(0);
    EXPECT_TRUE(Form3->E_Haslo->isVisible());
    saveShot(Form3, "import_dialog_password");
    QTest::keyClicks(Form3->E_Haslo, "lodz");
    EXPECT_FALSE(Form3->k_importujClick());
    EXPECT_EQ(f.messages.infos.last(), "Podane hasło jest nieprawidłowe!");
    EXPECT_EQ(Repetitions, before);

    Form3->E_Haslo->clear();
    Form3->E_Haslo->setText("łódź");
    for (int r = 0; r < Form3->ListBox2->count(); ++r)
        if (Form3->ListBox2->item(r)->text() == "Angielski test")
            Form3->ListBox2->setCurrentRow(r);
    EXPECT_TRUE(Form3->k_importujClick());
    EXPECT_EQ(Repetitions[3], learnerRecord(1003, 5));
    EXPECT_EQ(Repetitions[1], TRepetitionRec{});
}
