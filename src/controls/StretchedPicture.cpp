#include "controls/StretchedPicture.h"

#include <QPaintEvent>
#include <QPainter>

StretchedPicture::StretchedPicture(QWidget *parent) : QWidget(parent) {}

void StretchedPicture::setPixmap(const QPixmap &picture)
{
    m_picture = picture;
    scaleToSize();
    update();
}

void StretchedPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scaleToSize();
}

void StretchedPicture::scaleToSize()
{
    const QSize target = size() * devicePixelRatio();
    if (m_picture.isNull() || m_picture.size() == target || target.isEmpty()) {
        m_shown = m_picture;
    } else {
        m_shown = m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_shown.setDevicePixelRatio(devicePixelRatio());
    // An opaque picture covers the whole widget: the window then leaves out what lies under it
    // (its own background fill, above all) whenever a part of the screen is drawn again.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_shown.isNull() && !m_shown.hasAlphaChannel() &&
                                              m_shown.size() == target && !target.isEmpty());
}

void StretchedPicture::paintEvent(QPaintEvent *event)
{
    if (m_shown.isNull())
        return;
    QPainter p(this);
    const qreal ratio = m_shown.devicePixelRatio();
    for (const QRect &r : event->region()) {
        // A rectangular clip lets the painter copy whole lines instead of blending span by span.
        p.setClipRect(r);
        p.drawPixmap(r.topLeft(), m_shown, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toRect());
    }
}
