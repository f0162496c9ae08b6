// Dialog frame, message-box frame, title bar and group frame on the flat skin.
#include "controls/KvBelka.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvMsgBoxWindow.h"

#include "SkinTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Builds a left-button mouse event at a widget-local point and sends it at once, so the dialog
// handles it before the next line runs; the global position is the same point as the local one, so
// any move the dialog derives from global positions equals the local offset.
void mouse(QWidget *w, QEvent::Type type, QPoint at)
{
    // A move or press reports the left button as held, as during a drag; only the release reports
    // none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // The button that caused the event is none for a move and left for a press or release.
    QMouseEvent e(type, QPointF(at), QPointF(at), QPointF(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The dialog frame on the flat skin: eight border pieces and the body, the caption band under the
// top row, and a band and body that change with style and band size.
TEST(KvDialogWindow, NinePiecesAndBandOnTheFlatSkin)
{
    LoadedSkin skin(FlatSkinPack);
    ASSERT_NE(skin.module.Handle, 0u);
    const TSkinModule &m = skin.module;
    QWidget form;
    form.resize(300, 200);
    auto *d = new TKvDialogWindow(&form);
    // A new dialog takes the whole rectangle of its parent, here 0,0 300x200.
    EXPECT_EQ(d->geometry(), form.rect());
    // An empty caption keeps text pixels out of the band samples below.
    d->setCaption(QString());
    ApplySkinModule(&form, m);
    EXPECT_EQ(d->SkinModule().Handle, m.Handle);
    // ApplySkinModule hands over the module's piece sizes as well as its handle.
    EXPECT_EQ(d->SkinModule().Dial09Height, m.Dial09Height);
    const QImage img = renderOn(*d);
    const int d1h = int(m.Dial01Height);
    EXPECT_EQ(img.pixelColor(0, 0), flat("DIAL01_B"));
    EXPECT_EQ(img.pixelColor(299, 0), flat("DIAL03_B"));
    EXPECT_EQ(img.pixelColor(150, 0), flat("DIAL02_B"));
    EXPECT_EQ(img.pixelColor(0, 100), flat("DIAL04_B"));
    EXPECT_EQ(img.pixelColor(299, 100), flat("DIAL06_B"));
    EXPECT_EQ(img.pixelColor(0, 199), flat("DIAL07_B"));
    EXPECT_EQ(img.pixelColor(150, 199), flat("DIAL08_B"));
    EXPECT_EQ(img.pixelColor(299, 199), flat("DIAL09_B"));
    // With the default band size the band covers rows d1h to d1h + 38, 39 rows, and the body piece
    // starts at d1h + 39.
    EXPECT_EQ(img.pixelColor(150, d1h), flat("DIAL_BELKA_B"));
    EXPECT_EQ(img.pixelColor(150, d1h + 38), flat("DIAL_BELKA_B"));
    EXPECT_EQ(img.pixelColor(150, d1h + 39), flat("DIAL05_B"));
    // The white style swaps the _B pieces for _W, and bs60 makes the band 59 rows tall, so row d1h
    // + 58 is still band.
    d->setDialogStyle(TKvDialogWindow::dsWhite);
    d->setBelkaSize(TKvDialogWindow::bs60);
    const QImage white = renderOn(*d);
    EXPECT_EQ(white.pixelColor(150, 100), flat("DIAL05_W"));
    EXPECT_EQ(white.pixelColor(150, d1h + 58), flat("DIAL_BELKA_W"));
    // The form is shown so that its resize reaches the dialog, which then takes the new size.
    form.show();
    form.resize(400, 250);
    EXPECT_EQ(d->size(), QSize(400, 250));     // follows its window
}

TEST(KvDialogWindow, CaptionAndIconPlacement)
{
    LoadedSkin skin(FlatSkinPack);
    ASSERT_NE(skin.module.Handle, 0u);
    QWidget form;
    form.resize(300, 200);
    auto *d = new TKvDialogWindow(&form);
    d->setSkinModule(skin.module);
    d->setCaption(QStringLiteral("Ustawienia"));
    const int d1w = int(skin.module.Dial01Width);
    // Without an icon the caption starts 17 pixels right of the top-left corner piece.
    EXPECT_EQ(d->CaptionX(), d1w + 17);
    d->setIconIndex(2);
    const QSize icon = skin::PictureSize(skin.module.Handle, "DIAL_ICO_2");
    ASSERT_EQ(icon.width(), 32);
    // Icon index 2 moves the caption right by 46: the 32-pixel icon plus 14.
    EXPECT_EQ(d->CaptionX(), d1w + 17 + 46);
    const QPoint ip = d->IconPos();
    // The icon's top follows (d1w + 39) / 2 + 2 - height / 2; with d1w 10 and a 32-pixel icon that
    // is 24 + 2 - 16 = 10.
    EXPECT_EQ(ip, QPoint(d1w + 17, (d1w + 39) / 2 + 2 - icon.height() / 2));
    const QImage img = renderOn(*d);
    // Pixels one inside each corner of the 32x32 icon must be the icon's own colour.
    EXPECT_EQ(img.pixelColor(ip + QPoint(1, 1)), flat("DIAL_ICO_2"));
    EXPECT_EQ(img.pixelColor(ip + QPoint(31, 31)), flat("DIAL_ICO_2"));
    // The caption is drawn in the band, right of the icon: pixels there differ from the band.
    bool text = false;
    // Any pixel in a 60x16 area from the caption origin that differs from the band colour counts
    // as drawn text.
    for (int x = d->CaptionX(); x < d->CaptionX() + 60; ++x)
        for (int y = d->CaptionY(); y < d->CaptionY() + 16; ++y)
            text |= img.pixelColor(x, y) != flat("DIAL_BELKA_B");
    EXPECT_TRUE(text);
    EXPECT_GE(d->CaptionY(), 0);
    EXPECT_LE(d->CaptionY() + 10, 39);
}

// Dragging starts only on a press inside the 40-pixel band and only while moving the window is
// allowed.
TEST(KvDialogWindow, DragsOnlyFromTheBandAndOnlyWhenAllowed)
{
    QWidget form;
    form.setGeometry(100, 100, 300, 200);
    auto *d = new TKvDialogWindow(&form);
    mouse(d, QEvent::MouseButtonPress, {20, 45});        // below the 40-pixel band
    EXPECT_FALSE(d->Dragging());
    mouse(d, QEvent::MouseMove, {60, 85});
    EXPECT_EQ(form.pos(), QPoint(100, 100));
    mouse(d, QEvent::MouseButtonRelease, {60, 85});

    // With moving switched off, even a press inside the band starts no drag.
    d->setAllowMoveWindow(false);
    mouse(d, QEvent::MouseButtonPress, {20, 10});
    mouse(d, QEvent::MouseMove, {50, 30});
    EXPECT_EQ(form.pos(), QPoint(100, 100));
    mouse(d, QEvent::MouseButtonRelease, {50, 30});
    EXPECT_FALSE(d->Dragging());

    d->setAllowMoveWindow(true);
    mouse(d, QEvent::MouseButtonPress, {20, 10});
    // When the window system takes the move over, the dialog does not drag itself and the
    // remaining checks are skipped.
    if (d->Dragging()) {   // the window system did not take the move over
        mouse(d, QEvent::MouseMove, {50, 30});
        // The form moves by the pointer's travel: (50 - 20, 30 - 10) = (30, 20), so from 100,100
        // to 130,120.
        EXPECT_EQ(form.pos(), QPoint(130, 120));
        mouse(d, QEvent::MouseButtonRelease, {50, 30});
        EXPECT_FALSE(d->Dragging());
    }
}

// With no skin the dialog draws black outlines: the left edge at columns 0 and 2, a line across at
// row 40, and a white body below it.
TEST(KvDialogWindow, WithoutSkinDrawsOutlines)
{
    QWidget form;
    form.resize(200, 120);
    auto *d = new TKvDialogWindow(&form);
    const QImage img = renderOn(*d);
    EXPECT_EQ(img.pixelColor(0, 50), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(2, 50), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(100, 40), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(100, 80), QColor(Qt::white));
}

// The message box shows the information icon by default; error and a 60-pixel band move the icon
// down and right.
TEST(KvMsgBoxWindow, IconByTypeAndBandSize)
{
    LoadedSkin skin(FlatSkinPack);
    ASSERT_NE(skin.module.Handle, 0u);
    QWidget form;
    form.resize(400, 220);
    auto *mb = new TKvMsgBoxWindow(&form);
    ApplySkinModule(&form, skin.module);
    EXPECT_EQ(mb->Icon(), TKvMsgBoxWindow::icoInformation);
    EXPECT_EQ(renderOn(*mb).pixelColor(12, 59), flat("MSG_ICON_INFORMATION"));
    mb->setIcon(TKvMsgBoxWindow::icoError);
    mb->setBelkaSize(TKvDialogWindow::bs60);
    EXPECT_EQ(renderOn(*mb).pixelColor(26, 86), flat("MSG_ICON_ERROR"));
    // The message area leaves 93 pixels on the left, 85 on top, 25 on the right and 52 at the
    // bottom: 282x83 in a 400x220 form.
    EXPECT_EQ(mb->MessageRect(), QRect(93, 85, 400 - 25 - 93, 220 - 52 - 85));
}

TEST(KvBelka, ClassicBarPlacesFigureAndTexts)
{
    LoadedSkin skin(FlatSkinPack);
    ASSERT_NE(skin.module.Handle, 0u);
    QWidget screen;
    screen.resize(1024, 768);
    auto *b = new TKvBelka(&screen);
    // A new title bar spans the top of its parent, 50 pixels high.
    EXPECT_EQ(b->geometry(), QRect(0, 0, 1024, 50));
    b->setZalogowany(QStringLiteral("Ola"));
    b->setPlec(QLatin1Char('K'));
    b->setLudzikIndex(3);
    ApplySkinModule(&screen, skin.module);
    QImage img = renderOn(*b);
    const QSize fig = skin::PictureSize(skin.module.Handle, "BELKA_LUDZIK_K_3");
    // Sex 'K' with figure index 3 selects BELKA_LUDZIK_K_3, drawn at the left of the bar.
    EXPECT_EQ(img.pixelColor(16, 6), flat("BELKA_LUDZIK_K_3"));
    EXPECT_EQ(img.pixelColor(1, 1), flat("BELKA_BODY2"));
    EXPECT_EQ(img.pixelColor(217, 1), flat("BELKA_FALA"));
    EXPECT_EQ(img.pixelColor(1000, 25), flat("BELKA_BODY"));
    // The user's texts start 19 pixels right of the figure.
    EXPECT_EQ(b->TextX(), fig.width() + 19);

    // With no sex set no figure is drawn, and the texts start 19 pixels right of the wave picture
    // instead.
    b->setPlec(QChar());
    img = renderOn(*b);
    EXPECT_EQ(img.pixelColor(16, 6), flat("BELKA_BODY2"));
    EXPECT_EQ(b->TextX(), skin::PictureSize(skin.module.Handle, "BELKA_FALA").width() + 19);
    // Once shown, the bar follows its parent's width.
    screen.show();
    screen.resize(800, 600);
    EXPECT_EQ(b->width(), 800);
}

TEST(KvBelka, StylesAndUnknownStyle)
{
    LoadedSkin skin(FlatSkinPack);
    ASSERT_NE(skin.module.Handle, 0u);
    TKvBelka b;
    b.setSkinHandle(skin.module.Handle);
    b.setStylBelki(3);
    QImage img = renderOn(b);
    EXPECT_EQ(img.pixelColor(500, 25), flat("BELKA_BODY_STYLE_3"));
    // In the old style with bar style 3 the user's texts are not placed, and TextX reports -1.
    EXPECT_EQ(b.TextX(), -1);       // no user texts without the new style
    b.setNowyStyl(true);
    img = renderOn(b);
    // The new style uses its own body picture, draws the default figure M_1 100 pixels further
    // right than the classic bar, and puts the texts at the figure's width plus 119.
    EXPECT_EQ(img.pixelColor(500, 25), flat("BELKA_BODY_NEW_STYLE_3"));
    EXPECT_EQ(img.pixelColor(116, 6), flat("BELKA_LUDZIK_M_1"));
    EXPECT_EQ(b.TextX(), skin::PictureSize(skin.module.Handle, "BELKA_LUDZIK_M_1").width() + 119);
    b.setStylBelki(6);
    img = renderOn(b);
    // Style 6 draws neither body nor figure and leaves the area white.
    EXPECT_EQ(img.pixelColor(500, 25), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(16, 6), QColor(Qt::white));
}

TEST(KvGroupFrame, NinePiecesPerFrameType)
{
    LoadedSkin skin(FlatSkinPack);
    ASSERT_NE(skin.module.Handle, 0u);
    TKvGroupFrame g;
    g.resize(200, 120);
    g.setSkinHandle(skin.module.Handle);
    QImage img = renderOn(g);
    // The default frame type uses the RAMKA1 pieces with a 10-pixel corner: 9,9 is still the
    // corner, and 10,0 is the top edge.
    EXPECT_EQ(img.pixelColor(9, 9), flat("RAMKA1_01"));
    EXPECT_EQ(img.pixelColor(10, 0), flat("RAMKA1_02"));
    EXPECT_EQ(img.pixelColor(100, 60), flat("RAMKA1_05"));
    EXPECT_EQ(img.pixelColor(199, 119), flat("RAMKA1_09"));
    g.setFrameType(TKvGroupFrame::ftFrame_White);
    img = renderOn(g);
    // The white frame uses RAMKA6 with a 7-pixel corner.
    EXPECT_EQ(img.pixelColor(6, 6), flat("RAMKA6_01"));
    EXPECT_EQ(img.pixelColor(7, 7), flat("RAMKA6_05"));
    g.setFrameType(TKvGroupFrame::ftTablica);
    img = renderOn(g);
    // The board frame's top corner is 20 rows tall and its bottom corner 35: 85 is the first
    // bottom-corner row in a 120-pixel height.
    EXPECT_EQ(img.pixelColor(5, 19), flat("RAMKA3_01"));
    EXPECT_EQ(img.pixelColor(5, 20), flat("RAMKA3_04"));
    EXPECT_EQ(img.pixelColor(5, 120 - 36), flat("RAMKA3_04"));
    EXPECT_EQ(img.pixelColor(5, 120 - 35), flat("RAMKA3_07"));
    EXPECT_EQ(img.pixelColor(100, 119), flat("RAMKA3_08"));
    // The same frame painted into a picture of another size.
    QImage other(100, 90, QImage::Format_RGB32);
    other.fill(Qt::white);
    QPainter p(&other);
    // DrawFrameTo paints the current frame type at the size it is given, whatever the widget's own
    // size.
    g.DrawFrameTo(p, 100, 90);
    p.end();
    EXPECT_EQ(other.pixelColor(99, 89), flat("RAMKA3_09"));
    EXPECT_EQ(other.pixelColor(50, 45), flat("RAMKA3_05"));
}

TEST(KvGroupFrame, PuzzleRowsAndBoard)
{
    LoadedSkin skin(FlatSkinPack);
    ASSERT_NE(skin.module.Handle, 0u);
    TKvGroupFrame g;
    // The row count is taken only by a puzzle frame; on other frame types it stays 1.
    g.setPuzzleWiersze(5);                        // ignored: not a puzzle yet
    EXPECT_EQ(g.PuzzleWiersze(), 1);
    g.setFrameType(TKvGroupFrame::ftPuzzle);
    // A puzzle frame sets its own height to 40 per row plus 60, and bounds its width to 271..558.
    EXPECT_EQ(g.height(), 1 * 40 + 60);
    EXPECT_EQ(g.maximumWidth(), 558);
    EXPECT_EQ(g.minimumWidth(), 271);
    g.setPuzzleWiersze(3);
    EXPECT_EQ(g.height(), 3 * 40 + 60);
    g.resize(400, g.height());
    g.setSkinHandle(skin.module.Handle);
    int hookCalls = 0;
    // The OnPaint hook runs once for each paint of the frame.
    g.OnPaint = [&](QPainter &) { ++hookCalls; };
    const QImage img = renderOn(g);
    EXPECT_EQ(hookCalls, 1);
    // With width 400: half = (400 - 241 - 14) / 2 = 72, mid = 72 + 188 = 260 and right = 274; a
    // 14-pixel middle piece _S lies between the _L and _R pieces.
    const int half = (400 - 241 - 14) / 2, mid = half + 188, right = mid + 14;
    EXPECT_EQ(img.pixelColor(5, 5), flat("RAMKA4_01"));
    EXPECT_EQ(img.pixelColor(5, 35), flat("RAMKA4_04"));
    EXPECT_EQ(img.pixelColor(188 + half - 1, 35), flat("RAMKA4_05_L"));
    EXPECT_EQ(img.pixelColor(mid + 1, 75), flat("RAMKA4_05_S"));
    EXPECT_EQ(img.pixelColor(right + 1, 75), flat("RAMKA4_05_R"));
    EXPECT_EQ(img.pixelColor(399, 75), flat("RAMKA4_06"));
    EXPECT_EQ(img.pixelColor(5, 179), flat("RAMKA4_07"));
    EXPECT_EQ(img.pixelColor(200, 175), flat("RAMKA4_08_L"));
    EXPECT_EQ(img.pixelColor(399, 179), flat("RAMKA4_09"));
}
