/*
 * Draws the progress screen's list of rows. Each row is painted once into an image of its own by
 * rowPicture and kept. setRows compares a snapshot of each new row (name, header flag, expanded
 * state and six figures) with the snapshot at the same index and drops only the images whose
 * snapshot differs. paintEvent copies up to VisibleRows kept images starting at m_firstRow, then
 * draws the row under the mouse again in its hover look. Mouse moves turn y into a row index for
 * the hover. The shared decorations are built on first use and then shared by every list.
 */
#include "learning/ProgressList.h"

#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "platform/BgrQColor.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using progress::ProgressRow;
using progress::RowHeight;
using progress::VisibleRows;

namespace {

// Width of every row image, the same as the 616 of the screen's list box.
constexpr int ListWidth = 616;

// The pictures of the list, drawn once: header and data rows plain and hovered, the marks of an
// expanded and a collapsed header, a bar's trough and its fill.
struct Pictures
{
    QImage tabkaUp, tabkaHover, wierszUp, wierszHover, buttonUp, buttonDown, trough, fill;
};

QImage rowPicture(const QColor &top, const QColor &bottom, const QColor &edge)
{
    QImage img(ListWidth, RowHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, RowHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, ListWidth, RowHeight - 1, g);
    p.setPen(top.lighter(118));
    p.drawLine(0, 0, ListWidth - 1, 0);
    p.setPen(edge);
    p.drawLine(0, RowHeight - 1, ListWidth - 1, RowHeight - 1);
    return img;
}

// A 15 by 15 rounded square with a horizontal stroke; a collapsed mark adds the vertical stroke
// and shows a plus. Antialiasing is switched off before the strokes so these one-pixel lines fall
// on whole pixels.
QImage markPicture(bool expanded)
{
    QImage img(15, 15, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xB8, 0xD4, 0xEA));
    QLinearGradient g(0, 0, 0, 15);
    g.setColorAt(0, QColor(0x4E, 0x8C, 0xBF));
    g.setColorAt(1, QColor(0x23, 0x5A, 0x88));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 14, 14), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::white);
    p.drawLine(4, 7, 10, 7);
    if (!expanded)
        p.drawLine(7, 4, 7, 10);
    return img;
}

// A 52 by 10 trough whose one-pixel border surrounds a 50 by 8 inner area, the largest length
// BarWidth gives.
QImage troughPicture()
{
    QImage img(52, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(0x0E, 0x2A, 0x40));
    p.fillRect(1, 1, 50, 8, QColor(0x1A, 0x3C, 0x58));
    return img;
}

// The bar's fill is 50 by 8, so a 100% bar (BarWidth 50) uses all of it; shorter bars draw a left
// slice of it.
QImage fillPicture()
{
    QImage img(50, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 8);
    g.setColorAt(0, QColor(0xB6, 0xEC, 0x7E));
    g.setColorAt(0.5, QColor(0x6C, 0xC2, 0x3E));
    g.setColorAt(1, QColor(0x3F, 0x8E, 0x22));
    p.fillRect(img.rect(), g);
    return img;
}

// A function-local static, so it is built on the first call and only then. The initialisers follow
// the order of Pictures' members: header plain and hovered, data row plain and hovered, expanded
// mark, collapsed mark, trough, fill.
const Pictures &pictures()
{
    static const Pictures pics{
        rowPicture(QColor(0x1B, 0x44, 0x6A), QColor(0x12, 0x30, 0x4E), QColor(0x0B, 0x20, 0x36)),
        rowPicture(QColor(0x27, 0x5C, 0x8C), QColor(0x1B, 0x44, 0x6A), QColor(0x0B, 0x20, 0x36)),
        rowPicture(QColor(0x3C, 0x7D, 0xA8), QColor(0x2F, 0x68, 0x91), QColor(0x22, 0x50, 0x73)),
        rowPicture(QColor(0x57, 0x9B, 0xC8), QColor(0x40, 0x82, 0xAE), QColor(0x22, 0x50, 0x73)),
        markPicture(true),
        markPicture(false),
        troughPicture(),
        fillPicture(),
    };
    return pics;
}

} // namespace

TProgressList::TProgressList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Lista"));
    // Without tracking, mouseMoveEvent would come only while a button is held, and there would be
    // no hover.
    setMouseTracking(true);
}

// rowPicture calls this with y 0 and hot false to fill a kept image; paintEvent calls it with the
// row's place on screen and hot true. A header row returns after its picture, mark and name.
void TProgressList::DrawRow(QPainter &p, const ProgressRow &row, int y, bool hot)
{
    const Pictures &pics = pictures();
    const progress::TProgressNode &n = *row.node;
    if (row.header) {
        p.drawImage(0, y, hot ? pics.tabkaHover : pics.tabkaUp);
        p.drawImage(24, y + 5, n.expanded ? pics.buttonUp : pics.buttonDown);
        p.setFont(SkinFont(QStringLiteral("Tahoma"), 12));
        p.setPen(platform::toQColor(0xF7D83D));
        WideTextOut(p, 48, y + 3, n.name);
        return;
    }
    p.drawImage(0, y, hot ? pics.wierszHover : pics.wierszUp);
    const QFont nameFont = SkinFont(QStringLiteral("Tahoma"), 11);
    p.setFont(nameFont);
    p.setPen(Qt::white);
    // A long group name stops before the first bar.
    DrawAntiAliasText(p, 40, y + 2, QFontMetrics(nameFont).elidedText(n.name, Qt::ElideRight, 244 - 40 - 6));
    p.drawImage(244, y + 8, pics.trough);
    p.drawImage(426, y + 8, pics.trough);
    DrawAntiAliasText(p, 302, y + 3, QString::number(n.learningPercent) + QLatin1Char('%'));
    DrawAntiAliasText(p, 487, y + 3, QString::number(n.masteredPercent) + QLatin1Char('%'));
    // An empty source rectangle would mean the whole picture to drawImage: a bar of 0 pixels is
    // not drawn at all.
    for (const auto &[x, percent] : {std::pair{245, n.learningPercent}, std::pair{427, n.masteredPercent}})
        if (const int w = progress::BarWidth(percent); w > 0)
            p.drawImage(QPoint(x, y + 8), pics.fill, QRect(0, 0, w, 8));
    p.setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    p.setPen(platform::toQColor(0xC0C0C0));
    WideTextOut(p, 344, y + 5, progress::CountText(n.learningCount, n.learningTotal));
    WideTextOut(p, 539, y + 5, progress::CountText(n.masteredCount, n.masteredTotal));
}

// Copies the values a picture is drawn from. Comparing these copies later shows whether the new
// figures would change the picture. figures holds learning percent, count and total, then mastered
// percent, count and total.
TProgressList::Shown TProgressList::shownOf(const ProgressRow &row)
{
    const progress::TProgressNode &n = *row.node;
    return Shown{n.name, row.header, n.expanded,
                 {n.learningPercent, n.learningCount, n.learningTotal, n.masteredPercent, n.masteredCount,
                  n.masteredTotal}};
}

void TProgressList::setRows(std::vector<ProgressRow> rows)
{
    m_rows = std::move(rows);
    // Indices may now point at other rows, so the old hover is cleared.
    m_hot = -1;
    std::vector<Shown> shown;
    shown.reserve(m_rows.size());
    for (const ProgressRow &row : m_rows)
        shown.push_back(shownOf(row));
    // New slots start as null images and surplus slots are dropped. A slot keeps its image only
    // when the snapshot at the same index is equal.
    m_pictures.resize(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (i >= m_shown.size() || !(m_shown[i] == shown[i]))
            m_pictures[i] = QImage();
    m_shown = std::move(shown);
    // Clamps the old first row to the new row count. For example, first row 7 with only 10 rows
    // now becomes 0.
    setFirstRow(m_firstRow);
    update();
}

int TProgressList::drawnRows() const
{
    return int(std::count_if(m_pictures.begin(), m_pictures.end(), [](const QImage &p) { return !p.isNull(); }));
}

// Draws the image on first request. The reference points into m_pictures and stays valid only
// until setRows resizes it.
const QImage &TProgressList::rowPicture(int row)
{
    QImage &picture = m_pictures[std::size_t(row)];
    if (picture.isNull()) {
        picture = QImage(ListWidth, RowHeight, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        DrawRow(p, m_rows[std::size_t(row)], 0, false);
    }
    return picture;
}

void TProgressList::setFirstRow(int row)
{
    // The largest first row still fills the view. With 40 rows the largest is 17, so 20 becomes
    // 17; with 23 rows or fewer it is 0.
    const int first = std::clamp(row, 0, std::max(0, int(m_rows.size()) - VisibleRows));
    if (first == m_firstRow)
        return;
    m_firstRow = first;
    // After scrolling, the same mouse position covers another row, so the hover waits for the next
    // mouse move.
    m_hot = -1;
    update();
}

void TProgressList::setHot(int row)
{
    // Skipping an unchanged row avoids a repaint on every mouse move inside the same row.
    if (row == m_hot)
        return;
    m_hot = row;
    update();
}

void TProgressList::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Below the last row the screen's background shows through.
    const int shown = std::min(VisibleRows, int(m_rows.size()) - m_firstRow);
    for (int i = 0; i < shown; ++i)
        p.drawImage(QPoint(0, i * RowHeight), rowPicture(m_firstRow + i));
    // The hovered row is drawn over its kept image. It is never cached, because the kept images
    // are always in the plain look.
    if (m_hot >= m_firstRow && m_hot < m_firstRow + shown)
        DrawRow(p, m_rows[std::size_t(m_hot)], (m_hot - m_firstRow) * RowHeight, true);
}

void TProgressList::mouseMoveEvent(QMouseEvent *event)
{
    const int y = int(event->position().y());
    // The check on y matters: integer division turns -10 / 24 into 0, which would give the first
    // row. For example, y 50 gives m_firstRow + 2.
    const int row = y >= 0 ? m_firstRow + y / RowHeight : -1;
    // Rows past the end of the list or below the visible window count as none.
    setHot(row >= 0 && row < int(m_rows.size()) && row < m_firstRow + VisibleRows ? row : -1);
}

void TProgressList::leaveEvent(QEvent *)
{
    setHot(-1);
}
