// The rules of the item dialogs, the pronunciation take and the pop-ups' content, without a
// screen.
#include "TempInstall.h"
#include "core/DatabaseParams.h"
#include "core/RepetitionRecords.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/ItemDialogsLogic.h"
#include "learning/OwnRecordingTake.h"
#include "learning/engine/PopupRotation.h"
#include "learning/PopupsContent.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace itemdialogs;

namespace {

// Sets up three items: item 1 is a word (type 1, the only word item), item 2 is a 61-character
// sentence of type 2, and item 3 has type 3 and no text. The word's ItemSentSynonyms lets a test
// see that a word edit leaves it alone. CommentsChanged starts at 0 so the tests can see whether
// it changes.
void twoItems()
{
    wordbase::ClearWordBase();
    wordbase::ItemCount = 3;
    wordbase::WordItemCount = 1;
    wordbase::ItemType[1] = 1;
    wordbase::ItemText[1] = QStringLiteral("dog");
    wordbase::ItemMeaning[1] = QStringLiteral("pies");
    wordbase::ItemSentSynonyms[1] = QStringLiteral("keep me");
    wordbase::ItemType[2] = 2;
    wordbase::ItemText[2] = QString(61, u'x');
    wordbase::ItemSentSynonyms[2] = QStringLiteral("zdanie");
    wordbase::ItemType[3] = 3;
    wordbase::CommentsChanged = 0;
}

} // namespace

TEST(ExdlgComment, AddButtonRules)
{
    // When the dialog is shown, the add button needs at least two characters after trimming; on a
    // change, one non-blank character is enough.
    EXPECT_FALSE(CommentAddVisibleOnShow(QStringLiteral("a")));
    EXPECT_FALSE(CommentAddVisibleOnShow(QStringLiteral("  a  ")));
    EXPECT_TRUE(CommentAddVisibleOnShow(QStringLiteral("ab")));
    EXPECT_TRUE(CommentAddVisibleOnChange(QStringLiteral("a")));
    EXPECT_FALSE(CommentAddVisibleOnChange(QStringLiteral("   ")));
}

TEST(ExdlgKinds, RowsFollowTypeSettingsAndLanguage)
{
    twoItems();
    settings::ResetUserSettings();
    // Settings row 1 enables kinds 1 to 10, and row 2 enables only kind 3.
    for (int k = 1; k <= settings::kKindCount; ++k) {
        settings::OptKindsEnabled[1][k] = k <= 10;
        settings::OptKindsEnabled[2][k] = false;
    }
    settings::OptKindsEnabled[2][3] = true;
    repetitions::ClearRepetitions();
    repetitions::RepetitionFlags[1][2] = 1;

    dbparams::ForeignLanguage = 1;
    QList<KindRow> rows = KindRowsFor(1);
    QList<int> kinds;
    for (const KindRow &r : rows)
        kinds << r.kind;
    EXPECT_EQ(kinds, (QList<int>{1, 2, 3, 4, 5, 6, 9, 10}));
    // A row is ticked from RepetitionFlags[item][kind]; only the flag for item 1, kind 2 is set,
    // so rows[1] is ticked and rows[0] is not.
    EXPECT_TRUE(rows[1].ticked);
    EXPECT_FALSE(rows[0].ticked);
    EXPECT_TRUE(rows[1].caption.startsWith(QStringLiteral("2 - ")));
    // A caption begins with its kind number and " - ", and KindOfRowCaption reads that number
    // back.
    EXPECT_EQ(KindOfRowCaption(rows.last().caption), 10);

    dbparams::ForeignLanguage = 2;
    EXPECT_EQ(KindRowsFor(1).size(), 10);
    EXPECT_EQ(KindRowsFor(2).size(), 1);   // a sentence: row 2 of the settings
    EXPECT_TRUE(KindRowsFor(3).isEmpty()); // question-answer
    EXPECT_TRUE(KindRowsFor(0).isEmpty());
    EXPECT_TRUE(KindRowsFor(4).isEmpty());

    rows = KindRowsFor(1);
    rows[0].ticked = true;
    rows[1].ticked = false;
    // ApplyKindRows writes each row's tick back into RepetitionFlags as 1 or 0.
    ApplyKindRows(1, rows);
    EXPECT_EQ(repetitions::RepetitionFlags[1][1], 1);
    EXPECT_EQ(repetitions::RepetitionFlags[1][2], 0);
}

TEST(ExdlgEdit, SeparatorAnywhereBlocksAndStoresNothing)
{
    twoItems();
    const ItemEdit base = ItemEditOf(1);
    // Pointers to members let one loop put "=" into each text field in turn.
    QString ItemEdit::*fields[] = {&ItemEdit::text, &ItemEdit::meaning, &ItemEdit::synonyms, &ItemEdit::comment,
                                   &ItemEdit::hintR, &ItemEdit::hintW, &ItemEdit::sentence};
    for (auto field : fields) {
        ItemEdit e = base;
        e.*field += QStringLiteral("a=b");
        EXPECT_TRUE(EditContainsSeparator(e));
        // One "=" in any field blocks the whole edit: nothing is stored and no change counter
        // moves.
        EXPECT_FALSE(ApplyItemEdit(1, e));
    }
    EXPECT_EQ(wordbase::ItemText[1], QStringLiteral("dog"));
    EXPECT_EQ(wordbase::CommentsChanged, 0);
    EXPECT_EQ(wordbase::ItemChanged[1], 0);
    EXPECT_EQ(SeparatorMessage(), QStringLiteral("Niedozwolony znak \"=\"!"));
}

TEST(ExdlgEdit, WordEditKeepsSentenceTranslationAndSetsType)
{
    twoItems();
    ItemEdit e = ItemEditOf(1);
    EXPECT_TRUE(e.sentence.isEmpty());
    // An unchanged edit returns false and sets no flags.
    EXPECT_FALSE(ApplyItemEdit(1, e));  // nothing changed
    EXPECT_EQ(wordbase::CommentsChanged, 0);
    e.meaning = QStringLiteral("pies domowy");
    e.typeRow = 1;
    e.sentence = QStringLiteral("ignored for a word");
    EXPECT_TRUE(ApplyItemEdit(1, e));
    EXPECT_EQ(wordbase::ItemMeaning[1], QStringLiteral("pies domowy"));
    // Type row 1 stores item type 3.
    EXPECT_EQ(wordbase::ItemType[1], 3);
    // For a word the sentence field is ignored, so the sentence synonyms stay as they were.
    EXPECT_EQ(wordbase::ItemSentSynonyms[1], QStringLiteral("keep me"));
    EXPECT_EQ(wordbase::CommentsChanged, 1);
    EXPECT_EQ(wordbase::ItemChanged[1], 1);
}

TEST(ExdlgEdit, LongSentenceIsNotCut)
{
    twoItems();
    const ItemEdit e = ItemEditOf(2);
    // The maximum length is the limit or the current length, whichever is larger, so the
    // 61-character sentence is not cut and survives an unchanged apply.
    EXPECT_EQ(EditFieldMaxLength(EditShortLimit, e.text), 61);
    EXPECT_EQ(EditFieldMaxLength(EditShortLimit, QStringLiteral("short")), 60);
    EXPECT_FALSE(ApplyItemEdit(2, e));
    EXPECT_EQ(wordbase::ItemText[2].size(), 61);
    ItemEdit s = e;
    s.sentence = QStringLiteral("nowe");
    s.hintR = QStringLiteral("hint");
    EXPECT_TRUE(ApplyItemEdit(2, s));
    EXPECT_EQ(wordbase::ItemSentSynonyms[2], QStringLiteral("nowe"));
    // For a sentence, the sentence field goes to ItemSentSynonyms and hintR goes to ItemSentHint,
    // leaving ItemHintR empty; the type stays 2.
    EXPECT_EQ(wordbase::ItemSentHint[2], QStringLiteral("hint"));
    EXPECT_TRUE(wordbase::ItemHintR[2].isEmpty());
    EXPECT_EQ(wordbase::ItemType[2], 2);
}

TEST(ExdlgStatistics, FiguresAndNoDivisionByZero)
{
    const struct
    {
        int correct, wrong, total, done, required;
        const char *percent;
        bool back;
    } cases[] = {
        {0, 0, 0, 0, 1, "0 %", false},
        {0, 0, 0, 0, 0, "0 %", false},
        {3, 1, 4, 2, 1, "60 %", true},
        {8, 0, 4, 4, 2, "100 %", false},
        {1, 2, 3, 3, 2, "12 %", false},
    };
    for (const auto &c : cases) {
        const StatisticsTexts s = StatisticsFor(c.correct, c.wrong, c.total, c.done, c.required);
        EXPECT_EQ(s.percent, QString::fromLatin1(c.percent)) << c.correct << "/" << c.total;
        // In these cases the back button shows only where done is below total.
        EXPECT_EQ(s.backVisible, c.back);
    }
    EXPECT_EQ(StatisticsFor(3, 1, 4, 2, 1).done, QStringLiteral("2 / 4"));
}

TEST(ExdlgPronunciation, TakeEndsOnceAndShortOnesAreRefused)
{
    exercise::OwnRecordingTake take = exercise::OwnRecordingTake::ForPronunciationPopup();
    // Finish before any Begin reports NotRunning, and a second Begin during a take is refused.
    EXPECT_EQ(take.Finish(500), exercise::OwnRecordingTake::End::NotRunning);
    EXPECT_TRUE(take.Begin());
    EXPECT_FALSE(take.Begin());
    // 199 is refused as too short and 200 is accepted, so 200 is the shortest usable length.
    EXPECT_EQ(take.Finish(199), exercise::OwnRecordingTake::End::TooShort);
    // The first Finish ends the take, so a later Finish from the timer cannot replace the result.
    EXPECT_EQ(take.Finish(5000), exercise::OwnRecordingTake::End::NotRunning);  // the timer after the release
    EXPECT_FALSE(take.usable());
    EXPECT_TRUE(take.Begin());
    EXPECT_EQ(take.Finish(200), exercise::OwnRecordingTake::End::Usable);
    EXPECT_TRUE(take.usable());
    EXPECT_EQ(take.tooShortMessage(),
              QStringLiteral("W trakcie nagrywania trzymaj cały czas wciśnięty lewy przycisk myszki!"));
}

TEST(ExdlgPopups, EntryClampAndPictureFit)
{
    // An entry of 0, or one above the count, wraps to 1; a count of 0 also gives 1.
    EXPECT_EQ(popups::ClampPopupEntry(0, 5), 1);
    EXPECT_EQ(popups::ClampPopupEntry(6, 5), 1);
    EXPECT_EQ(popups::ClampPopupEntry(5, 5), 5);
    EXPECT_EQ(popups::ClampPopupEntry(1, 0), 1);

    const QSize screen(1024, 768);
    // The width bound for a 1024 by 768 screen is 994, so 2000 by 1000 scales by 0.497 to 994 by
    // 497.
    EXPECT_DOUBLE_EQ(popups::PopupPictureScale({2000, 1000}, screen), 994.0 / 2000);
    EXPECT_EQ(popups::FitPopupPicture({2000, 1000}, screen), QSize(994, 497));
    EXPECT_EQ(popups::FitPopupPicture({400, 300}, screen), QSize(400, 300));  // never enlarged
    // Both directions: a nearly square landscape picture and a tall one fit in height too.
    for (QSize pic : {QSize(2000, 1900), QSize(1200, 1000), QSize(500, 3000), QSize(3000, 400)}) {
        const QSize fit = popups::FitPopupPicture(pic, screen);
        EXPECT_LE(fit.width(), 994) << pic.width() << "x" << pic.height();
        // Tall pictures are limited by the height bound of 730, so both bounds always hold.
        EXPECT_LE(fit.height(), 730) << pic.width() << "x" << pic.height();
    }
    // A zero-size picture stays zero-size.
    EXPECT_EQ(popups::FitPopupPicture({0, 0}, screen), QSize(0, 0));
}

TEST(ExdlgPopups, NamesFromDataFilesStayInTheirFolders)
{
    TempInstall install;
    const QString base = install.path() + "db/en/";
    QDir().mkpath(base + "Ab/cd");
    install.writeFile("db/en/Ab/cd/cdef.jpg", "x");
    install.writeFile("db/en/bssent/d_roz.cdr/s1.wav", "x");

    // "abcdef" maps to the folder "Ab", the subfolder "cd" and the file "cdef.jpg" under the base.
    EXPECT_EQ(popups::PopupPicturePath(base, QStringLiteral("abcdef")), base + "Ab/cd/cdef.jpg");
    EXPECT_EQ(popups::PopupPicturePath(base, QStringLiteral("  abcdef")), base + "Ab/cd/abcd.jpg");
    // Dots, slashes, backslashes, a drive colon, names that are too short and empty names all give
    // no path.
    for (const char *bad : {"....xx", "a/../b", "ab\\\\cd", "/etc/x", "ab", "", "c:cdef"})
        EXPECT_TRUE(popups::PopupPicturePath(base, QString::fromLatin1(bad)).isEmpty()) << bad;

    // The upper-case name resolves to the lower-case file in the sentence recording folder; any
    // path parts give no path.
    EXPECT_EQ(popups::SentenceRecordingPath(base, QStringLiteral("S1.WAV")), base + "bssent/d_roz.cdr/s1.wav");
    for (const char *bad : {"../x.wav", "..\\..\\x.wav", "/tmp/x.wav", "a/b.wav", ""})
        EXPECT_TRUE(popups::SentenceRecordingPath(base, QString::fromLatin1(bad)).isEmpty()) << bad;
}

TEST(ExdlgPopups, RotationVisitsInTurnAndEntriesWrap)
{
    exercise::PopupRotation r;
    // Slot 0 of each list is unused. Pop-ups 1, 3 and 7 are present, but 7 is switched off, so
    // only 1 and 3 can appear.
    r.present = {false, true, false, true, false, false, false, true};
    r.enabled = {false, true, true, true, true, true, true, false};  // pop-up 7 switched off
    r.kind = {0, 1, 0, 2, 0, 0, 0, 5};
    r.interval = {0, 1, 0, 2, 0, 0, 0, 1};
    r.entryCount = {0, 2, 0, 3, 0, 0, 0, 4};
    // The search starts at 7 and wraps around, so pop-up 1 is chosen first.
    r.kindIndex = 7;
    QList<std::pair<int, int>> shown;  // (pop-up, entry)
    for (int pause = 0; pause < 6; ++pause) {
        const exercise::PopupChoice c = exercise::ShowBonusPopup(r);
        shown.append({c.popup, c.entry});
    }
    // 1 every pause it is visited; 3 every second visit; 7 never; entries wrap at their count.
    const QList<std::pair<int, int>> expected = {{1, 1}, {3, 1}, {1, 2}, {1, 1}, {3, 2}, {1, 2}};
    EXPECT_EQ(shown, expected);
    // entryShown keeps the entry last shown for pop-up 3, which is 2 after its two showings.
    EXPECT_EQ(popups::ClampPopupEntry(r.entryShown[3], 3), 2);
}
