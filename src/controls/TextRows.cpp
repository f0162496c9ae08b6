#include "controls/TextRows.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyledItemDelegate>

#include <algorithm>

namespace controls {

namespace {

// The letters that reach highest and lowest in the program's texts.
const QString TallLetters = QStringLiteral("ĆŚŹŻŃÓĄĘŁÄÖÜÉÈÀÇŠČŽЙЁ ąęćśźżńółgjpyqÿ");

class TextRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        QFont font = option.font;
        const QVariant own = index.data(Qt::FontRole);
        if (own.canConvert<QFont>())
            font = own.value<QFont>().resolve(option.font);
        return QSize(hint.width(), std::max(hint.height(), TextRowHeight(font)));
    }
};

} // namespace

int TextRowHeight(const QFont &font)
{
    const QFontMetrics fm(font);
    const QRect ink = fm.tightBoundingRect(TallLetters);
    // A line is centred in its row, so what pokes out on either side needs room on both.
    const int over = std::max(0, -ink.top() - fm.ascent());
    const int under = std::max(0, ink.bottom() + 1 - fm.descent());
    return fm.height() + 2 * std::max(over, under) + 2;
}

void FitRowsToText(QAbstractItemView *view)
{
    if (view)
        view->setItemDelegate(new TextRowDelegate(view));
}

} // namespace controls
