#pragma once
// A small course for the tests of the exercise choosers and the saved selection: two
// sections of words, the lesson road's windows with a silent exercise window, and a driver
// that answers every lesson rightly.
#include "LessonDriver.h"
#include "RoadWindows.h"
#include "road_support.h"
#include "TempInstall.h"

#include "controls/SkinModule.h"
#include "core/Clock.h"
#include "core/DatabaseParams.h"
#include "core/OwnExercises.h"
#include "core/Popups.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Results.h"
#include "core/UserSettings.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/Form4.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/LessonSummaryWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace choosertest {

inline QString outputFolder()
{
    const QString dir = QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/choosers/");
    QDir().mkpath(dir);
    return dir;
}

inline void grabTo(QWidget *w, const QString &name)
{
    w->grab().toImage().save(outputFolder() + name + QStringLiteral(".png"));
}

// The exercise window answered rightly, the plan run kind after kind and then left; every
// other window (summary, pop-ups) closed. The tests handle their own chooser before they hand
// a window on.
inline bool actOnLesson(QWidget *w)
{
    if (w == Form4)
        return lessondriver::answerExerciseWindow(Form4);
    if (w == Form8) {
        lessondriver::startOrLeavePlan(Form8);
        return true;
    }
    if (w) {
        w->close();
        return true;
    }
    return false;
}

// A word list as the dictionary program leaves it: ten header lines, then one code a line.
inline QByteArray wordList(const QList<int> &codes, int headerLines = 10)
{
    QByteArray text;
    for (int i = 1; i <= headerLines; ++i)
        text += "naglowek " + QByteArray::number(i) + "\r\n";
    for (int code : codes)
        text += QByteArray::number(code) + "\r\n";
    return text;
}

class ChooserFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        ASSERT_TRUE(install.copyFixture(QStringLiteral("exwin/gfx"), QStringLiteral("gfx")));
        QDir().mkpath(install.path() + "db/kurs/");
        QDir().mkpath(install.path() + "user/");
        paths::ExeDir = install.path();
        paths::SetBaseAndUser(QStringLiteral("kurs"), install.path() + "user/");
        core::seedRandom(5);
        clock = std::make_unique<core::ScopedFixedClock>(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));

        roadtest::clearAll();
        const roadtest::Unit words[] = {
            {"dog", "pies"}, {"cat", "kot"}, {"house", "dom"}, {"tree", "drzewo"}, {"water", "woda"},
            {"bread", "chleb", 1, 2}, {"milk", "mleko", 1, 2}, {"window", "okno", 1, 3},
        };
        for (const roadtest::Unit &u : words)
            roadtest::addUnit(u);
        roadtest::addUnit({"sun", "słońce", 1, 1, 2});
        roadtest::addUnit({"moon", "księżyc", 1, 2, 2, 2});
        roadtest::addUnit({"star", "gwiazda", 1, 1, 2, 6});
        wordbase::GroupCount = 2;
        wordbase::GroupCodes[1] = 1;
        wordbase::GroupNames[1] = QStringLiteral("Dom i rodzina");
        wordbase::GroupCodes[2] = 2;
        wordbase::GroupNames[2] = QStringLiteral("Przyroda");
        repetitions::RepetitionMax = wordbase::ItemCount;

        settings::ResetUserSettings();
        settings::OptSummaryAfterExercise = false;
        settings::HintF5Shown = true;
        dbparams::ForeignLanguage = 1;
        dbparams::BasePluralExercises = false;
        dbparams::FontName = QStringLiteral("Arial");
        results::ClearCwInfo();
        popups::ClearPopups();

        road = std::make_unique<testsupport::QuietRoad>(helpPages, [this] {
            ++exercisesRun;
        });
    }

    void TearDown() override
    {
        road.reset();
        clock.reset();
        roadtest::clearAll();
        results::ClearCwInfo();
        lesson::SlotCount = 0;
        lessonlists::LessonKindIndex = 0;
    }

    // An own exercise of the given item numbers, saved as the word-base browser saves it
    // ("9=<key>-0001=<name>=<codes>") and brought into the results table.
    void saveOwnExercise(const QString &name, const QString &key, std::initializer_list<int> items)
    {
        lessonlists::SessionCount = 0;
        for (int item : items)
            lessonlists::SessionItems[++lessonlists::SessionCount] = wordbase::ItemCode[item];
        ASSERT_TRUE(results::SaveUserExercise(name, key, 1));
        results::UpdateUserCwInfo();
        results::LoadProfile(false);
    }

    TempInstall install;
    roadtest::ScopedMessages messages;
    std::unique_ptr<core::ScopedFixedClock> clock;
    std::unique_ptr<testsupport::QuietRoad> road;
    QStringList helpPages;
    int exercisesRun = 0;
};

} // namespace choosertest
