/*
 * Draws a caption in one of three ways: fitted to the label through controls::FitWrapped, wrapped
 * into a rectangle measured by WideCalcTextRect, or on one line placed by alignment. Setters that
 * change the text's extent call applyAutoSize before update, so resizing happens outside
 * paintEvent. Shown caches its result in m_fitted, keyed by caption, quoted length, font and size,
 * so repeated paints with the same inputs skip the costly refit.
 */
#include "controls/AALabel.h"

#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "core/TextRoutines.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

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
void TAALabel::setFitToSize(bool v) { m_fitToSize = v; update(); }

// A negative length is stored as 0, which turns quoting off.
void TAALabel::setQuotedLength(qsizetype length) { m_quotedLength = std::max<qsizetype>(0, length); update(); }

controls::FittedText TAALabel::Shown() const
{
    // The cache is used only when all four inputs match; changing any one of them refits.
    if (m_fitted && m_fitted->caption == m_caption && m_fitted->quotedLength == m_quotedLength && m_fitted->font == font()
        && m_fitted->size == size())
        return m_fitted->shown;
    controls::FittedText shown = controls::FitWrapped(font(), m_caption, size());
    // The quote never runs past the caption, so left() and mid() below stay in range.
    const qsizetype quoted = std::min(m_quotedLength, m_caption.size());
    if (shown.cut && quoted > 0) {
        // The longest beginning of the quote with which the whole caption shows uncut. A quote
        // already shortened drops its own mark, which the shorter one gets again.
        QStringView quote = QStringView(m_caption).left(quoted);
        if (quote.endsWith(u"..."))
            quote.chop(3);
        const QString rest = m_caption.mid(quoted);
        const auto fitted = [&](qsizetype length) {
            return controls::FitWrapped(font(), text::QuotedExcerpt(quote, int(length)) + rest, size());
        };
        // Binary search over lengths 0 .. quote size - 1 (the full quote is already known to be
        // cut). Rounding middle up makes low = middle always advance; with rounding down, low = 5
        // and high = 6 would loop forever. Example: quote of 40, low 0, high 39, middle 20; if 20
        // fits low becomes 20, else high becomes 19.
        qsizetype low = 0, high = quote.size() - 1;
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (fitted(middle).cut)
                high = middle - 1;
            else
                low = middle;
        }
        // When even length 0 is cut, low stays 0 and this result may still be cut.
        shown = fitted(low);
        // A long run of letters is broken wherever the line ends: a little shorter quote keeps
        // its mark on one line, where the learner reads it as a cut.
        while (low > 0 && !shown.text.contains(u"..."))
            shown = fitted(--low);
    }
    // Stored from a const method, hence m_fitted is mutable; the next paint with the same inputs
    // returns it at once.
    m_fitted = Fitted{m_caption, m_quotedLength, font(), size(), shown};
    return shown;
}

// The DT_ flag used by the wrapped and fitted drawing; any alignment other than right or centre is
// left.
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
    // Anti-aliased text is measured with three trailing spaces added, so the height found here can
    // exceed that of the bare caption.
    const QString measured = m_useAntiAlias ? m_caption + QStringLiteral("   ") : m_caption;
    QRect r = WideCalcTextRect(font(), QRect(0, 0, width(), height()), measured,
                               alignFlags() | DT_WORDBREAK | DT_CALCRECT);
    // DT_CALCRECT can return a rectangle narrower than the label; widening it back lets right and
    // centre alignment use the full width.
    r.setWidth(width());
    return r;
}

void TAALabel::applyAutoSize()
{
    // m_sizing breaks the cycle resize, resizeEvent, applyAutoSize, which would otherwise recurse.
    if (!m_autoSize || m_sizing)
        return;
    m_sizing = true;
    // Wrapped text keeps the width and takes the height; single-line text takes both width, plus
    // m_extraWidth, and height.
    if (m_wordWrap)
        resize(width(), wrapRect().height());
    else
        resize(WideTextWidth(font(), m_caption) + m_extraWidth, WideTextHeight(font(), m_caption));
    m_sizing = false;
}

void TAALabel::changeEvent(QEvent *e)
{
    // A new font changes the text's extent, so the size is recomputed before the base class
    // handles the event.
    if (e->type() == QEvent::FontChange)
        applyAutoSize();
    QWidget::changeEvent(e);
}

void TAALabel::resizeEvent(QResizeEvent *)
{
    // Only wrapped text depends on the width; a single line's size is the same at any width.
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
    // Only the single-line path uses x. Right alignment goes negative when the text is wider than
    // the label; centre with width 100 and text 40 gives 50 - 20 = 30.
    switch (m_alignment) {
    case taLeftJustify: x = 0; break;
    case taRightJustify: x = width() - tw; break;
    case taCenter: x = width() / 2 - tw / 2; break;
    }
    // Fitting takes precedence over word wrap and draws in the font Shown chose, which may be
    // smaller than font().
    if (m_fitToSize) {
        const controls::FittedText shown = Shown();
        p.setFont(shown.font);
        QRect r = rect();
        if (m_useAntiAlias)
            DrawAntiAliasTextRect(p, r, 0, 0, shown.text, alignFlags() | DT_WORDBREAK);
        else
            WideDrawText(p, r, shown.text, alignFlags() | DT_WORDBREAK);
        return;
    }
    if (m_wordWrap) {
        // The rectangle starts at 0, 0 and spans the client width, so the text is aligned across
        // the whole label.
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
    // A press that is dragged off the label and released outside emits nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void TAALabel::enterEvent(QEnterEvent *) { emit mouseEntered(); }
void TAALabel::leaveEvent(QEvent *) { emit mouseLeft(); }
