// A learner's first login on each sample course, then every bonus exercise of the course
// started through the bonus form's entry point as the exercise choosers start them; one of
// them solved, and its result read back as the exercise list shows it.
#include "BonusTestSupport.h"
#include "controls/KvKostkaPrezentacja.h"
#include "controls/KvResButton.h"
#include "core/Session.h"
#include "games/ArrangingWindow.h"
#include "games/BonusFiles.h"
#include "games/BonusForm.h"
#include "games/BonusWindowHooks.h"
#include "games/DefinitionsWindow.h"
#include "games/PresentationWindow.h"
#include "games/TableExerciseWindow.h"
#include "controls/ALScrollBar.h"
#include "learning/ExerciseChoice.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Presses at (10,10) inside w and releases at a target given in the parent's coordinates.
// Subtracting w->pos() makes the target local to w. No move events are sent, so the drop must be
// handled on release alone.
void dragTo(QWidget *w, const QPoint &to)
{
    const QPoint grab(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, grab, w->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to - w->pos()), w->mapToGlobal(to - w->pos()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace

TEST(BonusSampleCourses, EveryBonusExerciseOfEachCourseOpensAndATableResultShowsInTheList)
{
    const QString app = QStringLiteral(SKOLITOR_BINARY_DIR "/app/");
    if (!QFileInfo::exists(app + "gfx/pictures.stamp"))
        GTEST_SKIP() << "the build drew no pictures";
    qputenv("SKOLITOR_AUDIO", "null");
    TSkinModule skin;
    if (QFileInfo::exists(app + "resource.dll"))
        LoadSkinModule(app + "resource.dll", skin);
    // The skin is used only when resource.dll exists. It is handed to the bonus windows through
    // BonusHooks.
    BonusHooks.skin = skin;
    for (const char *course : {"angielski", "niemiecki", "rosyjski"}) {
        const QString id = QString::fromLatin1(course);
        TempInstall install;
        // Course data comes from the sources, while the presentation pictures and gfx come from
        // the build.
        ASSERT_TRUE(install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/") + id, "db/" + id));
        ASSERT_TRUE(install.copyFrom(app + "db/" + id + "/bonus/prezentacje", "db/" + id + "/bonus/prezentacje"));
        ASSERT_TRUE(install.copyFrom(app + "gfx", "gfx"));
        paths::ExeDir = install.path();
        testsupport::RecordingMessages messages;
        core::UserMessages *previous = core::setMessages(&messages);
        session::LoginHooks hooks;
        hooks.CreateBonusProfile = [] { bonus::CreateBonusProfile(); };
        ASSERT_TRUE(session::LoadUserData(id, install.path() + "3/", hooks));

        TBonusForm form;
        // These global pointers name the windows on the stack here. They are set back to nullptr
        // before the windows go out of scope at the end of the loop.
        BonusForm = &form;
        TPrezentacje_Form presentation;
        Prezentacje_Form = &presentation;
        TfrmTabelka table;
        frmTabelka = &table;
        TUstawianieForm arranging;
        UstawianieForm = &arranging;
        TC_DefForm definitions;
        C_DefForm = &definitions;

        int started = 0;
        QString firstTable;
        for (int i = 1; i <= results::CwInfoCount; ++i) {
            const results::TCwInfo r = results::cw_info[i];
            // Each entry kind picks the window it should open. Entries of other kinds are skipped.
            QWidget *window = r.Kind == 42 ? static_cast<QWidget *>(&table)
                : r.Kind == 99             ? static_cast<QWidget *>(&arranging)
                : r.Kind == 100            ? static_cast<QWidget *>(&definitions)
                : r.Kind >= 60 && r.Kind <= 63 ? static_cast<QWidget *>(&presentation)
                                               : nullptr;
            if (!window)
                continue;
            ASSERT_TRUE(StartBonusEntry(r.Name, r.Kind));
            EXPECT_TRUE(window->isVisible()) << course << " " << r.Name.toStdString();
            // The screenshot is only saved, not compared.
            window->grab().save(QStringLiteral(SKOLITOR_BINARY_DIR "/screenshots/games/sample_%1_%2.png").arg(id, r.Name));
            window->close();
            if (r.Kind == 42 && firstTable.isEmpty())
                firstTable = r.Name;
            ++started;
        }
        EXPECT_GE(started, 2 * 4 + 2 + 2 + 2) << course;
        EXPECT_TRUE(messages.infos.isEmpty()) << course << " " << messages.infos.join(" | ").toStdString();

        // The learner starts a table from the exercise list and solves it; the list's row then
        // shows the result and today's date.
        ASSERT_FALSE(firstTable.isEmpty());
        // rows() lists the exercise list's nodes. tableRow is 1-based and stays 0 if the table's
        // entry is not found.
        TfrmWyborCwiczenia list;
        frmWyborCwiczenia = &list;
        list.FormShow();
        int tableRow = 0;
        for (int r = 0; r < list.rows().size() && !tableRow; ++r)
            if (list.rows()[r]->Name == firstTable)
                tableRow = r + 1;
        ASSERT_GT(tableRow, 0) << course;
        // The course's packages come first in each section: the list is scrolled to the row.
        list.SB->setPosition(tableRow - 1);
        const int onScreen = tableRow - list.firstVisibleRow();
        ASSERT_GE(onScreen, 1) << course;
        ASSERT_LE(onScreen, 23) << course << ": the row is on the list's screen";
        // The table is hidden first, so its visibility afterwards shows that RunExercise opened
        // it.
        table.hide();
        list.RunExercise(onScreen);
        ASSERT_TRUE(table.isVisible()) << course;
        // used counts the rows filled in each column, and index 0 is unused. Each chip goes to the
        // next free row of its right column, so the second chip for column 2 lands in row 2.
        QList<int> used(table.board().columns() + 1, 0);
        for (int i = 0; i < table.chips().size(); ++i) {
            const int col = table.board().chip(i).RightCol;
            dragTo(table.chips()[i], table.cellHitRect(++used[col], col).center());
        }
        // Clicking the check button scores the board, and with every chip in its column the score
        // is 100.
        QTest::mouseClick(table.btn_Spr, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(table.lastScore(), 100) << course;
        EXPECT_TRUE(results::ExerciseHistoryText(firstTable).contains("100 %")) << course;
        // Shown again, the list reads the new result into the row: done, with a score of 100 and a
        // date.
        list.FormShow();
        const exchoice::TDrzewoNode *row = list.rows()[tableRow - 1];
        EXPECT_EQ(row->Name, firstTable) << course;
        EXPECT_TRUE(row->Done) << course;
        EXPECT_EQ(row->Score, 100) << course;
        EXPECT_FALSE(row->Date.isEmpty()) << course;
        frmWyborCwiczenia = nullptr;
        // Reloading from the results file shows the result was saved, not only held in memory.
        results::LoadProfile(false); // what was saved
        EXPECT_TRUE(results::ExerciseHistoryText(firstTable).contains("100 %")) << course;

        BonusForm = nullptr;
        Prezentacje_Form = nullptr;
        frmTabelka = nullptr;
        UstawianieForm = nullptr;
        C_DefForm = nullptr;
        core::setMessages(previous);
        // The hooks are reset after each course, and the skin is put back for the next course.
        BonusHooks = BonusWindowHooks();
        results::ClearCwInfo();
        paths::BaseDir.clear();
        paths::UserDir.clear();
        paths::BaseId.clear();
        BonusHooks.skin = skin;
    }
    BonusHooks = BonusWindowHooks();
    // The skin is freed once, after all courses.
    FreeSkinModule(nullptr, skin);
}

// Every picture presentation of the sample courses, in each mode that puts something on the
// scene: the words of "Prezentacja" and the markers of "Dopasowywanie", "Wpisywanie" and
// "Rozpoznawanie" stand whole on the picture, none over another, so that no word hides
// another and none sticks out past the picture.
TEST(BonusSampleCourses, EveryPresentationPlacesItsWordsAndMarkersApartOnThePicture)
{
    const QString app = QStringLiteral(SKOLITOR_BINARY_DIR "/app/");
    if (!QFileInfo::exists(app + "gfx/pictures.stamp"))
        GTEST_SKIP() << "the build drew no pictures";
    qputenv("SKOLITOR_AUDIO", "null");
    // The skin pack, so that the tiles have their drawn size and the screenshots show the program.
    TSkinModule skin;
    if (QFileInfo::exists(app + "resource.dll"))
        LoadSkinModule(app + "resource.dll", skin);
    BonusHooks.skin = skin;
    struct ModeCase
    {
        int mode;
        const char *what;
        // markers is true for the modes whose pieces are the markers, and false for the
        // presentation mode's word tiles.
        bool markers; // the markers, else the word tiles
    };
    const ModeCase modes[] = {
        {bonus::ModePresentation, "words", false},
        {bonus::ModeMatching, "matching markers", true},
        {bonus::ModeTyping, "typing markers", true},
        {bonus::ModeRecognition, "recognition markers", true},
    };
    int scenes = 0;
    for (const char *course : {"angielski", "niemiecki", "rosyjski"}) {
        const QString id = QString::fromLatin1(course);
        TempInstall install;
        // The scene pictures as the build drew them; the presentation files from the sources.
        ASSERT_TRUE(install.copyFrom(app + "db/" + id + "/bonus/prezentacje", "db/" + id + "/bonus/prezentacje"));
        ASSERT_TRUE(install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/") + id, "db/" + id));
        paths::ExeDir = install.path();
        testsupport::RecordingMessages messages;
        core::UserMessages *previous = core::setMessages(&messages);
        // Empty login hooks register no bonus entries, since this test loads the presentation
        // files directly.
        ASSERT_TRUE(session::LoadUserData(id, install.path() + "3/", session::LoginHooks()));
        TPrezentacje_Form window;
        const QStringList files =
            QDir(install.path() + "db/" + id + "/bonus/prezentacje").entryList({QStringLiteral("*.pre")}, QDir::Files);
        EXPECT_GE(files.size(), 2) << course;
        for (const QString &file : files) {
            ASSERT_TRUE(window.LoadPresentation(file)) << course << " " << file.toStdString();
            ++scenes;
            const QRect picture = window.img_cwicz->geometry();
            ASSERT_FALSE(picture.isEmpty());
            const int count = int(window.data().Words.size());
            for (const ModeCase &m : modes) {
                // Matching by marker is skipped for a presentation that does not enable it.
                if (m.mode == bonus::ModeMatching && !window.data().MatchByMarker)
                    continue;
                window.SetupPresentationMode(m.mode);
                // Picks the marker or the word tile of a word, counted from 1.
                const auto piece = [&](int word) { return m.markers ? window.marker(word) : window.wordTile(word); };
                for (int i = 1; i <= count; ++i) {
                    const QRect r = piece(i)->geometry();
                    const std::string name = window.data().Words[i - 1].Word.toStdString();
                    // Each piece must lie wholly inside the picture's geometry.
                    EXPECT_TRUE(picture.contains(r))
                        << course << " " << file.toStdString() << " " << m.what << ": \"" << name << "\" leaves the picture";
                    // Only pieces after i are compared, so each pair is tested once.
                    for (int k = i + 1; k <= count; ++k)
                        EXPECT_FALSE(r.intersects(piece(k)->geometry()))
                            << course << " " << file.toStdString() << " " << m.what << ": \"" << name << "\" and \""
                            << window.data().Words[k - 1].Word.toStdString() << "\" overlap";
                }
            }
            // The window is put back into presentation mode, so every screenshot shows the word
            // tiles.
            window.SetupPresentationMode(bonus::ModePresentation);
            window.grab().save(QStringLiteral(SKOLITOR_BINARY_DIR "/screenshots/games/scene_%1_%2.png").arg(id, file));
        }
        window.close();
        EXPECT_TRUE(messages.infos.isEmpty()) << course << " " << messages.infos.join(" | ").toStdString();
        core::setMessages(previous);
        results::ClearCwInfo();
        paths::BaseDir.clear();
        paths::UserDir.clear();
        paths::BaseId.clear();
    }
    // Fails if no presentation was loaded in any course.
    EXPECT_GT(scenes, 0);
    BonusHooks = BonusWindowHooks();
    FreeSkinModule(nullptr, skin);
}
