/*
 * Provides a gtest fixture that builds a program folder from one sample course and loads the
 * learner's data from it. The fixture fixes the clock and the random seed, loads the build's skin
 * pack when there is one, and swaps the lesson-road hooks so that help pages and sounds are only
 * recorded. The four game windows are then created as globals. openCourse must run in each test
 * before any window is used, and TearDown deletes the windows and restores the hooks, the skin and
 * the message sink.
 */
#pragma once
// A program folder with one sample course (its base files from data/app, its memory pictures
// and the program's backgrounds as the build drew them), the learner's data loaded from it,
// the skin pack of the build in the windows' hooks, and the four game windows made. The
// learner's messages are recorded; help and sounds only noted.
#include "RecordingMessages.h"
#include "SampleProgramFiles.h"
#include "TempInstall.h"

#include "controls/SkinModule.h"
#include "core/Clock.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Session.h"
#include "core/UserMessages.h"
#include "games/GamesLauncher.h"
#include "games/MatchingWindow.h"
#include "games/MemoryWindow.h"
#include "games/WordSearchWindow.h"
#include "learning/LessonRoadHooks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace gamestest {

inline QString shotFolder()
{
    // The folder is created on every call, so a screenshot can be saved even when nothing has made
    // the folder yet.
    const QString dir = QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/games/");
    QDir().mkpath(dir);
    return dir;
}

inline void shot(QWidget *w, const QString &name)
{
    w->grab().toImage().save(shotFolder() + name + QStringLiteral(".png"));
}

inline void click(QWidget *w)
{
    // Clicks the centre of the widget's own rectangle with the left button.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

class GamesWindows : public ::testing::Test
{
protected:
    // ASSERT_TRUE inside this void helper only returns from openCourse, so a test calling it
    // continues unless it checks for a fatal failure.
    void openCourse(const QString &course)
    {
        ASSERT_TRUE(install.isValid());
        previous = core::setMessages(&messages);
        // A fixed clock and seed make dates, shuffles and results repeat from run to run.
        clock = std::make_unique<core::ScopedFixedClock>(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        core::seedRandom(21);
        const QString built = QStringLiteral(SKOLITOR_BINARY_DIR "/app/");
        ASSERT_TRUE(install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/") + course, "db/" + course));
        ASSERT_TRUE(copySampleProgramFiles(install));
        // The build's graphics and memory pictures are copied only when the build produced them.
        if (QFileInfo(built + "gfx").isDir()) {
            ASSERT_TRUE(install.copyFrom(built + "gfx", "gfx"));
        }
        if (QFileInfo(built + "db/" + course + "/bonus/memory").isDir()) {
            ASSERT_TRUE(install.copyFrom(built + "db/" + course + "/bonus/memory", "db/" + course + "/bonus/memory"));
        }
        paths::ExeDir = install.path();
        ASSERT_TRUE(session::LoadUserData(course, install.path() + "1/"));

        // Without a resource.dll the fixture keeps running without a skin pack.
        if (QFileInfo::exists(built + "resource.dll"))
            LoadSkinModule(built + "resource.dll", skin);
        // The hooks are global, so they are saved here and restored in TearDown for later tests.
        savedHooks = RoadHooks;
        RoadHooks.skin = skin;
        RoadHooks.showHelp = [this](const QString &page) { helpPages.append(page); };
        RoadHooks.playSound = [this](const QString &file, bool) { played.append(file); };
        RoadHooks.askExit = [] { return false; };
        // The windows are global pointers, so TearDown has to delete them.
        Form35 = new TForm35();
        Pseudo_Form = new TPseudo_Form();
        MemoryForm = new TMemoryForm();
        frmLaczenie = new TfrmLaczenie();
    }

    void TearDown() override
    {
        delete Form35;
        delete Pseudo_Form;
        delete MemoryForm;
        delete frmLaczenie;
        RoadHooks = savedHooks;
        // The skin is freed only when a pack was loaded into it.
        if (skin.Handle)
            FreeSkinModule(nullptr, skin);
        core::setMessages(previous);
    }

    TempInstall install;
    testsupport::RecordingMessages messages;
    core::UserMessages *previous = nullptr;
    // The clock lives until the fixture is destroyed, which keeps time fixed through TearDown as
    // well.
    std::unique_ptr<core::ScopedFixedClock> clock;
    TSkinModule skin;
    LessonRoadHooks savedHooks;
    QStringList helpPages, played;
};

} // namespace gamestest
