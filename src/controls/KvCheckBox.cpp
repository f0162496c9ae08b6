#include "controls/KvCheckBox.h"

#include "controls/AntiAliasText.h"
#include "controls/GdiText.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TKVCheckBox::TKVCheckBox(QWidget *parent) : QWidget(parent)
{
    resize(width(), 25);
    setCursor(Qt::PointingHandCursor);
}

int TKVCheckBox::captionWidth() const
{
    return m_captionWidth.of(font(), m_caption);
}

void TKVCheckBox::setChecked(bool v)
{
    m_checked = v;
    const QImage &pic = m_checked ? m_gfxChecked : m_gfxUnChecked;
    resize(captionWidth() + pic.width() + m_spacing + m_korekta, height());
    update();
}

void TKVCheckBox::setCaption(const QString &v)
{
    m_caption = v;
    resize(m_gfxChecked.width() + captionWidth() + m_spacing + m_korekta, height());
    update();
}

void TKVCheckBox::setKorekta(int v)
{
    m_korekta = v;
    setCaption(m_caption);
}

void TKVCheckBox::setKorektaY(int v) { m_korektaY = v; update(); }
void TKVCheckBox::setSpacing(int v) { m_spacing = quint8(v); update(); }

void TKVCheckBox::setPicture(QImage &slot, const QImage &v)
{
    slot = v;
    if (!v.isNull())
        resize(width(), v.height());
    update();
}

void TKVCheckBox::setGfxChecked(const QImage &v) { setPicture(m_gfxChecked, v); }
void TKVCheckBox::setGfxUnChecked(const QImage &v) { setPicture(m_gfxUnChecked, v); }
void TKVCheckBox::setGfxHotChecked(const QImage &v) { setPicture(m_gfxHotChecked, v); }
void TKVCheckBox::setGfxHotUnChecked(const QImage &v) { setPicture(m_gfxHotUnChecked, v); }

void TKVCheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    const QImage &normal = m_checked ? m_gfxChecked : m_gfxUnChecked;
    const QImage &hot = m_checked ? m_gfxHotChecked : m_gfxHotUnChecked;
    const QImage &pic = (m_hot && !hot.isNull()) ? hot : normal;
    if (!pic.isNull())
        p.drawImage(0, 0, pic);
    p.setPen(m_fontColor);
    const int x = normal.width() + m_spacing;
    // The caption's capitals are centred on the box, not its line on the control: a box given
    // a taller place than its picture keeps the picture at the top, and a line centred on the
    // control stood up to 3 pixels lower, its capitals lower still (the line's ascent is
    // larger than its descent).
    const double boxHeight = pic.isNull() ? height() : pic.height();
    const int baseline = int(std::nearbyint(boxHeight / 2 + QFontMetricsF(font()).capHeight() / 2));
    const int y = baseline - WideTextAscent(font()) + m_korektaY;
    DrawAntiAliasText(p, x, y, m_caption);
}

void TKVCheckBox::enterEvent(QEnterEvent *)
{
    m_hot = true;
    update();
    emit mouseEntered();
}

void TKVCheckBox::leaveEvent(QEvent *)
{
    m_hot = false;
    update();
    emit mouseLeft();
}

void TKVCheckBox::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
}

void TKVCheckBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(e->position().toPoint()) && isEnabled())
        Click();
}

void TKVCheckBox::Click()
{
    if (m_radioStyle) {
        if (!m_checked) {
            // The group spans the whole window, whatever panel or frame a box sits on.
            QWidget *scope = window();
            const auto boxes = scope->findChildren<TKVCheckBox *>();
            for (TKVCheckBox *b : boxes) {
                if (b != this && b->m_radioStyle && b->m_radioGroup == m_radioGroup && b->m_checked)
                    b->setChecked(false);
            }
            m_checked = true;
        }
    } else {
        setChecked(!m_checked);
    }
    update();
    emit clicked();
}
