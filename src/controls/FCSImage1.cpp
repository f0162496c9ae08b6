/*
 * Draws the picture stretched over the widget, centred, or at the top-left, and turns a held left
 * button into repeated clicked signals. A press emits mouseDown and starts one timer, made on the
 * first press, at the initial pause. Each timeout emits clicked. A release stops the timer and
 * emits one last clicked. Hiding the widget also stops it.
 */
#include "controls/FCSImage1.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TFCSImage1::TFCSImage1(QWidget *parent) : QWidget(parent) {}

void TFCSImage1::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_stretch)
        p.drawImage(rect(), m_picture);
    else if (m_center)
        p.drawImage((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2, m_picture);
    else
        p.drawImage(0, 0, m_picture);
}

void TFCSImage1::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    emit mouseDown();
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &TFCSImage1::repeatStep);
    }
    m_timer->start(int(m_initRepeatPause));
}

void TFCSImage1::repeatStep()
{
    // From the first timeout on the timer runs at the repeat pause: with the defaults, 250 ms,
    // then every 75 ms.
    m_timer->setInterval(int(m_repeatPause));
    emit clicked();
}

void TFCSImage1::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    emit mouseUp();
    if (m_timer)
        m_timer->stop();
    // The final click counts only if the press began here and the release lands inside.
    const bool click = m_pressed && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void TFCSImage1::hideEvent(QHideEvent *)
{
    // A click handler that hides the arrow must not leave it repeating.
    if (m_timer)
        m_timer->stop();
    m_pressed = false;
}
