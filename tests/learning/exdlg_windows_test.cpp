// The exercise window's dialogs, pop-ups, pronunciation pop-up and examples browser driven
// through their widgets on the offscreen screen; each is also grabbed to a PNG for a person to
// look at (folder SKOLITOR_SHOTS, else <build>/shots/exdialogs).
#include "RecordingMessages.h"
#include "TempInstall.h"
#include "controls/AALabel.h"
#include "controls/KeyboardLayout.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/Popups.h"
#include "core/RepetitionRecords.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/AnswerDialog.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/CommentDialog.h"
#include "learning/EditItemDialog.h"
#include "learning/ExamplesBrowser.h"
#include "learning/KindsDialog.h"
#include "learning/LessonRoadHooks.h"
#include "learning/PopupsWindows.h"
#include "learning/PronunciationPopup.h"
#include "learning/StatisticsDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace {

using Recorded = testsupport::RecordingMessages;

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void key(QWidget *w, Qt::Key k)
{
    QTest::keyClick(w, k);
}

// SKOLITOR_SHOTS overrides the folder; otherwise the pictures go under the build directory.
QString shotFolder()
{
    const QString env = qEnvironmentVariable("SKOLITOR_SHOTS");
    return env.isEmpty() ? QStringLiteral(SKOLITOR_BINARY_DIR "/shots/exdialogs") : env;
}

void shot(QWidget *w, const QString &name)
{
    // The folder is made on every shot, so the first picture of a run needs no setup.
    QDir().mkpath(shotFolder());
    w->grab().save(shotFolder() + u'/' + name + QStringLiteral(".png"));
}

class ExdlgWindows : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Set before any dialog is made, so every dialog of this suite sees the null audio
        // setting.
        qputenv("SKOLITOR_AUDIO", "null");
        // One skin serves the whole suite; window() applies it to each dialog when the dialog is
        // first made.
        LoadSkinModule(QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll"), skinModule);
    }
    static void TearDownTestSuite()
    {
        // The dialogs are globals kept across tests; deleting them and then nulling the pointers
        // keeps a later suite from reaching freed windows.
        for (QWidget *w : std::initializer_list<QWidget *>{Form27, Form30, Form36, Form6, Form25, Form7, Form16, Form18,
                                                          Form38, InformacjaForm})
            delete w;
        Form27 = nullptr, Form30 = nullptr, Form36 = nullptr, Form6 = nullptr, Form25 = nullptr, Form7 = nullptr;
        Form16 = nullptr, Form18 = nullptr, Form38 = nullptr, InformacjaForm = nullptr;
        // Freed only after the dialogs it was applied to are gone.
        FreeSkinModule(nullptr, skinModule);
    }

    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        QDir().mkpath(install.path() + "db/en/");
        QDir().mkpath(install.path() + "user/");
        // Every path points into the temporary install, so takes, pictures and pop-up files land
        // there.
        paths::ExeDir = install.path();
        paths::BaseDir = install.path() + "db/en/";
        paths::UserDir = install.path() + "user/";
        paths::SoundRoot = paths::BaseDir + "bonus/wav/";
        // Messages meant for the user go into messages; the previous sink comes back in TearDown.
        previous = core::setMessages(&messages);
        dbparams::ForeignLanguage = 1;
        dbparams::UseCharKeyboard = false;
        dbparams::BaseName = QStringLiteral("Angielski - test");
        // The dialogs outlive each test, so the global settings, repetitions, base and pop-ups
        // they read are reset before each one.
        settings::ResetUserSettings();
        repetitions::ClearRepetitions();
        wordbase::ClearWordBase();
        wordbase::CommentsChanged = 0;
        popups::ClearPopups();
    }
    void TearDown() override { core::setMessages(previous); }

    template <typename T>
    T *window(T *&global)
    {
        // The dialog is made once and kept in the global, so later tests reuse it; a test that
        // changes it, such as a timer interval, puts the value back.
        if (!global) {
            global = new T();
            ApplySkinModule(global, skinModule);
        }
        return global;
    }

    static inline TSkinModule skinModule;
    TempInstall install;
    Recorded messages;
    core::UserMessages *previous = nullptr;
};

} // namespace

TEST_F(ExdlgWindows, CommentDialog)
{
    TForm27 *d = window(Form27);
    CommentText = QStringLiteral("a");
    d->setMaxLength(100);
    d->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("a"));
    EXPECT_FALSE(d->Edit1->hasSelectedText());
    EXPECT_FALSE(d->K_Dodaj->isVisible());  // one character: no "Dodaj" yet
    QTest::keyClick(d->Edit1, Qt::Key_B);
    EXPECT_TRUE(d->K_Dodaj->isVisible());
    // The trailing spaces are typed as well; the accepted text is stored trimmed.
    QTest::keyClicks(d->Edit1, QStringLiteral(" komentarz  "));
    shot(d, "form27_comment");
    // Enter accepts while K_Dodaj shows, closing the dialog.
    key(d->Edit1, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(CommentText, QStringLiteral("ab komentarz"));

    // Esc keeps the comment; "Usuń" empties it.
    d->show();
    // This typed text is dropped by Esc, and CommentText keeps the comment accepted before.
    QTest::keyClicks(d->Edit1, QStringLiteral("xyz"));
    key(d->Edit1, Qt::Key_Escape);
    EXPECT_EQ(CommentText, QStringLiteral("ab komentarz"));
    d->show();
    // K_Usun clears the stored comment.
    click(d->K_Usun);
    EXPECT_TRUE(CommentText.isEmpty());

    // A blank text: Enter does nothing while "Dodaj" is hidden.
    d->show();
    // After K_Usun the field is empty, so K_Dodaj is hidden and Enter leaves the dialog open.
    key(d->Edit1, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    d->reject();

    // A stored comment longer than the caller's maximum is not cut by opening the dialog.
    CommentText = QString(120, u'k');
    d->setMaxLength(80);
    d->show();
    click(d->K_Dodaj);
    EXPECT_EQ(CommentText.size(), 120);
}

TEST_F(ExdlgWindows, KindsDialog)
{
    // Item 1 is a word of type 1 and item 2 has type 3.
    wordbase::ItemCount = 2;
    wordbase::WordItemCount = 1;
    wordbase::ItemType[1] = 1;
    wordbase::ItemType[2] = 3;
    // Only kinds 1 to 12 are enabled in OptKindsEnabled[1], and RepetitionFlags[1][3] marks kind 3
    // for item 1.
    for (int k = 1; k <= settings::kKindCount; ++k)
        settings::OptKindsEnabled[1][k] = k <= 12;
    repetitions::RepetitionFlags[1][3] = 1;
    TForm30 *d = window(Form30);

    // Collects the kinds of the listed rows, re-read after each show.
    const auto shownKinds = [d] {
        QList<int> kinds;
        for (const auto &r : d->rows())
            kinds << r.kind;
        return kinds;
    };
    KindsDialogItem = 1;
    dbparams::ForeignLanguage = 1;
    // With language 1, kinds 7 and 8 are left out of the list.
    d->show();
    EXPECT_FALSE(shownKinds().contains(7));
    EXPECT_FALSE(shownKinds().contains(8));
    d->reject();

    dbparams::ForeignLanguage = 2;
    d->show();
    // With language 2 all 12 enabled kinds are listed, row r holding kind r + 1, so row 2 is kind
    // 3, checked from its flag.
    EXPECT_EQ(shownKinds().size(), 12);
    EXPECT_EQ(d->ListBox1->item(2)->checkState(), Qt::Checked);
    d->ListBox1->item(0)->setCheckState(Qt::Checked);
    d->ListBox1->item(2)->setCheckState(Qt::Unchecked);
    shot(d, "form30_kinds");
    key(d->ListBox1, Qt::Key_Escape);  // Esc: nothing stored
    EXPECT_EQ(repetitions::RepetitionFlags[1][1], 0);
    d->show();
    d->ListBox1->item(0)->setCheckState(Qt::Checked);
    d->ListBox1->item(2)->setCheckState(Qt::Unchecked);
    // K_OK stores the checks: row 0 sets kind 1, and row 2 clears kind 3.
    click(d->K_OK);
    EXPECT_EQ(repetitions::RepetitionFlags[1][1], 1);
    EXPECT_EQ(repetitions::RepetitionFlags[1][3], 0);

    KindsDialogItem = 2;  // question-answer
    d->show();
    // Item 2's type lists no kinds.
    EXPECT_EQ(d->ListBox1->count(), 0);
    d->reject();
}

TEST_F(ExdlgWindows, EditDialog)
{
    wordbase::ItemCount = 2;
    wordbase::WordItemCount = 1;
    wordbase::ItemType[1] = 1;
    wordbase::ItemText[1] = QStringLiteral("house");
    wordbase::ItemMeaning[1] = QStringLiteral("dom");
    wordbase::ItemSentSynonyms[1] = QStringLiteral("untouched");
    wordbase::ItemHintR[1] = QStringLiteral("budynek");
    wordbase::ItemType[2] = 2;
    // The length is asserted so the sentence is known to be longer than 60 characters.
    const QString longSentence = QStringLiteral("This sentence is exactly sixty-one characters long, you see!!");
    ASSERT_EQ(longSentence.size(), 61);
    wordbase::ItemText[2] = longSentence;
    wordbase::ItemSentSynonyms[2] = QStringLiteral("To zdanie ma sześćdziesiąt jeden znaków.");
    TForm36 *d = window(Form36);

    EditedItemIndex = 1;
    d->show();
    // A word shows the type box and the hint field but no sentence field, and with UseCharKeyboard
    // false there is no keyboard button.
    EXPECT_EQ(d->height(), 474);
    EXPECT_TRUE(d->CB_Typ_Cw->isVisible());
    EXPECT_FALSE(d->E_Zdanie->isVisible());
    EXPECT_TRUE(d->E_podpowiedz_W->isVisible());
    EXPECT_FALSE(d->K_Klawiatura->isVisible());
    shot(d, "form36_edit_word");
    // "=" in any field: the message, the dialog stays open, nothing stored.
    d->E_Komentarz->setText(QStringLiteral("a = b"));
    d->E_Pol->setText(QStringLiteral("dom rodzinny"));
    // Enter from E_Pol tries to accept, and the = in E_Komentarz blocks it.
    key(d->E_Pol, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Niedozwolony znak \"=\"!")});
    EXPECT_EQ(wordbase::ItemMeaning[1], QStringLiteral("dom"));
    EXPECT_EQ(wordbase::CommentsChanged, 0);
    d->E_Komentarz->setText(QStringLiteral("a - b"));
    // Index 1 of the type box is stored as type 3.
    d->CB_Typ_Cw->setCurrentIndex(1);
    click(d->K_Akceptuj);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(wordbase::ItemMeaning[1], QStringLiteral("dom rodzinny"));
    EXPECT_EQ(wordbase::ItemComment[1], QStringLiteral("a - b"));
    EXPECT_EQ(wordbase::ItemType[1], 3);
    // For a word the dialog leaves ItemSentSynonyms as it was.
    EXPECT_EQ(wordbase::ItemSentSynonyms[1], QStringLiteral("untouched"));
    // The changed fields mark the item changed, and the new comment raises CommentsChanged.
    EXPECT_EQ(wordbase::ItemChanged[1], 1);
    EXPECT_EQ(wordbase::CommentsChanged, 1);

    // A 61-character sentence survives opening and accepting; the keyboard is offered, in the
    // column right of the fields, so the dialog keeps its height (no empty band under the
    // buttons), up or not.
    dbparams::UseCharKeyboard = true;
    // UseCharKeyboard true together with language 2 brings the keyboard button.
    dbparams::ForeignLanguage = 2;
    wordbase::CommentsChanged = 0;
    EditedItemIndex = 2;
    d->show();
    EXPECT_EQ(d->height(), 474);
    EXPECT_TRUE(d->E_Zdanie->isVisible());
    EXPECT_FALSE(d->CB_Typ_Cw->isVisible());
    // E_Ang shows the whole 61-character text.
    EXPECT_EQ(d->E_Ang->text(), longSentence);
    click(d->K_Klawiatura);
    EXPECT_TRUE(d->klawiaturka->isVisible());
    EXPECT_EQ(d->height(), 474);
    shot(d, "form36_edit_sentence_keyboard");
    // A key of the keyboard goes to the focused field, the caret then at its end.
    d->activateWindow();
    d->E_Zdanie->setFocus();
    d->E_Zdanie->setCursorPosition(0);
    QApplication::setActiveWindow(d);
    // The key check runs only when focus really landed on E_Zdanie.
    if (QApplication::focusWidget() == d->E_Zdanie) {
        emit d->klawiaturka->buttonClick(1);
        EXPECT_TRUE(d->E_Zdanie->text().startsWith(d->klawiaturka->Symbole().left(1)));
        EXPECT_EQ(d->E_Zdanie->cursorPosition(), d->E_Zdanie->text().size());
        // Putting the stored translation back makes the accept below a no-change one.
        d->E_Zdanie->setText(wordbase::ItemSentSynonyms[2]);
    }
    click(d->K_Akceptuj);
    // Nothing differs from the stored values, so neither ItemChanged nor CommentsChanged moves.
    EXPECT_EQ(wordbase::ItemText[2], longSentence);
    EXPECT_EQ(wordbase::CommentsChanged, 0);
    EXPECT_EQ(wordbase::ItemChanged[2], 0);

    // "Anuluj" stores nothing.
    d->show();
    d->E_Ang->setText(QStringLiteral("changed"));
    click(d->K_Anuluj);
    EXPECT_EQ(wordbase::ItemText[2], longSentence);
}

// The edit dialog's keyboard opens beside the fields, whole inside the window for every letter
// set it takes (all 32 French keys and the 16 Spanish ones too), and closing it gives the room
// back.
TEST_F(ExdlgWindows, EditDialogKeyboardLiesWholeInTheWindow)
{
    wordbase::ItemCount = 1;
    wordbase::ItemType[1] = 1;
    wordbase::ItemText[1] = QStringLiteral("maison");
    TForm36 *d = window(Form36);
    dbparams::UseCharKeyboard = true;
    // Languages 2, 3 and 4, with 7, 32 and 16 keys.
    for (const auto &[language, keys] : {std::pair{2, 7}, std::pair{3, 32}, std::pair{4, 16}}) {
        SCOPED_TRACE(language);
        dbparams::ForeignLanguage = language;
        EditedItemIndex = 1;
        d->show();
        ASSERT_TRUE(d->K_Klawiatura->isVisible());
        click(d->K_Klawiatura);
        ASSERT_TRUE(d->klawiaturka->isVisible());
        ASSERT_EQ(d->klawiaturka->Symbole().size(), keys);
        const QRect keyboard = d->klawiaturka->geometry();
        // The keyboard rectangle must lie inside the dialog and clear of every visible line edit.
        EXPECT_TRUE(d->rect().contains(keyboard)) << keyboard.bottom() << " in " << d->height();
        for (QLineEdit *edit : d->findChildren<QLineEdit *>())
            if (edit->isVisible())
                EXPECT_FALSE(edit->geometry().intersects(keyboard)) << edit->objectName().toStdString();
        for (int k = 1; k <= keys; ++k) {
            // Each key face's centre, mapped into dialog coordinates, must hit the keyboard
            // itself, so no other child covers any key.
            const QPoint p = d->klawiaturka->mapTo(d, controls::keyFace(k).center());
            EXPECT_EQ(d->childAt(p), d->klawiaturka) << "key " << k;
        }
        shot(d, QStringLiteral("form36_keyboard_%1").arg(language));
        click(d->klawiaturka->CloseButton());
        // Closing the keyboard returns the dialog to width 355.
        EXPECT_EQ(d->width(), 355);
        // K_Anuluj closes the dialog before the next language reopens it.
        click(d->K_Anuluj);
    }
    dbparams::UseCharKeyboard = false;
}

TEST_F(ExdlgWindows, StatisticsAndAnswer)
{
    TForm25 *s = window(Form25);
    // With all counts at zero, the captions read 0 % and 0 / 0, and K_Wroc is hidden.
    s->CorrectCount = 0, s->WrongCount = 0, s->ExerciseItemTotal = 0, s->ExerciseItemsDone = 0;
    s->show();
    EXPECT_EQ(s->L_Stat3->Caption(), QStringLiteral("0 %"));
    EXPECT_EQ(s->L_Stat4->Caption(), QStringLiteral("0 / 0"));
    EXPECT_FALSE(s->K_Wroc->isVisible());
    EXPECT_EQ(s->windowTitle(), dbparams::BaseName);
    // Enter with K_Wroc hidden requests nothing.
    key(s, Qt::Key_Return);
    EXPECT_EQ(StatisticsBackRequested, 0);

    s->CorrectCount = 5, s->WrongCount = 2, s->ExerciseItemTotal = 8, s->ExerciseItemsDone = 6;
    // Showing again refreshes the captions from the new counts.
    s->show();
    EXPECT_EQ(s->L_Stat1->Caption(), QStringLiteral("5"));
    EXPECT_EQ(s->L_Stat3->Caption(), QStringLiteral("50 %"));
    EXPECT_TRUE(s->K_Wroc->isVisible());
    shot(s, "form25_statistics");
    // K_Wroc sets StatisticsBackRequested, the next show clears it, and Esc leaves it at 0.
    click(s->K_Wroc);
    EXPECT_EQ(StatisticsBackRequested, 1);
    s->show();
    EXPECT_EQ(StatisticsBackRequested, 0);
    key(s, Qt::Key_Escape);
    EXPECT_EQ(StatisticsBackRequested, 0);

    TForm6 *a = window(Form6);
    a->l_odp->setCaption(QStringLiteral("Moja odpowiedź: the hause"));
    a->show();
    shot(a, "form6_answer");
    // Enter closes the answer dialog.
    key(a, Qt::Key_Return);
    EXPECT_FALSE(a->isVisible());
}

TEST_F(ExdlgWindows, PronunciationTakes)
{
    TForm7 *f = window(Form7);
    // With no lector file, K_Play_Lektor stays hidden.
    PronunciationFile.clear();
    f->show();
    EXPECT_FALSE(f->K_Play_Lektor->isVisible());
    EXPECT_FALSE(f->K_Play_nagrane->isVisible());
    shot(f, "form7_pronunciation");

    // A click: too short, the hint, no play button; the second end of the take is ignored.
    QTest::mousePress(f->K_Nagraj, Qt::LeftButton, Qt::NoModifier, f->K_Nagraj->rect().center());
    EXPECT_TRUE(f->takeRunning());
    EXPECT_EQ(f->caption(), QStringLiteral("NAGRYWAM..."));
    shot(f, "form7_recording");
    // A release right after the press makes the take too short: the hint is recorded once, and no
    // recording counts.
    QTest::mouseRelease(f->K_Nagraj, Qt::LeftButton, Qt::NoModifier, f->K_Nagraj->rect().center());
    EXPECT_FALSE(f->takeRunning());
    EXPECT_EQ(messages.infos,
              QStringList{QStringLiteral("W trakcie nagrywania trzymaj cały czas wciśnięty lewy przycisk myszki!")});
    EXPECT_EQ(NewRecordingMade, 0);
    EXPECT_FALSE(f->K_Play_nagrane->isVisible());
    // A second end of the same take adds no message.
    f->EndTake();
    EXPECT_EQ(messages.infos.size(), 1);
    // The take went to the learner's folder.
    EXPECT_TRUE(QFileInfo::exists(paths::UserDir + "tmp1.wav"));
    EXPECT_FALSE(QFileInfo::exists(paths::ExeDir + "tmp1.wav"));

    // Other mouse buttons start nothing.
    QTest::mousePress(f->K_Nagraj, Qt::RightButton, Qt::NoModifier, f->K_Nagraj->rect().center());
    EXPECT_FALSE(f->takeRunning());

    // The timer cuts a take held too long; the later release does nothing more.
    f->hide();
    PronunciationFile = paths::BaseDir + "lector.wav";
    f->show();
    EXPECT_TRUE(f->K_Play_Lektor->isVisible());
    // A 400 ms interval lets the timer end the take while the button is still held; 15000 is set
    // again at the end because the dialog is shared.
    f->Timer1->setInterval(400);
    QTest::mousePress(f->K_Nagraj, Qt::LeftButton, Qt::NoModifier, f->K_Nagraj->rect().center());
    // Waits up to 30 s for the timer to end the take.
    QTRY_VERIFY_WITH_TIMEOUT(!f->takeRunning(), 30000);
    // A take ended by the timer counts as a recording, shows K_Play_nagrane and leaves K_Nagraj
    // usable.
    EXPECT_EQ(NewRecordingMade, 1);
    EXPECT_TRUE(f->K_Play_nagrane->isVisible());
    EXPECT_TRUE(f->K_Nagraj->isEnabled());
    shot(f, "form7_take_made");
    QTest::mouseRelease(f->K_Nagraj, Qt::LeftButton, Qt::NoModifier, f->K_Nagraj->rect().center());
    EXPECT_EQ(NewRecordingMade, 1);
    EXPECT_EQ(messages.infos.size(), 1);
    f->Timer1->setInterval(15000);
    f->reject();
}

TEST_F(ExdlgWindows, PicturePopupFitsAndMissingPictureLeavesCaption)
{
    // Entry abcdef is looked up as ab/cd/cdef.jpg under the base folder, so the picture is saved
    // there.
    QDir().mkpath(paths::BaseDir + "ab/cd");
    // At 2000 x 1900 the picture is larger than 1024 x 768 both ways, so it has to be scaled.
    QImage big(2000, 1900, QImage::Format_RGB32);
    big.fill(QColor(0x33, 0x77, 0xaa));
    {
        QPainter p(&big);
        p.setBrush(QColor(0xf7, 0xd8, 0x3d));
        p.drawEllipse(QRect(400, 300, 1200, 1300));
    }
    ASSERT_TRUE(big.save(paths::BaseDir + "ab/cd/cdef.jpg"));
    // Pop-up kind 2 is the picture kind with two entries; the second one points to ab/zz, where no
    // file exists.
    popups::PopupKind[2] = popups::KindZd1;
    popups::PopupZd1Count = 2;
    popups::PopupZd1A[1] = QStringLiteral("abcdef");
    popups::PopupZd1B[1] = QStringLiteral("Słońce nad morzem");
    popups::PopupZd1A[2] = QStringLiteral("abzzzz");
    popups::PopupZd1B[2] = QStringLiteral("Bez obrazka");

    TForm16 *f = window(Form16);
    settings::PopupKindIndex = 2;
    PopupEntryIndex = 0;  // clamps to 1
    f->show();
    EXPECT_EQ(f->L_Opis->Caption(), QStringLiteral("Słońce nad morzem"));
    ASSERT_TRUE(f->Image2->isVisible());
    const QRect r = f->Image2->geometry();
    // The bounds are the screen less 30 across and 38 down, and height limits here: 768 - 38 =
    // 730, and 2000 x 730 / 1900 is about 768 wide, well under 994, centred both ways.
    EXPECT_LE(r.height(), 768 - 38);
    EXPECT_LE(r.width(), 1024 - 30);
    EXPECT_EQ(r.height(), 730);
    EXPECT_EQ(r.left(), (1024 - r.width()) / 2);
    EXPECT_EQ(r.top(), (768 - r.height()) / 2);
    shot(f, "form16_picture");
    key(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());

    PopupEntryIndex = 2;
    f->show();
    // There is no file for abzzzz, so the image is hidden while the caption still shows.
    EXPECT_FALSE(f->Image2->isVisible());
    EXPECT_EQ(f->L_Opis->Caption(), QStringLiteral("Bez obrazka"));
    // A click on the window closes it.
    click(f);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ExdlgWindows, SentenceAndFactPopups)
{
    popups::PopupSentCount = 2;
    popups::PopupSentA[1] = QStringLiteral("Where there's a will, there's a way.");
    // Entry 1 has text, a sound name, a translation and a source; entry 2 has text only.
    popups::PopupSentB[1] = QStringLiteral("s1.wav");
    popups::PopupSentC[1] = QStringLiteral("Dla chcącego nic trudnego.");
    popups::PopupSentD[1] = QStringLiteral("Przysłowie angielskie");
    popups::PopupSentA[2] = QStringLiteral("Bare sentence");
    TForm18 *s = window(Form18);
    PopupEntryIndex = 9;  // beyond the data: entry 1
    s->show();
    EXPECT_EQ(s->L_Ang->Caption(), popups::PopupSentA[1]);
    EXPECT_FALSE(s->L_Pol->isVisible());
    EXPECT_TRUE(s->k_tlum->isVisible());
    EXPECT_TRUE(s->K_graj->isVisible());
    // The sound name is looked up under bssent/d_roz.cdr.
    EXPECT_TRUE(s->recordingPath().endsWith(QStringLiteral("bssent/d_roz.cdr/s1.wav")));
    // Space reveals the translation and hides k_tlum.
    key(s, Qt::Key_Space);
    EXPECT_TRUE(s->L_Pol->isVisible());
    EXPECT_FALSE(s->k_tlum->isVisible());
    shot(s, "form18_sentence");
    key(s, Qt::Key_Return);
    EXPECT_FALSE(s->isVisible());

    PopupEntryIndex = 2;
    s->show();
    // Entry 2 has no sound and no translation, so both buttons are hidden.
    EXPECT_FALSE(s->k_tlum->isVisible());
    EXPECT_FALSE(s->K_graj->isVisible());
    s->reject();

    // A sound name climbing out of its folder gives no recording path.
    popups::PopupSentB[1] = QStringLiteral("..\\..\\secret.wav");
    PopupEntryIndex = 1;
    s->show();
    EXPECT_TRUE(s->recordingPath().isEmpty());
    s->reject();

    popups::PopupFactCount = 1;
    popups::PopupFactA[1] = QStringLiteral("Słowo „robot” pochodzi z języka czeskiego.");
    TForm38 *c = window(Form38);
    // A negative index also falls back to entry 1.
    PopupEntryIndex = -3;
    c->show();
    EXPECT_EQ(c->L_Ang->Caption(), popups::PopupFactA[1]);
    EXPECT_FALSE(c->K_Graj->isVisible());
    EXPECT_FALSE(c->K_Tlum->isVisible());
    shot(c, "form38_fact");
    key(c, Qt::Key_Escape);
    EXPECT_FALSE(c->isVisible());

    // A pause chosen by the rotation opens the window of its kind.
    popups::PopupKind[5] = popups::KindWiesz;
    // ShowPopupWindow returns only after the window closes, so the check is queued first; it runs
    // while the window is up and then rejects it.
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = Form38->isVisible();
        Form38->reject();
    });
    ShowPopupWindow({5, popups::KindWiesz, 1});
    EXPECT_TRUE(shown);
    // The kind of the pause that was shown is stored back in PopupKindIndex.
    EXPECT_EQ(settings::PopupKindIndex, 5);
}

TEST_F(ExdlgWindows, ExamplesBrowserPageIconsAndSearch)
{
    wordbase::WordItemCount = 1;
    wordbase::ItemType[1] = 1;
    wordbase::ItemText[1] = QStringLiteral("cat");
    // Items 2..101: each i with i % 5 == 1 (6, 11, ... 101) is a dog sentence, 20 of them, leaving
    // 80 cat sentences; even items get a sound and multiples of 3 a translation.
    for (int i = 2; i <= 101; ++i) {
        wordbase::ItemType[i] = 2;
        wordbase::ItemText[i] = i % 5 == 1 ? QStringLiteral("A dog number %1").arg(i)
                                           : QStringLiteral("The <cat> @home ^%1").arg(i);
        if (i % 2 == 0)
            wordbase::ItemSound[i] = QStringLiteral("s%1.ogg").arg(i);
        if (i % 3 == 0)
            wordbase::ItemSentSynonyms[i] = QStringLiteral("Kot numer %1").arg(i);
    }
    wordbase::ItemCount = 101;
    // The keys are rebuilt after the texts are set, so the search sees them.
    wordbase::BuildSentenceSearchKeys();

    TInformacjaForm *f = window(InformacjaForm);
    QString page;
    // Item 2 has a sound, item 3 a translation and item 6 both, giving the four hot spots checked
    // below.
    for (int i : {2, 3, 6})
        page += examples::ExamplePageEntry(i, true);
    f->Label1->setCaption(page);
    f->show();
    // The search field stays hidden until k_szukaj is clicked.
    EXPECT_FALSE(f->E_Szukaj->isVisible());
    EXPECT_TRUE(f->k_szukaj->isVisible());
    const auto spots = f->Pb1->hotSpots();
    ASSERT_EQ(spots.size(), 4);  // 2: sound; 3: translation; 6: both
    EXPECT_EQ(spots[0].token.kind, examples::TokenKind::Sound);
    EXPECT_EQ(spots[1].token.item, 3);
    // Hovering a translation icon and clicking it shows the translation.
    const QPoint at = spots[1].rect.center() + QPoint(4, 2);
    QTest::mouseMove(f->Pb1, at);
    EXPECT_EQ(f->Pb1->hovered(), 1);
    QTest::mouseClick(f->Pb1, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(f->Label2->Caption(), QStringLiteral("Kot numer 3"));
    // The escaped "@" and "^" of the sentences are words, not a new line or italics.
    int words = 0;
    for (const auto &t : f->Pb1->tokens())
        if (t.kind == examples::TokenKind::Word && (t.text == QStringLiteral("@home") || t.text.startsWith(u'^')))
            ++words;
    EXPECT_EQ(words, 4);  // items 2 and 3; item 6 is a plain sentence
    shot(f, "informacja_page");
    // Right arrow / G go through the loudspeakers in turn, wrapping.
    EXPECT_EQ(f->playNext(), 2);
    key(f, Qt::Key_G);
    EXPECT_EQ(f->playNext(), 2);

    // The search: 80 of the 100 sentences match, 50 are listed in item order.
    click(f->k_szukaj);
    EXPECT_TRUE(f->E_Szukaj->isVisible());
    EXPECT_FALSE(f->k_szukaj->isVisible());
    QTest::keyClicks(f->E_Szukaj, QStringLiteral("THE CAT"));
    // Return runs the search, and its result replaces the page.
    key(f->E_Szukaj, Qt::Key_Return);
    int lines = 0, firstItem = 0;
    for (const auto &t : f->Pb1->tokens()) {
        if (t.kind == examples::TokenKind::NewLine)
            ++lines;
        if (t.kind == examples::TokenKind::Sound && !firstItem)
            firstItem = t.item;
    }
    // Each listed sentence ends in a new line; item 2 is the first match and carries a sound.
    EXPECT_EQ(lines, 50);
    EXPECT_EQ(firstItem, 2);
    // Fifty lines overflow the view, so the down and up buttons move firstLine by one line per
    // click.
    EXPECT_GT(f->Pb1->lineCount(), f->Pb1->visibleLines());
    click(f->btn_dn_);
    click(f->btn_dn_);
    EXPECT_EQ(f->Pb1->firstLine(), 2);
    click(f->btn_up_);
    EXPECT_EQ(f->Pb1->firstLine(), 1);
    shot(f, "informacja_search");

    const qsizetype before = f->Pb1->tokens().size();
    f->E_Szukaj->setText(QStringLiteral("   "));
    click(f->K_Pokaz);
    EXPECT_EQ(f->Pb1->tokens().size(), before);  // an empty text changes nothing
    // Blank text also leaves the scroll position as it was.
    EXPECT_EQ(f->Pb1->firstLine(), 1);
    f->E_Szukaj->setText(QStringLiteral("zebra"));
    click(f->K_Pokaz);
    // With no hit, the page is the two-word no-hit message.
    ASSERT_EQ(f->Pb1->tokens().size(), 2);
    EXPECT_EQ(f->Pb1->tokens()[0].text, QStringLiteral("Nie"));
    shot(f, "informacja_no_hit");
    key(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ExdlgWindows, PopupRotationOverTheBasePopupFiles)
{
    // Three pop-ups of a base (pictures, maxims, facts), read from their files; one data line
    // of each of the first two names a file outside its folder.
    ASSERT_TRUE(install.copyFixture(QStringLiteral("exdialogs/base"), QStringLiteral("db/en")));
    // LoadPopups reads the pop-up files of the fixture base just copied into db/en.
    popups::LoadPopups();
    ASSERT_EQ(popups::PopupZd1Count, 3);
    ASSERT_EQ(popups::PopupSentCount, 2);
    ASSERT_EQ(popups::PopupFactCount, 2);
    // Every kind is enabled with no wait and no countdown, so each pause has a pop-up to choose.
    for (int k = 1; k <= settings::kPopupCount; ++k) {
        settings::OptPopupEnabled[k] = true;
        settings::OptPopupEvery[k] = 0;
        settings::PopupCountdown[k] = 0;
    }
    settings::PopupKindIndex = 1;
    // The rotation is taken from the stored settings; StorePopupRotation writes it back at the
    // end.
    exercise::PopupRotation rotation = lesson::CurrentPopupRotation();

    // The pop-ups as the program makes them at start.
    window(Form16);
    // The dialogs are made before the loop so the queued check can tell them apart by their
    // globals.
    window(Form18);
    window(Form38);
    QStringList seen;
    QRect picture;
    for (int pause = 0; pause < 6; ++pause) {
        const exercise::PopupChoice c = exercise::ShowBonusPopup(rotation);
        // Queued before each ShowPopupWindow, this runs while the modal window is up; it records
        // the window with its caption and whether a picture or recording is present, then rejects
        // it so the next pause can start. With no modal window it records none.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w) {
                seen << QStringLiteral("none");
                return;
            }
            if (w == Form16) {
                seen << QStringLiteral("16:") + Form16->L_Opis->Caption()
                            + (Form16->Image2->isVisible() ? QStringLiteral(" +picture") : QString());
                if (Form16->Image2->isVisible()) {
                    picture = Form16->Image2->geometry();
                    shot(Form16, "form16_fixture_picture");
                }
            } else if (w == Form18) {
                seen << QStringLiteral("18:") + Form18->L_Ang->Caption()
                            + (Form18->recordingPath().isEmpty() ? QString() : QStringLiteral(" +recording"));
            } else if (w == Form38) {
                seen << QStringLiteral("38:") + Form38->L_Ang->Caption();
            }
            static_cast<QDialog *>(w)->reject();
        });
        ShowPopupWindow(c);
    }
    const QStringList expected = {
        QStringLiteral("18:Carpe diem. +recording"),
        QStringLiteral("38:Słowo „robot” pochodzi z języka czeskiego."),
        QStringLiteral("16:Zamek na wzgórzu +picture"),
        QStringLiteral("18:Hostile line here"),        // "..\..\evil.wav" is never played
        QStringLiteral("16:Nazwa spoza folderu"),      // "..\..\passwd" shows no picture
        QStringLiteral("18:Carpe diem. +recording"),  // entries wrap
    };
    EXPECT_EQ(seen, expected);
    // 1800 x 1500 fits 1024 x 768 in both directions (a width-only fit would be 828 high).
    EXPECT_EQ(picture.size(), QSize(876, 730));
    EXPECT_EQ(picture.topLeft(), QPoint((1024 - 876) / 2, (768 - 730) / 2));

    // Writing the rotation back advances PopupKindIndex to 2 and sets OptPopupEvery[2] to 1.
    lesson::StorePopupRotation(rotation);
    EXPECT_EQ(settings::PopupKindIndex, 2);
    EXPECT_EQ(settings::OptPopupEvery[2], 1);
}

TEST_F(ExdlgWindows, F1OfTheKindsDialogOpensItsHelpPage)
{
    QStringList pages;
    // The help hook is replaced by one that records the page, and restored at the end because
    // RoadHooks is global.
    const auto saved = RoadHooks.showHelp;
    RoadHooks.showHelp = [&pages](const QString &page) { pages << page; };
    TForm30 *d = window(Form30);
    KindsDialogItem = 0;
    d->show();
    // F1 from the list asks the hook for vokabarium.html, even with KindsDialogItem 0.
    key(d->ListBox1, Qt::Key_F1);
    EXPECT_EQ(pages, QStringList{QStringLiteral("vokabarium.html")});
    d->reject();
    RoadHooks.showHelp = saved;
}
