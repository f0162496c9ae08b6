// The browser without its window: the six filters and both search modes as tables, the unit
// description, the working folder's rules, the clipboard text, the unit operations with their
// saving, and own exercises saved, saved again and loaded back.
#include "WordbaseFixture.h"

#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/RepetitionFile.h"
#include "core/Results.h"
#include "core/UnitFiles.h"
#include "wordbase/BrowserActions.h"
#include "wordbase/BrowserQuery.h"
#include "wordbase/CopyToClipboard.h"
#include "wordbase/OwnExerciseSave.h"
#include "wordbase/WorkingFolder.h"

#include <QClipboard>
#include <QGuiApplication>

#include <vector>

namespace {

using namespace browser;
using Items = std::vector<int>;

// Each test runs on a freshly filled fixture base, so the row numbers below are fixture rows 1 to
// 9.
class BrowserLogic : public wbtest::WordbaseTest
{
};

// expected holds the passing rows in table order. FilterChoice fields a case leaves out stay zero
// and filter nothing.
struct FilterCase
{
    const char *name;
    FilterChoice choice;
    Items expected;
};

// Worked from the fixture: level 1 is rows 1, 3, 5, 8 and 9. Learned means having a repetition
// record, trash included, so rows 1 to 3. More than 5 repetitions takes row 1 (6) and row 2 (11).
// Chosen boxes combine, so level 1 and learned leave rows 1 and 3.
TEST_F(BrowserLogic, FiltersListTheUnitsThatPassEveryChosenBox)
{
    const FilterCase cases[] = {
        {"nothing chosen", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"level 1", {.level = 1}, {1, 3, 5, 8, 9}},
        {"adverb", {.partOfSpeech = 6}, {4}},
        {"sentences", {.unitKind = 2}, {5}},
        {"question-answer", {.unitKind = 3}, {6}},
        {"own", {.other = 1}, {9}},
        {"in the trash", {.other = 2}, {2}},
        {"more than 5 repetitions", {.other = 3}, {1, 2}},
        {"more than 10 repetitions", {.other = 4}, {2}},
        {"interval above 10", {.other = 5}, {1}},
        {"changed", {.other = 6}, {4}},
        {"group 11", {.groupCode = 11}, {3, 4}},
        {"learned", {.learned = 1}, {1, 2, 3}},
        {"not learned", {.learned = 2}, {4, 5, 6, 7, 8, 9}},
        {"level 1 and learned", {.level = 1, .learned = 1}, {1, 3}},
    };
    for (const FilterCase &c : cases) {
        Items grid;
        ApplyFilter(c.choice, grid);
        EXPECT_EQ(grid, c.expected) << c.name;
    }
    Items all;
    // ListAll lists every row, in order.
    ListAll(all);
    EXPECT_EQ(all, (Items{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

struct SearchCase
{
    const char16_t *text;
    SearchOptions options;
    Items expected;
};

// Default options search both sides word by word with case folded. Every word must occur, so
// "house big" finds only the sentence, row 5, and part of a word, such as "кни", is enough.
TEST_F(BrowserLogic, SearchFindsWordsOnTheChosenSidesAndPhrasesInAnyScript)
{
    const SearchOptions both{};
    const SearchOptions phrase{.wholePhrase = true};
    // The search also reads row 5's Polish text in sentSynonyms, so "duży" finds rows 2 and 5.
    // With whole words and whole phrase both on, "dom" finds row 1 but not row 5's "Dom jest
    // duży.", and "is" finds neither row 5 nor row 6.
    const SearchCase cases[] = {
        {u"house", both, {1, 5}},
        {u"  ", both, {}},
        {u"HOUSE", {.caseSensitive = true}, {}},
        {u"house big", both, {5}},
        // Every letter is folded word by word, national ones too ...
        {u"über", both, {7}},
        // ... but a phrase folds only A to Z.
        {u"über", phrase, {}},
        {u"Über", phrase, {7}},
        {u"HOUSE", phrase, {1, 5}},
        {u"книга", phrase, {8}},
        {u"кни", both, {8}},
        {u"жжж", phrase, {}},
        {u"жжж", both, {}},
        {u"dom", {.foreign = false, .wholeWords = true, .wholePhrase = true}, {1}},
        {u"duży", {.foreign = false}, {2, 5}},
        {u"duży", {.polish = false}, {}},
        {u"is", {.polish = false, .wholeWords = true, .wholePhrase = true}, {}},
    };
    for (const SearchCase &c : cases) {
        Items grid;
        // The grid is filled from empty each time, and a text of spaces only lists nothing.
        Search(QString::fromUtf16(c.text), c.options, grid);
        EXPECT_EQ(grid, c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

// Lines are joined by LF then CR. A learned unit adds its repetition line with year-month-day
// dates, and the unit's comment comes last.
TEST_F(BrowserLogic, DescriptionOfLearnedTrashedAndNewUnits)
{
    const UnitDescription house = DescribeUnit(1);
    EXPECT_EQ(house.text, QStringLiteral("dom\n\rRzeczownik, typ: Słówka, poziom: 1, Id: 101, grupa: Dom \n\r"
                                         "Powtórki: 6, interwał: 12, pierwsza nauka: 2026-11-01, ostatnia: 2026-12-05"
                                         "\n\ruwaga"));
    EXPECT_TRUE(house.showReset);
    EXPECT_FALSE(house.showRestore);

    // A trashed unit's repetition line ends in " [Kosz]", and the description offers restore.
    const UnitDescription big = DescribeUnit(2);
    EXPECT_TRUE(big.text.contains(QStringLiteral("ostatnia: 2026-12-05 [Kosz]\n\r")));
    EXPECT_TRUE(big.showRestore);

    // Never learned: no repetition line and nothing to reset; part of speech 6 is the adverb.
    const UnitDescription quickly = DescribeUnit(4);
    EXPECT_EQ(quickly.text, QStringLiteral("szybko\n\rPrzysłówek, typ: Słówka, poziom: 3, Id: 104, grupa: Ruch \n\r"));
    EXPECT_FALSE(quickly.showReset);
    EXPECT_TRUE(DescribeUnit(5).text.startsWith(QStringLiteral("Dom jest duży.\n\rZdanie, typ: Zdania")));
    // Row 0 and the row past the last one both give empty text.
    EXPECT_TRUE(DescribeUnit(0).text.isEmpty());
    EXPECT_TRUE(DescribeUnit(wbtest::UnitCount + 1).text.isEmpty());
}

// Rows 10 to 310 get texts and codes 1010 to 1310, so there are more units than the folder holds.
// Row 5 loses its code.
TEST_F(BrowserLogic, WorkingFolderHoldsEachUnitOnceAndAtMost300)
{
    using namespace wordbase;
    for (int i = wbtest::UnitCount + 1; i <= 310; ++i) {
        ItemText[i] = QStringLiteral("w%1").arg(i);
        ItemCode[i] = 1000 + i;
    }
    ItemCount = 310;
    ItemCode[5] = 0;

    WorkingFolder folder;
    // The repeat and the codeless row 5 are dropped, yet the call still returns true. Passing
    // false then lets row 5 in.
    EXPECT_TRUE(folder.add({1, 2, 1, 5}, true));
    EXPECT_EQ(folder.items(), (QList<int>{1, 2})) << "a repeated unit and a unit without a code stay out";
    EXPECT_TRUE(folder.add({5}, false));
    EXPECT_EQ(folder.count(), 3);

    QList<int> many;
    for (int i = 1; i <= 310; ++i)
        many.append(i);
    // With too many units, the folder fills up to Capacity and the call returns false. A further
    // new unit is then refused, and the items stay unchanged.
    EXPECT_FALSE(folder.add(many, true));
    EXPECT_EQ(folder.count(), WorkingFolder::Capacity);
    const QList<int> full = folder.items();
    EXPECT_FALSE(folder.add({310}, true));
    EXPECT_EQ(folder.items(), full);
    EXPECT_TRUE(folder.add({1}, true)) << "a unit already held is no overflow";

    // These are positions in the list, not rows. Position 1 given twice is removed once, so
    // removing positions 0 and 1 leaves row 5 at the front.
    folder.removeRows({1, 0, 1});
    EXPECT_EQ(folder.items().first(), 5);
    folder.removeUnit(5);
    EXPECT_FALSE(folder.contains(5));
}

TEST_F(BrowserLogic, ClipboardTextOfTheFolder)
{
    // Each unit is written as "text = meaning" ending in CRLF, with one more CRLF after the last.
    const QString expected = QStringLiteral("House = dom\r\nbig = duży\r\nкнига = książka\r\n\r\n");
    EXPECT_EQ(FolderClipboardText({1, 2, 8}), expected);
    CopyToClipboard(expected);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

TEST_F(BrowserLogic, TrashRestoreResetAndCommentsSurviveARestart)
{
    BrowserChanges changes;
    // CanMoveToTrash needs a learned unit that is not yet in the trash.
    ASSERT_TRUE(CanMoveToTrash(1));
    EXPECT_FALSE(CanMoveToTrash(2)) << "already in the trash";
    EXPECT_FALSE(CanMoveToTrash(4)) << "never learned";
    MoveToTrash(1, changes);
    RestoreFromTrash(2, changes);
    ResetUnit(3, changes);
    // An "=" in a comment is stored as "#". Giving the same comment with "#" is therefore no
    // change and returns false, and the reload below shows the "#" form.
    EXPECT_TRUE(SetUnitComment(8, QStringLiteral("книга = книги")));
    EXPECT_FALSE(SetUnitComment(8, QStringLiteral("книга # книги"))) << "the same comment once stored";
    // Saving writes the repetition records and the changed-units file, and clears both change
    // marks.
    ASSERT_TRUE(SaveBrowserChanges(changes));
    EXPECT_FALSE(changes.repetitions);
    EXPECT_EQ(wordbase::CommentsChanged, 0);

    // The next start: the records from the file, the changed units over a fresh base.
    wbtest::fillBase();
    wordbase::ItemComment[8].clear();
    repetitions::LoadUserRepetitions();
    EXPECT_EQ(repetitions::Repetitions[1].InTrash(), 1);
    EXPECT_EQ(repetitions::Repetitions[2].InTrash(), 0);
    EXPECT_EQ(repetitions::Repetitions[2].Code, 102);
    EXPECT_EQ(repetitions::Repetitions[3].Code, 0);
    wordbase::LoadItemFile(paths::UserDir + QStringLiteral("sb_z_u.tb"), true, 1);
    EXPECT_EQ(wordbase::ItemComment[8], QStringLiteral("книга # книги"));
}

TEST_F(BrowserLogic, DeletedOwnUnitLeavesTheLearnersFile)
{
    BrowserChanges changes;
    ASSERT_TRUE(wordbase::SaveUserItems().ok);
    // The learner's own-units file holds the one own unit before the delete, and only the UTF-16
    // little-endian byte-order mark after the save.
    EXPECT_EQ(readUnicode("db/tb/sbusr_u.txt").size(), 1);
    DeleteUnit(9, changes);
    EXPECT_TRUE(changes.items);
    EXPECT_EQ(wordbase::FindWordIndex(40001), -1);
    ASSERT_TRUE(SaveBrowserChanges(changes)) << messages.infos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(inst.readFile("db/tb/sbusr_u.txt"), QByteArray("\xFF\xFE", 2)) << "only the byte-order mark";
    EXPECT_EQ(messages.progressCaptions, QStringList{QStringLiteral("Zapisuje dane...")});
}

TEST_F(BrowserLogic, OwnExerciseSavedAgainKeepsNameAndIdentifierAndLoadsBack)
{
    results::ClearCwInfo();
    results::CurrentExerciseTitle.clear();
    results::CurrentExerciseKey.clear();
    const QString key = OwnExerciseKey(7, 2);
    EXPECT_EQ(key, "207-3");

    ASSERT_EQ(SaveFolderAs(QStringLiteral("Moje"), key, {1, 3, 4}), SaveOutcome::Saved);
    // A saved line is fields joined by "=": a leading 9, the identifier, the name, then each unit
    // code in five digits (101 becomes 00101). Identifiers are numbered from 0001.
    EXPECT_EQ(readUnicode("db/tb/cwa_su_u.txt"), QStringList{"9=207-3-0001=Moje=00101=00103=00104"});
    EXPECT_EQ(results::CurrentExerciseTitle, "Moje");
    EXPECT_EQ(results::CurrentExerciseKey, "207-3-0001");
    EXPECT_EQ(SavedMessage("Moje"), QStringLiteral("Ćwiczenie \"Moje\" zapisano."));

    // "Zapisz " saves it again in place, name and identifier kept.
    ASSERT_EQ(SaveFolderAgain({1, 3}), SaveOutcome::Saved);
    // Saving again twice still leaves one line, not two.
    ASSERT_EQ(SaveFolderAgain({1, 3}), SaveOutcome::Saved);
    EXPECT_EQ(readUnicode("db/tb/cwa_su_u.txt"), QStringList{"9=207-3-0001=Moje=00101=00103"});

    // Another exercise never repeats an identifier.
    ASSERT_EQ(SaveFolderAs(QStringLiteral("Drugie"), OwnExerciseKey(7, 2), {2}), SaveOutcome::Saved);
    EXPECT_EQ(readUnicode("db/tb/cwa_su_u.txt").last(), "9=207-3-0002=Drugie=00102");

    // An existing name: "no" leaves the file, "yes" replaces that exercise.
    const QByteArray before = inst.readFile("db/tb/cwa_su_u.txt");
    // The learner's answer to the existing-name question comes from messages.answer.
    messages.answer = false;
    EXPECT_EQ(SaveFolderAs(QStringLiteral("Moje"), key, {8}), SaveOutcome::Refused);
    EXPECT_EQ(inst.readFile("db/tb/cwa_su_u.txt"), before);
    EXPECT_EQ(messages.infos.last(), QStringLiteral("Ćwiczenie nie zostało zapisane!"));
    messages.answer = true;
    // The replaced exercise keeps its place on the first line but gets a new number, 0003, so no
    // identifier is reused.
    EXPECT_EQ(SaveFolderAs(QStringLiteral("Moje"), key, {8}), SaveOutcome::Saved);
    const QStringList lines = readUnicode("db/tb/cwa_su_u.txt");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "9=207-3-0003=Moje=00108");
    EXPECT_EQ(results::CurrentExerciseKey, "207-3-0003");

    // An exercise loaded by the exercise list (which sets its title and identifier) and
    // saved again keeps both.
    results::CurrentExerciseTitle = QStringLiteral("Drugie");
    results::CurrentExerciseKey = QStringLiteral("207-3-0002");
    ASSERT_EQ(SaveFolderAgain({3, 4}), SaveOutcome::Saved);
    EXPECT_EQ(readUnicode("db/tb/cwa_su_u.txt").last(), "9=207-3-0002=Drugie=00103=00104");

    // Loading by identifier puts the saved unit codes into the session, here the single code 108.
    results::LoadUserExercise(QStringLiteral("207-3-0003"));
    ASSERT_EQ(lessonlists::SessionCount, 1);
    EXPECT_EQ(lessonlists::SessionItems[1], 108);
    // A name of spaces only is reported as NoName.
    EXPECT_EQ(SaveFolderAs(QStringLiteral("   "), key, {1}), SaveOutcome::NoName);
}

} // namespace
