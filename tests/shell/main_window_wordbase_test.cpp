// "Przeglądaj bazę" and "Flashcards" in the main menu, through the program's own creation
// list and wiring: the browser lists the learner's base and prints its working folder through
// the flashcard settings; the flashcard choice draws words or goes to the browser; the lesson
// summary's "Wydruk" reaches the flashcard settings.
#include "LessonDriver.h"
#include "ShellTestSupport.h"
#include "road_support.h"

#include "controls/AALabel.h"
#include "learning/LessonRoadHooks.h"
#include "shell/MenuEntryArea.h"
#include "shell/ProgramStart.h"
#include "wordbase/Browser.h"
#include "wordbase/BrowserList.h"
#include "wordbase/FlashcardChoice.h"
#include "wordbase/FlashcardConfig.h"
#include "wordbase/FlashcardSelection.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

using lessondriver::drive;

TEST(MainWindowWordbase, BrowserAndFlashcardsFromTheMainMenu)
{
    // The browser and flashcard screens need the built skin pack, so the test is skipped rather
    // than failed when the build did not make it.
    const QString pack = builtSkinPack();
    if (pack.isEmpty())
        GTEST_SKIP() << "the skin pack has not been built";
    ShellFixture f;
    // CreateScreens is given the install folder below, so the pack must be there under the name
    // resource.dll first.
    ASSERT_TRUE(QFile::copy(pack, f.install.path() + "resource.dll"));
    // Each background picture is copied only if the build produced it; a missing one is passed
    // over without failing the test.
    for (const char *picture : {"przegladaj_tlo.png", "bg.png"}) {
        const QString built = QStringLiteral(SKOLITOR_BINARY_DIR "/app/gfx/") + QLatin1String(picture);
        if (QFileInfo::exists(built)) {
            ASSERT_TRUE(f.install.copyFrom(built, QStringLiteral("gfx/") + QLatin1String(picture)));
        }
    }
    // The screens are built by the program's own creation list, which also sets Form2,
    // frmFiszkiConfig, frmUruchomFiszki and RoadHooks used below. It must return Ok before any of
    // them is touched.
    ASSERT_EQ(shell::CreateScreens(f.install.path() + "skolitor"), shell::CreateResult::Ok);
    Form1->UserName = QStringLiteral("Ala");
    roadtest::clearAll();
    // Six units give the six grid rows checked in the browser and the count of 6 in the flashcard
    // settings.
    for (const char *word : {"dog", "cat", "cow", "hen", "fox", "owl"})
        roadtest::addUnit({word, "zwierzę"});
    Form1->show();

    QStringList seen;
    drive([] { QTest::mouseClick(Form1->PaintBox[8], Qt::LeftButton); },
          [&](QWidget *w) {
              // Form2 can become active more than once before the settings window opens. The inner
              // return makes the selection and clicks happen only once. After the settings have
              // been seen, the third branch leaves the browser with K_Wroc.
              if (w == Form2 && !seen.contains("frmFiszkiConfig")) {
                  if (seen.contains("Form2"))
                      return;
                  seen.append("Form2");
                  EXPECT_EQ(Form2->GridItems.size(), 6u);
                  saveShot(Form2, "browser");
                  // All six rows are selected before K_Fiszki, and the settings window is expected
                  // to count exactly these: "Wybranych elementów: 6".
                  Form2->Grid1->selectAll();
                  clickButton(Form2->KvResButton2);
                  clickButton(Form2->K_Fiszki);
              } else if (w == frmFiszkiConfig) {
                  seen.append("frmFiszkiConfig");
                  EXPECT_EQ(frmFiszkiConfig->L_ile->Caption(), QStringLiteral("Wybranych elementów: 6"));
                  EXPECT_EQ(flashcards::FlashcardCount(), 6);
                  saveShot(frmFiszkiConfig, "flashcard_settings");
                  clickButton(frmFiszkiConfig->K_Anuluj);
              } else if (w == Form2) {
                  seen.append("back");
                  clickButton(Form2->K_Wroc);
              }
          });
    EXPECT_EQ(seen, (QStringList{"Form2", "frmFiszkiConfig", "back"}));

    seen.clear();
    // PaintBox[5] opens frmUruchomFiszki. The expected order shows that its K_fiszki with row 5
    // selected leads to the browser, and the browser's K_Wroc comes back to the choice.
    drive([] { QTest::mouseClick(Form1->PaintBox[5], Qt::LeftButton); },
          [&](QWidget *w) {
              if (w == frmUruchomFiszki && !seen.contains("Form2")) {
                  if (seen.contains("frmUruchomFiszki"))
                      return;
                  seen.append("frmUruchomFiszki");
                  saveShot(frmUruchomFiszki, "flashcard_choice");
                  frmUruchomFiszki->ListBox1->setCurrentRow(5);
                  clickButton(frmUruchomFiszki->K_fiszki);
              } else if (w == Form2) {
                  seen.append("Form2");
                  clickButton(Form2->K_Wroc);
              } else if (w == frmUruchomFiszki) {
                  seen.append("back");
                  // reject() closes the choice dialog, which ends this drive.
                  frmUruchomFiszki->reject();
              }
          });
    EXPECT_EQ(seen, (QStringList{"frmUruchomFiszki", "Form2", "back"}));

    // The lesson summary prints through the same settings window.
    ASSERT_TRUE(bool(RoadHooks.printFlashcards));
    seen.clear();
    // printFlashcards is called directly with four items, as the lesson summary would. The
    // settings caption must then count 4.
    drive([] { RoadHooks.printFlashcards({1, 2, 3, 4}); },
          [&](QWidget *w) {
              if (w == frmFiszkiConfig) {
                  seen.append(frmFiszkiConfig->L_ile->Caption());
                  clickButton(frmFiszkiConfig->K_Anuluj);
              }
          });
    EXPECT_EQ(seen, QStringList{QStringLiteral("Wybranych elementów: 4")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    shell::DestroyScreens();
    // CreateScreens wired RoadHooks, so it is emptied here along with the screens, to leave no
    // hook pointing at freed windows.
    RoadHooks = {};
    roadtest::clearAll();
}

// "Nauka" from the browser's working folder in a run where no other lesson starter has been
// opened: the plan's "Rozpocznij naukę" opens the exercise window, as it does from the
// material choice.
TEST(MainWindowWordbase, LessonFromTheBrowsersFolderInAFreshRun)
{
    const QString pack = builtSkinPack();
    if (pack.isEmpty())
        GTEST_SKIP() << "the skin pack has not been built";
    ShellFixture f;
    ASSERT_TRUE(QFile::copy(pack, f.install.path() + "resource.dll"));
    // RoadHooks is emptied before the screens are built, so only the wiring done by CreateScreens
    // is present, as in a run where no other lesson starter has been opened.
    RoadHooks = {};
    ASSERT_EQ(shell::CreateScreens(f.install.path() + "skolitor"), shell::CreateResult::Ok);
    Form1->UserName = QStringLiteral("Ala");
    roadtest::clearAll();
    // Twelve units are added here, against six in the test above.
    for (const char *word : {"dog", "cat", "cow", "hen", "fox", "owl", "pig", "bee", "ant", "elk", "yak", "emu"})
        roadtest::addUnit({word, "zwierzę"});
    Form1->show();

    QStringList seen;
    bool started = false;
    drive([] { QTest::mouseClick(Form1->PaintBox[8], Qt::LeftButton); },
          [&](QWidget *w) {
              // The first visit to Form2 selects all rows and starts "Nauka". Any later visit,
              // after the lesson windows have closed, leaves the browser with K_Wroc.
              if (w == Form2) {
                  if (!seen.contains("Form2")) {
                      seen.append("Form2");
                      Form2->Grid1->selectAll();
                      clickButton(Form2->KvResButton2);
                      clickButton(Form2->K_Nauka);
                  } else {
                      clickButton(Form2->K_Wroc);
                  }
              } else if (w == Form8) {
                  // Form8 may be active more than once. B_Ok is clicked only the first time it is
                  // visible; every other activation is closed with Escape, so the lesson is
                  // started only once.
                  if (!started && Form8->B_Ok->isVisible()) {
                      started = true;
                      seen.append("Form8");
                      clickButton(Form8->B_Ok); // "Rozpocznij naukę"
                  } else {
                      QTest::keyClick(Form8, Qt::Key_Escape);
                  }
              } else if (w == Form4) {
                  // Form4 is recorded once but closed each time it becomes active, so the drive
                  // can end.
                  if (!seen.contains("Form4"))
                      seen.append("Form4");
                  Form4->close();
              }
          });
    EXPECT_EQ(seen, (QStringList{"Form2", "Form8", "Form4"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    shell::DestroyScreens();
    RoadHooks = {};
    roadtest::clearAll();
}
