/*
 * Paints a rounded rectangle using a RoundedPanelLook fixed at construction: a plain or
 * top-to-bottom gradient fill with an optional one-pixel border.
 */
#include "controls/RoundedPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace controls {

RoundedPanel::RoundedPanel(const RoundedPanelLook &look, QWidget *parent) : QWidget(parent), m_look(look) {}

void RoundedPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // With antialiasing, a one-pixel line on integer coordinates would be split over two rows; the
    // half-pixel inset puts a 100-pixel-wide panel's border at 0.5 and 99.5, inside the widget.
    p.setRenderHint(QPainter::Antialiasing);
    // A one-pixel border sits on the pixel centres of the outermost row and column.
    const QRectF r = m_look.border.isValid() ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
    // Equal colours skip building a gradient.
    if (m_look.top == m_look.bottom) {
        p.setBrush(m_look.top);
    } else {
        // The gradient spans the widget's full height, from top at y 0 to bottom at height().
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, m_look.top);
        gradient.setColorAt(1, m_look.bottom);
        p.setBrush(gradient);
    }
    if (m_look.border.isValid())
        p.setPen(QPen(m_look.border, 1));
    else
        p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, m_look.radius, m_look.radius);
}

} // namespace controls
