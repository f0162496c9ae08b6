// A double click on a main-menu tile, given as the window system gives it: the first click
// opens the tile's window on its release, the second lands in that window. It must not act
// there ("Nowy materiał" took it as a click on its unit count), while a later click does.
#include "ShellTestSupport.h"
#include "road_support.h"

#include "controls/ALScrollBar.h"
#include "controls/ClickThroughGuard.h"
#include "learning/LessonRoadHooks.h"
#include "learning/MaterialChoice.h"
#include "shell/MenuEntryArea.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

TEST(ClickThrough, DoubleClickOnAMenuTileDoesNotActInTheWindowItOpens)
{
    const QString pack = builtSkinPack();
    if (pack.isEmpty())
        GTEST_SKIP() << "the skin pack has not been built";
    ShellFixture f;
    ASSERT_TRUE(QFile::copy(pack, f.install.path() + "resource.dll"));
    ASSERT_EQ(shell::CreateScreens(f.install.path() + "skolitor"), shell::CreateResult::Ok);
    Form1->UserName = QStringLiteral("Ala");
    roadtest::clearAll();
    for (const char *word : {"dog", "cat", "cow", "hen", "fox", "owl", "pig", "bee", "ant", "elk", "yak", "emu"})
        roadtest::addUnit({word, "zwierzę"});
    Form1->show();
    controls::installClickThroughGuard();

    // Both windows fill the screen: the tile "Nowy materiał" lies over the material choice's
    // unit-count bar, right of its handle.
    TALScrollBar *bar = frmWyborMaterialu->AdvTrackBar1;
    MenuEntryArea *tile = Form1->PaintBox[2];
    const QRect tileRect(tile->mapTo(Form1, QPoint()), tile->size());
    const QRect barRect(bar->mapTo(frmWyborMaterialu, QPoint()), bar->size());
    const QRect both = tileRect & barRect;
    ASSERT_FALSE(both.isEmpty());
    const QPoint at = both.center();

    bool opened = false;
    int afterSecondClick = -1, afterLaterClick = -1;
    const int start = bar->Position();
    QTimer::singleShot(0, [&] {
        opened = QApplication::activeModalWidget() == frmWyborMaterialu;
        if (opened) {
            QWindow *window = frmWyborMaterialu->windowHandle();
            // The second click of the double click: pressed a moment after the first.
            QTest::mouseClick(window, Qt::LeftButton, {}, at, 1);
            afterSecondClick = bar->Position();
            // A click of its own, after the double-click time.
            QTest::mouseClick(window, Qt::LeftButton, {}, at, QGuiApplication::styleHints()->mouseDoubleClickInterval());
            afterLaterClick = bar->Position();
        }
        frmWyborMaterialu->reject();
    });
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(opened);
    EXPECT_EQ(afterSecondClick, start);
    EXPECT_EQ(afterLaterClick, start + 1);

    shell::DestroyScreens();
    RoadHooks = {};
    roadtest::clearAll();
}
