/*
 * Builds the look shared by the lesson road's windows: skinned buttons, check boxes, transparent
 * labels, row lists and the frame and band of each window. The dialogs call SetUpRoadWindow or
 * SetUpFullScreenWindow first, then create their controls through the Make functions. Lists made
 * by MakeRowList carry a RowDelegate, which RowListRowHeight and KeepWholeRows read back to size
 * the list in whole rows. Esc, F1 and the band's buttons are routed to ShowLearningHelp and to the
 * RoadHooks callbacks, and each RoadHooks callback is checked before it is called.
 */
#include "learning/RoadControls.h"

#include "controls/SkinButton.h"
#include "controls/AALabel.h"
#include "controls/DrawnCheckBox.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvDialogWindow.h"
#include "controls/TextRows.h"
#include "learning/LessonRoadHooks.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace road {
namespace {

// Rows of a fixed height, the text 2 pixels from the left edge, cut with "…" at the right;
// never so low that the accents over the capitals or the tails below are cut off.
class RowDelegate : public QStyledItemDelegate
{
public:
    RowDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), m_height(height) {}
    // The requested height is a floor only: a larger font raises every row to TextRowHeight, so a
    // 15-pixel list in a tall font still shows whole glyphs.
    int rowHeight(const QFont &font) const { return std::max(m_height, controls::TextRowHeight(font)); }
    // Uniform item sizes are set on the list, so this hint is taken once for every row; the index
    // is not needed.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // As wide as the list, not as the text: a long text is cut at the list's edge, never
        // scrolled out of sight.
        return QSize(1, rowHeight(option.font));
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A selected row is painted white on navy whatever colour the item asks for; an unselected
        // row uses the item's ForegroundRole brush when it has one, else black.
        const bool selected = option.state & QStyle::State_Selected;
        // The painter is shared with the view, so pen and font changes are undone by restore() at
        // the end.
        p->save();
        p->fillRect(option.rect, selected ? QColor(0x00, 0x00, 0x80) : QColor(Qt::white));
        QColor text = Qt::black;
        const QVariant fg = index.data(Qt::ForegroundRole);
        if (fg.canConvert<QBrush>())
            text = fg.value<QBrush>().color();
        p->setPen(selected ? QColor(Qt::white) : text);
        p->setFont(option.font);
        // A text longer than the row shows that it goes on.
        const QRect textRect = option.rect.adjusted(2, 0, -2, 0);
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(option.font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                         textRect.width()));
        p->restore();
    }

private:
    int m_height;
};

} // namespace

TKvResButton *MakeButton(QWidget *parent, const QString &caption, const QRect &geometry, TKvResButton::TRozmiar size)
{
    // The 22-pixel family gets the 4 setting and an 8-point font; every other size gets 1 and 9
    // points.
    const bool small = size == TKvResButton::roz22;
    return controls::NewSkinButton(parent, caption, geometry,
                                   {size, small ? 4 : 1, QColor(0x10, 0x30, 0x4a),
                                    SkinFont(QStringLiteral("Tahoma"), small ? 8 : 9, true)});
}

TKVCheckBox *MakeCheckBox(QWidget *parent, const QString &caption, const QRect &geometry, int radioGroup)
{
    return controls::NewDrawnCheckBox(parent, caption, geometry, radioGroup);
}

TAALabel *MakeLabel(QWidget *parent, const QRect &geometry, const QFont &font, const QString &caption)
{
    auto *l = new TAALabel(parent);
    l->setGeometry(geometry);
    l->setTransparent(true);
    l->setFont(font);
    l->setFontColor(QColor(0x1c, 0x2b, 0x39));
    l->setCaption(caption);
    return l;
}

// Single selection, a one-pixel blue-grey box and a white background; the delegate is parented to
// the list and is deleted with it.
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

int RowListRowHeight(const QListWidget *list)
{
    // A list that was not built by MakeRowList has no RowDelegate, so its rows are measured by the
    // font alone.
    const auto *rows = dynamic_cast<const RowDelegate *>(list->itemDelegate());
    return rows ? rows->rowHeight(list->font()) : controls::TextRowHeight(list->font());
}

// The list's height is rounded down to a whole number of rows. For example, 110 pixels high with a
// 1-pixel frame and 15-pixel rows: frame 2, rows (110-2)/15 = 7, new height 2+105 = 107.
void KeepWholeRows(QListWidget *list)
{
    // Polishing applies the style sheet first, so frameWidth() includes its border rather than the
    // style's default.
    list->ensurePolished();  // the style sheet's border
    const int frame = 2 * list->frameWidth();
    // Clamped to 1 so the division below cannot be by zero; the row count is also clamped, so at
    // least one row is kept even in a list too low for one.
    const int row = std::max(1, RowListRowHeight(list));
    const int rows = std::max(1, (list->height() - frame) / row);
    list->resize(list->width(), frame + rows * row);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

// Returns false for any other key, so the caller can pass it on to its default handling.
bool HandleEscAndHelp(QKeyEvent *event, const std::function<void()> &onEscape, const QString &helpPage)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        onEscape();
        return true;
    case Qt::Key_F1:
        ShowLearningHelp(helpPage);
        return true;
    default:
        return false;
    }
}

// The window is made modal here; a window that must not be modal has to reset this afterwards.
void SetUpRoadWindow(QDialog *window, const QString &objectName, const QSize &size, const QString &title)
{
    window->setObjectName(objectName);
    window->setFixedSize(size);
    window->setModal(true);
    window->setWindowTitle(title);
    window->setFont(SkinFont(QStringLiteral("Tahoma"), 8));
}

// image1 and belka are out-parameters that receive the new widgets. The band is created after the
// picture, so it is stacked on top of it.
void SetUpFullScreenWindow(QDialog *window, const QString &objectName, const QString &title, QLabel *&image1,
                           TKvBelka *&belka)
{
    constexpr int W = 1024, H = 768;
    SetUpRoadWindow(window, objectName, QSize(W, H), title);
    // The light palette colour fills the window wherever the picture has no pixmap.
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xF8));
    window->setPalette(pal);

    image1 = new QLabel(window);
    image1->setGeometry(0, 0, W, H);
    image1->setScaledContents(true);
    belka = new TKvBelka(window);
    belka->setGeometry(0, 0, W, 50);
}

// The frame covers the window's current size, so it must be made after the size is fixed.
TKvDialogWindow *MakeBlueDialogFrame(QDialog *window, const QString &caption)
{
    auto *frame = new TKvDialogWindow(window);
    frame->setGeometry(0, 0, window->width(), window->height());
    frame->setCaption(caption);
    frame->setDialogStyle(TKvDialogWindow::dsBlue);
    return frame;
}

// Each connection uses the window as its context, so it ends when the window is destroyed.
// helpPage is captured by value and does not depend on the caller's string.
void ConnectWindowButtons(QDialog *window, TKvResButton *help, TKvResButton *minimise, TKvResButton *exit,
                          const QString &helpPage)
{
    if (help)
        QObject::connect(help, &TKvResButton::clicked, window, [helpPage] { ShowLearningHelp(helpPage); });
    if (minimise)
        QObject::connect(minimise, &TKvResButton::clicked, window, [] {
            if (RoadHooks.minimise)
                RoadHooks.minimise();
        });
    if (exit)
        QObject::connect(exit, &TKvResButton::clicked, window, [window] {
            // The window closes only when the askExit hook exists and answers true; without the
            // hook the exit button does nothing.
            if (RoadHooks.askExit && RoadHooks.askExit())
                window->reject();
        });
}

} // namespace road
