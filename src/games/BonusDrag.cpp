/*
 * One filter object drags any number of pieces with the left button, one piece at a time. A press
 * that onPress accepts makes that piece the dragged one, moves keep it inside its parent, and the
 * release reports the drop. Presses, moves and releases on attached pieces are always consumed,
 * while Enter and Leave are reported and passed on.
 */
#include "games/BonusDrag.h"

#include <QMouseEvent>
#include <QWidget>

void BonusDrag::attach(QWidget *piece)
{
    piece->installEventFilter(this);
}

bool BonusDrag::eventFilter(QObject *watched, QEvent *event)
{
    auto *piece = qobject_cast<QWidget *>(watched);
    if (!piece)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton && !m_piece && onPress && onPress(piece, e->position().toPoint())) {
            m_piece = piece;
            // Keeping the press point as the grip stops the piece from jumping under the pointer.
            m_grip = centreOnPointer ? QPoint(piece->width() / 2, piece->height() / 2) : e->position().toPoint();
            piece->raise();
        }
        return true;
    }
    case QEvent::MouseMove: {
        if (m_piece != piece)
            return true;
        const QWidget *window = piece->parentWidget();
        // Example: a grip of (10, 5) and the pointer at (300, 200) in the parent put the piece's
        // top-left corner at (290, 195).
        QPoint to = piece->mapToParent(static_cast<QMouseEvent *>(event)->position().toPoint()) - m_grip;
        if (window) {
            to.setX(qBound(0, to.x(), window->width() - piece->width()));
            to.setY(qBound(0, to.y(), window->height() - piece->height()));
        }
        piece->move(to);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (m_piece == piece && e->button() == Qt::LeftButton) {
            // m_piece is cleared before onDrop is called, so dragging() is already false inside
            // onDrop.
            m_piece = nullptr;
            if (onDrop)
                onDrop(piece, piece->mapToParent(e->position().toPoint()));
        }
        return true;
    }
    case QEvent::Enter:
    case QEvent::Leave:
        if (onHover)
            onHover(piece, event->type() == QEvent::Enter);
        return false;
    default:
        return false;
    }
}
