#include "controls/AALabel.h"

#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"

#include <QMouseEvent>
#include <QPainter>

TAALabel::TAALabel(QWidget *parent) : QWidget(parent)
{
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    resize(105, 18);
}

void TAALabel::setCaption(const QString &v) { m_caption = v; applyAutoSize(); update(); }
void TAALabel::setAlignment(TAlignment v) { m_alignment = v; update(); }
void TAALabel::setWordWrap(bool v) { m_wordWrap = v; applyAutoSize(); update(); }
void TAALabel::setAutoSize(bool v) { m_autoSize = v; applyAutoSize(); update(); }
void TAALabel::setExtraWidth(int v) { m_extraWidth = v; applyAutoSize(); update(); }
void TAALabel::setUseAntiAlias(bool v) { m_useAntiAlias = v; applyAutoSize(); update(); }
void TAALabel::setTransparent(bool v) { m_transparent = v; update(); }
void TAALabel::setColor(const QColor &v) { m_color = v; update(); }
void TAALabel::setFontColor(const QColor &v) { m_fontColor = v; update(); }

unsigned TAALabel::alignFlags() const
{
    switch (m_alignment) {
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
    default: return DT_LEFT;
    }
}

// The laid-out rectangle of the wrapped text, its right edge put back to the client width.
QRect TAALabel::wrapRect() const
{
    const QString measured = m_useAntiAlias ? m_caption + QStringLiteral("   ") : m_caption;
    QRect r = WideCalcTextRect(font(), QRect(0, 0, width(), height()), measured,
                               alignFlags() | DT_WORDBREAK | DT_CALCRECT);
    r.setWidth(width());
    return r;
}

void TAALabel::applyAutoSize()
{
    if (!m_autoSize || m_sizing)
        return;
    m_sizing = true;
    if (m_wordWrap)
        resize(width(), wrapRect().height());
    else
        resize(WideTextWidth(font(), m_caption) + m_extraWidth, WideTextHeight(font(), m_caption));
    m_sizing = false;
}

void TAALabel::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange)
        applyAutoSize();
    QWidget::changeEvent(e);
}

void TAALabel::resizeEvent(QResizeEvent *)
{
    if (m_wordWrap)
        applyAutoSize();
}

void TAALabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    if (!m_transparent)
        p.fillRect(rect(), m_color);
    p.setPen(m_fontColor);
    const int tw = WideTextWidth(p, m_caption);
    int x = 0;
    switch (m_alignment) {
    case taLeftJustify: x = 0; break;
    case taRightJustify: x = width() - tw; break;
    case taCenter: x = width() / 2 - tw / 2; break;
    }
    if (m_wordWrap) {
        QRect r = wrapRect();
        if (m_useAntiAlias)
            DrawAntiAliasTextRect(p, r, 0, 0, m_caption, alignFlags() | DT_WORDBREAK);
        else
            WideDrawText(p, r, m_caption, alignFlags() | DT_WORDBREAK);
        return;
    }
    if (m_useAntiAlias)
        DrawAntiAliasText(p, x, 0, m_caption);
    else
        WideTextOut(p, x, 0, m_caption);
}

void TAALabel::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void TAALabel::enterEvent(QEnterEvent *) { emit mouseEntered(); }
void TAALabel::leaveEvent(QEvent *) { emit mouseLeft(); }
