/*
 * A vertical or horizontal scroll bar holding a position in Min .. Max, moved by arrow presses,
 * track clicks, thumb drags and the wheel. Every move goes through storePosition, which rejects
 * out-of-range values, repaints at once and then emits changed(). Each input sets LastChange
 * before that, so a changed() handler reads the direction. Painting uses either the seven pictures
 * along the bar or standard arrows with a push-button thumb. Painting and hit testing share
 * ThumbRect, so they agree.
 */
#include "controls/WOwnrScrllBar.h"

#include "controls/ScrollArrowButton.h"
#include "controls/ScrollBarMath.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>

using namespace controls;

TWOwnrScrllBar::TWOwnrScrllBar(QWidget *parent) : QWidget(parent)
{
    resize(20, 100);
    // Tracking lets mouseMoveEvent change the cursor over arrows and thumb even with no button
    // held.
    setMouseTracking(true);
}

void TWOwnrScrllBar::setKind(TOSBKind v) { m_kind = v; update(); }
void TWOwnrScrllBar::setDrawStyle(TOSBDrawStyle v) { m_drawStyle = v; update(); }
void TWOwnrScrllBar::setCtrl3D(bool v) { m_ctrl3D = v; update(); }
void TWOwnrScrllBar::setMin(int v) { m_min = v; update(); }
void TWOwnrScrllBar::setMax(int v) { m_max = v; update(); }
void TWOwnrScrllBar::setButtonHeight(int v) { m_buttonHeight = v; update(); }
void TWOwnrScrllBar::setTrackHeight(int v) { m_trackHeight = v; update(); }
void TWOwnrScrllBar::setRynna1H(int v) { m_rynna1H = v; update(); }
void TWOwnrScrllBar::setRynna3H(int v) { m_rynna3H = v; update(); }

void TWOwnrScrllBar::setAutoSizeTrack(bool v)
{
    m_autoSizeTrack = v;
    if (v)
        m_trackHeight = ownrAutoTrackHeight(length(), m_buttonHeight, m_trackHeight, m_min, m_max,
                                            m_minTrackSize);
    update();
}

void TWOwnrScrllBar::setIMG_UP(const QImage &v) { m_imgUp = v; update(); }
void TWOwnrScrllBar::setIMG_DOWN(const QImage &v) { m_imgDown = v; update(); }
void TWOwnrScrllBar::setIMG_SUWAK(const QImage &v) { m_imgSuwak = v; update(); }
void TWOwnrScrllBar::setIMG_RYNNA2(const QImage &v) { m_imgRynna2 = v; update(); }
void TWOwnrScrllBar::setIMG_BKG(const QImage &v) { m_imgBkg = v; update(); }

void TWOwnrScrllBar::setIMG_RYNNA1(const QImage &v)
{
    m_imgRynna1 = v;
    // The end piece's length is taken along the bar for the kind in effect now, so Kind should be
    // set first; a null image keeps the old length.
    if (!v.isNull())
        m_rynna1H = vertical() ? v.height() : v.width();
    update();
}

void TWOwnrScrllBar::setIMG_RYNNA3(const QImage &v)
{
    m_imgRynna3 = v;
    if (!v.isNull())
        m_rynna3H = vertical() ? v.height() : v.width();
    update();
}

void TWOwnrScrllBar::storePosition(int v, bool notify)
{
    // A step that would pass an end is dropped whole: with Min 1, Position 3 and LargeChange 4, a
    // click above the thumb asks for -1 and the bar stays at 3.
    if (v < m_min || v > m_max)
        return;
    m_position = v;
    // repaint rather than update, so the bar is already drawn at its new place when changed()
    // handlers run.
    repaint();
    if (notify)
        Change();
}

void TWOwnrScrllBar::setPosition(int v) { storePosition(v, true); }
void TWOwnrScrllBar::SetNewPosition(int v) { storePosition(v, false); }
void TWOwnrScrllBar::Change() { emit changed(); }

QRect TWOwnrScrllBar::ThumbRect() const
{
    const int start = ownrThumbStart(m_position, m_min, m_max, length(), m_buttonHeight,
                                     m_trackHeight);
    if (vertical())
        return QRect(QPoint(1, start), QPoint(width() - 2, start + m_trackHeight - 1));
    return QRect(QPoint(start, 1), QPoint(start + m_trackHeight - 1, height() - 2));
}

void TWOwnrScrllBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int W = width();
    const int H = height();
    const int BH = m_buttonHeight;
    const bool v = vertical();
    if (m_ctrl3D) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, W - 1, 0);
        p.drawLine(0, 0, 0, H - 1);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, H - 1, W - 1, H - 1);
        p.drawLine(W - 1, 0, W - 1, H - 1);
    }
    emit painting(p);

    // Turns a span [from, to) along the bar into a full-width rectangle; the second point is
    // inclusive, hence the minus one.
    auto along = [v, W, H](int from, int to) {
        return v ? QRect(QPoint(0, from), QPoint(W - 1, to - 1))
                 : QRect(QPoint(from, 0), QPoint(to - 1, H - 1));
    };
    const int L = length();
    // Pieces go into a transparent buffer in this order: background, end pieces and middle piece,
    // both arrows, and the thumb last so it lies on top.
    if (m_drawStyle == osbOwnerDraw) {
        QPixmap buffer(size());
        buffer.fill(Qt::transparent);
        {
            QPainter b(&buffer);
            b.setRenderHint(QPainter::SmoothPixmapTransform);
            if (!m_imgBkg.isNull())
                b.drawImage(rect(), m_imgBkg);
            if (!m_imgRynna1.isNull())
                b.drawImage(along(BH, BH + m_rynna1H), m_imgRynna1);
            if (!m_imgRynna2.isNull())
                b.drawImage(along(BH + m_rynna1H, L - BH - m_rynna3H), m_imgRynna2);
            if (!m_imgRynna3.isNull())
                b.drawImage(along(L - BH - m_rynna3H, L - BH), m_imgRynna3);
            if (!m_imgUp.isNull())
                b.drawImage(along(0, BH), m_imgUp);
            if (!m_imgDown.isNull())
                b.drawImage(along(L - BH, L), m_imgDown);
            if (!m_imgSuwak.isNull())
                b.drawImage(ThumbRect(), m_imgSuwak);
        }
        p.drawPixmap(0, 0, buffer);
        return;
    }

    const QRect first = v ? QRect(QPoint(1, 1), QPoint(W - 2, BH - 1))
                          : QRect(QPoint(1, 1), QPoint(BH - 1, H - 2));
    const QRect last = v ? QRect(QPoint(1, H - BH), QPoint(W - 2, H - 2))
                         : QRect(QPoint(W - BH, 1), QPoint(W - 2, H - 2));
    const QColor arrow = palette().color(isEnabled() ? QPalette::ButtonText : QPalette::Mid);
    drawScrollArrowButton(p, first, true, v, m_mouseDown && m_pressedArrow < 0, arrow, palette());
    drawScrollArrowButton(p, last, false, v, m_mouseDown && m_pressedArrow > 0, arrow, palette());
    if (isEnabled())
        qDrawWinButton(&p, ThumbRect(), palette(), false, &palette().brush(QPalette::Button));
}

void TWOwnrScrllBar::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_mouseDown = true;
    m_dragging = false;
    m_pressedArrow = 0;
    const int a = along(e->position());
    const int L = length();
    const QRect thumb = ThumbRect();
    // Zones along the bar, e.g. vertical with height 100 and ButtonHeight 18: below 18 the first
    // arrow, above 82 the last, in between the thumb or the track beside it.
    if (a < m_buttonHeight) {
        m_lastChange = -1;
        m_pressedArrow = -1;
        update();
        // At the end the arrow is drawn pressed but the position does not move.
        if (m_position > m_min)
            setPosition(m_position - m_smallChange);
    } else if (a > L - m_buttonHeight) {
        m_lastChange = 1;
        m_pressedArrow = 1;
        update();
        if (m_position < m_max)
            setPosition(m_position + m_smallChange);
    } else if (thumb.contains(e->position().toPoint())) {
        // The grab keeps the pointer's offset inside the thumb, so dragging does not make the
        // thumb jump to the pointer.
        m_grab = a - (vertical() ? thumb.top() : thumb.left());
        m_dragging = true;
    } else if (a < (vertical() ? thumb.top() : thumb.left())) {
        m_lastChange = -1;
        setPosition(m_position - m_largeChange);
    } else {
        m_lastChange = 1;
        setPosition(m_position + m_largeChange);
    }
}

void TWOwnrScrllBar::mouseMoveEvent(QMouseEvent *e)
{
    const int a = along(e->position());
    const bool overArrow = a < m_buttonHeight || a > length() - m_buttonHeight;
    setCursor(overArrow || ThumbRect().contains(e->position().toPoint()) ? Qt::PointingHandCursor
                                                                        : Qt::ArrowCursor);
    if (!m_mouseDown || !m_dragging)
        return;
    const int v = ownrDragPosition(a, m_grab, m_min, m_max, length(), m_buttonHeight,
                                   m_trackHeight);
    // Moves within one value's span emit no changed().
    if (v == m_position)
        return;
    m_lastChange = v < m_position ? -1 : 1;
    setPosition(v);
}

void TWOwnrScrllBar::wheelEvent(QWheelEvent *e)
{
    // Unlike the arrows, the wheel's last step stops at the end instead of not moving.
    const int v = controls::WheelPosition(e, m_wheel, m_position, m_min, m_max, m_smallChange);
    // An ignored event (Max not above Min), a fine turn short of a whole notch, or a bar already
    // at that end returns the old position, and nothing is emitted.
    if (v == m_position)
        return;
    m_lastChange = v < m_position ? -1 : 1;
    setPosition(v);
}

void TWOwnrScrllBar::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_mouseDown = false;
    m_dragging = false;
    m_pressedArrow = 0;
    update();
}
