#pragma once
// The dragging of the bonus exercises' pieces (chips, tiles, words) with the left button: a
// filter installed on each piece moves it with the pointer inside its window and reports the
// press, the drop and the pointer entering or leaving a piece.
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

class BonusDrag : public QObject
{
public:
    explicit BonusDrag(QObject *parent) : QObject(parent) {}

    // Pressed at `at` (piece coordinates); false when the piece may not move now.
    std::function<bool(QWidget *piece, const QPoint &at)> onPress;
    // Let go with the pointer at `windowPos` (the piece's parent's coordinates).
    std::function<void(QWidget *piece, const QPoint &windowPos)> onDrop;
    std::function<void(QWidget *piece, bool inside)> onHover;
    // The piece is centred on the pointer instead of keeping the grip.
    bool centreOnPointer = false;

    void attach(QWidget *piece);
    bool dragging() const { return m_piece != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_piece = nullptr;
    QPoint m_grip;
};
