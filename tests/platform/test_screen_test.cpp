// The test environment must give the same screen that the start-up check expects.
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(TestScreen, OffscreenIs1024x768At96Dpi)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->geometry().size(), QSize(1024, 768));
    EXPECT_DOUBLE_EQ(screen->logicalDotsPerInch(), 96.0);
}
