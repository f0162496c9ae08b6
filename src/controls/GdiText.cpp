#include "controls/GdiText.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

int qtFlags(unsigned flags)
{
    int f = 0;
    if (flags & DT_CENTER)
        f |= Qt::AlignHCenter;
    else if (flags & DT_RIGHT)
        f |= Qt::AlignRight;
    else
        f |= Qt::AlignLeft;
    // Vertical placement only applies to single lines, as with DrawText.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        f |= Qt::AlignVCenter;
    else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM))
        f |= Qt::AlignBottom;
    else
        f |= Qt::AlignTop;
    if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE))
        f |= Qt::TextWordWrap;
    if (flags & DT_SINGLELINE)
        f |= Qt::TextSingleLine;
    if (flags & DT_EXPANDTABS)
        f |= Qt::TextExpandTabs;
    if (!(flags & DT_NOPREFIX))
        f |= Qt::TextShowMnemonic;
    if (flags & DT_NOCLIP)
        f |= Qt::TextDontClip;
    return f;
}

QString displayed(const QFontMetrics &fm, const QRect &rect, const QString &text, unsigned flags)
{
    if ((flags & DT_END_ELLIPSIS) && !(flags & DT_WORDBREAK))
        return fm.elidedText(text, Qt::ElideRight, rect.width());
    return text;
}

} // namespace

int WideTextWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int WideTextHeight(const QFont &font, const QString &)
{
    return QFontMetrics(font).height();
}

int WideTextWidth(const QPainter &canvas, const QString &text)
{
    return WideTextWidth(canvas.font(), text);
}

int WideTextHeight(const QPainter &canvas, const QString &text)
{
    return WideTextHeight(canvas.font(), text);
}

void WideTextOut(QPainter &canvas, int x, int y, const QString &text)
{
    const QFontMetrics fm(canvas.font());
    canvas.drawText(QPoint(x, y + fm.ascent()), text);
}

QRect WideCalcTextRect(const QFont &font, const QRect &rect, const QString &text, unsigned flags)
{
    const QFontMetrics fm(font);
    const int f = (qtFlags(flags) & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) | Qt::AlignLeft | Qt::AlignTop;
    const bool wrap = (flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE);
    const QRect room(rect.left(), rect.top(), wrap ? qMax(1, rect.width()) : 100000, 100000);
    const QRect br = text.isEmpty() ? QRect(rect.left(), rect.top(), 0, fm.height())
                                    : fm.boundingRect(room, f, displayed(fm, rect, text, flags));
    return QRect(rect.left(), rect.top(), br.width(), br.height());
}

int WideDrawText(QPainter &canvas, QRect &rect, const QString &text, unsigned flags)
{
    if (flags & DT_CALCRECT) {
        rect = WideCalcTextRect(canvas.font(), rect, text, flags);
        return rect.height();
    }
    const QFontMetrics fm(canvas.font());
    QRect used;
    canvas.drawText(rect, qtFlags(flags), displayed(fm, rect, text, flags), &used);
    return used.height();
}
