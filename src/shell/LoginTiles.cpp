/*
 * Paints the login screen's profile tiles and turns pointer and Return input into calls on the
 * owning dialog. Tile numbers count in the owner's tiles() list, while rows count from m_first, so
 * every rectangle uses row = tile − m_first. Hovering a tile, by mouse or through hoverTile,
 * clears and places the single password field. A release, or Return in the field, goes through
 * clickAt, which picks edit, delete or login by where the point falls against the icon rectangles.
 * Names are measured in the paint font, so the icons and the field follow each name's width.
 */
#include "shell/LoginTiles.h"

#include "controls/RW_Hint.h"
#include "controls/SkinModule.h"
#include "shell/FigurePicture.h"
#include "shell/LoginScreen.h"
#include "shell/MainWindow.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int FigureX = 12;
constexpr int NameX = 88;
constexpr int IconSize = 11;

quint32 skinHandle()
{
    // A handle of 0 means no skin, and every skin drawing below then takes its painted fallback.
    return Form1 ? Form1->SkinModule.Handle : 0;
}

QFont nameFont()
{
    // The one font used both to paint names and to measure them in nameRight, so the icons sit
    // just after the drawn text.
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(14);
    return f;
}

} // namespace

LoginTiles::LoginTiles(TfrmLogowanie *owner, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    Edit1 = new QLineEdit(this);
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("hasło"));
    Edit1->hide();
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        // Return acts as a click at the row's centre. Its y, 37 pixels down the row, lies below
        // the icons (14 to 25), so it logs in.
        if (m_hovered >= 0)
            clickAt(rowRect(m_hovered - m_first).center());
    });
}

void LoginTiles::setFirstRow(int row)
{
    if (row == m_first)
        return;
    // Negative rows become 0. A change drops the hover, because the hovered tile would now lie
    // under a different row.
    m_first = qMax(0, row);
    hoverTile(-1);
    update();
}

QRect LoginTiles::rowRect(int visibleRow) const
{
    // Rows are full width and 75 high, e.g. visible row 2 spans y 150 to 224.
    return QRect(0, visibleRow * RowHeight, width(), RowHeight);
}

int LoginTiles::nameRight(int tile) const
{
    const QVector<int> tiles = m_owner->tiles();
    // Out of range gives NameX, the same as an empty name.
    if (tile < 0 || tile >= tiles.size())
        return NameX;
    const QFontMetrics fm(nameFont());
    return NameX + fm.horizontalAdvance(m_owner->users.at(tiles[tile]).name);
}

QRect LoginTiles::editIconRect(int tile) const
{
    const QRect row = rowRect(tile - m_first);
    // The edit icon sits 10 pixels right of the name and 14 down in its row, at 10×11. Delete is
    // 14 further right, e.g. a name ending at x 200 puts edit at 210 and delete at 224.
    return QRect(nameRight(tile) + 10, row.y() + 14, 10, IconSize);
}

QRect LoginTiles::deleteIconRect(int tile) const
{
    return editIconRect(tile).translated(14, 0);
}

int LoginTiles::tileAt(const QPoint &point) const
{
    if (!rect().contains(point))
        return -1;
    // The row is y / 75, e.g. with m_first 3 and y 160 the row is 2 and the tile is 5. A row past
    // the fifth, or past the last tile, gives -1.
    const int tile = m_first + point.y() / RowHeight;
    if (point.y() / RowHeight >= VisibleRows || tile >= m_owner->tiles().size())
        return -1;
    return tile;
}

void LoginTiles::hoverTile(int tile)
{
    // The same tile returns early, so moving within a row keeps what was typed.
    if (tile == m_hovered)
        return;
    m_hovered = tile;
    // A new tile never inherits what was typed for another.
    Edit1->clear();
    placePasswordField();
    update();
}

void LoginTiles::placePasswordField()
{
    const QVector<int> tiles = m_owner->tiles();
    // Only a profile with a password gets the field.
    if (m_hovered < 0 || m_hovered >= tiles.size() || !m_owner->users.at(tiles[m_hovered]).hasPassword) {
        Edit1->hide();
        return;
    }
    const QRect row = rowRect(m_hovered - m_first);
    // The field goes 40 pixels past the name and at least at x 230, but no nearer than 190 to the
    // right edge. On the 440-wide widget, a name ending at 200 places it at 240.
    const int x = qMax(nameRight(m_hovered) + 40, 230);
    Edit1->setGeometry(qMin(x, width() - 190), row.y() + 40, 140, 26);
    Edit1->show();
    // Focus moves to the field, so typing needs no click.
    Edit1->setFocus();
}

void LoginTiles::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const quint32 skin = skinHandle();
    const QVector<int> tiles = m_owner->tiles();
    if (tiles.isEmpty()) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(11);
        p.setFont(f);
        p.setPen(QColor(0xdc, 0xea, 0xf6));
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Nie ma jeszcze żadnego profilu.\nKliknij „Stwórz nowy profil użytkownika”."));
        return;
    }
    // At most five rows are drawn from m_first, and the loop stops at the end of the list.
    for (int r = 0; r < VisibleRows; ++r) {
        const int tile = m_first + r;
        if (tile >= tiles.size())
            break;
        const shell::UserEntry &user = m_owner->users.at(tiles[tile]);
        const QRect row = rowRect(r);
        if (tile == m_hovered) {
            if (skin && skin::HasPicture(skin, QStringLiteral("B_LOG"))) {
                skin::Stretch(p, skin, QStringLiteral("B_LOG"), row.left(), row.top(), row.right() + 1, row.bottom() + 1);
            } else {
                QLinearGradient g(0, row.top(), 0, row.bottom());
                g.setColorAt(0, QColor(0x5c, 0xb2, 0xf0));
                g.setColorAt(1, QColor(0x1f, 0x78, 0xc0));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawRoundedRect(QRectF(row).adjusted(3, 3, -3, -3), 8, 8);
            }
        }
        DrawFigure(p, QRect(FigureX, row.y() + 5, 64, 64), skin, user.sex, user.colour);
        p.setFont(nameFont());
        p.setPen(Qt::white);
        p.drawText(QRect(NameX, row.y() + 8, width() - NameX - 40, 30), Qt::AlignLeft | Qt::AlignVCenter, user.name);
        // The arrow and icons appear on the hovered row only, the only row clickAt acts on.
        if (tile != m_hovered)
            continue;
        // Arrow 10 pixels from the right edge, edit and delete icons right of the name.
        if (skin && skin::HasPicture(skin, QStringLiteral("B_ARROW"))) {
            const QSize a = skin::PictureSize(skin, QStringLiteral("B_ARROW"));
            skin::Draw(p, skin, QStringLiteral("B_ARROW"), width() - 10 - a.width(), row.center().y() - a.height() / 2);
        } else {
            QPainterPath arrow;
            const int cx = width() - 10 - 18, cy = row.center().y();
            arrow.moveTo(cx, cy - 12);
            arrow.lineTo(cx + 18, cy);
            arrow.lineTo(cx, cy + 12);
            arrow.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPath(arrow);
        }
        const QRect edit = editIconRect(tile);
        const QRect del = deleteIconRect(tile);
        if (skin && skin::HasPicture(skin, QStringLiteral("ICO_CFG1")))
            skin::Draw(p, skin, QStringLiteral("ICO_CFG1"), edit.x(), edit.y());
        else {
            p.setPen(QPen(Qt::white, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(edit).adjusted(1, 1.5, -1, -1.5));
        }
        if (skin && skin::HasPicture(skin, QStringLiteral("ICO_TRA1")))
            skin::Draw(p, skin, QStringLiteral("ICO_TRA1"), del.x(), del.y());
        else {
            p.setPen(QPen(QColor(0xff, 0xc0, 0xc0), 1.5));
            p.drawLine(del.topLeft() + QPoint(1, 1), del.bottomRight() - QPoint(1, 1));
            p.drawLine(del.topRight() + QPoint(-1, 1), del.bottomLeft() + QPoint(1, -1));
        }
    }
}

void LoginTiles::mouseMoveEvent(QMouseEvent *event)
{
    const int tile = tileAt(event->position().toPoint());
    hoverTile(tile);
    // The program's hint window shows the hint text, not the tool tip; the tool tip only
    // says that this spot has a hint.
    QString hint;
    if (tile >= 0) {
        const QPoint pt = event->position().toPoint();
        if (editIconRect(tile).contains(pt))
            hint = QStringLiteral("Edytuj profil");
        else if (deleteIconRect(tile).contains(pt))
            hint = QStringLiteral("Usuń profil");
    }
    // The hint is reset only when its text changes, so the hint window is not hidden on every
    // move.
    if (hint != toolTip())
        setIconHint(hint);
}

void LoginTiles::setIconHint(const QString &hint)
{
    // The other icon's hint comes at the next rest of the pointer, not under the old text.
    if (TMyHint *window = controls::hintWindow())
        window->hide();
    setToolTip(hint);
    controls::HintTextW = hint;
}

void LoginTiles::leaveEvent(QEvent *)
{
    if (!toolTip().isEmpty())
        setIconHint(QString());
    // Moving into the password field keeps the tile.
    if (Edit1->isVisible() && Edit1->geometry().contains(mapFromGlobal(QCursor::pos())))
        return;
    hoverTile(-1);
}

void LoginTiles::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pt = event->position().toPoint();
    // A release over a tile other than the hovered one hovers that tile first, which also clears
    // the typed password, so clickAt acts on the tile under the pointer.
    if (tileAt(pt) != m_hovered)
        hoverTile(tileAt(pt));
    clickAt(pt);
}

void LoginTiles::clickAt(const QPoint &point)
{
    const QVector<int> tiles = m_owner->tiles();
    const int tile = m_hovered;
    // The point must lie in the hovered tile's row. A point outside it, or no hover, does nothing.
    if (tile < 0 || tile >= tiles.size() || !rowRect(tile - m_first).contains(point))
        return;
    const int index = tiles[tile];
    // Read before the action, because the owner's actions clear the field.
    const QString typed = Edit1->text();
    if (editIconRect(tile).contains(point))
        m_owner->EditProfile(index, typed);
    else if (deleteIconRect(tile).contains(point))
        m_owner->DeleteProfile(index, typed);
    else
        m_owner->LoginUser(index, typed);
}
