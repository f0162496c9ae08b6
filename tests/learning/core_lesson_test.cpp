// The fixture lesson run over the program's own tables: the word base, the repetition
// records and their file, the settings and the results table.
#include "FixtureLesson.h"
#include "FixtureWordBase.h"
#include "TempInstall.h"
#include "core/Clock.h"
#include "core/Corrections.h"
#include "core/DatabaseParams.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/UnitFiles.h"
#include "core/Results.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/engine/LessonPlan.h"
#include "learning/engine/LessonSimulation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace lesson;

namespace {

// Builds a temporary install with a user folder and the fixture word base. German lesson options
// are copied into the user settings, every fixture unit becomes a lesson item in new-material
// mode, and one results entry named "lekcja" of kind 80 is added for results to land under.
class CoreLessonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        QDir().mkpath(install.path() + "user/");
        // The user paths must point at the temporary folder before anything is saved, because the
        // tests write repetition, changed-unit and correction files there.
        paths::SetBaseAndUser(QStringLiteral("kurs"), install.path() + "user/");

        wordbase::ClearWordBase();
        repetitions::ClearRepetitions();
        fixture::fillWordBase();

        settings::ResetUserSettings();
        const LessonOptions g = fixture::germanOptions();
        // Rows 1 to 4 and kinds 1 to 20 of the enabled-kinds grid are copied, so
        // CurrentLessonOptions reads the German options back from the settings.
        for (int row = 1; row <= 4; ++row)
            for (int k = 1; k <= 20; ++k)
                settings::OptKindsEnabled[row][k] = g.kindsEnabled[row][k];
        dbparams::ForeignLanguage = 2;
        dbparams::BasePluralExercises = true;

        lessonlists::ClearLessonLists();
        const QList<int> units = fixture::allUnits();
        lessonlists::SessionCount = int(units.size());
        // The lesson list is 1-based: fixture unit i goes into slot i + 1.
        for (int i = 0; i < units.size(); ++i)
            lessonlists::LessonItems[i + 1] = units[i];
        lessonlists::NewMaterialMode = true;

        results::ClearCwInfo();
        results::cw_info[1].Name = QStringLiteral("lekcja");
        results::cw_info[1].Title = QStringLiteral("Lekcja");
        results::cw_info[1].Kind = 80;
        results::CwInfoCount = 1;
    }
    // These tables are global and shared with the other tests, so every one the test filled is
    // cleared.
    void TearDown() override
    {
        wordbase::ClearWordBase();
        repetitions::ClearRepetitions();
        results::ClearCwInfo();
        lessonlists::ClearLessonLists();
    }

    TempInstall install;
};

// The scripted learner answers Haus wrongly the first time in kind 6 and rightly afterwards. It
// trashes Hund in kind 4, marks Katze as known in kind 2, and answers everything else rightly.
LearnerMove learner(int kind, int item, int attempt)
{
    if (item == fixture::Haus && kind == 6 && attempt == 1)
        return LearnerMove::Wrong;
    if (item == fixture::Hund && kind == 4)
        return LearnerMove::Trash;
    if (item == fixture::Katze && kind == 2)
        return LearnerMove::Known;
    return LearnerMove::Right;
}

} // namespace

TEST_F(CoreLessonTest, LessonUpdatesTheTablesAndTheRecordsSurviveTheFile)
{
    core::seedRandom(3);
    // A record read from an older file: its reserved bytes and answer flag must travel on.
    repetitions::TRepetitionRec &old = repetitions::Repetitions[fixture::WoWohnst];
    // A lesson does not set these fields. The check after the lesson and the byte-for-byte round
    // trip below show they pass through unchanged.
    old.Code = 60005;
    old.Reserved4 = {1, 2, 3, 4};
    old.Reserved36 = {5, 6, 7, 8};
    old.Reserved69 = {9, 9, 9};
    repetitions::RepetitionFlags[fixture::WoWohnst][17] = 1;
    // RepetitionMax is raised to this item so the prepared record lies inside the counted range.
    repetitions::RepetitionMax = fixture::WoWohnst;
    CoreLessonStore store;
    const LessonOptions options = CurrentLessonOptions();
    EXPECT_EQ(options.requiredCorrect, 1);
    EXPECT_EQ(options.foreignLanguage, 2);
    // Binding the results table makes each finished kind record a result. The pop-up rotation is
    // read before the run and stored after it, so it carries on between lessons.
    LessonSimulation sim(store, options);
    BindResultsTable(sim.callbacks);
    sim.popups = CurrentPopupRotation();
    sim.Run(CurrentLessonItems(), learner, fixture::Today, true, QStringLiteral("Lekcja"));
    StorePopupRotation(sim.popups);

    const repetitions::TRepetitionRec &haus = repetitions::Repetitions[fixture::Haus];
    EXPECT_EQ(haus.Code, 101);
    EXPECT_EQ(haus.Interval, 1);
    EXPECT_EQ(haus.KindState[6], 1);
    EXPECT_EQ(haus.WrongAnswers, 1);
    EXPECT_EQ(repetitions::Repetitions[fixture::Hund].InTrash(), 1);
    // Katze, marked known, gets interval 100. Schnell and WoWohnst, answered rightly, get 2.
    EXPECT_EQ(repetitions::Repetitions[fixture::Katze].Interval, 100);
    EXPECT_EQ(repetitions::Repetitions[fixture::Schnell].Interval, 2);
    EXPECT_EQ(repetitions::Repetitions[fixture::WoWohnst].Interval, 2);
    EXPECT_EQ(repetitions::Repetitions[fixture::WoWohnst].Reserved36, (std::array<std::uint8_t, 4>{5, 6, 7, 8}));

    // Results under the running exercise's name, one per kind (the table moves the name's
    // run to its end at each new kind, leaving empty slots behind).
    QList<int> kinds;
    for (int i = 1; i <= results::CwInfoCount; ++i) {
        const results::TCwInfo &r = results::cw_info[i];
        // Entries left empty by the table's moves have no name and are skipped.
        if (r.Name.isEmpty())
            continue;
        EXPECT_EQ(r.Name, QStringLiteral("lekcja"));
        if (r.TimesDone > 0) {
            EXPECT_EQ(r.TimesDone, 1);
            kinds.append(r.Kind);
        }
    }
    // The kinds appear in the order their results are held in the table, each done once. Kinds 16
    // and 17 come between 9 and 10, and 18 comes last.
    EXPECT_EQ(kinds, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 10, 11, 12, 13, 14, 15, 18}));

    // The updated records, written, read back and written again, give the same bytes.
    std::array<repetitions::TRepetitionRec, 13> before;
    // Index 0 is unused, so 13 slots hold records 1 to 12.
    for (int i = 1; i <= 12; ++i)
        before[i] = repetitions::Repetitions[i];
    ASSERT_TRUE(repetitions::SaveRepetitions(QStringLiteral("kurs.p")));
    const QByteArray first = readFileBytes(install.path() + "user/kurs.p");
    // The file is exactly twelve records of kRecordSize bytes each, one per unit.
    EXPECT_EQ(first.size(), 12 * repetitions::kRecordSize);  // every unit was practised
    repetitions::ClearRepetitions();
    // Loading returns the number of records read.
    EXPECT_EQ(repetitions::LoadRepetitions(QStringLiteral("kurs.p"), false), 12);
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(repetitions::Repetitions[i] == before[i]) << "item " << i;
    ASSERT_TRUE(repetitions::SaveRepetitions(QStringLiteral("kurs2.p")));
    // Writing the loaded records again gives identical bytes, so the round trip loses and changes
    // no field.
    EXPECT_EQ(readFileBytes(install.path() + "user/kurs2.p"), first);
    EXPECT_EQ(repetitions::RepetitionFlags[fixture::WoWohnst][17], 1);
    // The twelfth record starts at 11 * kRecordSize, and byte 48 + 16 holds kind 17. Its state 2
    // plus the stored flag's 100 gives 102.
    EXPECT_EQ(first.at(11 * repetitions::kRecordSize + 48 + 16), char(102));  // state 2 + flag 100
}

TEST_F(CoreLessonTest, CorrectionNotesNeverCarryTheFieldSeparator)
{
    CorrectionNotes n;
    // The text is trimmed and each "=" becomes "#", giving "a # b". In the hint "=" also becomes
    // "#", and the "#" already there stays.
    n.text = QStringLiteral(" a = b ");
    n.hint = QStringLiteral("x=y#z");
    n.marks[2] = true;
    StoreCorrectionNotes(fixture::Haus, n);
    EXPECT_TRUE(wordbase::ItemHasCorrection[fixture::Haus]);
    EXPECT_EQ(wordbase::ItemCorrectionText[fixture::Haus], QStringLiteral("a # b"));
    EXPECT_EQ(wordbase::ItemCorrectionHint[fixture::Haus], QStringLiteral("x#y#z"));
    EXPECT_TRUE(LoadCorrectionNotes(fixture::Haus).marks[2]);
    // Empty notes clear the has-correction flag instead of storing an empty note.
    StoreCorrectionNotes(fixture::Katze, CorrectionNotes{});  // nothing to note
    EXPECT_FALSE(wordbase::ItemHasCorrection[fixture::Katze]);
    wordbase::ClearCorrections();
}

TEST_F(CoreLessonTest, TodayIsAWholeDay)
{
    // At 15:30 the day still equals fixture::Today, so the time of day is dropped.
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(15, 30)));
    EXPECT_EQ(TodayAsDay(), fixture::Today);
}

TEST_F(CoreLessonTest, CommentsAndCorrectionNotesWithSeparatorsKeepTheFieldsOfTheirFiles)
{
    // A comment typed with "=" and "#" goes into the changed-units file; read back, the
    // unit's other fields are where they were.
    CoreLessonStore store;
    const LessonOptions options = CurrentLessonOptions();
    // The plan holds Haus alone, so the session started at kind 16 shows Haus and the comment is
    // written to it.
    Wypeln_Tab_Cw(store, options, {fixture::Haus});
    exercise::PopupRotation popups;
    int since = 0;
    exercise::ExerciseSession session(store, options, popups, since);
    session.Start(16);
    // These hints must come back unchanged, which shows the comment's separators did not shift the
    // unit's other fields in the file.
    wordbase::ItemHintR[fixture::Haus] = QStringLiteral("h...");
    wordbase::ItemHintW[fixture::Haus] = QStringLiteral("d... H...");
    ASSERT_TRUE(session.SetComment(QStringLiteral("Plural: Haus=Häuser # Vorsicht")));
    EXPECT_EQ(wordbase::CommentsChanged, 1);
    ASSERT_TRUE(wordbase::SaveChangedItems().ok);
    // The fields are cleared so the values checked below can only have come from the file.
    wordbase::ItemComment[fixture::Haus].clear();
    wordbase::ItemMeaning[fixture::Haus].clear();
    wordbase::ItemHintR[fixture::Haus].clear();
    wordbase::ItemHintW[fixture::Haus].clear();
    wordbase::LoadItemFile(install.path() + "user/sb_z_u.kurs", true, 1);  // reads the "de" file
    // The comment's "=" is stored as "#" and read back as "#". The " # " that was already there is
    // kept.
    EXPECT_EQ(wordbase::ItemComment[fixture::Haus], QStringLiteral("Plural: Haus#Häuser # Vorsicht"));
    EXPECT_EQ(wordbase::ItemMeaning[fixture::Haus], QStringLiteral("dom"));
    EXPECT_EQ(wordbase::ItemText[fixture::Haus], QStringLiteral("das Haus"));
    EXPECT_EQ(wordbase::ItemHintR[fixture::Haus], QStringLiteral("h..."));
    EXPECT_EQ(wordbase::ItemHintW[fixture::Haus], QStringLiteral("d... H..."));

    // Correction notes with "=" go into the corrections file and come back whole.
    const QString exeDir = paths::ExeDir;
    paths::ExeDir = install.path();
    paths::SetBaseAndUser(QStringLiteral("kurs"), install.path() + "user/");
    QDir().mkpath(paths::BaseDir);
    CorrectionNotes n;
    n.text = QStringLiteral("zmienić: a=b");
    n.hint = QStringLiteral("x=y");
    n.marks[3] = true;
    StoreCorrectionNotes(fixture::Katze, n);
    const bool saved = wordbase::SaveCorrections().ok;
    wordbase::ClearCorrections();
    wordbase::LoadCorrections();
    paths::ExeDir = exeDir;
    // The save is asserted only after ExeDir is restored, so a failed save cannot leave the path
    // pointing at the temporary install.
    ASSERT_TRUE(saved);
    const CorrectionNotes back = LoadCorrectionNotes(fixture::Katze);
    EXPECT_EQ(back.text, QStringLiteral("zmienić: a#b"));
    EXPECT_EQ(back.hint, QStringLiteral("x#y"));
    EXPECT_TRUE(back.marks[3]);
    // Only the mark that was set comes back.
    EXPECT_FALSE(back.marks[1]);
    wordbase::ClearCorrections();
}
