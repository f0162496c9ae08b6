// The settings dialog: its conversions as tables, the dialog on a learner's folder (OK, the
// refused fields, Anuluj, the repetition backups, clearing the repetitions, putting aside the
// base changes) and a setting changed through the main window that holds after log-out and
// log-in.
#include "FullDisk.h"
#include "RoadWindows.h"
#include "ShellTestSupport.h"
#include "road_support.h"

#include "core/DatabaseParams.h"
#include "core/ExerciseKinds.h"
#include "core/Popups.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionSideFile.h"
#include "core/Scramble.h"
#include "core/UnitFiles.h"
#include "core/UserSettings.h"
#include "core/AnsiTextFile.h"
#include "controls/AALabel.h"
#include "learning/engine/ExerciseTable.h"
#include "platform/ProgramVersion.h"
#include "shell/ImportDialog.h"
#include "shell/LearnerMaintenance.h"
#include "shell/SettingsConversions.h"
#include "shell/SettingsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace settingsdialog;

// The table covers factors between steps, below the first step and past the last step: 1.25 shows
// at 1, 1.35 at 3, anything up to 1.1 at 0, and 3.0 or more at 19. The label is the position plus
// one, so position 2 reads "(3):".
TEST(SettingsConversions, FrequencyPositionOfAFactor)
{
    const struct { double factor; int position; } cases[] = {
        {1.3, 2}, {1.1, 0}, {1.0, 0}, {0.5, 0}, {1.2, 1}, {2.0, 9}, {3.0, 19}, {5.0, 19}, {1.25, 1}, {1.35, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FrequencyPositionOf(c.factor), c.position) << c.factor;
    EXPECT_EQ(FrequencyLabel(2), "(3):");
}

TEST(SettingsConversions, EveryPositionRoundTripsThroughItsFactorWithoutDrift)
{
    // Every step maps to a factor that maps back to the same step, with no drift. That factor must
    // also survive being written with 15 significant digits and parsed again, since that is how it
    // reaches the settings file and comes back.
    for (int p = 0; p < FrequencyPositions; ++p) {
        const double factor = FactorOfFrequencyPosition(p);
        EXPECT_EQ(FrequencyPositionOf(factor), p);
        EXPECT_EQ(FactorOfFrequencyPosition(FrequencyPositionOf(factor)), factor);
        // Written to the settings file and read back, the factor is still the same step.
        EXPECT_EQ(QString::number(factor, 'g', 15).toDouble(), factor);
    }
    EXPECT_EQ(FactorOfFrequencyPosition(2), 1.3);
    EXPECT_EQ(FactorOfFrequencyPosition(0), 1.1);
    EXPECT_EQ(FactorOfFrequencyPosition(19), 3.0);
}

// When the bar ends where it was shown, FactorAfterOk stores the shown factor unchanged, even one
// between steps (1.25) or past the last step (4.0). When the bar moves, it stores the factor of
// the new step: 1.25 moved to 5 stores 1.6, and 1.0 moved to 1 stores 1.2.
TEST(SettingsConversions, OkWithoutMovingTheBarKeepsTheFactor)
{
    // movedTo -1: the bar stays where it was shown.
    const struct { double shown; int movedTo; double stored; } cases[] = {
        {1.3, -1, 1.3}, {1.25, -1, 1.25}, {1.0, -1, 1.0}, {4.0, -1, 4.0}, {1.25, 5, 1.6}, {1.0, 1, 1.2},
    };
    for (const auto &c : cases) {
        const int shown = FrequencyPositionOf(c.shown);
        // A negative movedTo stands for an untouched bar, so the shown position is passed as the
        // final position too.
        EXPECT_EQ(FactorAfterOk(c.shown, shown, c.movedTo < 0 ? shown : c.movedTo), c.stored) << c.shown;
    }
}

// A field is accepted only if it is a plain run of digits whose value lies in [lo, hi], both ends
// included. Leading zeros pass ("030" gives 30). A space, a sign, a letter, empty text or a number
// too large for the range all give nullopt, which the dialog treats as a refusal.
TEST(SettingsConversions, IntervalFieldsTakeDigitsInTheirRangeOnly)
{
    const struct { const char *text; int lo, hi; std::optional<int> value; } cases[] = {
        {"200", 4, 200, 200}, {"201", 4, 200, std::nullopt}, {"3", 4, 200, std::nullopt}, {"4", 4, 200, 4},
        {"400", 3, 400, 400}, {"3", 3, 400, 3}, {"2", 3, 400, std::nullopt}, {"401", 3, 400, std::nullopt},
        {"12a", 4, 200, std::nullopt}, {"-5", 4, 200, std::nullopt}, {"", 4, 200, std::nullopt},
        {" 30", 4, 200, std::nullopt}, {"030", 4, 200, 30}, {"99999999999999", 3, 400, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseIntervalField(c.text, c.lo, c.hi), c.value) << c.text;
}

TEST(SettingsConversions, DecidingKindsAndTheirRows)
{
    // Kinds 6, 16 and 17 are rows 0 to 2. Kind 3 has no row, so it shows as row 0 and reads back
    // as 6; a stored kind outside the list becomes the first row's kind after OK.
    const struct { int kind, row, back; } words[] = {{6, 0, 6}, {16, 1, 16}, {17, 2, 17}, {3, 0, 6}};
    for (const auto &c : words) {
        EXPECT_EQ(DecidingWordsRow(c.kind), c.row);
        EXPECT_EQ(DecidingWordsKind(c.row), c.back);
    }
    // The same rule holds for sentences: 12 and 18 are rows 0 and 1, and 11 falls to row 0, which
    // reads back as 12.
    const struct { int kind, row, back; } sentences[] = {{12, 0, 12}, {18, 1, 18}, {11, 0, 12}};
    for (const auto &c : sentences) {
        EXPECT_EQ(DecidingSentencesRow(c.kind), c.row);
        EXPECT_EQ(DecidingSentencesKind(c.row), c.back);
    }
}

TEST(SettingsConversions, KindGroupsBackupLinesAndVersions)
{
    // The article by the course language, the plural by the base's flag alone.
    const struct { int language; bool plural; bool article, pluralKind; } words[] = {
        {1, false, false, false}, {2, false, true, false}, {2, true, true, true}, {6, true, false, true},
    };
    // For the word group, kind 7 appears only for language 2 in these cases, and kind 8 only when
    // the plural flag is set. Kind 16 appears in every case.
    for (const auto &c : words) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.plural);
        EXPECT_EQ(KindsOfGroup(0, c.language, c.plural).contains(7), c.article);
        EXPECT_EQ(KindsOfGroup(0, c.language, c.plural).contains(8), c.pluralKind);
        EXPECT_TRUE(KindsOfGroup(0, c.language, c.plural).contains(16));
    }
    // Group 1 (sentences) holds kinds 12 and 9, and never 8 even with the plural flag set. Group 2
    // holds kind 17 alone.
    EXPECT_TRUE(KindsOfGroup(1, 1, false).contains(12));
    EXPECT_TRUE(KindsOfGroup(1, 1, false).contains(9));  // needs only a recording
    EXPECT_FALSE(KindsOfGroup(1, 2, true).contains(8));
    EXPECT_EQ(KindsOfGroup(2, 1, true), QList<int>{17});
    // BackupLine prints the date, two spaces, then the third and fourth fields as "(a:b)".
    // FileVersionText joins the four numbers as digits, and an empty list gives "0000".
    // KindFilterLine with filter 2 appends " - żadne" to the kind name.
    EXPECT_EQ(BackupLine({"angl.p5", "2026-12-01 10:00:00", 120, 15}), "2026-12-01 10:00:00  (120:15)");
    EXPECT_EQ(FileVersionText({}), "0000");
    EXPECT_EQ(FileVersionText({6, 0, 1, 12}), "60112");
    EXPECT_EQ(VersionsCaption("0000", "6001"), "Vokabarium 6.0 (APP: 0000; RES: 6001)");
    EXPECT_EQ(KindFilterLine(3, 2), text::ExerciseKindName(3) + " - żadne");
}

namespace {

// A learner "1" of the base "angl" in the shell fixture, with the settings dialog made.
class SettingsDialogTest : public ::testing::Test
{
protected:
    // The user folder is created before the dialog exists, so that saving angl.ustaw has a folder
    // to write into. Globals are reset first so no earlier test's settings or popups reach the
    // dialog.
    void SetUp() override
    {
        roadtest::clearAll();
        popups::ClearPopups();
        settings::ResetUserSettings();
        paths::SetBaseAndUser("angl", f.install.path() + "1/");
        QDir().mkpath(paths::UserDir);
        Form12 = new TForm12();
    }
    void TearDown() override
    {
        // Form12 is a global; it is nulled after deletion so no later code reaches a freed dialog.
        delete Form12;
        Form12 = nullptr;
        roadtest::clearAll();
        settings::ResetUserSettings();
    }
    QString userFile(const QString &name) const { return paths::UserDir + name; }
    // Reads the file as OK wrote it, one trimmed Latin-1 string per line, so a test can check a
    // setting's fixed line number.
    QStringList savedSettings() const
    {
        QStringList lines;
        for (const QByteArray &l : f.install.readFile("1/angl.ustaw").split('\n'))
            lines.append(QString::fromLatin1(l).trimmed());
        return lines;
    }

    // Provides the install folder and the message recorder: infos, questions, and the answer given
    // to questions.
    ShellFixture f;
};

} // namespace

// Sets values off their defaults on every page, then checks that the controls show them: factor
// 1.3 puts the bar at position 2 with the label "(3):", and deciding-words kind 17 selects row 2.
// After paging through all three pages, OK must write exactly the snapshot lines, and it must
// create the settings file.
TEST_F(SettingsDialogTest, OkWithoutChangesStoresTheSameSettings)
{
    settings::OptRepetitionFactor = 1.3;
    settings::DecidingKindWords = 17;
    settings::DecidingKindSentences = 18;
    settings::OptMasteredIntervalDays = 77;
    settings::OptKnowIntervalDays = 9;
    settings::OptKindFilter[4] = 3;
    settings::OptKindsEnabled[2][11] = false;
    const QStringList before = settings::UserSettingsLines();
    Form12->show();
    EXPECT_EQ(Form12->CB_Czestosc_powtorek->value(), 2);
    EXPECT_EQ(Form12->L_Czestosc->Caption(), "(3):");
    EXPECT_EQ(Form12->CB_Cw_Wyznacz->currentIndex(), 2);
    EXPECT_EQ(Form12->E_P_Powt_inter_umiesz->text(), "77");
    saveShot(Form12, "settings_cwiczenia");
    clickButton(Form12->btnPowtorki);
    saveShot(Form12, "settings_powtorki");
    clickButton(Form12->btnInne);
    saveShot(Form12, "settings_inne");
    clickButton(Form12->b_ok);
    EXPECT_FALSE(Form12->isVisible());
    EXPECT_EQ(settings::UserSettingsLines(), before);
    EXPECT_EQ(settings::OptRepetitionFactor, 1.3);
    EXPECT_EQ(settings::DecidingKindWords, 17);
    EXPECT_TRUE(QFileInfo(userFile("angl.ustaw")).isFile());
}

TEST_F(SettingsDialogTest, ChangesGoToTheSettingsAndTheFile)
{
    // Popup 2 is made present, named and enabled, so the dialog lists it as "number name" and
    // unchecking it must clear the flag.
    popups::PopupPresent[2] = true;
    popups::PopupNames[2] = "Przysłowia";
    settings::OptPopupEnabled[2] = true;
    Form12->show();
    ASSERT_EQ(Form12->LB1->count(), 1);
    EXPECT_EQ(Form12->LB1->item(0)->text(), "2 Przysłowia");
    Form12->LB1->item(0)->setCheckState(Qt::Unchecked);
    // Kinds of the sentence group: the second row of the table.
    Form12->CB_Rodzaj_Cw->setCurrentIndex(1);
    // The row is looked up with the base's own language and plural flag, so the index matches the
    // list the dialog builds for the sentence group.
    const QList<int> kinds = KindsOfGroup(1, dbparams::ForeignLanguage, dbparams::BasePluralExercises);
    const int row = int(kinds.indexOf(13));
    Form12->LB_Cw_dostepne->item(row)->setCheckState(Qt::Unchecked);
    clickButton(Form12->btnPowtorki);
    // Position 9 is the step of factor 2.0, which the stored factor checks below; the label shows
    // position plus one.
    Form12->CB_Czestosc_powtorek->setValue(9);
    EXPECT_EQ(Form12->L_Czestosc->Caption(), "(10):");
    // Row 1 of the deciding-words combo is kind 16.
    Form12->CB_Cw_Wyznacz->setCurrentIndex(1);
    Form12->CB_Typ->setCurrentRow(4); // kind 5
    EXPECT_TRUE(Form12->CB_Cw->isVisible());
    Form12->CB_Cw->setCurrentIndex(2);
    // activated is emitted by hand because setCurrentIndex alone does not emit it in Qt. The
    // filter change must rewrite row 4's text and leave that row selected.
    emit Form12->CB_Cw->activated(2);
    EXPECT_EQ(Form12->CB_Typ->currentRow(), 4);
    EXPECT_EQ(Form12->CB_Typ->item(4)->text(), KindFilterLine(5, 2));
    clickButton(Form12->btnInne);
    // 400 is the top of the allowed range 3 to 400, so the value is accepted, and Return in the
    // field acts as OK.
    Form12->E_P_Powt_juz_Umiem->setText("400");
    QTest::keyClick(Form12->E_P_Powt_juz_Umiem, Qt::Key_Return); // Enter is OK
    EXPECT_FALSE(Form12->isVisible());

    EXPECT_FALSE(settings::OptPopupEnabled[2]);
    EXPECT_FALSE(settings::OptKindsEnabled[2][13]);
    // A kind that was not touched keeps its enabled flag.
    EXPECT_TRUE(settings::OptKindsEnabled[1][1]);
    EXPECT_EQ(settings::OptRepetitionFactor, 2.0);
    EXPECT_EQ(settings::DecidingKindWords, 16);
    EXPECT_EQ(settings::OptKindFilter[5], 2);
    EXPECT_EQ(settings::OptKnowIntervalDays, 400);
    const QStringList lines = savedSettings();
    ASSERT_GE(lines.size(), 58);
    EXPECT_EQ(lines[0], "16");
    EXPECT_EQ(lines[57], "400");

    // Read back as the next login does.
    settings::ResetUserSettings();
    // Reset, then load, so the asserted values can only come from the file just written.
    settings::LoadUserSettings();
    EXPECT_EQ(settings::OptRepetitionFactor, 2.0);
    EXPECT_EQ(settings::OptKnowIntervalDays, 400);
    EXPECT_FALSE(settings::OptKindsEnabled[2][13]);
}

// The versions line names this build's program and skin pack; the word kinds offer the plural
// wherever the base has plural exercises.
TEST_F(SettingsDialogTest, VersionsAndTheWordKindsOfTheBase)
{
    // The skin pack built with this program is copied in as resource.dll. The caption is then
    // expected to show the same version for APP and RES.
    const QString pack = builtSkinPack();
    ASSERT_FALSE(pack.isEmpty());
    ASSERT_TRUE(QFile::copy(pack, f.install.path() + "resource.dll"));
    const QString version = FileVersionText(platform::ProgramVersionNumbers());
    EXPECT_NE(version, "0000");
    // Language 1 gives no article, so kind 7 is absent, while the plural flag adds kind 8.
    dbparams::ForeignLanguage = 1;
    dbparams::BasePluralExercises = true;
    Form12->show();
    EXPECT_EQ(Form12->lblAPP->Caption(), "Vokabarium 6.0 (APP: " + version + "; RES: " + version + ")");
    saveShot(Form12, "settings_versions");
    QStringList listed;
    for (int i = 0; i < Form12->LB_Cw_dostepne->count(); ++i)
        listed << Form12->LB_Cw_dostepne->item(i)->text();
    EXPECT_TRUE(listed.contains(text::ExerciseKindName(8)));
    EXPECT_FALSE(listed.contains(text::ExerciseKindName(7)));
    // Rejecting and showing again rebuilds the list from the current flag. Without plural
    // exercises the list has one line fewer, the missing one being kind 8.
    Form12->reject();
    dbparams::BasePluralExercises = false;
    Form12->show();
    EXPECT_EQ(Form12->LB_Cw_dostepne->count(), listed.size() - 1);
    Form12->reject();
}

// The pronunciation exercise needs nothing but a recording: ticked for the sentences, the
// lesson plan of a recorded sentence offers it and the exercise window runs it.
TEST_F(SettingsDialogTest, PronunciationSwitchedOnForSentencesRunsForASentence)
{
    // The recording "s1" is the only thing kind 9 needs. Disabling it beforehand lets the test see
    // it start unchecked.
    const int sentence = roadtest::addUnit({"I like green tea.", "Lubię zieloną herbatę.", wordbase::TypeSentence});
    wordbase::ItemSound[sentence] = QStringLiteral("s1");
    settings::OptKindsEnabled[2][9] = false;
    Form12->show();
    Form12->CB_Rodzaj_Cw->setCurrentIndex(1);
    QListWidgetItem *line = nullptr;
    for (int i = 0; i < Form12->LB_Cw_dostepne->count(); ++i)
        if (Form12->LB_Cw_dostepne->item(i)->text() == text::ExerciseKindName(9))
            line = Form12->LB_Cw_dostepne->item(i);
    ASSERT_NE(line, nullptr) << "no pronunciation among the sentence kinds";
    EXPECT_EQ(line->checkState(), Qt::Unchecked);
    line->setCheckState(Qt::Checked);
    saveShot(Form12, "settings_zdania");
    clickButton(Form12->b_ok);
    ASSERT_FALSE(Form12->isVisible());
    EXPECT_TRUE(settings::OptKindsEnabled[2][9]);

    QStringList helpPages;
    QList<int> run;
    // The hook records the kind the plan would run instead of running it. LessonItems,
    // SessionCount and NewMaterialMode give the plan a single new sentence to list.
    testsupport::QuietRoad road(helpPages, [] {});
    RoadHooks.runExercise = [&run] { run.append(lessonlists::LessonKindIndex); };
    lessonlists::LessonItems[1] = sentence;
    lessonlists::SessionCount = 1;
    lessonlists::NewMaterialMode = true;
    Form8->Wypeln_Tab_Cw();
    Form8->show();
    int row = -1;
    // The search keeps the last row whose kind is 9. The line's "(1)" is checked below.
    for (int r = 0; r < Form8->rows().rows.size(); ++r)
        if (Form8->rows().rows[r].kind == 9)
            row = r;
    ASSERT_GE(row, 0) << "the plan offers no pronunciation for the sentence";
    EXPECT_EQ(Form8->ListBox1->item(row)->text(), " - " + text::ExerciseKindName(9) + " (1)");
    Form8->ListBox1->setCurrentRow(row);
    clickButton(Form8->B_Ok);
    ASSERT_EQ(run, QList<int>{9});

    // The exercise window runs it for the sentence, with the sentence's own instruction.
    Form4->show();
    ASSERT_NE(Form4->session(), nullptr);
    EXPECT_EQ(Form4->session()->currentKind(), 9);
    EXPECT_EQ(Form4->session()->currentItem(), sentence);
    EXPECT_EQ(Form4->L_polecenie->Caption(), QStringLiteral("Nagraj usłyszane zdanie."));
    EXPECT_TRUE(Form4->B_Umiesz->isVisible());
    EXPECT_TRUE(Form4->B_Sprawdz->isVisible());
    Form4->reject();
    Form8->reject();
    // Lesson slots are global; clearing them keeps this lesson from reaching the next test.
    lesson::SlotCount = 0;
}

TEST_F(SettingsDialogTest, RefusedIntervalKeepsTheDialogOpenAndSavesNothing)
{
    // In each case exactly one field is bad and the other is valid. The message names only the
    // refused field and its range, and each refusal is an info message.
    const struct { const char *mastered, *know, *message; } cases[] = {
        {"201", "10", "W pole \"słówko umiesz gdy interwał...\" należy wpisać wartość od 4 do 200."},
        {"", "10", "W pole \"słówko umiesz gdy interwał...\" należy wpisać wartość od 4 do 200."},
        {"-5", "10", "W pole \"słówko umiesz gdy interwał...\" należy wpisać wartość od 4 do 200."},
        {"100", "2", "W pole \"Przycisk Już umiem! zmienia interwał...\" należy wpisać wartość od 3 do 400."},
        {"100", "12a", "W pole \"Przycisk Już umiem! zmienia interwał...\" należy wpisać wartość od 3 do 400."},
    };
    for (const auto &c : cases) {
        f.messages.infos.clear();
        settings::ResetUserSettings();
        const QStringList before = settings::UserSettingsLines();
        Form12->show();
        // A real change is made, so that a save past the refusal would show up in the lines or the
        // file.
        Form12->CB_Cw_Wyznacz->setCurrentIndex(2);
        Form12->E_P_Powt_inter_umiesz->setText(c.mastered);
        Form12->E_P_Powt_juz_Umiem->setText(c.know);
        clickButton(Form12->b_ok);
        EXPECT_TRUE(Form12->isVisible()) << c.mastered << " " << c.know;
        EXPECT_EQ(f.messages.infos, QStringList{c.message});
        EXPECT_EQ(settings::UserSettingsLines(), before);
        EXPECT_FALSE(QFileInfo::exists(userFile("angl.ustaw")));
        Form12->reject();
    }
}

TEST_F(SettingsDialogTest, AnulujAndEscChangeNothing)
{
    const QStringList before = settings::UserSettingsLines();
    // Pass 0 closes with the Anuluj button, pass 1 with Escape. Both drop changes on four
    // controls, including the kind filter.
    for (int way = 0; way < 2; ++way) {
        Form12->show();
        Form12->CB_Cw_Wyznacz->setCurrentIndex(1);
        Form12->CB_Czestosc_powtorek->setValue(15);
        Form12->LB_Cw_dostepne->item(0)->setCheckState(Qt::Unchecked);
        Form12->CB_Typ->setCurrentRow(0);
        emit Form12->CB_Cw->activated(2);
        if (way == 0)
            clickButton(Form12->KvResButton2);
        else
            QTest::keyClick(Form12, Qt::Key_Escape);
        EXPECT_FALSE(Form12->isVisible());
        EXPECT_EQ(settings::UserSettingsLines(), before);
    }
    // Neither way may write the settings file, even once.
    EXPECT_FALSE(QFileInfo::exists(userFile("angl.ustaw")));
}

TEST_F(SettingsDialogTest, BackupListAndItsRestore)
{
    // No side file: nothing to offer.
    Form12->show();
    clickButton(Form12->btnInne);
    EXPECT_EQ(Form12->ListBox1->count(), 0);
    EXPECT_FALSE(Form12->K_import_kopia1->isVisible());
    Form12->reject();

    const int dog = roadtest::addUnit({"dog", "pies"});
    const int cat = roadtest::addUnit({"cat", "kot"});
    // The backup angl.p5 holds only dog, at interval 3. The learner's file holds dog and cat, and
    // the in-memory interval 99 makes a restore visible.
    roadtest::setRecord(dog, 46000, 3);
    ASSERT_TRUE(repetitions::SaveRepetitions("angl.p5"));
    roadtest::setRecord(cat, 46001, 7);
    ASSERT_TRUE(repetitions::SaveUserRepetitions());
    repetitions::Repetitions[dog].Interval = 99;

    Form12->show();
    clickButton(Form12->btnInne);
    ASSERT_EQ(Form12->ListBox1->count(), 2);
    // The backup is listed first, then the learner's own file.
    EXPECT_EQ(Form12->backupFiles(), (QStringList{"angl.p5", "angl.p"}));
    // The line ends with the backup's one record and the current session counter.
    EXPECT_TRUE(Form12->ListBox1->item(0)->text().endsWith(QString("  (1:%1)").arg(settings::SessionCounter)));
    Form12->ListBox1->setCurrentRow(0);
    EXPECT_TRUE(Form12->K_import_kopia1->isVisible());

    // Answering no leaves the table as it was.
    f.messages.answer = false;
    clickButton(Form12->K_import_kopia1);
    EXPECT_EQ(f.messages.questions, QStringList{"Czy chcesz wczytać powtórki z kopii?"});
    EXPECT_EQ(repetitions::Repetitions[dog].Interval, 99);

    f.messages.answer = true;
    clickButton(Form12->K_import_kopia1);
    // A restore replaces the whole table: cat, absent from the backup, loses its record (Code 0),
    // and the message counts the one record read.
    EXPECT_EQ(repetitions::Repetitions[dog].Interval, 3);
    EXPECT_EQ(repetitions::Repetitions[cat].Code, 0);
    EXPECT_TRUE(f.messages.infos.contains("Wczytano informacje o 1 powtórkach."));
    // The backup is now the learner's repetition file.
    EXPECT_EQ(f.install.readFile("1/angl.p"), f.install.readFile("1/angl.p5"));
    Form12->reject();

    // A side file of twelve lines: ten entries, the last line in the tenth place.
    QStringList lines;
    // Each side-file line is name=date=number= 1=. Twelve lines still give ten list entries.
    for (int i = 1; i <= 12; ++i)
        lines << QString("angl.k%1=2026-01-%2=%1= 1= ").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    ASSERT_TRUE(f.install.writeFile("1/angl.pi", text::AnsiFileBytes(lines)));
    Form12->show();
    clickButton(Form12->btnInne);
    ASSERT_EQ(Form12->ListBox1->count(), 10);
    EXPECT_EQ(Form12->backupFiles().mid(8), (QStringList{"angl.k9", "angl.k12"}));
    EXPECT_EQ(Form12->ListBox1->item(9)->text(), "2026-01-12  (12:1)");
    Form12->reject();
}

// "Wczytaj" on a backup that is gone or holds no records: the learner is told which and keeps
// his repetitions, in memory and in his file (they used to be replaced by an empty table and
// "Wczytano informacje o 0 powtórkach" shown).
TEST_F(SettingsDialogTest, WczytajRefusesABackupThatGivesNoRecords)
{
    // The same record is saved under three names. Then angl.pk is deleted, and angl.p5 is
    // overwritten with 7*72 bytes of 0xEE, in which the reader finds no records.
    const int dog = roadtest::addUnit({"dog", "pies"});
    roadtest::setRecord(dog, 46000, 3);
    ASSERT_TRUE(repetitions::SaveRepetitions("angl.pk"));
    ASSERT_TRUE(repetitions::SaveRepetitions("angl.p5"));
    ASSERT_TRUE(repetitions::SaveUserRepetitions());
    ASSERT_TRUE(QFile::remove(userFile("angl.pk")));
    ASSERT_TRUE(f.install.writeFile("1/angl.p5", QByteArray(7 * 72, '\xee')));
    const QByteArray onDisk = f.install.readFile("1/angl.p");
    const auto before = repetitions::Repetitions;

    Form12->show();
    clickButton(Form12->btnInne);
    f.messages.answer = true;
    const QStringList expected[] = {
        {"Plik kopii powtórek angl.pk nie istnieje. Powtórki pozostają bez zmian."},
        {"Plik kopii powtórek angl.p5 jest uszkodzony: nie zawiera zapisów powtórek. Powtórki pozostają bez zmian."},
    };
    // Row 0 tests a missing file and row 1 a file without records. Each gives its own message, and
    // both leave the memory table and angl.p byte for byte as they were.
    for (int row = 0; row < 2; ++row) {
        ASSERT_EQ(Form12->backupFiles()[row], row == 0 ? "angl.pk" : "angl.p5");
        f.messages.infos.clear();
        Form12->ListBox1->setCurrentRow(row);
        clickButton(Form12->K_import_kopia1);
        EXPECT_EQ(f.messages.infos, expected[row]);
        EXPECT_TRUE(repetitions::Repetitions == before);
        EXPECT_EQ(f.install.readFile("1/angl.p"), onDisk);
    }
    Form12->reject();
}

// A real backup whose units were all deleted from the base since, and a small backup of random
// bytes that passes as records (a code above 0, dates in range), which cannot be told from it:
// neither names a unit of the base, and both are refused with a message that says so (the real
// one used to be called damaged). The learner's repetitions stay, in memory, in his file and,
// after the save at log-out, in his backups (an empty table used to be saved over all of them).
TEST_F(SettingsDialogTest, WczytajRefusesABackupOfNoUnitOfTheBaseAndTheBackupsKeepHisRepetitions)
{
    const int dog = roadtest::addUnit({"dog", "pies"});
    const int cat = roadtest::addUnit({"cat", "kot"});
    roadtest::setRecord(dog, 46000, 3);
    roadtest::setRecord(cat, 46001, 7);
    ASSERT_TRUE(repetitions::SaveUserRepetitions());
    const QByteArray onDisk = f.install.readFile("1/angl.p");
    // The learner's file holds exactly two records, which the loop below rewrites one by one.
    ASSERT_EQ(onDisk.size(), 2 * repetitions::kRecordSize);
    const auto before = repetitions::Repetitions;
    // The same records under the codes of two units deleted since.
    QByteArray deleted = onDisk;
    // Each record is decoded, moved to a code 7000 higher, and encoded back in place, giving the
    // same data under codes that no unit of the base has.
    for (int r = 0; r < 2; ++r) {
        repetitions::TRepetitionRec record = repetitions::DecodeRecord(deleted.constData() + r * repetitions::kRecordSize);
        record.Code += 7000;
        deleted.replace(r * repetitions::kRecordSize, repetitions::kRecordSize, repetitions::EncodeRecord(record));
    }

    for (const bool random : {false, true}) {
        SCOPED_TRACE(random ? "random bytes" : "units deleted since");
        // A backup is saved first so that angl.pk exists, then replaced by the variant under test;
        // in the random case the old file is removed before the fixture is copied in.
        ASSERT_TRUE(repetitions::SaveRepetitions("angl.pk"));
        if (random) {
            QFile::remove(f.install.path() + "1/angl.pk");
            ASSERT_TRUE(f.install.copyFixture("repetitions/random_record.pk", "1/angl.pk"));
        } else {
            ASSERT_TRUE(f.install.writeFile("1/angl.pk", deleted));
        }
        Form12->show();
        clickButton(Form12->btnInne);
        const int row = int(Form12->backupFiles().indexOf("angl.pk"));
        ASSERT_GE(row, 0);
        Form12->ListBox1->setCurrentRow(row);
        f.messages.answer = true;
        f.messages.infos.clear();
        clickButton(Form12->K_import_kopia1);
        EXPECT_EQ(f.messages.infos, QStringList{"Plik kopii powtórek angl.pk zawiera tylko powtórki jednostek, "
                                                "których nie ma w tej bazie. Powtórki pozostają bez zmian."});
        EXPECT_TRUE(repetitions::Repetitions == before);
        EXPECT_EQ(f.install.readFile("1/angl.p"), onDisk);
        Form12->reject();

        // The save at log-out puts his repetitions into the backup.
        settings::SessionCounter = 1;
        ASSERT_TRUE(repetitions::RotateRepetitionBackups());
        EXPECT_EQ(f.install.readFile("1/angl.pk"), onDisk);
    }
}

// "Wczytaj" whose write fails (a full disk): one message says so and that the repetitions stay
// (no "Wczytano informacje o ..." before it), and they do: the table the learner had comes back
// in memory, as his file on disk still holds it.
TEST_F(SettingsDialogTest, WczytajWhoseSaveFailsKeepsTheRepetitionsHeHad)
{
    // The user folder is moved onto a small mount that can be filled. Table, flags, max and last
    // count are all snapshotted, since a failed write must restore every one of them.
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.isMounted());
    paths::SetBaseAndUser("angl", disk.path());
    const int dog = roadtest::addUnit({"dog", "pies"});
    const int cat = roadtest::addUnit({"cat", "kot"});
    roadtest::setRecord(dog, 46000, 3);
    ASSERT_TRUE(repetitions::SaveRepetitions("angl.p5"));
    roadtest::setRecord(cat, 46001, 7);
    ASSERT_TRUE(repetitions::SaveUserRepetitions());
    const QByteArray onDisk = readFileBytes(disk.path() + "angl.p");
    const auto before = repetitions::Repetitions;
    const auto flagsBefore = repetitions::RepetitionFlags;
    const int lastCount = settings::LastRepetitionCount;
    const int maxBefore = repetitions::RepetitionMax;

    Form12->show();
    clickButton(Form12->btnInne);
    ASSERT_EQ(Form12->backupFiles().first(), "angl.p5");
    Form12->ListBox1->setCurrentRow(0);
    // The disk is filled only after the list is built, so only the rewrite of angl.p during the
    // restore fails.
    ASSERT_TRUE(disk.fill());
    f.messages.answer = true;
    f.messages.infos.clear();
    clickButton(Form12->K_import_kopia1);
    // A single message; no success count may come before it.
    EXPECT_EQ(f.messages.infos, QStringList{"Nie udało się zapisać pliku angl.p. Powtórki pozostają bez zmian."});
    EXPECT_TRUE(repetitions::Repetitions == before);
    EXPECT_TRUE(repetitions::RepetitionFlags == flagsBefore);
    EXPECT_EQ(repetitions::Repetitions[cat].Interval, 7);
    EXPECT_EQ(repetitions::RepetitionMax, maxBefore);
    EXPECT_EQ(settings::LastRepetitionCount, lastCount);
    EXPECT_EQ(readFileBytes(disk.path() + "angl.p"), onDisk);
    Form12->reject();
}

TEST_F(SettingsDialogTest, KasujPowtorkiClearsEveryRecordOnlyOnTak)
{
    const int dog = roadtest::addUnit({"dog", "pies"});
    roadtest::setRecord(dog, 46000, 3);
    // Flag 4 is set, so clearing must reset the flags as well as the records.
    repetitions::RepetitionFlags[dog][4] = 1;
    ASSERT_TRUE(repetitions::SaveUserRepetitions());
    ASSERT_EQ(f.install.readFile("1/angl.p").size(), repetitions::kRecordSize);

    Form12->show();
    clickButton(Form12->btnPowtorki);
    // Answering no keeps the record with its unit's code.
    f.messages.answer = false;
    clickButton(Form12->K_Kasuj_pow);
    EXPECT_EQ(f.messages.questions, QStringList{"Skasować WSZYSTKIE powtórki?"});
    EXPECT_EQ(repetitions::Repetitions[dog].Code, wordbase::ItemCode[dog]);

    f.messages.answer = true;
    clickButton(Form12->K_Kasuj_pow);
    // Answering yes resets the record to its default, clears the flag, and truncates the learner's
    // file to zero bytes.
    EXPECT_EQ(repetitions::Repetitions[dog], repetitions::TRepetitionRec{});
    EXPECT_EQ(repetitions::RepetitionFlags[dog][4], 0);
    EXPECT_EQ(f.install.readFile("1/angl.p").size(), 0);
    Form12->reject();
}

TEST_F(SettingsDialogTest, ImportujPowtorkiOpensTheImport)
{
    Form3 = new TForm3();
    Form12->show();
    clickButton(Form12->btnPowtorki);
    bool sawImport = false;
    // The zero timer fires inside the modal loop that K_import starts. It checks that the import
    // dialog is the active modal window and closes it; afterwards the settings dialog must still
    // be open.
    QTimer::singleShot(0, [&] {
        sawImport = QApplication::activeModalWidget() == Form3;
        clickButton(Form3->K_Zamknij);
    });
    clickButton(Form12->K_import);
    EXPECT_TRUE(sawImport);
    EXPECT_TRUE(Form12->isVisible());
    Form12->reject();
    delete Form3;
    Form3 = nullptr;
}

namespace {

// Builds UTF-16 bytes: an FF FE mark, then each line with CR LF appended, copied two bytes per
// character.
QByteArray utf16Lines(const QStringList &lines)
{
    QByteArray out("\xFF\xFE", 2);
    for (const QString &l : lines) {
        const QString line = l + "\r\n";
        out.append(reinterpret_cast<const char *>(line.utf16()), line.size() * 2);
    }
    return out;
}

// One line of base changes, written to the change files below both scrambled and plain.
const QString ChangedLine = "05 340123 34 cat = kot = = = = = = = n = = =";

} // namespace

TEST_F(SettingsDialogTest, UsunZmianyBazyPutsTheChangesAsideForGood)
{
    Form12->show();
    clickButton(Form12->btnInne);
    // With no change file, the button only reports that there is nothing to remove.
    clickButton(Form12->K_usun_zmieniane);
    EXPECT_EQ(f.messages.infos, QStringList{"Brak zmian w bazie!"});

    // The scrambled changes and an older unscrambled copy, which the base would read in their
    // place once the first is gone.
    ASSERT_TRUE(f.install.writeFile("1/sb_z_u.anglde", utf16Lines({wordbase::ScrambleLine(ChangedLine, true)})));
    ASSERT_TRUE(f.install.writeFile("1/sb_z_u.angl", utf16Lines({ChangedLine})));
    ASSERT_TRUE(f.install.writeFile("1/sb_z_u.angldekopia", "an earlier copy"));
    // One sentence in the base, whose search key the reloaded base must have again.
    ASSERT_TRUE(f.install.writeFile("db/angl/b_zda_50.txt",
                                    utf16Lines({"03 000042 21 The Cat sat = Kot siedział =n= = =5 = = = = ="})));
    // The base loads one sentence, and the change line is held as unplaced.
    wordbase::LoadDatabase();
    ASSERT_EQ(wordbase::UnplacedChangedLines.size(), 1);
    ASSERT_EQ(wordbase::ItemCount, 1);

    f.messages.infos.clear();
    f.messages.answer = false;
    // Answering no leaves the change file in place.
    clickButton(Form12->K_usun_zmieniane);
    EXPECT_EQ(f.messages.questions,
              QStringList{"Skasować WSZYSTKIE zmiany w bazie słówek i zdań? Uwaga - operacji nie można cofnąć!"});
    EXPECT_TRUE(QFileInfo::exists(userFile("sb_z_u.anglde")));

    f.messages.answer = true;
    // Answering yes moves both change files to "kopia" names, overwriting the old copy. The
    // reloaded base keeps its one sentence with a search key and has no unplaced lines.
    clickButton(Form12->K_usun_zmieniane);
    EXPECT_EQ(f.messages.infos, QStringList{"Usunięto wszystkie zmiany w bazie!"});
    EXPECT_FALSE(QFileInfo::exists(userFile("sb_z_u.anglde")));
    EXPECT_FALSE(QFileInfo::exists(userFile("sb_z_u.angl")));
    EXPECT_NE(f.install.readFile("1/sb_z_u.angldekopia"), "an earlier copy");
    EXPECT_TRUE(QFileInfo::exists(userFile("sb_z_u.anglkopia")));
    EXPECT_TRUE(wordbase::UnplacedChangedLines.isEmpty());
    EXPECT_EQ(wordbase::ItemCount, 1);
    EXPECT_FALSE(wordbase::ItemSearchKey[1].isEmpty());
    // Nor at the next login.
    wordbase::LoadDatabase();
    EXPECT_TRUE(wordbase::UnplacedChangedLines.isEmpty());
    Form12->reject();
}

TEST_F(SettingsDialogTest, UsunZmianyBazyReportsAFailedMove)
{
    ASSERT_TRUE(f.install.writeFile("1/sb_z_u.anglde", utf16Lines({wordbase::ScrambleLine(ChangedLine, true)})));
    // A folder with something in it where the copy goes cannot be replaced.
    ASSERT_TRUE(f.install.writeFile("1/sb_z_u.angldekopia/keep", "x"));
    wordbase::LoadDatabase();
    Form12->show();
    f.messages.answer = true;
    clickButton(Form12->btnInne);
    clickButton(Form12->K_usun_zmieniane);
    // Exactly one message, starting with the failure text. The change file and the loaded unplaced
    // line both stay.
    ASSERT_EQ(f.messages.infos.size(), 1);
    EXPECT_TRUE(f.messages.infos[0].startsWith("Nie udało się usunąć zmian w bazie"));
    EXPECT_TRUE(QFileInfo::exists(userFile("sb_z_u.anglde")));
    EXPECT_EQ(wordbase::UnplacedChangedLines.size(), 1);
    Form12->reject();
}

// A new learner changes a setting through the main window's "Ustawienia"; after log-out and
// log-in the setting is what he chose.
TEST(SettingsDialogFlow, ASettingChangedInTheDialogHoldsAfterLogOutAndLogIn)
{
    ShellFixture f;
    f.createWindows();
    Form12 = new TForm12();
    ASSERT_TRUE(createProfile("Mikołaj"));
    ASSERT_TRUE(frmLogowanie->LoginUser(lineOf("Mikołaj"), QString()));
    ASSERT_TRUE(Form1->isVisible());
    // Starting from a value other than 150 makes the check after login meaningful.
    EXPECT_NE(settings::OptMasteredIntervalDays, 150);

    bool sawDialog = false;
    // This runs inside the dialog's modal loop, which "Ustawienia" opens. Selecting all first
    // makes the typed "150" replace the field. Bar position 4 stores factor 1.5.
    QTimer::singleShot(0, [&] {
        sawDialog = QApplication::activeModalWidget() == Form12;
        clickButton(Form12->btnInne);
        QLineEdit *field = Form12->E_P_Powt_inter_umiesz;
        field->selectAll();
        QTest::keyClicks(field, "150");
        clickButton(Form12->btnPowtorki);
        Form12->CB_Czestosc_powtorek->setValue(4);
        clickButton(Form12->b_ok);
    });
    clickButton(Form1->KvResButton4); // "Ustawienia"
    EXPECT_TRUE(sawDialog);
    EXPECT_FALSE(Form12->isVisible());

    // This runs inside the loop that log-out enters. Settings are reset before logging in again,
    // so the values checked below come only from the saved file.
    QTimer::singleShot(0, [] {
        settings::ResetUserSettings();
        EXPECT_TRUE(frmLogowanie->LoginUser(lineOf("Mikołaj"), QString()));
    });
    clickButton(Form1->KvResButton2); // "Wyloguj"
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(settings::OptMasteredIntervalDays, 150);
    EXPECT_EQ(settings::OptRepetitionFactor, 1.5);

    // The dialog was created by this test, not by a fixture, so the test deletes it here.
    delete Form12;
    Form12 = nullptr;
}
