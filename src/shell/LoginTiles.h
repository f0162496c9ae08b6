#pragma once
// The painted profile tiles of the login screen: five rows of 75 pixels from the scroll
// position on, the hovered row with its background, arrow, edit and delete icons, and the
// password field placed on it when the profile has a password.
#include <QWidget>

class QLineEdit;
class TfrmLogowanie;

class LoginTiles : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 75;
    static constexpr int VisibleRows = 5;

    LoginTiles(TfrmLogowanie *owner, QWidget *parent);

    // The password field (hidden until a profile with a password is hovered).
    QLineEdit *Edit1 = nullptr;

    int firstRow() const { return m_first; }
    void setFirstRow(int row);
    // The hovered tile (index into the login's tile list), -1 for none.
    int hoveredTile() const { return m_hovered; }
    // Hovers a tile as the mouse would (tests); -1 clears.
    void hoverTile(int tile);
    // The rectangles of a visible row (widget coordinates).
    QRect rowRect(int visibleRow) const;
    QRect editIconRect(int tile) const;
    QRect deleteIconRect(int tile) const;
    // A click on the hovered row at a point, as the mouse would give it.
    void clickAt(const QPoint &point);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The hint of the icon under the pointer (empty: none) as tool tip and program-wide hint text.
    void setIconHint(const QString &hint);
    int tileAt(const QPoint &point) const;
    int nameRight(int tile) const;
    void placePasswordField();

    TfrmLogowanie *m_owner;
    int m_first = 0;
    int m_hovered = -1;
};
