/*
 * Draws a caption, either a QString or a byte array read as little-endian UTF-16, with alignment
 * and optional word wrap through the Wide* text helpers, and re-emits mouse input as signals.
 * Setters that change the text's extent run applyAutoSize before repainting, while alignment,
 * colour and fitting only repaint. In fit mode the text and font come from FitWrapped, cached
 * until the text, font or size changes.
 */
#include "controls/UniLabel.h"

#include "controls/FontFaces.h"
#include "controls/GdiText.h"

#include <QMouseEvent>
#include <QPainter>

TUniLabel::TUniLabel(QWidget *parent) : QWidget(parent)
{
    // setFont raises a FontChange, but AutoSize is still off here, so the size below stands.
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    resize(120, 12);
}

void TUniLabel::setCaption(const QString &v) { m_caption = v; applyAutoSize(); update(); }
void TUniLabel::setCaptionNormal(const QByteArray &v) { m_captionNormal = v; applyAutoSize(); update(); }
void TUniLabel::setUseNormalCaption(bool v) { m_useNormalCaption = v; applyAutoSize(); update(); }
void TUniLabel::setTextAlignH(TTextAlignH v) { m_textAlignH = v; update(); }
void TUniLabel::setWordWrap(bool v) { m_wordWrap = v; applyAutoSize(); update(); }
void TUniLabel::setAutoSize(bool v) { m_autoSize = v; applyAutoSize(); update(); }
void TUniLabel::setFontColor(const QColor &v) { m_fontColor = v; update(); }
void TUniLabel::setFitToSize(bool v) { m_fitToSize = v; update(); }

controls::FittedText TUniLabel::Shown() const
{
    const QString text = DisplayText();
    // The fitting is redone only when text, font or size differ from the cached ones, so a resize
    // or caption change refits at the next paint.
    if (!m_fitted || m_fitted->text != text || m_fitted->font != font() || m_fitted->size != size())
        m_fitted = Fitted{text, font(), size(), controls::FitWrapped(font(), text, size())};
    return m_fitted->shown;
}

QString TUniLabel::DisplayText() const
{
    if (!m_useNormalCaption)
        return m_caption;
    // Little-endian code units; an odd last byte is no whole character and is left out.
    const qsizetype n = m_captionNormal.size() / 2;
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar(char16_t(quint8(m_captionNormal[2 * i]) | (quint8(m_captionNormal[2 * i + 1]) << 8)));
    return s;
}

unsigned TUniLabel::flags() const
{
    unsigned f = m_textAlignH == alCenter ? DT_CENTER : m_textAlignH == alRight ? DT_RIGHT : DT_LEFT;
    if (m_wordWrap)
        f |= DT_WORDBREAK;
    return f;
}

void TUniLabel::applyAutoSize()
{
    if (!m_autoSize)
        return;
    const QString text = DisplayText();
    const int w = WideTextWidth(font(), text);
    // The height is measured at the text's one-line width, kept at least 1 so an empty text still
    // has a rectangle to measure.
    const QRect r = WideCalcTextRect(font(), QRect(0, 0, qMax(w, 1), height()), text, flags() | DT_CALCRECT);
    resize(w, r.height());
}

void TUniLabel::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange)
        applyAutoSize();
    QWidget::changeEvent(e);
}

void TUniLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(m_fontColor);
    QRect r = rect();
    if (m_fitToSize) {
        const controls::FittedText shown = Shown();
        p.setFont(shown.font);
        // Fitted text is laid out as wrapped lines, so word breaking is forced here whatever
        // WordWrap says.
        WideDrawText(p, r, shown.text, flags() | DT_WORDBREAK);
        return;
    }
    WideDrawText(p, r, DisplayText(), flags());
}

void TUniLabel::mousePressEvent(QMouseEvent *e) { emit mouseDown(e->button(), e->position().toPoint()); }
void TUniLabel::mouseMoveEvent(QMouseEvent *e) { emit mouseMoved(e->position().toPoint()); }
void TUniLabel::mouseReleaseEvent(QMouseEvent *e)
{
    emit mouseUp(e->button(), e->position().toPoint());
    // A press released outside the label gives mouseUp but no clicked.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}
void TUniLabel::mouseDoubleClickEvent(QMouseEvent *) { emit doubleClicked(); }
void TUniLabel::enterEvent(QEnterEvent *) { emit mouseEntered(); }
void TUniLabel::leaveEvent(QEvent *) { emit mouseLeft(); }
