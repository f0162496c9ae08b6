/*
 * Shows the browser's unit list. BrowserListModel exposes a vector of item indexes that it only
 * points to; each row's UserRole is the item index and its DisplayRole the foreign text.
 * RowDelegate paints every row straight from the word-base arrays: a gradient background, three
 * icon slots at fixed offsets, the foreign text cut to fit, then the Polish side in italics while
 * room remains. TBrowserGrid joins model and delegate in a multi-selection list view and turns
 * selected rows back into item indexes. The pointed-to vector must outlive the model's use of it,
 * and a change of its contents reaches the view through another setItems.
 */
#include "wordbase/BrowserList.h"

#include "core/WordBase.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The small pictures of a row: a loudspeaker for a recorded unit, the kind letter and the
// level as rising bars.
void drawRecordingIcon(QPainter &p, QRect r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x6f, 0xb0));
    const int cx = r.left() + 4, cy = r.center().y();
    // The loudspeaker's body is a 4×6 box; the cone widens from 3 to 7 px either side of the
    // centre line.
    p.drawRect(cx, cy - 3, 4, 6);
    p.drawPolygon(QPolygon({QPoint(cx + 4, cy - 3), QPoint(cx + 9, cy - 7), QPoint(cx + 9, cy + 7), QPoint(cx + 4, cy + 3)}));
    p.setPen(QPen(QColor(0x2f, 0x6f, 0xb0), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree: the wave starts 60° below the horizontal and sweeps
    // 120° on the right.
    p.drawArc(QRect(cx + 8, cy - 5, 6, 10), -60 * 16, 120 * 16);
}

void drawKindIcon(QPainter &p, QRect r, int kind)
{
    static const QColor colours[] = {QColor(0x3c, 0x8d, 0x3c), QColor(0xc0, 0x7a, 0x1a), QColor(0x7a, 0x4a, 0xb0)};
    static const char *letters[] = {"S", "Z", "Q"};
    // Kinds outside 1..3 leave the slot empty; others index the colour and letter tables at kind -
    // 1.
    if (kind < 1 || kind > 3)
        return;
    // A 15×15 box, its top 7 px above the row's centre line.
    const QRect box(r.left() + 1, r.center().y() - 7, 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(colours[kind - 1]);
    p.drawRoundedRect(box, 3, 3);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, QString::fromLatin1(letters[kind - 1]));
}

// The bars above the level are paler than those up to it, yet as clear on the blue of a
// chosen row as on white: a chosen row keeps its whole icon, not only the bars of its level.
void drawLevelIcon(QPainter &p, QRect r, int level, bool chosen)
{
    const QColor reached(0x1c, 0x4e, 0x80);
    const QColor above = chosen ? QColor(0x7f, 0x99, 0xb3) : QColor(0xc4, 0xd0, 0xdc);
    for (int k = 0; k < 4; ++k) {
        // Bar k is 4 + 3k px high (4, 7, 10, 13), all ending 7 px below the centre and 3 px apart.
        // Level 2 draws bars 0 and 1 dark and 2 and 3 pale; a level of 0 or less leaves all four
        // pale.
        const int h = 4 + 3 * k;
        const QRect bar(r.left() + 1 + 3 * k, r.center().y() + 7 - h, 2, h);
        p.fillRect(bar, k < level ? reached : above);
    }
}

class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Every row has the same height, which setUniformItemSizes lets the view assume;
        // horizontal scrolling is off, so the width only seeds the hint.
        return QSize(550, TBrowserGrid::RowHeight);
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int i = index.data(Qt::UserRole).toInt();
        // A row whose item lies outside the base paints nothing, not even its background.
        if (i < 1 || i > wordbase::ItemCount)
            return;
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        // Pen, brush, font and hints change below, so the painter's state is saved and restored at
        // the end.
        p->save();
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        if (selected) {
            g.setColorAt(0, QColor(0xd4, 0xe6, 0xfa));
            g.setColorAt(1, QColor(0xa9, 0xcc, 0xf2));
        } else {
            g.setColorAt(0, QColor(0xff, 0xff, 0xff));
            g.setColorAt(1, QColor(0xf0, 0xf4, 0xf8));
        }
        p->fillRect(r, g);
        p->setPen(QColor(0xdd, 0xe4, 0xeb));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->setRenderHint(QPainter::Antialiasing, true);
        int x = r.left() + 1;
        const QString &sound = wordbase::ItemSound[i];
        // An empty sound field or "0" means no recording; x still advances, so the other icons
        // stay aligned in every row.
        if (!sound.isEmpty() && sound != QLatin1String("0"))
            drawRecordingIcon(*p, QRect(x, r.top(), 20, r.height()));
        // Each slot is followed by a 1-px gap: x goes from left + 1 to left + 22, + 40 and + 56,
        // where the text starts.
        x += 21;
        drawKindIcon(*p, QRect(x, r.top(), 17, r.height()), wordbase::ItemType[i]);
        x += 18;
        drawLevelIcon(*p, QRect(x, r.top(), 15, r.height()), wordbase::ItemLevel[i], selected);
        x += 16;
        p->setRenderHint(QPainter::Antialiasing, false);
        QFont f = option.font;
        p->setFont(f);
        p->setPen(QColor(0x10, 0x20, 0x30));
        const QFontMetrics fm(f);
        // Room stops 4 px short of the right edge; a wider foreign text is cut with an ellipsis.
        const int room = r.right() - x - 4;
        const QString text = fm.elidedText(wordbase::ItemText[i], Qt::ElideRight, room);
        p->drawText(QRect(x, r.top(), room, r.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        // x moves past the drawn text, possibly elided, plus the width of two spaces; the Polish
        // side starts there.
        x += fm.horizontalAdvance(text) + fm.horizontalAdvance(QStringLiteral("  "));
        const QString polish =
            wordbase::ItemType[i] == wordbase::TypeSentence ? wordbase::ItemSentSynonyms[i] : wordbase::ItemMeaning[i];
        // When the foreign text filled the row, x is past the margin and the Polish side is left
        // out.
        if (x < r.right() - 4 && !polish.isEmpty()) {
            f.setItalic(true);
            p->setFont(f);
            p->setPen(QColor(0x40, 0x55, 0x6a));
            const QFontMetrics fi(f);
            p->drawText(QRect(x, r.top(), r.right() - x - 4, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                        fi.elidedText(polish, Qt::ElideRight, r.right() - x - 4));
        }
        p->restore();
    }
};

} // namespace

void BrowserListModel::setItems(const std::vector<int> *items)
{
    // The pointer swap lies between begin and end of a reset, so views drop their rows and
    // selection and read rowCount anew.
    beginResetModel();
    m_items = items;
    endResetModel();
}

int BrowserListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no rows, and without a vector the list is empty.
    return parent.isValid() || !m_items ? 0 : int(m_items->size());
}

QVariant BrowserListModel::data(const QModelIndex &index, int role) const
{
    // itemAt gives 0 for a row out of range, so such an index yields an empty QVariant for every
    // role.
    const int item = itemAt(index.row());
    if (item < 1)
        return QVariant();
    if (role == Qt::UserRole)
        return item;
    if (role == Qt::DisplayRole)
        return wordbase::ItemText[item];
    return QVariant();
}

int BrowserListModel::itemAt(int row) const
{
    // Row r is the vector's entry r; out of range or without a vector the result is 0.
    return m_items && row >= 0 && row < int(m_items->size()) ? (*m_items)[size_t(row)] : 0;
}

TBrowserGrid::TBrowserGrid(QWidget *parent) : QListView(parent), m_model(new BrowserListModel(this))
{
    setModel(m_model);
    setItemDelegate(new RowDelegate(this));
    setUniformItemSizes(true);
    // Shift and Ctrl choose several rows, which selectedUnits returns.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QListView { border: 1px solid #8aa4bd; background: white; }"));
}

QList<int> TBrowserGrid::selectedUnits() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    // selectedRows comes in selection order; rows chosen as 7, 2, 5 are sorted to 2, 5, 7.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QList<int> units;
    for (const QModelIndex &index : rows)
        units.append(m_model->itemAt(index.row()));
    return units;
}

int TBrowserGrid::currentUnit() const
{
    // The view makes the first row current when it takes the focus, without choosing it.
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? m_model->itemAt(current.row()) : 0;
}
