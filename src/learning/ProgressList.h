#pragma once
// The progress screen's list (Lista): rows of 24 pixels, each drawn into a picture of its own
// the first time it is shown and kept while its figures stay the same (opening the screen again
// on unchanged data draws no row), 23 of them shown from the first shown row, the row under the
// mouse in its hover picture. Group headers carry their name and an expanded mark; data rows
// their name and the learning and mastered bars with their percents and counts.
#include "ProgressTree.h"

#include <QImage>
#include <QWidget>

#include <vector>

class TProgressList : public QWidget
{
    Q_OBJECT
public:
    explicit TProgressList(QWidget *parent = nullptr);

    // The rows to show (the tree that owns their nodes must outlive them); a row whose texts and
    // figures are those of the row shown at its place before keeps its picture.
    void setRows(std::vector<progress::ProgressRow> rows);
    const std::vector<progress::ProgressRow> &rows() const { return m_rows; }
    int firstRow() const { return m_firstRow; }
    void setFirstRow(int row);
    // The list row under the mouse, -1 when none.
    int hotRow() const { return m_hot; }
    // How many rows have their picture drawn.
    int drawnRows() const;

    // Draws one row at y on a canvas 616 wide (its picture, or the list for the hovered row).
    static void DrawRow(QPainter &p, const progress::ProgressRow &row, int y, bool hot);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *) override;

private:
    void setHot(int row);
    const QImage &rowPicture(int row);

    // What a row's picture shows, to tell whether a new row looks as the old one did.
    struct Shown
    {
        QString name;
        bool header = false;
        bool expanded = false;
        int figures[6] = {};
        bool operator==(const Shown &) const = default;
    };
    static Shown shownOf(const progress::ProgressRow &row);

    std::vector<progress::ProgressRow> m_rows;
    std::vector<Shown> m_shown;
    std::vector<QImage> m_pictures; // null until the row is first shown
    int m_firstRow = 0;
    int m_hot = -1;
};
