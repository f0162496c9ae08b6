/*
 * Drives the on-screen letter keyboard, the four-answer list and the month calendar through real
 * widget events and checks what they report, lay out and paint. The keyboard's size and close
 * button follow the number of its letters. A click emits the 1-based number of the key under the
 * mouse. The answer list keeps HotItem as a 1-based answer number, or -1 for none, and it marks
 * the chosen and the correct answers with icons. After the choice, hovering stops repainting. The
 * calendar takes its month from a fixed clock and calls OnDrawDataCell once for each day.
 */
#include "controls/KvKalendarz.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvOdpList.h"
#include "controls/KvResButton.h"
#include "core/Clock.h"

#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(KvKlawiaturka, SizesPerLanguageAndCloseButton)
{
    TKvKlawiaturka kb;
    // Before any set of letters is chosen, the keyboard is 22 px tall.
    EXPECT_EQ(kb.height(), 22);
    kb.setZestawZnakow(controls::TZestaw::zNiemiecki);
    // For 7 keys the width 7 * 22 + 18 = 172 is capped at 150, and the keys fill two rows.
    EXPECT_EQ(kb.size(), QSize(150, 72));
    EXPECT_EQ(kb.ButtonsInRow(), 7);
    EXPECT_EQ(kb.CloseButton()->objectName(), QStringLiteral("btnZamknij"));
    // The close button stays 26 x 14 px, 4 px in from the right edge, so it moves whenever the
    // width changes.
    EXPECT_EQ(kb.CloseButton()->geometry(), QRect(150 - 26 - 4, 0, 26, 14));
    kb.setZestawZnakow(controls::TZestaw::zHiszpanski);
    EXPECT_EQ(kb.size(), QSize(150, 95));
    // zInny keeps the 16 Spanish letters set just before it.
    kb.setZestawZnakow(controls::TZestaw::zInny); // leaves the letters
    EXPECT_EQ(kb.Symbole().size(), 16);
    kb.SetSymbole(QStringLiteral("  ab\t"));
    EXPECT_EQ(kb.Symbole(), QStringLiteral("ab"));
    // Two letters give a width of 2 * 22 + 18 = 62 and one row of height 49.
    EXPECT_EQ(kb.size(), QSize(62, 49));
    EXPECT_EQ(kb.CloseButton()->x(), 62 - 26 - 4);

    QWidget host;
    auto *child = new TKvKlawiaturka(&host);
    child->SetSymbole(QStringLiteral("äö"));
    host.show();
    child->show();
    // Clicking the close button hides a keyboard that sits inside a host window.
    QTest::mouseClick(child->CloseButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(child->isVisible());
}

TEST(KvKlawiaturka, ClickOnAKeyReportsItsNumberAndNothingBetweenKeys)
{
    TKvKlawiaturka kb;
    kb.setZestawZnakow(controls::TZestaw::zNiemiecki);
    QSignalSpy clicks(&kb, &TKvKlawiaturka::buttonClick);
    // Six keys fit in a row, so key 7 opens the second row at x 10; the reported number is
    // 1-based.
    QTest::mouseClick(&kb, Qt::LeftButton, {}, QPoint(15, 50)); // key 7, second row
    QTest::mouseClick(&kb, Qt::LeftButton, {}, QPoint(31, 30)); // gap after key 1
    QTest::mouseClick(&kb, Qt::LeftButton, {}, QPoint(3, 3));   // frame
    // At x 60 the second row's third cell would be key 9, past the 7 keys, so no signal is sent.
    QTest::mouseClick(&kb, Qt::LeftButton, {}, QPoint(60, 50)); // past the last key
    QTest::mouseClick(&kb, Qt::LeftButton, {}, QPoint(40, 25)); // key 2
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 7);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 2);
    // Key number 7 is the letter at index 6, the last German letter.
    EXPECT_EQ(kb.Symbole().at(6), QChar(u'ß'));
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // The filter returns false, so each paint still reaches the widget and is only counted.
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// A blue image 16 px wide and h px tall, so the tests can give answer icons different heights.
QImage icon(int h)
{
    QImage img(16, h, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    return img;
}

} // namespace

TEST(KvOdpList, EmptyAnswerIsNeverChosen)
{
    TKvOdpList list;
    list.resize(400, 300);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, 30000));
    list.setIcon(icon(16));
    list.setInterlinia(10);
    list.setHighLightCorrect(false);
    list.SetOdpowiedzi(QStringLiteral("jeden"), QStringLiteral("dwa"), QStringLiteral("trzy"),
                       QStringLiteral("cztery"));
    // The layout taken while all four answers are filled gives the old places to compare against
    // after one answer goes empty.
    const auto full = list.Layout();
    // The third answer goes empty: its old place now belongs to the fourth, and the place of
    // the old fourth to nothing.
    list.setOdp3(QString());
    const QPoint oldThird = full[2].box.center();
    const QPoint oldFourth = full[3].box.center();
    QTest::mouseMove(&list, oldFourth);
    // Once answer 3 is emptied, answer 4 moves up, so hovering its old place finds nothing.
    EXPECT_EQ(list.HotItem, -1);
    QTest::mouseMove(&list, oldThird);
    // The old third place now reports answer 4, so the empty answer can never become hot.
    EXPECT_EQ(list.HotItem, 4);
    // The bottom-right corner lies outside every answer.
    QTest::mouseMove(&list, QPoint(399, 299));
    EXPECT_EQ(list.HotItem, -1);
}

TEST(KvOdpList, HoverAndMarks)
{
    TKvOdpList list;
    list.resize(400, 300);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, 30000));
    list.setIcon(icon(16));
    list.SetOdpowiedzi(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                       QStringLiteral("d"));
    const auto laid = list.Layout();
    QSignalSpy clicked(&list, &TKvOdpList::clicked);
    QTest::mouseMove(&list, laid[1].box.center());
    // Hovering answer 2 makes it hot and turns the cursor into a pointing hand.
    EXPECT_EQ(list.HotItem, 2);
    EXPECT_EQ(list.cursor().shape(), Qt::PointingHandCursor);
    {
        // Before the choice a new hot answer is repainted at once.
        QCoreApplication::processEvents();
        PaintCounter paints(&list);
        QTest::mouseMove(&list, laid[0].box.center());
        QCoreApplication::processEvents();
        EXPECT_EQ(list.HotItem, 1);
        EXPECT_GT(paints.count, 0);
        QTest::mouseMove(&list, laid[1].box.center());
    }
    // The hot answer is laid out with the grey background.
    EXPECT_EQ(list.Layout()[1].background, controls::AnswerBackground::Grey);
    QTest::mouseClick(&list, Qt::LeftButton, {}, laid[1].box.center());
    EXPECT_EQ(clicked.count(), 1);

    // Choosing answer 2 while answer 3 is correct marks 2 as wrong and 3 as right, and leaves the
    // other answers without icons.
    list.setSelectedItem(2);
    list.setCorrect(3);
    const auto marked = list.Layout();
    EXPECT_EQ(marked[0].icon, controls::AnswerIcon::None);
    EXPECT_EQ(marked[1].icon, controls::AnswerIcon::Wrong);
    EXPECT_EQ(marked[2].icon, controls::AnswerIcon::Ok);
    EXPECT_EQ(marked[3].icon, controls::AnswerIcon::None);
    // Grabbing paints the marked list once, so the paint counter below starts from a list that is
    // already drawn.
    list.grab();

    // After the choice the mouse still moves HotItem, but the list is not repainted for it and
    // the cursor stays the arrow.
    QCoreApplication::processEvents();
    PaintCounter paints(&list);
    QTest::mouseMove(&list, laid[3].box.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(list.HotItem, 4);
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(list.cursor().shape(), Qt::ArrowCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&list, &leave);
    // Leaving the list clears HotItem, even after the choice.
    EXPECT_EQ(list.HotItem, -1);
}

// The choice draws again the two answers it marks and, of the others, only the icons it takes
// away; what the screen then shows is what a list painted afresh in that state shows.
TEST(KvOdpList, AChoiceRepaintsOnlyTheAnswersItMarks)
{
    // Sets up a list the same way each time: the OK icon is opaque and the wrong icon is 20 px
    // tall, so the two marks differ in size from the plain icon.
    const auto prepared = [](TKvOdpList &list) {
        list.resize(400, 300);
        list.setIcon(icon(16));
        list.setIconOK(icon(16).convertToFormat(QImage::Format_RGB32));
        list.setIconWrong(icon(20));
        list.SetOdpowiedzi(QStringLiteral("pierwsza"), QStringLiteral("druga"), QStringLiteral("trzecia"),
                           QStringLiteral("czwarta"));
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list, 30000));
        list.repaint();
    };
    TKvOdpList list;
    prepared(list);
    struct Regions : QObject
    {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    } regions;
    // The filter is installed only after the list has been painted, so it collects just the
    // regions the choice repaints.
    list.installEventFilter(&regions);
    list.setSelectedItem(2);
    list.setCorrect(3);
    QCoreApplication::processEvents();
    const auto laid = list.Layout();
    EXPECT_TRUE(regions.painted.contains(laid[1].box) && regions.painted.contains(laid[2].box));
    // Only the text boxes of answers 1 and 4 are checked, because their icon areas may be
    // repainted to clear an icon.
    EXPECT_FALSE(regions.painted.intersects(laid[0].textBox));
    EXPECT_FALSE(regions.painted.intersects(laid[3].textBox));

    TKvOdpList fresh;
    fresh.setSelectedItem(2);
    fresh.setCorrect(3);
    // The fresh list gets its choice before it is first laid out and shown, so the screen
    // comparison sets a repainted list against one painted once.
    prepared(fresh);
    EXPECT_EQ(list.screen()->grabWindow(list.winId()).toImage(), fresh.screen()->grabWindow(fresh.winId()).toImage());
}

TEST(KvOdpList, VariableMode)
{
    TKvOdpList list;
    list.resize(300, 400);
    list.setczyZmiennaLiczbaOdpowiedzi(true);
    // In variable mode, the number of answers laid out follows setIleOdpowiedzi instead of being
    // fixed at four.
    list.setIleOdpowiedzi(6);
    for (int i = 1; i <= 6; ++i)
        list.setOdpowiedz(i, QString::number(i));
    EXPECT_EQ(list.Layout().size(), 6);
    list.setIleOdpowiedzi(2);
    EXPECT_EQ(list.Layout().size(), 2);
    // Dropping the count to 2 keeps answer 2's text, while answer 3 then reads empty.
    EXPECT_EQ(list.Odpowiedz(2), QStringLiteral("2"));
    EXPECT_TRUE(list.Odpowiedz(3).isEmpty());
    list.setIleOdpowiedzi(0);
    list.grab(); // nothing to draw
}

TEST(KvKalendarz, MonthAndTodaysCell)
{
    // The fixed clock makes the starting month and today's cell the same on every run.
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 3, 18), QTime(12, 0)));
    TKvKalendarz cal;
    cal.resize(350, 280);
    // Data holds the first day of the shown month, not today.
    EXPECT_EQ(cal.Data(), QDate(2026, 3, 1));
    // The month's first day is weekday 7, the last day of the week in Qt's Monday-first numbering.
    EXPECT_EQ(cal.FirstWeekday(), 7);
    EXPECT_EQ(cal.DaysInMonth(), 31);

    QList<QDate> drawn;
    cal.OnDrawDataCell = [&](TKvKalendarz *, QPainter &, const QRect &, const QDate &d) {
        drawn.push_back(d);
    };
    const QImage shot = cal.grab().toImage();
    ASSERT_EQ(drawn.size(), 31);
    EXPECT_EQ(drawn.first(), QDate(2026, 3, 1));
    EXPECT_EQ(drawn.last(), QDate(2026, 3, 31));
    // Today's cell is tinted, another day's is white.
    const QRect today = cal.DayRect(18);
    // Each cell is tested one pixel inside its bottom-right corner, where the day's own drawing is
    // least likely to cover the background.
    EXPECT_EQ(QColor(shot.pixel(today.right() - 1, today.bottom() - 1)), QColor(0x05, 0xCE, 0xFF));
    const QRect other = cal.DayRect(19);
    EXPECT_EQ(QColor(shot.pixel(other.right() - 1, other.bottom() - 1)), QColor(Qt::white));

    drawn.clear();
    cal.SetData(QDate(2026, 4, 20));
    // SetData moves to another month and again keeps only that month's first day.
    EXPECT_EQ(cal.Data(), QDate(2026, 4, 1));
    const QImage april = cal.grab().toImage();
    EXPECT_EQ(drawn.size(), 30);
    const QRect r18 = cal.DayRect(18);
    // The day with the same number in the next month is white, because today lies in the month
    // before.
    EXPECT_EQ(QColor(april.pixel(r18.right() - 1, r18.bottom() - 1)), QColor(Qt::white));
    // A day past the end of the month has no cell.
    EXPECT_TRUE(cal.DayRect(31).isNull());
}
