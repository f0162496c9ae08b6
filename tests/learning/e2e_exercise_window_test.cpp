// What a new learner meets in the exercise window on the sample courses, checked the way it
// reaches the screen: which answer the list paints as the right one after a wrong choice, and
// what the window shows while the wrong-answer sound plays.
#include "RecordingMessages.h"
#include "SampleProgramFiles.h"
#include "TempInstall.h"

#include "controls/KvOdpList.h"
#include "controls/AALabel.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvResButton.h"
#include "controls/KvGroupFrame.h"
#include "core/Clock.h"
#include "core/DatabaseParams.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Results.h"
#include "core/Session.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/engine/RepetitionsOfTheDayLogic.h"
#include "platform/TDateTime.h"
#include "learning/engine/ExerciseSession.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/Form4.h"
#include "learning/LessonRoadHooks.h"
#include "learning/engine/LessonPlan.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

using QuietMessages = testsupport::RecordingMessages;

bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        if (src.endsWith(QLatin1String(".ogg")))
            continue; // recordings are not needed to judge answers
        const QString dst = to + QDir(from).relativeFilePath(src);
        if (!QDir().mkpath(QFileInfo(dst).absolutePath()) || !QFile::copy(src, dst))
            return false;
    }
    return true;
}

// An exercise window that plays nothing.
void silence(TForm4 &form)
{
    form.hooks.playResource = [](const QString &) {};
    form.hooks.playSound = [](const QString &, bool) {};
    form.hooks.soundPath = [](int) { return QString(); };
}

// The lesson list's first `count` units as new material, planned into the exercise table.
void planNewMaterial(int count)
{
    lessonlists::SessionCount = count;
    lessonlists::NewMaterialMode = true;
    lesson::CoreLessonStore store;
    lesson::Wypeln_Tab_Cw(store, lesson::CurrentLessonOptions(), lesson::CurrentLessonItems());
}

// Leaves no lesson behind for the next test.
void forgetLesson()
{
    lessonlists::ClearLessonLists();
    results::CurrentExerciseKey.clear();
    lesson::SlotCount = 0;
    lessonlists::LessonKindIndex = 0;
    wordbase::ClearWordBase();
}

// Remembers the right answer the list held each time it was painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(TKvOdpList *list) : m_list(list) { list->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_list && e->type() == QEvent::Paint)
            painted.append(m_list->Correct());
        return false;
    }
    QList<int> painted;

private:
    TKvOdpList *m_list;
};

class E2eExerciseWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        previous = core::setMessages(&messages);
        clock = std::make_unique<core::ScopedFixedClock>(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        core::seedRandom(5);
        const QString app = QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/");
        ASSERT_TRUE(copyTree(app + "db/angielski/", install.path() + "db/angielski/"));
        ASSERT_TRUE(copySampleProgramFiles(install));
        paths::ExeDir = install.path();
        ASSERT_TRUE(session::LoadUserData(QStringLiteral("angielski"), install.path() + "1/"));
        settings::HintF5Shown = true;

        // A new-material lesson of the first four words.
        lessonlists::ClearLessonLists();
        int n = 0;
        for (int i = 1; i <= wordbase::ItemCount && n < 4; ++i)
            if (wordbase::ItemType[i] == wordbase::TypeWord)
                lessonlists::LessonItems[++n] = i;
        planNewMaterial(n);
        results::CurrentExerciseKey = QStringLiteral("Lekcja");

        form = std::make_unique<TForm4>();
        silence(*form);
        form->hooks.playSound = [this](const QString &file, bool wait) {
            if (!wait)
                return;
            // What the learner sees while a waited sound plays, and the paints that happen then.
            duringWait.append(Seen{form->L_polecenie->Caption(), form->ListaODP->Correct(),
                                   form->B_OK->isVisible()});
            QApplication::processEvents();
            Q_UNUSED(file);
        };
    }

    void TearDown() override
    {
        form.reset();
        forgetLesson();
        clock.reset();
        core::setMessages(previous);
    }

    struct Seen
    {
        QString verdict;
        int correct;
        bool okShown;
    };

    TempInstall install;
    QuietMessages messages;
    core::UserMessages *previous = nullptr;
    std::unique_ptr<core::ScopedFixedClock> clock;
    std::unique_ptr<TForm4> form;
    QList<Seen> duringWait;
};

} // namespace

// "Rozumienie tekstu" (kind 2) and "Wybór tłumaczenia" (kind 4): a wrong choice by key. The
// learner must see which answer was right: the list's last painting holds the right answer
// (green, with the tick) and the verdict is up while the wrong-answer sound plays.
TEST_F(E2eExerciseWindow, AWrongChoiceShowsTheRightAnswerInTheList)
{
    for (int kind : {2, 4}) {
        SCOPED_TRACE(kind);
        duringWait.clear();
        lessonlists::LessonKindIndex = kind;
        results::CurrentExerciseType = kind;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), 30000));
        exercise::ExerciseSession *s = form->session();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(form->ListaODP->isVisible());
        const int right = s->choice().correct;
        ASSERT_GE(right, 1);
        const int wrong = right == 1 ? 2 : 1;
        QApplication::processEvents();

        PaintWatch watch(form->ListaODP);
        QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + wrong));
        ASSERT_TRUE(s->answerGiven());
        EXPECT_FALSE(s->lastAnswerCorrect());
        QApplication::processEvents();

        // The waited wrong-answer sound came after the verdict and the marks.
        ASSERT_EQ(duringWait.size(), 1);
        EXPECT_EQ(duringWait[0].verdict, QStringLiteral("Poprawnie:"));
        EXPECT_EQ(duringWait[0].correct, right);
        EXPECT_TRUE(duringWait[0].okShown);

        // What is on the screen now: the chosen answer and the right one marked.
        ASSERT_FALSE(watch.painted.isEmpty());
        EXPECT_EQ(watch.painted.last(), right);
        EXPECT_EQ(form->ListaODP->SelectedItem(), wrong);
        const QVector<controls::AnswerSlot> laid = form->ListaODP->Layout();
        EXPECT_EQ(laid[right - 1].icon, controls::AnswerIcon::Ok);
        EXPECT_EQ(laid[right - 1].background, controls::AnswerBackground::Green);
        EXPECT_EQ(laid[wrong - 1].icon, controls::AnswerIcon::Wrong);

        form->close();
        QApplication::processEvents();
    }
}

// A new learner of each sample course starts with the program's settings, except that the
// German course brings its own first settings with the article and plural kinds, so the first
// lesson plan of German nouns holds "Rodzajnik" and "Liczba mnoga" and the article kind works
// in the window. The other courses bring no settings file at all.
TEST(E2eSampleCourses, NewLearnersStartWithTheCourseSettings)
{
    TempInstall install;
    ASSERT_TRUE(install.isValid());
    QuietMessages messages;
    core::UserMessages *previous = core::setMessages(&messages);
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    core::seedRandom(3);
    const QString app = QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/");
    ASSERT_TRUE(copySampleProgramFiles(install));
    paths::ExeDir = install.path();

    struct Case
    {
        const char *base;
        bool articlesAndPlurals;
    };
    int user = 0;
    for (const Case &c : {Case{"angielski", false}, Case{"niemiecki", true}, Case{"rosyjski", false}}) {
        SCOPED_TRACE(c.base);
        const QString base = QString::fromLatin1(c.base);
        ASSERT_TRUE(copyTree(app + "db/" + base + "/", install.path() + "db/" + base + "/"));
        const QString userDir = install.path() + QString::number(++user) + "/";
        EXPECT_EQ(QFileInfo::exists(app + "db/" + base + "/" + base + ".ustaw"), c.articlesAndPlurals);
        ASSERT_TRUE(session::LoadUserData(base, userDir));
        EXPECT_FALSE(settings::OptSummaryAfterExercise);
        EXPECT_FALSE(settings::HintF1Shown);
        EXPECT_EQ(settings::DecidingKindWords, 6);
        for (int k = 1; k <= 6; ++k)
            EXPECT_TRUE(settings::OptKindsEnabled[1][k]) << k;
        EXPECT_EQ(settings::OptKindsEnabled[1][7], c.articlesAndPlurals);
        EXPECT_EQ(settings::OptKindsEnabled[1][8], c.articlesAndPlurals);

        // The first lesson plan of ten nouns.
        lessonlists::ClearLessonLists();
        int n = 0;
        for (int i = 1; i <= wordbase::ItemCount && n < 10; ++i)
            if (wordbase::ItemType[i] == wordbase::TypeWord && wordbase::ItemPartOfSpeech[i] == 1
                && !wordbase::ItemPlural[i].isEmpty())
                lessonlists::LessonItems[++n] = i;
        ASSERT_EQ(n, 10);
        planNewMaterial(n);
        for (int kind : {7, 8}) {
            int remaining = 0;
            for (int s = 1; s <= lesson::SlotCount; ++s)
                remaining += lesson::ExerciseTable[s][kind].Remaining;
            EXPECT_EQ(remaining, c.articlesAndPlurals ? 10 : 0) << "kind " << kind;
        }

        if (c.articlesAndPlurals) {
            // "Rodzajnik" in the window: der / die / das, the right one by the noun's article.
            TForm4 form;
            silence(form);
            results::CurrentExerciseKey = QStringLiteral("Lekcja");
            lessonlists::LessonKindIndex = 7;
            results::CurrentExerciseType = 7;
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 30000));
            exercise::ExerciseSession *s = form.session();
            ASSERT_NE(s, nullptr);
            const QString noun = wordbase::ItemText[s->currentItem()];
            const int article = noun.startsWith(QLatin1String("der ")) ? 1
                                : noun.startsWith(QLatin1String("die ")) ? 2 : 3;
            EXPECT_EQ(s->choice().answers[1], QStringLiteral("der"));
            EXPECT_EQ(s->choice().answers[2], QStringLiteral("die"));
            EXPECT_EQ(s->choice().answers[3], QStringLiteral("das"));
            EXPECT_EQ(s->choice().correct, article) << noun.toStdString();
            QTest::keyClick(&form, Qt::Key(Qt::Key_0 + article));
            EXPECT_TRUE(s->lastAnswerCorrect());
            form.close();
            QApplication::processEvents();
        }
    }
    forgetLesson();
    core::setMessages(previous);
}

// German plurals typed with the on-screen keyboard: a click on a letter key puts the letter in
// the answer field and the field keeps the keyboard, so the learner types the rest of the word.
TEST(E2eSampleCourses, OnScreenLetterKeysLeaveTheTypingInTheField)
{
    TempInstall install;
    ASSERT_TRUE(install.isValid());
    QuietMessages messages;
    core::UserMessages *previous = core::setMessages(&messages);
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    core::seedRandom(3);
    const QString app = QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/");
    ASSERT_TRUE(copySampleProgramFiles(install));
    ASSERT_TRUE(copyTree(app + "db/niemiecki/", install.path() + "db/niemiecki/"));
    paths::ExeDir = install.path();
    ASSERT_TRUE(session::LoadUserData(QStringLiteral("niemiecki"), install.path() + "1/"));
    settings::HintF5Shown = true;

    lessonlists::ClearLessonLists();
    int n = 0;
    for (int i = 1; i <= wordbase::ItemCount && n < 5; ++i)
        if (wordbase::ItemType[i] == wordbase::TypeWord && !wordbase::ItemPlural[i].isEmpty())
            lessonlists::LessonItems[++n] = i;
    planNewMaterial(n);
    results::CurrentExerciseKey = QStringLiteral("Lekcja");
    lessonlists::LessonKindIndex = 8;
    results::CurrentExerciseType = 8;
    {
        TForm4 form;
        silence(form);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 30000));
        ASSERT_NE(form.session(), nullptr);
        ASSERT_TRUE(form.E_Wpisana->isVisible());
        QTest::mouseClick(form.btnKlawiaturka, Qt::LeftButton);
        ASSERT_TRUE(form.Klawiaturka->isVisible());
        QTest::mouseClick(form.E_Wpisana, Qt::LeftButton);
        QTest::keyClicks(form.E_Wpisana, QStringLiteral("B"));
        // The second key of the German set is "ö"; it sits in the second cell of the first row.
        ASSERT_EQ(form.Klawiaturka->Symbole().mid(1, 1), QStringLiteral("ö"));
        QTest::mouseClick(form.Klawiaturka, Qt::LeftButton, {}, QPoint(43, 32));
        EXPECT_EQ(form.E_Wpisana->text(), QStringLiteral("Bö"));
        EXPECT_TRUE(form.E_Wpisana->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("den"));
        EXPECT_EQ(form.E_Wpisana->text(), QStringLiteral("Böden"));
        form.close();
        QApplication::processEvents();
    }
    forgetLesson();
    core::setMessages(previous);
}

// The first lesson of ten English words, the deciding kind "Wpisywanie tłumaczenia" typed in
// the window with one word got wrong before it was got right; the plan's closing books the
// repetitions and writes them. Logged in again on the following days, the failed word is due
// the next day, the other nine two days on, as the update set them.
TEST_F(E2eExerciseWindow, AWordFailedInTheLessonComesBackTheNextDayTheOthersTwoDaysOn)
{
    lessonlists::ClearLessonLists();
    int n = 0;
    for (int i = 1; i <= wordbase::ItemCount && n < 10; ++i)
        if (wordbase::ItemType[i] == wordbase::TypeWord)
            lessonlists::LessonItems[++n] = i;
    ASSERT_EQ(n, 10);
    lessonlists::SessionCount = n;
    lesson::CoreLessonStore store;
    lesson::Wypeln_Tab_Cw(store, lesson::CurrentLessonOptions(), lesson::CurrentLessonItems());
    const int victim = lessonlists::LessonItems[4];

    lessonlists::LessonKindIndex = settings::DecidingKindWords;
    results::CurrentExerciseType = settings::DecidingKindWords;
    ASSERT_EQ(settings::DecidingKindWords, 6);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), 30000));
    exercise::ExerciseSession *s = form->session();
    ASSERT_NE(s, nullptr);
    bool failed = false;
    for (int step = 0; step < 100 && !form->endScreen(); ++step) {
        if (s->answerGiven()) {
            QTest::keyClick(form.get(), Qt::Key_Return);
            continue;
        }
        ASSERT_TRUE(form->E_Wpisana->isVisible());
        const bool wrong = s->currentItem() == victim && !failed;
        failed = failed || wrong;
        QTest::keyClicks(form->E_Wpisana, wrong ? QStringLiteral("xyz") : s->expectedAnswer());
        QTest::keyClick(form->E_Wpisana, Qt::Key_Return);
        EXPECT_EQ(s->lastAnswerCorrect(), !wrong);
    }
    ASSERT_TRUE(form->endScreen());
    ASSERT_TRUE(failed);
    form->close();
    QApplication::processEvents();

    const double day0 = platform::toTDateTime(QDate(2026, 12, 12));
    ASSERT_TRUE(lesson::CloseLessonPlan(store, lesson::CurrentLessonOptions(), day0, false, false).saveRepetitions);
    ASSERT_TRUE(repetitions::SaveUserRepetitions());
    for (int k = 1; k <= n; ++k) {
        const int item = lessonlists::LessonItems[k];
        EXPECT_EQ(repetitions::Repetitions[item].RepetitionNo, 1);
        EXPECT_EQ(repetitions::Repetitions[item].Interval, item == victim ? 1 : 2)
            << wordbase::ItemText[item].toStdString();
    }

    // The next days: what the repetition file read at a new login says is due.
    repetitions::ClearRepetitions();
    ASSERT_EQ(repetitions::LoadUserRepetitions(), n);
    EXPECT_EQ(dayrep::CollectDue(store, day0).due, 0);
    const dayrep::DueList nextDay = dayrep::CollectDue(store, day0 + 1);
    EXPECT_EQ(nextDay.items, QList<int>{victim});
    const dayrep::DueList twoDaysOn = dayrep::CollectDue(store, day0 + 2);
    QList<int> all;
    for (int k = 1; k <= n; ++k)
        all.append(lessonlists::LessonItems[k]);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(twoDaysOn.items, all);
}

// The English course leaves letter case out of typed answers: each word typed in capitals is
// booked right in the window. With the base's flag set, the same typing is wrong.
TEST_F(E2eExerciseWindow, TypedAnswersInCapitalsCountAsTheBaseSays)
{
    ASSERT_FALSE(dbparams::BaseCaseSensitive);  // as the English course ships
    for (const bool caseSensitive : {false, true}) {
        SCOPED_TRACE(caseSensitive);
        dbparams::BaseCaseSensitive = caseSensitive;
        planNewMaterial(4);
        lessonlists::LessonKindIndex = 6;
        results::CurrentExerciseType = 6;
        form = std::make_unique<TForm4>();
        silence(*form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), 30000));
        exercise::ExerciseSession *s = form->session();
        ASSERT_NE(s, nullptr);
        const QString expected = s->expectedAnswer();
        ASSERT_NE(expected.toUpper(), expected);
        QTest::keyClicks(form->E_Wpisana, expected.toUpper());
        QTest::keyClick(form->E_Wpisana, Qt::Key_Return);
        EXPECT_EQ(s->lastAnswerCorrect(), !caseSensitive) << expected.toStdString();
        EXPECT_EQ(s->wrongCount(), caseSensitive ? 1 : 0);
        form->close();
        QApplication::processEvents();
    }
    dbparams::BaseCaseSensitive = false;
}

// A new learner's whole first lesson on the English and the German sample courses, every kind
// of the plan through the real window, with a click on every tool button before each answer
// and on the example's buttons after it. The typing goes wherever the focus is, as a learner's
// keys do: no answer is lost, every one is booked right.
TEST(E2eSampleCourses, EveryToolButtonBetweenAnswersLosesNoAnswer)
{
    TempInstall install;
    ASSERT_TRUE(install.isValid());
    QuietMessages messages;
    messages.answer = false;  // the tools that ask are answered "no": the unit stays
    core::UserMessages *previous = core::setMessages(&messages);
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    core::seedRandom(11);
    const QString app = QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/");
    ASSERT_TRUE(copySampleProgramFiles(install));
    paths::ExeDir = install.path();
    const auto savedHelp = RoadHooks.showHelp;
    QStringList help;
    RoadHooks.showHelp = [&help](const QString &page) { help << page; };

    int user = 0;
    for (const char *course : {"angielski", "niemiecki"}) {
        SCOPED_TRACE(course);
        const QString base = QString::fromLatin1(course);
        ASSERT_TRUE(copyTree(app + "db/" + base + "/", install.path() + "db/" + base + "/"));
        ASSERT_TRUE(session::LoadUserData(base, install.path() + QString::number(++user) + "/"));
        settings::HintF5Shown = true;

        // Six words and three sentences, new material.
        lessonlists::ClearLessonLists();
        int words = 0, sentences = 0, n = 0;
        for (int i = 1; i <= wordbase::ItemCount && n < 9; ++i) {
            if (wordbase::ItemType[i] == wordbase::TypeWord && words < 6) {
                ++words;
                lessonlists::LessonItems[++n] = i;
            } else if (wordbase::ItemType[i] == wordbase::TypeSentence && sentences < 3) {
                ++sentences;
                lessonlists::LessonItems[++n] = i;
            }
        }
        ASSERT_EQ(n, 9);
        planNewMaterial(n);
        results::CurrentExerciseKey = QStringLiteral("Lekcja");

        QList<int> kinds;
        for (int p = 1; p <= 20; ++p) {
            const int k = lesson::KindOrder[p];
            for (int s = 1; k > 0 && s <= lesson::SlotCount; ++s)
                if (lesson::ExerciseTable[s][k].Remaining > 0 && !kinds.contains(k))
                    kinds.append(k);
        }
        ASSERT_GE(kinds.size(), 8);

        TForm4 form;
        silence(form);
        form.hooks.editComment = [](QString &) { return false; };
        form.hooks.editKinds = [](int) {};
        form.hooks.editItem = [](int) {};
        form.hooks.showExamples = [](const QList<int> &, int, bool) {};
        form.hooks.showAnswer = [](const QString &) {};
        form.hooks.minimise = [] {};
        form.hooks.showPopup = [](const exercise::PopupChoice &) {};
        form.hooks.startRecording = [] {};
        form.hooks.stopRecording = [] { return 900; };
        auto click = [](TKvResButton *b) {
            if (b->isVisible() && b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton);
        };
        auto clickEveryTool = [&] {
            click(form.TransparentButton1);
            click(form.btnKlawiaturka);
            click(form.btnCollapse);
            click(form.btnExpand);
            click(form.KvResButton6);
            click(form.kdodajkomentarz_GRUPA);
            click(form.LParametry_GRUPA);
            click(form.KEdytuj_GRUPA);
            click(form.KDoKosza_GRUPA);
            click(form.Kumiem_GRUPA);
            click(form.KZmienna_GRUPA);
            click(form.KZdania_GRUPA);
            click(form.inne_zdania);
            QTest::mousePress(form.K_nagraj, Qt::LeftButton);
            QTest::mouseRelease(form.K_nagraj, Qt::LeftButton);
            click(form.k_play_nagrane);
            click(form.KvResButton8);
            click(form.btnKlawiaturka);
        };
        auto type = [](const QString &text) {
            for (const QChar ch : text) {
                QWidget *target = QApplication::focusWidget();
                ASSERT_NE(target, nullptr);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(target, &release);
            }
        };
        for (const int kind : kinds) {
            SCOPED_TRACE(kind);
            lessonlists::LessonKindIndex = kind;
            results::CurrentExerciseType = kind;
            form.show();
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 30000));
            exercise::ExerciseSession *s = form.session();
            ASSERT_NE(s, nullptr);
            for (int step = 0; step < 60 && !form.endScreen(); ++step) {
                clickEveryTool();
                ASSERT_FALSE(s->answerGiven());
                switch (s->display().mode) {
                case exercise::AnswerMode::Choice:
                case exercise::AnswerMode::Article:
                case exercise::AnswerMode::SentenceChoice: {
                    const auto laid = form.ListaODP->Layout();
                    QTest::mouseClick(form.ListaODP, Qt::LeftButton, {}, laid[s->choice().correct - 1].box.center());
                    break;
                }
                case exercise::AnswerMode::Typed:
                    EXPECT_EQ(QApplication::focusWidget(), form.E_Wpisana);
                    type(s->expectedAnswer());
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    break;
                case exercise::AnswerMode::Gaps: {
                    QLineEdit *fields[] = {nullptr, form.E_Wpis1, form.E_Wpis2, form.E_Wpis3};
                    EXPECT_EQ(QApplication::focusWidget(), form.E_Wpis1);
                    for (int g = 1; g <= 3; ++g) {
                        if (s->gaps().gapAnswers[g].isEmpty())
                            continue;
                        if (g > 1)
                            QTest::mouseClick(fields[g], Qt::LeftButton);
                        type(s->gaps().gapAnswers[g]);
                        clickEveryTool();  // between the gaps too
                    }
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    break;
                }
                case exercise::AnswerMode::SelfAssessed:
                    QTest::mouseClick(form.B_Sprawdz, Qt::LeftButton);
                    ASSERT_TRUE(form.B_Umiesz->isVisible());
                    click(form.k_tlum);
                    click(form.k_graj);
                    click(form.k_tlum_zdanie);
                    QTest::mouseClick(form.B_Umiesz, Qt::LeftButton);
                    continue;
                }
                ASSERT_TRUE(s->answerGiven());
                EXPECT_TRUE(s->lastAnswerCorrect()) << s->givenAnswer().toStdString() << " / "
                                                    << s->expectedAnswer().toStdString();
                click(form.k_tlum);
                click(form.k_graj);
                click(form.k_tlum_zdanie);
                click(form.btn_dn_);
                click(form.btn_up_);
                QTest::mouseClick(form.B_OK, Qt::LeftButton);
            }
            ASSERT_TRUE(form.endScreen());
            EXPECT_EQ(s->wrongCount(), 0);
            EXPECT_GE(s->correctCount(), s->itemTotal());
            form.close();
            QApplication::processEvents();
        }
        // Every kind of the plan is done.
        for (int s = 1; s <= lesson::SlotCount; ++s)
            for (int k = 1; k <= 18; ++k)
                EXPECT_EQ(lesson::ExerciseTable[s][k].Remaining, 0) << s << " " << k;
        forgetLesson();
    }
    EXPECT_FALSE(help.isEmpty());
    RoadHooks.showHelp = savedHelp;
    core::setMessages(previous);
}
