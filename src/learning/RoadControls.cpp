#include "learning/RoadControls.h"

#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"

#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace road {
namespace {

QImage checkPicture(bool checked, bool radio, bool hot)
{
    QImage img(18, 18, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1.5, 1.5, 15, 15);
    p.setPen(QPen(hot ? QColor(0x1f, 0x78, 0xc0) : QColor(0x4a, 0x6a, 0x86), 1.2));
    QLinearGradient g(0, 0, 0, 18);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, hot ? QColor(0xd8, 0xea, 0xf8) : QColor(0xe4, 0xea, 0xf0));
    p.setBrush(g);
    if (radio)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, 3, 3);
    if (checked) {
        if (radio) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x1f, 0x78, 0xc0));
            p.drawEllipse(QRectF(5, 5, 8, 8));
        } else {
            QPainterPath tick;
            tick.moveTo(4.5, 9);
            tick.lineTo(7.5, 12.5);
            tick.lineTo(13.5, 5);
            p.setPen(QPen(QColor(0x1f, 0x78, 0xc0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
    }
    return img;
}

// Rows of a fixed height, the text 2 pixels from the left edge.
class RowDelegate : public QStyledItemDelegate
{
public:
    RowDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_height);
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        p->save();
        p->fillRect(option.rect, selected ? QColor(0x00, 0x00, 0x80) : QColor(Qt::white));
        QColor text = Qt::black;
        const QVariant fg = index.data(Qt::ForegroundRole);
        if (fg.canConvert<QBrush>())
            text = fg.value<QBrush>().color();
        p->setPen(selected ? QColor(Qt::white) : text);
        p->setFont(option.font);
        p->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
        p->restore();
    }

private:
    int m_height;
};

} // namespace

TKvResButton *MakeButton(QWidget *parent, const QString &caption, const QRect &geometry, TKvResButton::TRozmiar size)
{
    auto *b = new TKvResButton(parent);
    b->setRozmiar(size);
    b->setSkladowe(TKvResButton::el3);
    b->setGrafikaIndex(size == TKvResButton::roz22 ? 4 : 1);
    b->setCaption(caption);
    b->setFontColor(QColor(0x10, 0x30, 0x4a));
    b->setFont(SkinFont(QStringLiteral("Tahoma"), size == TKvResButton::roz22 ? 8 : 9, true));
    b->setGeometry(geometry.x(), geometry.y(), geometry.width(), b->height());
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

TKVCheckBox *MakeCheckBox(QWidget *parent, const QString &caption, const QRect &geometry, int radioGroup)
{
    auto *c = new TKVCheckBox(parent);
    const bool radio = radioGroup > 0;
    c->setRadioStyle(radio);
    c->setRadioGroup(radioGroup);
    c->setGfxChecked(checkPicture(true, radio, false));
    c->setGfxUnChecked(checkPicture(false, radio, false));
    c->setGfxHotChecked(checkPicture(true, radio, true));
    c->setGfxHotUnChecked(checkPicture(false, radio, true));
    c->setSpacing(6);
    c->setFont(SkinFont(QStringLiteral("Tahoma"), 9, false));
    c->setFontColor(QColor(0x1c, 0x2b, 0x39));
    c->setCaption(caption);
    c->setGeometry(geometry);
    c->setChecked(false);
    return c;
}

QListWidget *MakeRowList(QWidget *parent, const QRect &geometry, int rowHeight)
{
    auto *list = new QListWidget(parent);
    list->setGeometry(geometry);
    list->setItemDelegate(new RowDelegate(rowHeight, list));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape(QFrame::Box);
    list->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid #8aa4bd; background: white; }"));
    return list;
}

} // namespace road
