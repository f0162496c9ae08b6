/*
 * Checks the hint window that takes the place of Qt's tool tips, the pixels of a drawn markup
 * hint, and the TXBaloon defaults. A hint appears only while HintTextW holds text, and even then
 * QToolTip never shows the widget's own tip. The window's size follows the markup's measured width
 * and line count. A Leave event hides the window. The balloon component hides the window it is
 * given, both on Hide and when it is destroyed.
 */
#include "controls/RW_Hint.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Sends the same ToolTip help event Qt raises when the mouse rests, at (5, 5) inside the widget,
// so the hint path runs without waiting for a hover delay.
void askForHint(QWidget *w)
{
    QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

TEST(HintWindow, ReplacesToolTipsAndShowsOnlyWithHintText)
{
    controls::installHintWindow();
    TMyHint *hint = controls::hintWindow();
    ASSERT_NE(hint, nullptr);
    QWidget w;
    w.resize(100, 50);
    w.setToolTip(QStringLiteral("własny"));
    w.show();

    // An empty HintTextW shows nothing at all, even though the widget has its own tool tip.
    controls::HintTextW.clear();
    askForHint(&w);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_FALSE(QToolTip::isVisible());

    controls::HintTextW = QStringLiteral("<B>Uwaga</B> tekst <BR> dalej");
    askForHint(&w);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(QToolTip::isVisible());
    // Two lines: 20 pixels taller than one; wider by the markup's width.
    const int width = TMyHint::DrawMarkupText(nullptr, controls::HintTextW, true);
    // The expected width is 8 px beyond what DrawMarkupText measures when called with a null
    // painter and the bold flag set; the height is 20 px per line.
    EXPECT_EQ(hint->size(), QSize(8 + width, 20 + 20));

    // Leaving the widget the hint was asked for hides the hint.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &leave);
    EXPECT_FALSE(hint->isVisible());

    // A widget without a tool tip of its own or of a parent asks for no hint.
    QWidget bare;
    bare.show();
    askForHint(&bare);
    EXPECT_FALSE(hint->isVisible());
    controls::HintTextW.clear();
}

TEST(HintWindow, BoldWordIsRedAndTheBreakMovesDown)
{
    controls::HintTextW = QStringLiteral("<B>MMM</B> iii <BR> MMM");
    TMyHint hint;
    // The one-space text and tiny rectangle are not what the scan below looks for; the test
    // expects the drawn picture to come from HintTextW.
    hint.ActivateHint(QRect(0, 0, 8, 20), QStringLiteral(" "));
    const QImage shot = hint.grab().toImage();
    int red = 0, blackSecondLine = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
            // Strongly red pixels stand for the bold word.
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                ++red;
            // Dark pixels from y 22 down belong to the line after the break; the two outermost
            // columns on each side are left out of the count.
            if (y >= 22 && c.red() < 80 && c.green() < 80 && c.blue() < 80 && x > 1 && x < shot.width() - 2)
                ++blackSecondLine;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blackSecondLine, 0);
    controls::HintTextW.clear();
    hint.hide();
}

#include "controls/XBaloon.h"

TEST(XBaloon, DefaultsAndHidingItsWindow)
{
    QWidget balloon;
    balloon.show();
    {
        TXBaloon b;
        EXPECT_EQ(b.Align, TXBaloon::alRight);
        EXPECT_EQ(b.DivisionChar, QChar(u'@'));
        EXPECT_TRUE(b.HideIfMouseMove);
        EXPECT_FALSE(b.HideIfMouseClick);
        EXPECT_EQ(b.Shape, TXBaloon::sRoundRect);
        EXPECT_EQ(b.TextAlign, TXBaloon::taCenter);
        b.Hide(); // no window: nothing happens
        b.setBalloonWindow(&balloon);
        // Shown reports true once the attached window is visible.
        EXPECT_TRUE(b.Shown());
        b.Hide();
        EXPECT_FALSE(balloon.isVisible());
        // Shown again so that the destructor at the end of the block has a visible window to hide.
        balloon.show();
    }
    EXPECT_FALSE(balloon.isVisible()); // destroying the component hides it too
}
