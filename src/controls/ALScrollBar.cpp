/*
 * A slider whose areas (two arrow buttons, two track parts and the scroller) are computed by
 * alLayout into m_layout; relayout must follow any change to size, kind, range, position or
 * widths, since hit testing, repeat checks and painting all read m_layout. Every user-driven
 * position change goes through setPosition, which clamps, lets OnScroll alter the value, relayouts
 * and emits changed. Pressing an arrow or the track steps once, then m_timer calls repeatStep
 * every RepeatInterval while the last pointer point stays in that area; dragging the scroller
 * turns the pointer coordinate into a position. Painting goes area by area, each offered first to
 * OnPaint.
 */
#include "controls/ALScrollBar.h"

#include "controls/ScrollArrowButton.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

using namespace controls;

TAlCustomScrollBar::TAlCustomScrollBar(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // With mouse tracking, moves reach handleMove without a button held, so m_lastPoint always
    // follows the pointer.
    setMouseTracking(true);
    m_timer.setInterval(RepeatInterval);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TAlCustomScrollBar::repeatStep);
    resize(150, 18);
    // Makes m_layout valid before the first paint or press.
    relayout();
}

void TAlCustomScrollBar::relayout()
{
    m_layout = alLayout(width(), height(), horizontal(), m_buttonWidth, m_scrollerWidth,
                        m_position, m_min, m_max);
}

void TAlCustomScrollBar::resizeEvent(QResizeEvent *)
{
    relayout();
}

void TAlCustomScrollBar::setKind(TScrollBarKind v)
{
    m_kind = v;
    relayout();
    update();
}

void TAlCustomScrollBar::setMin(int v)
{
    // Values equal to, below 0 or above the current maximum are dropped; to go from 0..100 to
    // 150..200, call setMax(200) before setMin(150), since setMin(150) alone is rejected.
    if (v == m_min || v < 0 || v > m_max)
        return;
    m_min = v;
    // Pulled into range directly, not through setPosition, so neither OnScroll nor changed fires
    // here; the same holds in setMax.
    if (m_position < m_min)
        m_position = m_min;
    relayout();
    update();
}

void TAlCustomScrollBar::setMax(int v)
{
    if (v == m_max || v < 0 || v < m_min)
        return;
    m_max = v;
    if (m_position > m_max)
        m_position = m_max;
    relayout();
    update();
}

void TAlCustomScrollBar::setPosition(int v)
{
    v = std::clamp(v, m_min, m_max);
    if (v == m_position)
        return;
    // Recorded before the handler runs, so PreviousPosition is the value before this call.
    m_previousPosition = m_position;
    m_position = v;
    // The handler always receives scPosition and a copy it may change; its result is clamped
    // again, so it cannot leave the range.
    if (OnScroll) {
        int pos = m_position;
        OnScroll(this, scPosition, pos);
        m_position = std::clamp(pos, m_min, m_max);
    }
    // changed is emitted even when the handler puts the position back where it was.
    relayout();
    update();
    emit changed();
}

void TAlCustomScrollBar::setSmallChange(int v)
{
    // Small change must stay strictly below large change; with the defaults 1 and 5,
    // setSmallChange(5) is dropped and setSmallChange(4) kept.
    if (v >= 1 && v < m_largeChange)
        m_smallChange = v;
}

void TAlCustomScrollBar::setLargeChange(int v)
{
    // Large change may equal small change; setLargeChange(1) with small 1 is kept, after which no
    // small change of 1 or more passes the check above.
    if (v >= 1 && v >= m_smallChange)
        m_largeChange = v;
}

void TAlCustomScrollBar::setButtonWidth(int v)
{
    // At most half the bar's current length, so both buttons fit: 75 for a horizontal bar 150
    // wide. A later resize does not clamp it again.
    m_buttonWidth = std::clamp(v, 0, std::max(0, length() / 2));
    relayout();
    update();
}

void TAlCustomScrollBar::setScrollerWidth(int v)
{
    // Never below 3 pixels.
    m_scrollerWidth = std::max(3, v);
    relayout();
    update();
}

void TAlCustomScrollBar::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            // A disabled bar rests at its start; a value set afterwards is kept for when it
            // is enabled again.
            m_timer.stop();
            m_mouseIsDown = false;
            m_mouseDownAt = TALScrollbarArea::None;
            // The rest point is 0 brought into the range; with Min 10 it is 10. It bypasses
            // setPosition, so OnScroll is not called.
            const int rest = std::clamp(0, m_min, m_max);
            if (rest != m_position) {
                m_previousPosition = m_position;
                m_position = rest;
                relayout();
                emit changed();
            }
        }
        // Both enabling and disabling repaint, since the scroller hides and the arrows lighten
        // while disabled.
        update();
    }
    QWidget::changeEvent(e);
}

void TAlCustomScrollBar::stepArea(TALScrollbarArea area)
{
    // Down areas move towards Min and Up areas towards Max.
    switch (area) {
    case TALScrollbarArea::BtnArrowDown: setPosition(m_position - m_smallChange); break;
    case TALScrollbarArea::BtnArrowUp: setPosition(m_position + m_smallChange); break;
    case TALScrollbarArea::TrackDown: setPosition(m_position - m_largeChange); break;
    case TALScrollbarArea::TrackUp: setPosition(m_position + m_largeChange); break;
    default: break;
    }
}

void TAlCustomScrollBar::repeatStep()
{
    // The area's rectangle is read afresh each tick: holding the track beyond the scroller steps
    // by LargeChange until the scroller moves under the pointer, when the point leaves the track
    // area and the repeat stops.
    if (m_repeatArea != TALScrollbarArea::None && m_repeatArea == m_mouseDownAt
        && m_layout.rect(m_repeatArea).contains(m_lastPoint)) {
        stepArea(m_repeatArea);
        return;
    }
    // handleMove moves the position only when the press is on the scroller; otherwise it just
    // records the point.
    m_timer.stop();
    handleMove(m_lastPoint);
}

void TAlCustomScrollBar::mousePressEvent(QMouseEvent *e)
{
    // Only the left button presses; other buttons leave the state untouched.
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    m_lastPoint = p;
    m_mouseIsDown = true;
    const TALScrollbarArea area = m_layout.hit(p);
    m_mouseDownAt = area;
    m_repeatArea = TALScrollbarArea::None;
    switch (area) {
    case TALScrollbarArea::BtnArrowDown:
    case TALScrollbarArea::BtnArrowUp:
    case TALScrollbarArea::TrackDown:
    case TALScrollbarArea::TrackUp:
        // The first step at once, so that a quick click always steps; then the repeat.
        m_repeatArea = area;
        stepArea(area);
        m_timer.start();
        break;
    case TALScrollbarArea::Scroller:
        // Offset of the pointer inside the scroller, kept while dragging: scroller left at 40 and
        // a click at x 46 give 6, so the same spot stays under the pointer.
        m_grab = horizontal() ? p.x() - m_layout.scroller.left() : p.y() - m_layout.scroller.top();
        break;
    case TALScrollbarArea::None: break;
    }
    update();
}

void TAlCustomScrollBar::handleMove(const QPoint &p)
{
    m_lastPoint = p;
    // Moves with no press, or a press that began elsewhere, only update m_lastPoint.
    if (m_mouseIsDown && m_mouseDownAt == TALScrollbarArea::Scroller) {
        const int along = horizontal() ? p.x() : p.y();
        // alDragPosition gets the position from the pointer coordinate, the grab offset and the
        // bar's geometry; setPosition then clamps it.
        setPosition(alDragPosition(along, m_grab, length(), m_buttonWidth, m_scrollerWidth,
                                   m_min, m_max));
    }
}

void TAlCustomScrollBar::mouseMoveEvent(QMouseEvent *e)
{
    handleMove(e->position().toPoint());
}

void TAlCustomScrollBar::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Clearing the press state and stopping the timer ends any repeat or drag.
    m_mouseIsDown = false;
    m_mouseDownAt = TALScrollbarArea::None;
    m_repeatArea = TALScrollbarArea::None;
    m_timer.stop();
    update();
}

void TAlCustomScrollBar::enterEvent(QEnterEvent *)
{
    m_mouseIn = true;
    emit mouseIn();
}

void TAlCustomScrollBar::leaveEvent(QEvent *)
{
    m_mouseIn = false;
    emit mouseOut();
    // Leaving ends a held repeat at its next tick; a scroller being dragged stays where the
    // drag put it instead of jumping to the start.
    if (m_mouseDownAt == TALScrollbarArea::Scroller)
        m_lastPoint = QPoint(-1, -1);
    else
        handleMove(QPoint(-1, -1));
}

void TAlCustomScrollBar::wheelEvent(QWheelEvent *e)
{
    setPosition(controls::WheelPosition(e, m_wheel, m_position, m_min, m_max, m_smallChange));
}

void TAlCustomScrollBar::paintArea(QPainter &p, TALScrollbarArea area)
{
    // The owner's handler comes first; clearing the flag skips all of the bar's own drawing for
    // this area.
    if (OnPaint) {
        bool go = true;
        OnPaint(this, go, area, p);
        if (!go)
            return;
    }
    const QRect r = m_layout.rect(area);
    const bool h = horizontal();
    // Once any of these pictures is set, the plain colour fill and the track line are left out.
    const bool pictures = !m_imgBkg.isNull() || !m_imgRynna2.isNull() || !m_imgSuwak.isNull();
    auto part = [&](const QImage &img, const QRect &into) {
        if (!img.isNull() && into.isValid())
            p.drawImage(into, img);
    };
    auto background = [&](const QRect &into) {
        // Draws the matching part of the background picture, so each area lines up with the whole
        // picture drawn in paintEvent.
        if (!m_imgBkg.isNull())
            p.drawImage(into, m_imgBkg, into);
        else if (!pictures)
            p.fillRect(into, m_color);
    };
    // Without pictures a track is a plain line along its middle.
    auto trackLine = [&] {
        if (pictures)
            return;
        p.setPen(m_barColor);
        const QPoint c = r.center();
        if (h)
            p.drawLine(r.left(), c.y(), r.right(), c.y());
        else
            p.drawLine(c.x(), r.top(), c.x(), r.bottom());
    };
    switch (area) {
    case TALScrollbarArea::BtnArrowDown:
    case TALScrollbarArea::BtnArrowUp: {
        if (r.isEmpty())
            return;
        // BtnArrowDown takes IMG_UP and BtnArrowUp takes IMG_DOWN; without a picture the arrow is
        // drawn, sunk while pressed and lighter when disabled.
        const QImage &img = area == TALScrollbarArea::BtnArrowDown ? m_imgUp : m_imgDown;
        if (!img.isNull()) {
            part(img, r);
        } else {
            const bool pressed = m_mouseIsDown && m_mouseDownAt == area;
            drawScrollArrowButton(p, r, area == TALScrollbarArea::BtnArrowDown, !h, pressed,
                                  isEnabled() ? m_arrowColor : m_arrowColor.lighter(300), palette());
        }
        break;
    }
    case TALScrollbarArea::TrackDown: {
        if (r.isEmpty())
            return;
        background(r);
        // The head picture fills up to Rynna1_Size pixels at the track's start and the middle
        // picture the rest: size 6 on a 40-pixel track gives 6 and 34.
        const int n = std::min(m_rynna1Size, h ? r.width() : r.height());
        const QRect head = h ? QRect(r.left(), r.top(), n, r.height())
                             : QRect(r.left(), r.top(), r.width(), n);
        const QRect rest = h ? r.adjusted(n, 0, 0, 0) : r.adjusted(0, n, 0, 0);
        part(m_imgRynna1, head);
        part(m_imgRynna2, rest);
        trackLine();
        break;
    }
    case TALScrollbarArea::TrackUp: {
        if (r.isEmpty())
            return;
        background(r);
        // A vertical tail is one pixel longer: Rynna3_Size 6 on a 40-pixel track gives a 7-row
        // tail at the bottom and 33 rows above.
        const int n = std::min(h ? m_rynna3Size : m_rynna3Size + 1, h ? r.width() : r.height());
        const QRect tail = h ? QRect(r.right() - n + 1, r.top(), n, r.height())
                             : QRect(r.left(), r.bottom() - n + 1, r.width(), n);
        const QRect rest = h ? r.adjusted(0, 0, -n, 0) : r.adjusted(0, 0, 0, -n);
        part(m_imgRynna2, rest);
        part(m_imgRynna3, tail);
        trackLine();
        break;
    }
    case TALScrollbarArea::Scroller: {
        // Hidden while disabled or when the layout has no room for it.
        if (!isEnabled() || !m_layout.scrollerShown)
            return;
        background(r);
        if (!m_imgSuwak.isNull()) {
            // The scroller picture is drawn at its own size, not scaled to the area.
            p.drawImage(r.topLeft(), m_imgSuwak);
        } else {
            qDrawWinButton(&p, r, palette(), false, &palette().brush(QPalette::Button));
        }
        break;
    }
    case TALScrollbarArea::None: break;
    }
}

void TAlCustomScrollBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole background goes first; the scroller is painted last so it covers the track beneath
    // it.
    if (!m_imgBkg.isNull())
        p.drawImage(0, 0, m_imgBkg);
    for (TALScrollbarArea a : {TALScrollbarArea::BtnArrowDown, TALScrollbarArea::BtnArrowUp,
                               TALScrollbarArea::TrackDown, TALScrollbarArea::TrackUp,
                               TALScrollbarArea::Scroller})
        paintArea(p, a);
}
