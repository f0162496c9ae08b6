// The skinned button: its state machine, the pictures it picks and where it puts them.
#include "controls/KvResButton.h"

#include "SkinTestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void enter(QWidget *w)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &e);
}

void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

void mouse(QWidget *w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), QPointF(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QImage solidGlyph(const QColor &c)
{
    QImage g(10, 10, QImage::Format_RGB32);
    g.fill(c);
    return g;
}

} // namespace

TEST(KvResButton, NewButtonIs120By22WithTheHandCursor)
{
    TKvResButton b;
    EXPECT_EQ(b.size(), QSize(120, 22));
    EXPECT_EQ(b.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(b.Caption(), "KvResButton");
    EXPECT_EQ(b.Skladowe(), TKvResButton::el3);
}

TEST(KvResButton, EnterPressReleaseInsideClicks)
{
    TKvResButton b;
    QSignalSpy clicks(&b, &TKvResButton::clicked);
    enter(&b);
    EXPECT_EQ(b.State(), 1);
    EXPECT_TRUE(b.MouseInside());
    mouse(&b, QEvent::MouseButtonPress, {10, 10});
    EXPECT_EQ(b.State(), 2);
    mouse(&b, QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(b.State(), 1);
    EXPECT_EQ(clicks.count(), 1);
    leave(&b);
    EXPECT_EQ(b.State(), 0);
    EXPECT_FALSE(b.MouseInside());
}

TEST(KvResButton, ReleaseOutsideEndsNormalWithoutClick)
{
    TKvResButton b;
    QSignalSpy clicks(&b, &TKvResButton::clicked);
    enter(&b);
    mouse(&b, QEvent::MouseButtonPress, {10, 10});
    mouse(&b, QEvent::MouseMove, {300, 10});      // dragged off while held
    EXPECT_FALSE(b.MouseInside());
    mouse(&b, QEvent::MouseButtonRelease, {300, 10});
    EXPECT_EQ(b.State(), 0);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(KvResButton, DisabledIgnoresEnterAndNeverClicks)
{
    TKvResButton b;
    QSignalSpy clicks(&b, &TKvResButton::clicked);
    b.setEnabled(false);
    enter(&b);
    EXPECT_EQ(b.State(), 0);
    EXPECT_FALSE(b.MouseInside());
    mouse(&b, QEvent::MouseButtonPress, {10, 10});
    mouse(&b, QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(clicks.count(), 0);
    b.setSkinHandle(1);
    for (const QString &n : b.PieceNames())
        EXPECT_TRUE(n.contains("_D")) << n.toStdString();
}

TEST(KvResButton, PicksPictureNamesByStateSlicingAndSet)
{
    TKvResButton b;
    b.setSkinHandle(1);   // names only; nothing is drawn
    b.setSkladowe(TKvResButton::el9);
    const QStringList nine = b.PieceNames();
    ASSERT_EQ(nine.size(), 9);
    EXPECT_EQ(nine.first(), "G01_N_9_1");
    EXPECT_EQ(nine.last(), "G09_N_9_1");
    b.setSkladowe(TKvResButton::el3);
    b.setGrafikaIndex(2);
    enter(&b);
    mouse(&b, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(b.PieceNames(), (QStringList{"G01_P_3_2", "G02_P_3_2", "G03_P_3_2"}));
    b.setRozmiar(TKvResButton::rozTabka);
    EXPECT_EQ(b.PieceNames(), (QStringList{"TAB_P_01", "TAB_P_02", "TAB_P_03"}));
    b.setRozmiar(TKvResButton::rozPaczkaNaviNext);
    mouse(&b, QEvent::MouseButtonRelease, {5, 5});
    EXPECT_EQ(b.PieceNames(), QStringList{"PACZKA_NAVI_NEXT_H"});
    b.setRozmiar(TKvResButton::rozTabka_DuzyKurs);
    b.setTag(4);
    EXPECT_EQ(b.PieceNames(), QStringList{"TAB_ROZUM_H_4"});
    b.setRozmiar(TKvResButton::rozWyborJezyka);
    EXPECT_EQ(b.PieceNames().last(), "BLUE_ARROW");
}

TEST(KvResButton, FlatAndDownRules)
{
    TKvResButton b;
    b.setSkinHandle(1);
    b.setFlat(true);
    b.setSkladowe(TKvResButton::el9);
    EXPECT_TRUE(b.PieceNames().isEmpty());            // flat nine-slice: nothing when normal
    enter(&b);
    EXPECT_EQ(b.PieceNames().size(), 9);               // ...but drawn when hovered
    leave(&b);
    b.setEnabled(false);
    EXPECT_EQ(b.PieceNames().size(), 9);               // ...and when disabled
    b.setSkladowe(TKvResButton::el3);
    EXPECT_TRUE(b.PieceNames().isEmpty());            // flat three-slice: nothing when disabled
    b.setEnabled(true);
    b.setFlat(false);
    b.setDown(true);
    EXPECT_EQ(b.PieceNames().first(), "G01_P_3_1");    // Down looks pressed, normal...
    enter(&b);
    EXPECT_EQ(b.PieceNames().first(), "G01_P_3_1");    // ...and hovered
    b.setDown(false);
    b.setRozmiar(TKvResButton::rozBelka);
    leave(&b);
    EXPECT_TRUE(b.PieceNames().isEmpty());            // title-bar buttons: nothing when normal
    EXPECT_EQ(b.Skladowe(), TKvResButton::el3);
    EXPECT_EQ(b.height(), 48);
}

TEST(KvResButton, RozmiarSetsSizesAndUndefinedAutoSizesToTheGlyph)
{
    TKvResButton b;
    b.setRozmiar(TKvResButton::roz50);
    EXPECT_EQ(b.size(), QSize(120, 50));
    b.setRozmiar(TKvResButton::rozTabka_Rozum);
    EXPECT_EQ(b.size(), QSize(59, 42));
    b.setRozmiar(TKvResButton::rozTabka_DuzyKurs);
    EXPECT_EQ(b.size(), QSize(70, 50));
    b.setRozmiar(TKvResButton::rozUndefined);
    EXPECT_EQ(b.size(), QSize(70, 50));
    b.setGlyph(solidGlyph(Qt::red).scaled(33, 17));
    b.setAutoSize(true);
    EXPECT_EQ(b.size(), QSize(33, 17));
}

// Pieces sampled on the flat skin: corners at their place, sides stretched between them.
TEST(KvResButton, SlicesOnTheFlatSkin)
{
    LoadedSkin skin(FlatSkinPack);
    ASSERT_NE(skin.module.Handle, 0u);
    TKvResButton b;
    b.setShowCaption(false);
    b.setSkinHandle(skin.module.Handle);
    b.setSkladowe(TKvResButton::el9);
    QImage img = renderOn(b);
    EXPECT_EQ(img.pixelColor(0, 0), flat("G01_N_9_1"));
    EXPECT_EQ(img.pixelColor(3, 3), flat("G01_N_9_1"));
    EXPECT_EQ(img.pixelColor(4, 0), flat("G02_N_9_1"));
    EXPECT_EQ(img.pixelColor(115, 3), flat("G02_N_9_1"));
    EXPECT_EQ(img.pixelColor(116, 0), flat("G03_N_9_1"));
    EXPECT_EQ(img.pixelColor(0, 4), flat("G04_N_9_1"));
    EXPECT_EQ(img.pixelColor(60, 11), flat("G05_N_9_1"));
    EXPECT_EQ(img.pixelColor(119, 17), flat("G06_N_9_1"));
    EXPECT_EQ(img.pixelColor(0, 18), flat("G07_N_9_1"));
    EXPECT_EQ(img.pixelColor(60, 21), flat("G08_N_9_1"));
    EXPECT_EQ(img.pixelColor(119, 21), flat("G09_N_9_1"));

    // A taller family scales the same pictures to its corner size 8.
    b.setRozmiar(TKvResButton::roz50);
    img = renderOn(b);
    EXPECT_EQ(img.pixelColor(7, 7), flat("G01_N_9_1"));
    EXPECT_EQ(img.pixelColor(8, 8), flat("G05_N_9_1"));
    EXPECT_EQ(img.pixelColor(8, 41), flat("G05_N_9_1"));
    EXPECT_EQ(img.pixelColor(8, 42), flat("G08_N_9_1"));

    b.setRozmiar(TKvResButton::roz22);
    b.setSkladowe(TKvResButton::el3);
    b.setGrafikaIndex(4);
    img = renderOn(b);
    EXPECT_EQ(img.pixelColor(3, 21), flat("G01_N_3_4"));
    EXPECT_EQ(img.pixelColor(4, 0), flat("G02_N_3_4"));
    EXPECT_EQ(img.pixelColor(116, 11), flat("G03_N_3_4"));

    b.setRozmiar(TKvResButton::rozWyborJezyka);
    b.resize(260, 70);
    img = renderOn(b);
    EXPECT_EQ(img.pixelColor(201, 35), flat("BLUE_ARROW"));
    EXPECT_EQ(img.pixelColor(199, 35), flat("G02_N_3_4"));
}

TEST(KvResButton, WithoutSkinOnlyGlyphAndCaption)
{
    TKvResButton b;
    b.setShowCaption(false);
    b.setGlyph(solidGlyph(Qt::red));
    const QImage img = renderOn(b);
    EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(60, 11), QColor(Qt::red));    // centred glyph without caption
}

// A Down button keeps its own glyph while hovered; a pressed one shows GlyphDown.
TEST(KvResButton, HoverOverADownButtonDrawsItsGlyph)
{
    TKvResButton b;
    b.setShowCaption(false);
    b.setGlyph(solidGlyph(Qt::red));
    b.setGlyphHot(solidGlyph(Qt::green));
    b.setGlyphDown(solidGlyph(Qt::blue));
    enter(&b);
    EXPECT_EQ(renderOn(b).pixelColor(60, 11), QColor(Qt::green));
    mouse(&b, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(renderOn(b).pixelColor(60, 11), QColor(Qt::blue));
    mouse(&b, QEvent::MouseButtonRelease, {5, 5});
    b.setDown(true);
    EXPECT_EQ(renderOn(b).pixelColor(60, 11), QColor(Qt::red));
    leave(&b);
    EXPECT_EQ(renderOn(b).pixelColor(60, 11), QColor(Qt::red));
}

TEST(KvResButton, DisabledCaptionIsSilver)
{
    TKvResButton b;
    b.setCaption(QStringLiteral("MMMMMM"));
    b.setFont(QFont(b.font().family(), 14));
    b.setEnabled(false);
    const QImage img = renderOn(b);
    bool silver = false;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(x, y) == QColor(0xC0, 0xC0, 0xC0))
                silver = true;
    EXPECT_TRUE(silver);
}

// A centred caption stays centred when it or the font changes after a paint: the width the
// button keeps from its last paint must not be used for another caption or font.
TEST(KvResButton, ACentredCaptionFollowsItsTextAndFont)
{
    TKvResButton b;
    b.resize(200, 22);
    const auto inkSpan = [&b] {
        const QImage img = renderOn(b);
        int left = img.width(), right = -1;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y) != QColor(Qt::white)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair{left, right};
    };
    b.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    b.setCaption(QStringLiteral("OK"));
    const auto shortSpan = inkSpan();
    b.setCaption(QStringLiteral("Sprawdź odpowiedź"));
    const auto longSpan = inkSpan();
    EXPECT_LT(longSpan.first, shortSpan.first);
    EXPECT_GT(longSpan.second, shortSpan.second);
    b.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    const auto largeSpan = inkSpan();
    EXPECT_LT(largeSpan.first, longSpan.first);
    EXPECT_GT(largeSpan.second, longSpan.second);
    // Both halves of the caption lie on either side of the middle as before.
    EXPECT_NEAR(largeSpan.first + largeSpan.second, longSpan.first + longSpan.second, 4);
}

// A screen with a button goes while the pointer rests on the button (hidden as a dialog closes,
// minimised by its "_") and comes back elsewhere: the button is drawn hovered only while the
// pointer is over it. The pointer moves as the window system moves it, through the window.
TEST(KvResButton, HoverLookEndsWhenItsScreenGoesAndComesBackAwayFromThePointer)
{
    struct Way
    {
        const char *name;
        void (*go)(QWidget &);
        void (*comeBack)(QWidget &);
    };
    const Way ways[] = {
        {"hidden", [](QWidget &w) { w.hide(); }, [](QWidget &w) { w.show(); }},
        {"minimised", [](QWidget &w) { w.showMinimized(); }, [](QWidget &w) { w.showNormal(); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        QWidget screen;
        screen.setGeometry(0, 0, 300, 200);
        auto *b = new TKvResButton(&screen);
        b->setSkinHandle(1);   // names only
        b->setGeometry(40, 40, 120, 32);
        QSignalSpy left(b, &TKvResButton::mouseLeft);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen, 30000));
        QCursor::setPos(screen.mapToGlobal(b->geometry().center()));
        QCoreApplication::processEvents();
        ASSERT_EQ(b->State(), 1);

        way.go(screen);
        QCoreApplication::processEvents();
        b->move(150, 140);   // the pointer stays where it was: no longer over the button
        way.comeBack(screen);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen, 30000));
        QCoreApplication::processEvents();
        EXPECT_EQ(b->State(), 0);
        EXPECT_FALSE(b->MouseInside());
        EXPECT_EQ(b->PieceNames().value(0), QStringLiteral("G01_N_3_1"));
        EXPECT_EQ(left.count(), 1);
        QCursor::setPos(QPoint(1000, 700));
        QCoreApplication::processEvents();
    }
}

// A button shown in a window that is already up, under a pointer that does not move, takes
// the hover look at once; one shown under a window in front of it does not.
TEST(KvResButton, ShownUnderThePointerItIsHoveredOnlyWhenNothingCoversIt)
{
    QWidget screen;
    screen.setGeometry(0, 0, 300, 200);
    auto *b = new TKvResButton(&screen);
    b->setGeometry(40, 40, 120, 32);
    b->hide();
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen, 30000));
    QCursor::setPos(screen.mapToGlobal(b->geometry().center()));
    QCoreApplication::processEvents();
    b->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(b->State(), 1);

    b->hide();
    QWidget front;
    front.setGeometry(0, 0, 300, 200);
    front.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&front, 30000));
    front.raise();
    QCoreApplication::processEvents();
    b->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(b->State(), 0);
    QCursor::setPos(QPoint(1000, 700));
    QCoreApplication::processEvents();
}
