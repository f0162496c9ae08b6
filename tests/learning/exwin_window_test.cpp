// The exercise window driven like a learner does it: clicks and keys through the real window
// over a fixture base in the data core's tables, for every exercise kind of a lesson, then
// the booked exercise table, the results table and the repetition file after closing.
#include "DictionaryText.h"
#include "FixtureLesson.h"
#include "FixtureWordBase.h"
#include "learning/FeedbackPanel.h"
#include "RecordingMessages.h"
#include "StoredUnits.h"
#include "TempInstall.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/KvOdpList.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/KvZeszytStatystyki.h"
#include "controls/AALabel.h"
#include "controls/KvCheckBox.h"
#include "controls/KvGroupFrame.h"
#include "controls/UniLabel.h"
#include "controls/SkinModule.h"
#include "controls/StretchedPicture.h"
#include "controls/TextFit.h"
#include "core/Clock.h"
#include "core/Comments.h"
#include "core/Connections.h"
#include "core/Corrections.h"
#include "controls/KvKlawiaturka.h"
#include "core/DatabaseParams.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/Popups.h"
#include "core/Random.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/AnswerDialog.h"
#include "learning/CommentDialog.h"
#include "learning/Form4.h"
#include "learning/engine/LessonPlan.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoadHooks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTest>
#include <QScreen>

using namespace lesson;

namespace {

// Says yes to every question unless a test says otherwise.
struct FakeMessages : testsupport::RecordingMessages
{
    FakeMessages() { answer = true; }
};

QString outputFolder()
{
    const QString dir = QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/exwin/");
    QDir().mkpath(dir);
    return dir;
}

// Types text as key presses one character at a time (QTest's own typing knows ASCII only).
void typeText(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClicks(w, QString(ch));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

class ExwinWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        ASSERT_TRUE(install.copyFixture(QStringLiteral("exwin/gfx"), QStringLiteral("gfx")));
        QDir().mkpath(install.path() + "user/");
        paths::ExeDir = install.path();
        paths::SetBaseAndUser(QStringLiteral("kurs"), install.path() + "user/");
        previous = core::setMessages(&messages);
        core::seedRandom(7);
        core::setClockSource([] { return QDateTime(QDate(2026, 12, 12), QTime(10, 0)); });

        wordbase::ClearWordBase();
        wordbase::ClearConnections();
        repetitions::ClearRepetitions();
        popups::ClearPopups();
        popups::ClearBackgroundPictures();
        fixture::fillWordBase();
        wordbase::ItemComment[fixture::Haus] = QStringLiteral("das Haus, die Häuser");

        settings::ResetUserSettings();
        const LessonOptions g = fixture::germanOptions();
        for (int row = 1; row <= 4; ++row)
            for (int k = 1; k <= 20; ++k)
                settings::OptKindsEnabled[row][k] = g.kindsEnabled[row][k];
        settings::HintF5Shown = false;
        dbparams::ForeignLanguage = 2;
        dbparams::BasePluralExercises = true;
        dbparams::FontName = QStringLiteral("Arial");

        const QList<int> units = fixture::allUnits();
        lessonlists::SessionCount = int(units.size());
        for (int i = 0; i < units.size(); ++i)
            lessonlists::LessonItems[i + 1] = units[i];
        lessonlists::NewMaterialMode = true;
        AnswersSincePopup = 0;

        results::ClearCwInfo();
        results::cw_info[1].Name = QStringLiteral("lekcja");
        results::cw_info[1].Title = QStringLiteral("Lekcja");
        results::cw_info[1].Kind = 80;
        results::CwInfoCount = 1;
        results::CurrentExerciseKey = QStringLiteral("Lekcja");

        const QString pack = QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll");
        if (QFileInfo::exists(pack))
            LoadSkinModule(pack, skin);

        form = std::make_unique<TForm4>();
        ApplySkinModule(form.get(), skin);
        form->hooks.playSound = [this](const QString &f, bool wait) { played.append(QFileInfo(f).fileName() + (wait ? "!" : "")); };
        form->hooks.playResource = [this](const QString &n) { played.append("res:" + n); };
        form->hooks.soundPath = [](int item) {
            return wordbase::ItemSound[item].isEmpty() ? QString() : wordbase::ItemSound[item] + ".ogg";
        };
        form->hooks.startRecording = [this] { ++starts; };
        form->hooks.stopRecording = [this] {
            ++stops;
            return takeLength;
        };
        form->hooks.showAnswer = [this](const QString &a) { shownAnswers.append(a); };
        form->hooks.refreshPlan = [this] { ++planRefreshes; };
        form->hooks.showPopup = [this](const exercise::PopupChoice &c) { popupsShown.append(c.popup); };
        savedHelp = RoadHooks.showHelp;
        RoadHooks.showHelp = [this](const QString &page) { helpPages.append(page); };
    }

    void TearDown() override
    {
        RoadHooks.showHelp = savedHelp;
        form.reset();
        if (skin.Handle)
            FreeSkinModule(nullptr, skin);
        core::setMessages(previous);
        core::setClockSource({});
        wordbase::ClearWordBase();
        repetitions::ClearRepetitions();
        results::ClearCwInfo();
        results::CurrentExerciseKey.clear();
        popups::ClearBackgroundPictures();
        SlotCount = 0;
        LessonKindIndex = 0;
    }

    void open(int kind)
    {
        LessonKindIndex = kind;
        results::CurrentExerciseType = kind;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), 30000));
        ASSERT_NE(form->session(), nullptr);
    }

    // An editor's correction mode over a lesson of "das Haus" and "die Katze".
    void correctionLessonOfTwoWords()
    {
        wordbase::CorrectionMode = true;
        QDir().mkpath(paths::BaseDir);
        lessonlists::LessonItems[1] = fixture::Haus;
        lessonlists::LessonItems[2] = fixture::Katze;
        lessonlists::SessionCount = 2;
        CoreLessonStore store;
        Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    }

    void clickChoice(int index)
    {
        const auto laid = form->ListaODP->Layout();
        ASSERT_GE(laid.size(), index);
        ASSERT_TRUE(laid[index - 1].shown);
        QTest::mouseClick(form->ListaODP, Qt::LeftButton, {}, laid[index - 1].box.center());
    }

    // Answers the item on screen the way the kind asks, rightly; `byKeys` uses the key table.
    void answerRight(bool byKeys)
    {
        exercise::ExerciseSession *s = form->session();
        switch (s->display().mode) {
        case exercise::AnswerMode::Choice:
        case exercise::AnswerMode::Article:
        case exercise::AnswerMode::SentenceChoice:
            ASSERT_TRUE(form->ListaODP->isVisible());
            if (byKeys)
                QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + s->choice().correct));
            else
                clickChoice(s->choice().correct);
            break;
        case exercise::AnswerMode::Typed:
            ASSERT_TRUE(form->E_Wpisana->isVisible());
            typeText(form->E_Wpisana, s->expectedAnswer());
            QTest::keyClick(form->E_Wpisana, Qt::Key_Return);
            break;
        case exercise::AnswerMode::Gaps: {
            ASSERT_TRUE(form->DXRamka2->isVisible());
            QLineEdit *fields[] = {nullptr, form->E_Wpis1, form->E_Wpis2, form->E_Wpis3};
            for (int g = 1; g <= 3; ++g)
                if (!s->gaps().gapAnswers[g].isEmpty()) {
                    EXPECT_TRUE(fields[g]->isVisible());
                    typeText(fields[g], s->gaps().gapAnswers[g]);
                }
            if (!gapsShot) {
                gapsShot = true;
                form->grab().toImage().save(outputFolder() + QStringLiteral("kind_12_fields.png"));
            }
            if (byKeys)
                QTest::keyClick(form->E_Wpis1, Qt::Key_Return);
            else
                QTest::mouseClick(form->B_OK, Qt::LeftButton);
            break;
        }
        case exercise::AnswerMode::SelfAssessed:
            ASSERT_TRUE(form->B_Sprawdz->isVisible());
            if (byKeys)
                QTest::keyClick(form.get(), Qt::Key_Return);
            else
                QTest::mouseClick(form->B_Sprawdz, Qt::LeftButton);
            ASSERT_TRUE(form->B_Umiesz->isVisible());
            ASSERT_TRUE(form->l_Poprawna->isVisible());
            break;
        }
    }

    void confirm(bool byKeys)
    {
        exercise::ExerciseSession *s = form->session();
        if (s->display().mode == exercise::AnswerMode::SelfAssessed) {
            if (byKeys)
                QTest::keyClick(form.get(), Qt::Key_1);
            else
                QTest::mouseClick(form->B_Umiesz, Qt::LeftButton);
            return;
        }
        ASSERT_TRUE(s->answerGiven());
        ASSERT_TRUE(form->B_OK->isVisible());
        if (byKeys)
            QTest::keyClick(form.get(), Qt::Key_Return);
        else
            QTest::mouseClick(form->B_OK, Qt::LeftButton);
    }

    // No two buttons the learner sees lie over each other: a click on what shows of one must
    // never press another.
    void expectNoVisibleButtonsOverlap(const char *when)
    {
        QList<TKvResButton *> shown;
        for (TKvResButton *b : form->findChildren<TKvResButton *>())
            if (b->isVisibleTo(form.get()))
                shown.append(b);
        const auto place = [this](QWidget *w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(place(shown[i]).intersects(place(shown[j])))
                    << when << ": \"" << shown[i]->Caption().toStdString() << "\" and \""
                    << shown[j]->Caption().toStdString() << "\"";
    }

    void save(int kind)
    {
        const QImage shot = form->grab().toImage();
        EXPECT_EQ(shot.size(), QSize(1024, 768));
        shot.save(outputFolder() + QStringLiteral("kind_%1.png").arg(kind, 2, 10, QLatin1Char('0')));
    }

    TempInstall install;
    FakeMessages messages;
    core::UserMessages *previous = nullptr;
    TSkinModule skin;
    std::unique_ptr<TForm4> form;
    QStringList played;
    QStringList shownAnswers;
    QStringList helpPages;
    std::function<void(const QString &)> savedHelp;
    bool gapsShot = false;
    QList<int> popupsShown;
    int starts = 0, stops = 0, takeLength = 900, planRefreshes = 0;
};

} // namespace

TEST_F(ExwinWindow, WholeLessonThroughTheWindowForEveryKind)
{
    CoreLessonStore store;
    const LessonOptions options = CurrentLessonOptions();
    Wypeln_Tab_Cw(store, options, CurrentLessonItems());
    // The question-answer units also get the reversed question-answer kind.
    for (int s = 1; s <= SlotCount; ++s)
        if (wordbase::ItemType[SlotItems[s]] == 3)
            ExerciseTable[s][19].Remaining = 1;
    QList<int> kinds;
    for (int k = 1; k <= 20 && KindOrder[k]; ++k) {
        bool needed = false;
        for (int s = 1; s <= SlotCount; ++s)
            needed = needed || ExerciseTable[s][KindOrder[k]].Remaining > 0;
        if (needed && !kinds.contains(KindOrder[k]))
            kinds.append(KindOrder[k]);
    }
    if (!kinds.contains(19))
        kinds.append(19);
    ASSERT_EQ(kinds.size(), 19);

    int round = 0;
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        const bool byKeys = (round++ % 2) == 1;
        int needed = 0;
        for (int s = 1; s <= SlotCount; ++s)
            needed += ExerciseTable[s][kind].Remaining > 0;
        ASSERT_GT(needed, 0);
        open(kind);
        exercise::ExerciseSession *session = form->session();
        EXPECT_EQ(session->itemTotal(), needed);
        EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Skolitor")));

        int shown = 0;
        bool mistake = false;
        while (!form->endScreen() && shown < 40) {
            ++shown;
            const int item = session->currentItem();
            // One wrong choice in kind 2 and one wrong typed answer taken back in kind 6.
            if (kind == 2 && !mistake) {
                mistake = true;
                const int wrong = session->choice().correct == 1 ? 2 : 1;
                QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + wrong));
                EXPECT_EQ(session->wrongCount(), 1);
                EXPECT_TRUE(form->L_polecenie->isVisible());
                EXPECT_EQ(form->L_polecenie->Caption(), QStringLiteral("Poprawnie:"));
                EXPECT_TRUE(played.contains(QStringLiteral("zla.wav!")));
                save(kind);
                confirm(byKeys);
                continue;
            }
            if (kind == 6 && !mistake) {
                mistake = true;
                QTest::keyClicks(form->E_Wpisana, QStringLiteral("falsch"));
                QTest::keyClick(form->E_Wpisana, Qt::Key_Return);
                EXPECT_EQ(messages.infos.value(0), QStringLiteral("Klawisz F5 wyświetli Twoją odpowiedź."));
                ASSERT_TRUE(form->K_Zaakceptuj->isVisible());
                QTest::keyClick(form.get(), Qt::Key_F5);
                EXPECT_EQ(shownAnswers.value(0), QStringLiteral("falsch"));
                QTest::keyClick(form.get(), Qt::Key_F3);
                EXPECT_EQ(form->L_polecenie->Caption(), QStringLiteral("Odpowiedź zaakceptowano! "));
                EXPECT_EQ(session->wrongCount(), 0);
                EXPECT_EQ(session->correctCount(), 1);
                EXPECT_EQ(repetitions::Repetitions[item].WrongAnswers, 1);
                save(kind);
                confirm(byKeys);
                continue;
            }
            expectNoVisibleButtonsOverlap("before answering");
            if (shown == 1 && kind == 9)  // "Sprawdź" beside "Umiem" and "Nie umiem"
                form->grab().toImage().save(outputFolder() + QStringLiteral("kind_09_before.png"));
            answerRight(byKeys);
            expectNoVisibleButtonsOverlap("after answering");
            if (shown == 1) {
                // The first item of each kind after answering (or revealing) goes to a picture.
                if (session->display().mode != exercise::AnswerMode::SelfAssessed) {
                    EXPECT_TRUE(session->answerGiven());
                    EXPECT_EQ(form->L_polecenie->Caption(), session->verdictText());
                    EXPECT_EQ(form->l_Poprawna->isVisible(),
                              !(kind == 1 || kind == 2 || kind == 4 || kind == 7 || kind == 10 || kind == 12));
                } else {
                    EXPECT_TRUE(session->revealed());
                }
                EXPECT_EQ(form->TransparentButton1->isVisible(), !session->answerSound().isEmpty())
                    << session->answerSound().toStdString();
                save(kind);
            }
            confirm(byKeys);
        }
        ASSERT_TRUE(form->endScreen());
        expectNoVisibleButtonsOverlap("on the end screen");
        EXPECT_TRUE(form->Panel_wynik->isVisible());
        EXPECT_FALSE(form->ListaODP->isVisible());
        EXPECT_FALSE(form->Grupa->isVisible());
        EXPECT_EQ(form->Panel_wynik->Wynik(), form->Statystyka->XFactor());
        EXPECT_EQ(form->Statystyka->XFactor(), kind == 2 ? 100 * needed / (needed + 1) : 100);
        EXPECT_TRUE(played.contains(QStringLiteral("res:wynik")));
        if (kind == 1)
            save(100);  // the end screen once
        QTest::mouseClick(form->B_OK, Qt::LeftButton);
        EXPECT_FALSE(form->isVisible());

        // Booked: every slot that needed the kind was answered and is done.
        for (int s = 1; s <= SlotCount; ++s) {
            const TExerciseSlot &c = ExerciseTable[s][kind];
            if (c.Attempts > 0) {
                EXPECT_EQ(c.Remaining, 0) << "slot " << s;
                EXPECT_EQ(c.Done, 1) << "slot " << s;
            }
        }
        EXPECT_EQ(form->lastClose().itemsDone, needed);
        EXPECT_TRUE(form->lastClose().recorded);
        EXPECT_EQ(form->lastClose().completed, 1);
        EXPECT_TRUE(QFileInfo::exists(install.path() + "user/kurs"));
        played.clear();
    }
    EXPECT_EQ(planRefreshes, 19);

    // The results table written at each closing reads back with one result per kind.
    results::ClearCwInfo();
    results::LoadProfile(false);
    QList<int> recorded;
    for (int i = 1; i <= results::CwInfoCount; ++i)
        if (results::cw_info[i].TimesDone > 0 && results::LowerAscii(results::cw_info[i].Name) == "lekcja")
            recorded.append(results::cw_info[i].Kind);
    std::sort(recorded.begin(), recorded.end());
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(recorded, kinds);

    // The plan's closing updates the records and writes the repetition file.
    ASSERT_TRUE(CloseLessonPlan(store, options, fixture::Today, false, false).saveRepetitions);
    ASSERT_TRUE(repetitions::SaveUserRepetitions());
    ASSERT_TRUE(QFileInfo::exists(install.path() + "user/kurs.p"));
    repetitions::ClearRepetitions();
    EXPECT_EQ(repetitions::LoadUserRepetitions(), 12);
    EXPECT_EQ(repetitions::Repetitions[fixture::Haus].Code, 101);
    EXPECT_EQ(repetitions::Repetitions[fixture::Haus].RepetitionNo, 1);
    EXPECT_GE(repetitions::Repetitions[fixture::Haus].Interval, 1);
}

TEST_F(ExwinWindow, CtrlShortcutsAndNationalLettersWinOverTheAnswerField)
{
    repetitions::Repetitions[fixture::Haus].Code = 101;
    repetitions::Repetitions[fixture::Haus].RepetitionNo = 2;
    repetitions::RepetitionMax = fixture::WoWohnst;
    lessonlists::LessonItems[1] = fixture::Haus;
    lessonlists::SessionCount = 1;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(6);
    ASSERT_TRUE(form->E_Wpisana->isVisible());
    EXPECT_TRUE(form->Kzapomnij_GRUPA->isEnabled());
    QTest::keyClicks(form->E_Wpisana, QStringLiteral("Hs"));
    form->E_Wpisana->setCursorPosition(1);
    // German Ctrl+A gives ä, never "select all".
    QTest::keyClick(form->E_Wpisana, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form->E_Wpisana->text(), QStringLiteral("Häs"));
    form->E_Wpisana->selectAll();
    messages.answer = false;
    QTest::keyClick(form->E_Wpisana, Qt::Key_X, Qt::ControlModifier);  // no cut
    QTest::keyClick(form->E_Wpisana, Qt::Key_Z, Qt::ControlModifier);  // "Zapomnij", no undo
    QTest::keyClick(form->E_Wpisana, Qt::Key_T, Qt::ControlModifier);  // "Do kosza"
    QTest::keyClick(form->E_Wpisana, Qt::Key_J, Qt::ControlModifier);  // "Umiem"
    EXPECT_EQ(form->E_Wpisana->text(), QStringLiteral("Häs"));
    EXPECT_EQ(messages.questions,
              (QStringList{exercise::ExerciseSession::ForgetQuestion(), exercise::ExerciseSession::TrashQuestion(),
                           exercise::ExerciseSession::KnownQuestion(100)}));
    EXPECT_FALSE(form->session()->answerGiven());

    // Ctrl+G plays the recording from inside the field; digits and Space are typed.
    form->E_Wpisana->end(false);
    QTest::keyClick(form->E_Wpisana, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(played.value(0), QStringLiteral("101.ogg"));
    QTest::keyClicks(form->E_Wpisana, QStringLiteral(" 12"));
    EXPECT_EQ(form->E_Wpisana->text(), QStringLiteral("Häs 12"));

    // "Do kosza" with yes: the unit is done in every kind and trashed.
    messages.answer = true;
    QTest::keyClick(form->E_Wpisana, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(form->endScreen());
    EXPECT_EQ(repetitions::Repetitions[fixture::Haus].KindState[20], 1);
    EXPECT_EQ(ExerciseTable[1][1].Done, 1);
    EXPECT_EQ(ExerciseTable[1][6].Attempts, 1);
    // Esc on the end screen closes.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->lastClose().recorded);  // the only unit of a one-unit exercise
}

TEST_F(ExwinWindow, FunctionKeysAndAbortNeedTwoPresses)
{
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(16);
    EXPECT_TRUE(form->L_pokaz_id->isVisible());
    QTest::keyClick(form.get(), Qt::Key_F6);
    EXPECT_FALSE(form->L_pokaz_id->isVisible());
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_FALSE(form->L_grupa_tem->isVisible());
    const int before = form->backgroundIndex();
    QTest::keyClick(form.get(), Qt::Key_F4);  // kind 16 walks the calm pictures
    EXPECT_EQ(form->backgroundIndex(), before);  // only one "k_" picture in the fixture
    QTest::keyClick(form.get(), Qt::Key_Return);  // reveal
    EXPECT_TRUE(form->B_Nie_umiesz->isVisible());
    const int item = form->session()->currentItem();
    QTest::keyClick(form.get(), Qt::Key_2);  // "Nie umiem"
    EXPECT_EQ(form->session()->wrongCount(), 1);
    EXPECT_EQ(repetitions::Repetitions[item].WrongAnswers, 1);
    EXPECT_EQ(form->Statystyka->Blednie(), 1);

    // "Przerwij ćwiczenie": the end screen first, "Wróć" closes.
    QTest::mouseClick(form->KvResButton4, Qt::LeftButton);
    EXPECT_TRUE(form->endScreen());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->KvResButton4->Caption(), QStringLiteral("Wróć"));
    EXPECT_TRUE(form->Panel_wynik->isVisible());
    QTest::mouseClick(form->KvResButton4, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->lastClose().itemsDone, 1);
    EXPECT_FALSE(form->lastClose().recorded);  // one of several units answered
}

TEST_F(ExwinWindow, NothingAnsweredShowsZeroAndRecordsNothing)
{
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(2);
    EXPECT_EQ(form->Statystyka->XFactor(), 0);
    QTest::mouseClick(form->KvResButton4, Qt::LeftButton);
    EXPECT_EQ(form->Panel_wynik->Wynik(), 0);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->lastClose().score, 0);
    EXPECT_FALSE(form->lastClose().recorded);
    // An exercise with no unit of its kind ends at once.
    open(19);
    EXPECT_TRUE(form->endScreen());
    EXPECT_EQ(form->Statystyka->XFactor(), 0);
    form->close();
}

TEST_F(ExwinWindow, OwnRecordingEndsOnceAndRefusesShortTakes)
{
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(9);
    EXPECT_EQ(form->Timer1->interval(), 15000);
    const QPoint centre = form->K_nagraj->rect().center();
    takeLength = 300;
    QTest::mousePress(form->K_nagraj, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(form->takeRunning());
    EXPECT_TRUE(form->Timer1->isActive());
    QTest::mouseRelease(form->K_nagraj, Qt::LeftButton, {}, centre);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(messages.infos.value(0), exercise::OwnRecordingTake::ForExerciseWindow().tooShortMessage());
    EXPECT_FALSE(form->recordingMade());
    EXPECT_FALSE(form->k_play_nagrane->isVisible());

    // The 15-second timer ends the take; a release while the take is being saved, and the
    // release that follows, end nothing more.
    takeLength = 15000;
    played.clear();
    form->hooks.stopRecording = [&] {
        ++stops;
        QTest::mouseRelease(form->K_nagraj, Qt::LeftButton, {}, centre);
        return takeLength;
    };
    QTest::mousePress(form->K_nagraj, Qt::LeftButton, {}, centre);
    form->Timer1Timer();
    QTest::mouseRelease(form->K_nagraj, Qt::LeftButton, {}, centre);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(form->recordingMade());
    EXPECT_TRUE(form->k_play_nagrane->isVisible());
    // The take, waited for, then the unit's recording to compare with.
    ASSERT_EQ(played.size(), 2);
    EXPECT_EQ(played[0], QStringLiteral("tmp1.wav!"));
    EXPECT_EQ(played[1], form->pronunciationFile());
    EXPECT_FALSE(form->pronunciationFile().isEmpty());
    EXPECT_TRUE(form->K_nagraj->isEnabled());
    EXPECT_EQ(messages.infos.size(), 1);
    form->close();
}

TEST_F(ExwinWindow, CommentAndModeSwitchAreSavedAtClosing)
{
    lessonlists::LessonItems[1] = fixture::Haus;
    lessonlists::SessionCount = 1;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(2);
    QString handed;
    form->hooks.editComment = [&handed](QString &c) {
        handed = c;
        c = QStringLiteral("neu  #  Kommentar");
        return true;
    };
    wordbase::ItemComment[fixture::Haus] = QStringLiteral("a=b");
    QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(handed, QStringLiteral("a#b"));
    EXPECT_EQ(wordbase::ItemChanged[fixture::Haus], 1);
    EXPECT_EQ(form->KZmienna_GRUPA->Caption(), QStringLiteral("Zmień na QA"));
    QTest::mouseClick(form->KZmienna_GRUPA, Qt::LeftButton);
    EXPECT_EQ(wordbase::ItemType[fixture::Haus], 3);
    EXPECT_FALSE(form->KZmienna_GRUPA->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(wordbase::CommentsChanged, 0);  // saved
    EXPECT_TRUE(QFileInfo::exists(install.path() + "user/sb_z_u.kursde"));
}

TEST_F(ExwinWindow, FeedbackShowsTheCommentAndAnExampleWithItsKeys)
{
    // "das Haus" is linked to the first sentence; German courses show examples for words.
    wordbase::ConnectionCount = 1;
    wordbase::ConnectionFrom[1] = 101;
    wordbase::ConnectionTo[1] = 60001;
    lessonlists::LessonItems[1] = fixture::Haus;
    lessonlists::SessionCount = 1;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(7);
    EXPECT_EQ(form->L_main->text(), QStringLiteral("Haus"));
    EXPECT_FALSE(form->L_przyklad_pb->isVisible());
    // While the learner thinks, the panel of the coming verdict is drawn; the verdict shows it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->L_przyklad_pb->drawnMarkup().isEmpty(); }, 30000));
    const QString drawnAhead = form->L_przyklad_pb->drawnMarkup();
    QTest::keyClick(form.get(), Qt::Key_3);  // "das"
    EXPECT_EQ(form->session()->verdictText(), QStringLiteral("Bardzo dobrze!"));
    EXPECT_EQ(drawnAhead, form->L_przyklad_pb->markup());
    ASSERT_TRUE(form->L_przyklad_pb->isVisible());
    EXPECT_EQ(form->L_przyklad_pb->plainText(),
              QStringLiteral("dom\ndas Haus, die Häuser\nIch habe Hunger."));
    EXPECT_TRUE(form->k_tlum->isVisible());
    EXPECT_FALSE(form->k_tlum_zdanie->isVisible());  // a word has no full translation
    played.clear();
    QTest::keyClick(form.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(played, QStringList{QStringLiteral("108.ogg")});
    QTest::keyClick(form.get(), Qt::Key_Space);  // "po polsku"
    EXPECT_TRUE(form->L_przyklad_pb->plainText().endsWith(QStringLiteral("\nJestem głodny.")));
    EXPECT_FALSE(form->k_tlum->isVisible());
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{QStringLiteral("jak.html")});
    QTest::mouseClick(form->btn_dn_, Qt::LeftButton);
    EXPECT_EQ(form->L_przyklad_pb->firstLine(), 1);
    QTest::mouseClick(form->btn_up_, Qt::LeftButton);
    EXPECT_EQ(form->L_przyklad_pb->firstLine(), 0);
    QTest::mouseClick(form->btnCollapse, Qt::LeftButton);
    EXPECT_FALSE(form->Grupa->isVisible());
    QTest::mouseClick(form->btnExpand, Qt::LeftButton);
    EXPECT_TRUE(form->Grupa->isVisible());
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_TRUE(form->endScreen());
    form->close();
}

// The wrong-answer sound holds the window while it plays: the verdict must already be on the
// screen when it starts.
TEST_F(ExwinWindow, AWrongChoiceIsDrawnBeforeItsSoundStarts)
{
    struct PaintedCaption : QObject {
        QString caption;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                caption = static_cast<TAALabel *>(watched)->Caption();
            return false;
        }
    } painted;
    lessonlists::LessonItems[1] = fixture::Haus;
    lessonlists::SessionCount = 1;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(7);
    form->L_polecenie->installEventFilter(&painted);
    QString onScreenWhenSoundStarts;
    form->hooks.playSound = [&](const QString &, bool wait) {
        if (wait)
            onScreenWhenSoundStarts = painted.caption;
    };
    const QString question = form->L_polecenie->Caption();
    QTest::keyClick(form.get(), Qt::Key_1);  // "der"
    EXPECT_EQ(form->session()->wrongCount(), 1);
    EXPECT_NE(form->L_polecenie->Caption(), question);
    EXPECT_EQ(onScreenWhenSoundStarts, form->L_polecenie->Caption());
    form->L_polecenie->removeEventFilter(&painted);
}

TEST_F(ExwinWindow, KeyboardLettersAndCorrectionNotes)
{
    correctionLessonOfTwoWords();
    open(6);
    EXPECT_TRUE(form->Panel_Kor->isVisible());
    ASSERT_TRUE(form->btnKlawiaturka->isEnabled());
    QTest::mouseClick(form->btnKlawiaturka, Qt::LeftButton);
    ASSERT_TRUE(form->Klawiaturka->isVisible());
    const QString symbols = form->Klawiaturka->Symbole();
    ASSERT_FALSE(symbols.isEmpty());
    // Find the first key's centre and click it: its letter goes into the answer field.
    QPoint key;
    for (int y = 0; y < form->Klawiaturka->height() && key.isNull(); ++y)
        for (int x = 0; x < form->Klawiaturka->width(); ++x)
            if (form->Klawiaturka->SymbolAt(QPoint(x, y)) == 1) {
                key = QPoint(x + 4, y + 4);
                break;
            }
    ASSERT_FALSE(key.isNull());
    QTest::mouseClick(form->Klawiaturka, Qt::LeftButton, {}, key);
    EXPECT_EQ(form->E_Wpisana->text(), QString(symbols.at(0)));

    const int first = form->session()->currentItem();
    typeText(form->Edit_Kor, QStringLiteral("Uwaga: sprawdzić"));
    QTest::keyClick(form->E_Wpisana, Qt::Key_Return);  // a wrong answer
    // With the field gone the keyboard steps aside (it would cover the expected answer) ...
    EXPECT_FALSE(form->Klawiaturka->isVisible());
    QTest::keyClick(form.get(), Qt::Key_Return);        // next unit: the note is stored
    // ... and comes back with the next unit's field.
    EXPECT_TRUE(form->E_Wpisana->isVisible());
    EXPECT_TRUE(form->Klawiaturka->isVisible());
    EXPECT_TRUE(wordbase::ItemHasCorrection[first]);
    EXPECT_EQ(wordbase::ItemCorrectionText[first], QStringLiteral("Uwaga: sprawdzić"));
    EXPECT_TRUE(form->Edit_Kor->text().isEmpty());  // the next unit's own note
    form->close();
    EXPECT_TRUE(QFileInfo::exists(paths::BaseDir + "korekta_dane.txt"));
    wordbase::CorrectionMode = false;
    wordbase::ClearCorrections();
}

TEST_F(ExwinWindow, ItemToolsOpenTheProgramsDialogsThroughTheirGlobals)
{
    lessonlists::LessonItems[1] = fixture::Haus;
    lessonlists::SessionCount = 1;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    auto answerWindow = std::make_unique<TForm6>();
    auto commentWindow = std::make_unique<TForm27>();
    Form6 = answerWindow.get();
    Form27 = commentWindow.get();
    form->hooks.showAnswer = nullptr;
    wordbase::ItemComment[fixture::Haus] = QStringLiteral("x=y");
    open(6);
    QTest::keyClicks(form->E_Wpisana, QStringLiteral("Haus"));
    QTest::keyClick(form->E_Wpisana, Qt::Key_Return);
    ASSERT_TRUE(form->session()->answerGiven());

    // F5: the answer window shows the answer given; it closes with Esc.
    QString shown;
    QTimer::singleShot(0, [&] {
        shown = Form6->l_odp->Caption();
        QTest::keyClick(Form6, Qt::Key_Escape);
    });
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(shown, QStringLiteral("Haus"));

    // Ctrl+K: the comment dialog gets "=" as "#".
    QString handed;
    QTimer::singleShot(0, [&] {
        handed = CommentText;
        commentWindow->Edit1->setText(QStringLiteral("a#b  c"));
        QTest::mouseClick(commentWindow->K_Dodaj, Qt::LeftButton);
        if (commentWindow->isVisible())
            commentWindow->close();
    });
    QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(handed, QStringLiteral("x#y"));
    // Blanks normalised; the engine keeps a separator as "#" so the unit line keeps its fields.
    EXPECT_EQ(wordbase::ItemComment[fixture::Haus], QStringLiteral("a#b c"));
    form->close();
    Form6 = nullptr;
    Form27 = nullptr;
}

TEST_F(ExwinWindow, LeavingFromAnExerciseClosesTheOpenLessonPlanToo)
{
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    auto plan = std::make_unique<TForm8>();
    Form8 = plan.get();
    plan->show();
    open(2);
    answerRight(false);
    confirm(false);
    answerRight(true);
    confirm(true);
    bool quit = false;
    form->hooks.askExit = [] { return true; };
    form->hooks.quitProgram = [&quit, &plan] {
        EXPECT_FALSE(plan->isVisible());  // both closings come before the program ends
        quit = true;
    };
    QTest::mouseClick(form->KvResButton7, Qt::LeftButton);
    EXPECT_TRUE(quit);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->lastClose().recorded);
    EXPECT_EQ(form->lastClose().itemsDone, 2);
    // The results table and the updated repetitions are on disk.
    EXPECT_TRUE(QFileInfo::exists(install.path() + "user/kurs"));
    EXPECT_TRUE(QFileInfo::exists(install.path() + "user/kurs.p"));
    repetitions::ClearRepetitions();
    EXPECT_EQ(repetitions::LoadUserRepetitions(), 2);
    Form8 = nullptr;
}

using testsupport::DictionaryText;

// A course made from a real dictionary, choosing the meaning: all four answers show and can
// be chosen, whole or marked as cut.
TEST_F(ExwinWindow, LongMeaningsShowInTheChoiceListAndLongCommentsWrap)
{
    for (int i = 1; i <= wordbase::ItemCount; ++i)
        wordbase::ItemMeaning[i] = DictionaryText(QStringLiteral("znaczenie %1: przypuszczalny, domniemany, prawdopodobny; ").arg(i),
                                                  i % 2 ? 450 : 160);
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(2);
    const QVector<controls::AnswerSlot> laid = form->ListaODP->Layout();
    const QVector<QString> shown = form->ListaODP->FittedTexts();
    const QString given[] = {form->ListaODP->Odp1(), form->ListaODP->Odp2(), form->ListaODP->Odp3(),
                             form->ListaODP->Odp4()};
    int answers = 0;
    for (int i = 0; i < laid.size(); ++i) {
        if (!laid[i].shown)
            continue;
        ++answers;
        EXPECT_LE(laid[i].box.bottom(), form->ListaODP->rect().bottom()) << i;
        EXPECT_TRUE(shown[i] == given[i] || shown[i].endsWith(QStringLiteral("…"))) << i;
    }
    EXPECT_EQ(answers, 4);
    EXPECT_GE(form->ListaODP->FittedFont().pixelSize(), controls::ReadablePixels);
    save(102);
    form->close();
}

// A comment of 420 characters in the note panel after the answer: wrapped at the panel's width.
TEST_F(ExwinWindow, ALongCommentWrapsInTheNotePanel)
{
    const QString comment = DictionaryText(QStringLiteral("używane głównie w mowie potocznej, rzadziej w piśmie; "), 420);
    wordbase::ItemComment[fixture::Haus] = comment;
    lessonlists::LessonItems[1] = fixture::Haus;
    lessonlists::SessionCount = 1;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(7);
    QTest::keyClick(form.get(), Qt::Key_3);  // "das"
    ASSERT_TRUE(form->L_przyklad_pb->isVisible());
    EXPECT_TRUE(form->L_przyklad_pb->plainText().contains(comment));
    EXPECT_GE(form->L_przyklad_pb->lineCount(), 5);
    save(107);
    form->close();
}

// A 450-character meaning as the question: wrapped at a readable size, whole.
TEST_F(ExwinWindow, ALongMeaningAsTheQuestionStaysReadableAndWhole)
{
    const QString meaning = DictionaryText(QStringLiteral("przypuszczalny, domniemany, prawdopodobny; "), 450);
    for (int i = 1; i <= wordbase::ItemCount; ++i)
        wordbase::ItemMeaning[i] = meaning;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(4);
    EXPECT_LT(form->mainTextPointSize(), 14);
    EXPECT_GE(form->mainTextPointSize(), controls::ReadablePoints);
    EXPECT_LE(form->L_main->heightForWidth(form->L_main->width()), form->L_main->height());
    EXPECT_FALSE(form->L_main->text().contains(QStringLiteral("…")));
    save(104);
    form->close();
}

// The answer shown after "Sprawdź": a meaning of hundreds of characters wraps in the room
// under the unit, set smaller when it has to be; only a text that does not fit even at the
// readable size is cut, at a whole line ending in "…". No line is ever cut through by the
// label's edge.
TEST_F(ExwinWindow, ALongAnswerAfterCheckShowsInWholeLines)
{
    struct Case
    {
        int kind;           // 3 "Rozumienie ze słuchu" over a word, 17 "Tryb QA" over a question
        int length;
        bool correction;    // the correction panel takes the lower part of the room
        bool cut;
    };
    const Case cases[] = {
        {3, 319, false, false}, {17, 319, false, false}, {3, 450, false, false}, {17, 450, false, false},
        {3, 450, true, false},  {17, 2400, false, true}, {3, 1200, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.length << " characters"
                                        << (c.correction ? ", correction panel" : ""));
        const int unit = c.kind == 17 ? fixture::WieHeisst : fixture::Haus;
        const QString meaning = DictionaryText(QStringLiteral("chleb powszedni; pieczywo, bochenek (przen.) utrzymanie, zarobek; "), c.length);
        wordbase::ItemMeaning[unit] = meaning;
        wordbase::CorrectionMode = c.correction;
        lessonlists::LessonItems[1] = unit;
        lessonlists::SessionCount = 1;
        CoreLessonStore store;
        Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
        open(c.kind);
        ASSERT_EQ(form->session()->currentItem(), unit);
        QTest::mouseClick(form->B_Sprawdz, Qt::LeftButton);
        TUniLabel *answer = form->l_Poprawna;
        ASSERT_TRUE(answer->isVisible());
        ASSERT_EQ(answer->Caption(), meaning);

        // Under the unit's text, clear of the panel below it.
        QWidget *below = c.correction ? form->Panel_Kor : form->L_przyklad_pb;
        EXPECT_EQ(form->Panel_Kor->isVisible(), c.correction);
        const QRect room = answer->geometry();
        EXPECT_GE(room.top(), form->L_main->geometry().bottom());
        EXPECT_LT(room.bottom(), below->mapTo(form.get(), QPoint(0, 0)).y());

        const controls::FittedText shown = answer->Shown();
        EXPECT_GE(shown.font.pixelSize(), controls::ReadablePixels);
        const QRect laid = WideCalcTextRect(shown.font, QRect(0, 0, answer->width(), 0), shown.text, DT_WORDBREAK | DT_CENTER);
        EXPECT_LE(laid.height(), answer->height());
        EXPECT_LE(laid.width(), answer->width());
        EXPECT_EQ(shown.cut, c.cut);
        if (c.cut) {
            EXPECT_EQ(shown.font.pixelSize(), controls::ReadablePixels);
            EXPECT_TRUE(shown.text.endsWith(QStringLiteral("…")));
            // The lines kept are the meaning's beginning, in order.
            QString kept = shown.text;
            kept.chop(1);
            kept.replace(QLatin1Char('\n'), QLatin1Char(' '));
            EXPECT_TRUE(meaning.simplified().startsWith(kept.simplified())) << kept.toStdString();
            EXPECT_GT(laid.height(), answer->height() - 2 * WideTextHeight(shown.font, shown.text));
        } else {
            EXPECT_EQ(shown.text, meaning);
        }

        // What the learner sees: the lowest row of the answer's room holds no ink, so no line
        // runs past its edge; the text does show.
        QImage drawn(answer->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        answer->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        int inkRows = 0, lowestInk = -1;
        for (int y = 0; y < drawn.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < drawn.width() && !ink; ++x)
                ink = qAlpha(drawn.pixel(x, y)) > 0;
            if (ink) {
                ++inkRows;
                lowestInk = y;
            }
        }
        EXPECT_GT(inkRows, 3 * WideTextAscent(shown.font) / 2);
        EXPECT_LT(lowestInk, drawn.height() - 1);
        EXPECT_LE(lowestInk, laid.height());
        form->grab().save(outputFolder() + QStringLiteral("answer_after_check_kind_%1_%2%3.png")
                                               .arg(c.kind).arg(c.length).arg(c.correction ? "_correction" : ""));
        form->close();
    }
    wordbase::CorrectionMode = false;
}

TEST_F(ExwinWindow, LongMainTextShrinksAndTheNotebookShowsTheRepetition)
{
    QString longText;
    for (int i = 0; i < 30; ++i)
        longText += QStringLiteral("Guten Morgen lieber Nachbar ");
    wordbase::ItemText[fixture::GutenMorgen] = longText.trimmed() + QLatin1Char('.');
    repetitions::TRepetitionRec &r = repetitions::Repetitions[fixture::GutenMorgen];
    r.Code = 60003;
    r.RepetitionNo = 3;
    r.LastDate = fixture::Today - 4;
    repetitions::RepetitionMax = fixture::GutenMorgen;
    lessonlists::LessonItems[1] = fixture::GutenMorgen;
    lessonlists::SessionCount = 1;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    lessonlists::NewMaterialMode = false;  // the notebook of a repetition
    open(13);
    ASSERT_EQ(form->session()->currentItem(), fixture::GutenMorgen);
    // 840 characters: more than the label holds at the smallest readable size; what shows fits
    // and ends in the mark of a cut text.
    EXPECT_EQ(form->mainTextPointSize(), controls::ReadablePoints);
    EXPECT_LE(form->L_main->heightForWidth(form->L_main->width()), form->L_main->height());
    EXPECT_TRUE(form->L_main->text().endsWith(QStringLiteral("…")));
    EXPECT_TRUE(form->Kzapomnij_GRUPA->isEnabled());
    EXPECT_TRUE(form->Statystyka->ShowPowtorki());
    EXPECT_EQ(form->Statystyka->Powtorki(), 3);
    EXPECT_EQ(form->Statystyka->OstataniaPowtorka(), QStringLiteral("2026-12-08"));  // the short date of every screen
    save(113);
    // The end screen has no unit: its notebook keeps the figures and drops the repetitions.
    QTest::mouseClick(form->B_Sprawdz, Qt::LeftButton);
    QTest::mouseClick(form->B_Umiesz, Qt::LeftButton);
    ASSERT_TRUE(form->endScreen());
    EXPECT_FALSE(form->Statystyka->ShowPowtorki());
    EXPECT_TRUE(form->Statystyka->OstataniaPowtorka().isEmpty());
    EXPECT_EQ(form->Statystyka->Poprawnie(), 1);
    save(114);
    form->close();
}

// The window repaints only what a step changed: after every answer and every confirmation, what
// the screen holds is what a full drawing of the window gives. (The end screen is left out: a
// grab draws the corners of the result gauge black, where the screen shows the background.)
TEST_F(ExwinWindow, EveryStepLeavesTheScreenAsAFullDrawingOfTheWindow)
{
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    auto expectNothingStale = [this](const char *when) {
        QCoreApplication::processEvents();
        const QImage shown =
            form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), drawn.size()) << when;
        EXPECT_TRUE(shown == drawn) << when << " item " << form->session()->currentItem();
    };
    // Choice, typed, gaps and self-assessed kinds; a wrong choice and a wrong typed answer too.
    for (int kind : {2, 6, 12, 13}) {
        SCOPED_TRACE(kind);
        bool needed = false;
        for (int s = 1; s <= SlotCount; ++s)
            needed = needed || ExerciseTable[s][kind].Remaining > 0;
        if (!needed)
            continue;
        open(kind);
        exercise::ExerciseSession *session = form->session();
        expectNothingStale("first item");
        bool mistake = false;
        for (int shown = 0; !form->endScreen() && shown < 40; ++shown) {
            if (!mistake && kind == 2) {
                mistake = true;
                QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + (session->choice().correct == 1 ? 2 : 1)));
            } else if (!mistake && kind == 6) {
                mistake = true;
                QTest::keyClicks(form->E_Wpisana, QStringLiteral("falsch"));
                QTest::keyClick(form->E_Wpisana, Qt::Key_Return);
            } else {
                answerRight(shown % 2 == 1);
            }
            expectNothingStale("verdict");
            confirm(shown % 2 == 0);
            if (!form->endScreen())
                expectNothingStale("next item");
        }
        ASSERT_TRUE(form->endScreen());
        QTest::mouseClick(form->B_OK, Qt::LeftButton);
    }
}

// The unit's text comes in the same frame as the rest of the next item, not in a second one.
TEST_F(ExwinWindow, EachNewUnitIsPaintedInOneFrame)
{
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counted;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(2);
    QCoreApplication::processEvents();
    form->L_main->installEventFilter(&counted);
    for (int shown = 0; shown < 3 && !form->endScreen(); ++shown) {
        answerRight(false);
        QCoreApplication::processEvents();
        const QString before = form->L_main->text();
        counted.paints = 0;
        confirm(false);
        if (form->endScreen())
            break;
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        ASSERT_NE(form->L_main->text(), before);
        EXPECT_EQ(counted.paints, 1) << "item " << form->session()->currentItem();
    }
    form->L_main->removeEventFilter(&counted);
}

// A click on any button that does not take the text leaves the typing in the answer field:
// the keys typed next and Enter book the answer, whichever field the kind asks for.
TEST_F(ExwinWindow, ToolButtonClicksLeaveTheTypingInTheAnswerField)
{
    messages.answer = false;  // the asking tools are answered "no": the item stays
    form->hooks.editKinds = [](int) {};
    form->hooks.editItem = [](int) {};
    form->hooks.editComment = [](QString &) { return false; };
    form->hooks.showExamples = [](const QList<int> &, int, bool) {};
    form->hooks.minimise = [] {};
    struct Click
    {
        const char *name;
        std::function<void(TForm4 &)> run;
    };
    const std::vector<Click> clicks = {
        {"Słuchaj", [](TForm4 &f) { QTest::mouseClick(f.TransparentButton1, Qt::LeftButton); }},
        {"Klawiaturka", [](TForm4 &f) { QTest::mouseClick(f.btnKlawiaturka, Qt::LeftButton); }},
        {"fold and unfold", [](TForm4 &f) {
             QTest::mouseClick(f.btnCollapse, Qt::LeftButton);
             QTest::mouseClick(f.btnExpand, Qt::LeftButton);
         }},
        {"Pomoc", [](TForm4 &f) { QTest::mouseClick(f.KvResButton6, Qt::LeftButton); }},
        {"Do kosza (no)", [](TForm4 &f) { QTest::mouseClick(f.KDoKosza_GRUPA, Qt::LeftButton); }},
        {"Umiem (no)", [](TForm4 &f) { QTest::mouseClick(f.Kumiem_GRUPA, Qt::LeftButton); }},
        {"Komentarz", [](TForm4 &f) { QTest::mouseClick(f.kdodajkomentarz_GRUPA, Qt::LeftButton); }},
        {"Rodzaje", [](TForm4 &f) { QTest::mouseClick(f.LParametry_GRUPA, Qt::LeftButton); }},
        {"Edytuj", [](TForm4 &f) { QTest::mouseClick(f.KEdytuj_GRUPA, Qt::LeftButton); }},
        {"Zmień na (no)", [](TForm4 &f) { QTest::mouseClick(f.KZmienna_GRUPA, Qt::LeftButton); }},
        {"Zdania", [](TForm4 &f) { QTest::mouseClick(f.KZdania_GRUPA, Qt::LeftButton); }},
        {"inne zdania", [](TForm4 &f) { QTest::mouseClick(f.inne_zdania, Qt::LeftButton); }},
        {"Nagraj, Odtwórz", [](TForm4 &f) {
             QTest::mousePress(f.K_nagraj, Qt::LeftButton);
             QTest::mouseRelease(f.K_nagraj, Qt::LeftButton);
             QTest::mouseClick(f.k_play_nagrane, Qt::LeftButton);
         }},
        {"minimise", [](TForm4 &f) { QTest::mouseClick(f.KvResButton8, Qt::LeftButton); }},
        {"the window's background", [](TForm4 &f) { QTest::mouseClick(f.Image_tlo, Qt::LeftButton, {}, QPoint(5, 5)); }},
    };
    for (const int kind : {5, 6, 8, 12}) {
        for (const Click &click : clicks) {
            SCOPED_TRACE(std::string("kind ") + std::to_string(kind) + ", " + click.name);
            CoreLessonStore store;
            Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
            open(kind);
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), 30000));
            exercise::ExerciseSession *s = form->session();
            const int item = s->currentItem();
            click.run(*form);
            ASSERT_EQ(s->currentItem(), item);
            ASSERT_FALSE(s->answerGiven());
            QWidget *typing = QApplication::focusWidget();
            ASSERT_NE(typing, nullptr);
            if (kind == 12) {
                QLineEdit *fields[] = {nullptr, form->E_Wpis1, form->E_Wpis2, form->E_Wpis3};
                for (int g = 1; g <= 3; ++g) {
                    if (s->gaps().gapAnswers[g].isEmpty())
                        continue;
                    typeText(QApplication::focusWidget(), s->gaps().gapAnswers[g]);
                    if (g < 3 && !s->gaps().gapAnswers[g + 1].isEmpty())
                        fields[g + 1]->setFocus();
                }
            } else {
                EXPECT_EQ(typing, form->E_Wpisana);
                typeText(QApplication::focusWidget(), s->expectedAnswer());
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(s->answerGiven());
            EXPECT_EQ(s->correctCount(), 1);
            EXPECT_EQ(s->wrongCount(), 0);
            form->close();
            QApplication::processEvents();
        }
    }
}

// "po polsku" under the example translates the example sentence as a whole, whatever the unit
// on screen is; the sentence's meaning holds only its gap word and never shows there.
TEST_F(ExwinWindow, InPolishTranslatesTheExampleSentenceForEveryKindOfUnit)
{
    wordbase::ItemMeaning[fixture::NachHause] = QStringLiteral("do domu");
    wordbase::ItemSentSynonyms[fixture::NachHause] = QStringLiteral("Poszedł do domu.");
    struct Case
    {
        const char *name;
        int item;
        int kind;
    };
    const Case cases[] = {
        {"gapped sentence", fixture::HabeHunger, 18},
        {"sentence without gaps", fixture::GutenMorgen, 18},
        {"word", fixture::Haus, 16},
        {"question-answer", fixture::WieHeisst, 17},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wordbase::ConnectionCount = 1;
        wordbase::ConnectionFrom[1] = wordbase::ItemCode[c.item];
        wordbase::ConnectionTo[1] = wordbase::ItemCode[fixture::NachHause];
        wordbase::InvalidateItemIndex(); // the connections changed as a loader changes them
        lessonlists::LessonItems[1] = c.item;
        lessonlists::SessionCount = 1;
        CoreLessonStore store;
        Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
        ExerciseTable[1][c.kind].Remaining = 1;
        open(c.kind);
        ASSERT_EQ(form->session()->currentItem(), c.item);
        QTest::mouseClick(form->B_Sprawdz, Qt::LeftButton);
        ASSERT_TRUE(form->k_tlum->isVisible());
        EXPECT_TRUE(form->L_przyklad_pb->plainText().endsWith(QStringLiteral("Er ist nach Hause gegangen.")));
        QTest::mouseClick(form->k_tlum, Qt::LeftButton);
        EXPECT_TRUE(form->L_przyklad_pb->plainText().endsWith(QStringLiteral("Er ist nach Hause gegangen.\nPoszedł do domu.")))
            << form->L_przyklad_pb->plainText().toStdString();
        EXPECT_FALSE(form->L_przyklad_pb->plainText().contains(QStringLiteral("\ndo domu")));
        EXPECT_FALSE(form->k_tlum->isVisible());
        form->close();
        QApplication::processEvents();
    }
}

// Correction notes typed with "=" and "#" come back from the corrections file with their own
// fields: the separator never reaches the file, so the marks and the hint stay where they were.
TEST_F(ExwinWindow, CorrectionNotesWithSeparatorsSurviveTheFile)
{
    correctionLessonOfTwoWords();
    open(16);
    const int first = form->session()->currentItem();
    typeText(form->Edit_Kor, QStringLiteral("der = die # das"));
    typeText(form->Edit_Kor_podp, QStringLiteral("a=b"));
    QTest::mouseClick(form->Ch_Kor_Wywalic, Qt::LeftButton);
    ASSERT_TRUE(form->Ch_Kor_Wywalic->Checked());
    QTest::mouseClick(form->B_Sprawdz, Qt::LeftButton);
    QTest::mouseClick(form->B_Umiesz, Qt::LeftButton);  // next unit: the notes are stored
    ASSERT_NE(form->session()->currentItem(), first);
    form->close();
    ASSERT_TRUE(QFileInfo::exists(paths::BaseDir + "korekta_dane.txt"));

    wordbase::ClearCorrections();
    wordbase::LoadCorrections();
    EXPECT_EQ(wordbase::ItemCorrectionText[first], QStringLiteral("der # die # das"));
    EXPECT_EQ(wordbase::ItemCorrectionHint[first], QStringLiteral("a#b"));
    const std::array<bool, 5> marks{false, false, false, true, false};
    EXPECT_EQ(wordbase::ItemCorrectionMarks[first], marks);

    // Shown again with the unit, as stored.
    lessonlists::LessonItems[1] = first;
    lessonlists::SessionCount = 1;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    open(16);
    EXPECT_EQ(form->Edit_Kor->text(), QStringLiteral("der # die # das"));
    EXPECT_EQ(form->Edit_Kor_podp->text(), QStringLiteral("a#b"));
    EXPECT_TRUE(form->Ch_Kor_Wywalic->Checked());
    form->close();
    wordbase::CorrectionMode = false;
    wordbase::ClearCorrections();
}

namespace {

// What a copy from elsewhere brings into a one-line field: each kind of line break, a tab, the
// line break a word processor copies for Shift+Enter, and a run with a backspace (which the
// changed units' file shifts into a CR). Each is stored as one space.
const QString PastedBreaks[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                                QStringLiteral("\t"), QStringLiteral("\v"), QStringLiteral("\r\n\t\b")};

// Ctrl+V over the whole field, with `text` on the clipboard.
void pasteInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// A comment pasted into the comment dialog with line breaks, tabs or other controls is stored
// as one line: each run of controls one space. After the window has saved the changed units at
// closing and they are read back, every unit is as it was stored, field for field.
TEST_F(ExwinWindow, CommentsPastedWithLineBreaksComeBackAsStored)
{
    lessonlists::LessonItems[1] = fixture::Haus;
    lessonlists::SessionCount = 1;
    CoreLessonStore store;
    Wypeln_Tab_Cw(store, CurrentLessonOptions(), CurrentLessonItems());
    auto commentWindow = std::make_unique<TForm27>();
    Form27 = commentWindow.get();
    open(6);
    for (const QString &pasted : PastedBreaks) {
        SCOPED_TRACE(qPrintable(QString::number(pasted.at(0).unicode(), 16)));
        const QString text = pasted + QStringLiteral("Plural:") + pasted + QStringLiteral("Häuser") + pasted;
        QString arrived;
        QTimer::singleShot(0, [&] {
            pasteInto(commentWindow->Edit1, text);
            arrived = commentWindow->Edit1->text();
            QTest::mouseClick(commentWindow->K_Dodaj, Qt::LeftButton);
            if (commentWindow->isVisible())
                commentWindow->reject();
        });
        QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(arrived, text) << "the paste brought the controls";
        EXPECT_EQ(wordbase::ItemComment[fixture::Haus], QStringLiteral("Plural: Häuser"));
    }
    const QMap<int, QStringList> stored = testsupport::UnitsByCode();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    Form27 = nullptr;
    EXPECT_EQ(wordbase::CommentsChanged, 0);  // saved

    wordbase::LoadItemFile(install.path() + "user/sb_z_u.kurs", true, 1);  // reads the "de" file
    EXPECT_EQ(wordbase::ItemChanged[fixture::Haus], 1) << "the unit came back from the changed units' file";
    EXPECT_EQ(testsupport::UnitsByCode(), stored);
}

// Correction notes pasted with line breaks, tabs or other controls are stored as one line of
// the corrections file: read back, each note and the marks are as they were stored, and the
// other unit's notes are where they were.
TEST_F(ExwinWindow, CorrectionNotesPastedWithLineBreaksComeBackAsStored)
{
    correctionLessonOfTwoWords();
    open(16);
    const int first = form->session()->currentItem();
    // "a", then each break followed by the next letter; stored as the letters one space apart.
    QString note = QStringLiteral("a"), expected = QStringLiteral("a");
    char16_t letter = u'b';
    for (const QString &pasted : PastedBreaks) {
        note += pasted + QChar(letter);
        expected += QStringLiteral(" ") + QChar(letter++);
    }
    pasteInto(form->Edit_Kor, PastedBreaks[0] + note + PastedBreaks[1]);
    pasteInto(form->Edit_Kor_podp, PastedBreaks[5] + QStringLiteral("der") + PastedBreaks[2] + QStringLiteral("die"));
    EXPECT_EQ(form->Edit_Kor->text(), PastedBreaks[0] + note + PastedBreaks[1]) << "the paste brought the controls";
    QTest::mouseClick(form->Ch_Kor_Wywalic, Qt::LeftButton);
    QTest::mouseClick(form->B_Sprawdz, Qt::LeftButton);
    QTest::mouseClick(form->B_Umiesz, Qt::LeftButton);  // next unit: the notes are stored
    ASSERT_NE(form->session()->currentItem(), first);
    EXPECT_EQ(wordbase::ItemCorrectionText[first], expected);
    EXPECT_EQ(wordbase::ItemCorrectionHint[first], QStringLiteral("der die"));
    const auto notes = [] {
        QList<std::pair<QStringList, std::array<bool, 5>>> all;
        for (int i = 1; i <= wordbase::ItemCount; ++i)
            all.append({{QString::number(wordbase::ItemHasCorrection[i]), wordbase::ItemCorrectionText[i],
                         wordbase::ItemCorrectionHint[i]},
                        wordbase::ItemCorrectionMarks[i]});
        return all;
    };
    const auto stored = notes();
    form->close();
    ASSERT_TRUE(QFileInfo::exists(paths::BaseDir + "korekta_dane.txt"));

    wordbase::ClearCorrections();
    wordbase::LoadCorrections();
    EXPECT_EQ(notes(), stored);
    wordbase::CorrectionMode = false;
    wordbase::ClearCorrections();
}

// The notebook's pictures keep clear of what the panel writes: the margin runs left of the
// text and figures (which start at x 14) and the heading rule starts inside the card's border.
TEST_F(ExwinWindow, NotebookMarginAndHeadingRuleStayClearOfTheText)
{
    for (const char *name : {"bg_zeszyt1.png", "bg_zeszyt2.png"}) {
        SCOPED_TRACE(name);
        const QImage page(QStringLiteral(SKOLITOR_BINARY_DIR "/app/gfx/") + QLatin1String(name));
        if (page.isNull())
            GTEST_SKIP() << "the program folder's pictures have not been drawn";
        int margin = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                const bool orange = c.alpha() > 128 && c.red() > 200 && c.green() > 140 && c.green() < 210 && c.blue() < 170;
                if (orange) {
                    ++margin;
                    EXPECT_LT(x, 14) << x << "," << y;
                }
            }
        EXPECT_GT(margin, 100);
    }
    if (!skin.Handle)
        GTEST_SKIP() << "the skin pack has not been built";
    const QImage rule = skin::Picture(skin.Handle, QStringLiteral("ZESZYT_SEP"));
    ASSERT_FALSE(rule.isNull());
    for (int y = 0; y < rule.height(); ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(rule.pixelColor(x, y).alpha(), 0) << x << "," << y;
    EXPECT_GT(rule.pixelColor(10, 1).alpha(), 0);
}
