/*
 * Paints a group box as one of several nine-piece skin frames, or as a puzzle board built from
 * RAMKA4 pieces whose height follows its row count. A caption can be drawn at a set position over
 * either. Without a skin handle, only an outline and the caption are painted. DrawFrameTo and
 * DrawPuzzleTo paint the same frame onto any painter.
 */
#include "controls/KvGroupFrame.h"

#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/SkinFrame.h"
#include "controls/SkinModule.h"

#include <QPainter>

TKvGroupFrame::TKvGroupFrame(QWidget *parent) : QWidget(parent)
{
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    resize(185, 105);
}

void TKvGroupFrame::setFrameType(TFrameType v)
{
    m_frameType = v;
    if (v == ftPuzzle) {
        setMaximumWidth(558);
        setMinimumWidth(271);
        // The board is 60 pixels of edges plus 40 a row, whichever setter measures it.
        resize(qBound(271, width(), 558), m_wiersze * 40 + 60);
    }
    update();
}

void TKvGroupFrame::setCaption(const QString &v) { m_caption = v; update(); }
void TKvGroupFrame::setShowCaption(bool v) { m_showCaption = v; update(); }
void TKvGroupFrame::setCaptionPositionX(int v) { m_captionX = v; update(); }
void TKvGroupFrame::setCaptionPositionY(int v) { m_captionY = v; update(); }
void TKvGroupFrame::setFontColor(const QColor &v) { m_fontColor = v; update(); }

void TKvGroupFrame::setPuzzleWiersze(int v)
{
    if (m_frameType != ftPuzzle)
        return;
    // Ignored unless the frame is already a puzzle, so rows set before the type are lost. For
    // example, 3 rows give a height of 3 * 40 + 60 = 180.
    m_wiersze = qBound(0, v, 255);
    resize(width(), m_wiersze * 40 + 60);
    update();
}

void TKvGroupFrame::DrawFrameTo(QPainter &p, int W, int H) const
{
    if (m_skin == 0)
        return;
    if (m_frameType == ftPuzzle) {
        drawPuzzle(p, W, H);
        return;
    }
    int n = 1, cw = 10, top = 10, bottom = 10;
    // Each frame set gives its picture number, its corner width and the heights of its top and
    // bottom corners.
    switch (m_frameType) {
    case ftFrame_Blue: n = 1; cw = 10; top = bottom = 10; break;
    case ftFrame_White: n = 6; cw = 7; top = bottom = 7; break;
    case ftBackground: n = 2; cw = 9; top = bottom = 9; break;
    case ftTablica: n = 3; cw = 40; top = 20; bottom = 35; break;
    case ftPuzzle: break;
    }
    // All four corners share the width cw; the top pair uses the height top and the bottom pair
    // the height bottom.
    skin::DrawNinePieceFrame(p, m_skin, [&](int piece) { return QStringLiteral("RAMKA%1_0%2").arg(n).arg(piece); },
                             W, H, {QSize(cw, top), QSize(cw, top), QSize(cw, bottom), QSize(cw, bottom)});
}

void TKvGroupFrame::drawPuzzle(QPainter &p, int W, int H) const
{
    const quint32 h = m_skin;
    // The 188-pixel left column and the 53-pixel right column leave a = W - 241 for the middle,
    // split into two halves around a 14-pixel strip. At W = 271: a = 30, half = 8, mid = 196,
    // right = 210.
    const int a = W - 241;
    const int half = (a - 14) / 2;
    const int mid = half + 188;
    const int right = mid + 14;
    auto draw = [&](const char *name, int x, int y) { skin::Draw(p, h, QLatin1String(name), x, y); };
    // Part of a picture, cut to w x hh from its top-left corner.
    auto cut = [&](const char *name, int x, int y, int w, int hh) {
        const QImage img = skin::Picture(h, QLatin1String(name));
        if (!img.isNull() && w > 0 && hh > 0)
            p.drawImage(QPoint(x, y), img, QRect(0, 0, w, hh));
    };
    draw("RAMKA4_02_L", 188, 0);
    draw("RAMKA4_02_S", mid, 0);
    draw("RAMKA4_02_D", mid, 30);
    draw("RAMKA4_02_R", right, 0);
    draw("RAMKA4_01", 0, 0);
    draw("RAMKA4_03", W - 53, 0);
    // Each row is 40 pixels tall, starting at y = 30. The right-hand piece sits 10 pixels higher,
    // and each row's D piece is drawn at the next row's top.
    for (int i = 0; i < m_wiersze; ++i) {
        const int y = i * 40 + 30;
        cut("RAMKA4_05_L", 188, y, half, 40);
        draw("RAMKA4_05_S", mid, y);
        draw("RAMKA4_05_R", right, y);
        draw("RAMKA4_05_D", mid, y + 40);
        draw("RAMKA4_04", 0, y);
        draw("RAMKA4_06", W - 53, y - 10);
    }
    // The bottom edge fills the last 30 pixels, and its side corners are 40 pixels tall.
    cut("RAMKA4_08_L", 188, H - 30, half, 30);
    draw("RAMKA4_08_S", mid, H - 30);
    draw("RAMKA4_08_R", right, H - 30);
    draw("RAMKA4_07", 0, H - 40);
    draw("RAMKA4_09", W - 53, H - 40);
}

void TKvGroupFrame::DrawPuzzleTo(QPainter &canvas) const
{
    if (m_skin != 0)
        drawPuzzle(canvas, width(), height());
}

void TKvGroupFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_skin == 0) {
        p.setPen(Qt::black);
        p.drawRect(0, 0, width() - 1, height() - 1);
    } else {
        DrawFrameTo(p, width(), height());
        // The OnPaint hook runs only for a skinned puzzle, after the board, so whatever it draws
        // lies over the board.
        if (m_frameType == ftPuzzle && OnPaint)
            OnPaint(p);
    }
    if (m_showCaption) {
        p.setFont(font());
        p.setPen(m_fontColor);
        DrawAntiAliasText(p, m_captionX, m_captionY, m_caption);
    }
}
