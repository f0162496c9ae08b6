#pragma once
// The pages of flashcards and word lists. Pages are laid out and drawn in one coordinate
// space, the sheet at 96 dots per inch; the preview paints that space on its bitmap and the
// printer scales it to its sheet, so the print is the preview.
#include "wordbase/FlashcardCards.h"
#include "wordbase/FlashcardSettings.h"

#include <QList>
#include <QFont>
#include <QRect>
#include <QSize>

class QPainter;

namespace flashcards {

// A4 at 96 dots per inch: the sheet without a printer.
inline constexpr QSize DefaultPageSize(793, 1122);

// The bold first line of a card: the part-of-speech tag and a blank before the text when the
// tags are shown, else the text alone.
QString CardFirstLine(const Card &card, const FlashcardSettings &settings);

// ceiling(count / (columns x rows)).
int CardPageCount(int count, int columns, int rows);

struct CardCell
{
    int card = 0; // 0-based card index
    QRect rect;
};
// The cards of a page, running down each column, then to the next. A mirrored page (the
// backs) puts column c where column columns-1-c stands on the front, so each back lies
// behind its front.
QList<CardCell> CardCells(int page, int count, int columns, int rows, QSize pageSize, bool mirrored);

// Where a card's texts go in its cell.
QRectF CardTextArea(const QRect &cell);

// What a card shows: its first line in bold, the sentence (when printed) 4 pixels below, in
// the card font when they fit its area, else in the largest smaller readable size; when even
// that cannot hold them, the lines that fit, the cut one ending in "…".
struct CardFace
{
    QFont regular, bold;
    QString line, sentence;
    double lineHeight = 0, sentenceHeight = 0;
    bool cut = false;
    double height() const { return lineHeight + (sentence.isEmpty() ? 0 : 4 + sentenceHeight); }
};
CardFace FitCardFace(const FlashcardSettings &settings, const Card &card, const QSizeF &area);

// A row of the list: where it starts on its page, how tall it is, and the factor a row taller
// than a page is shrunk by so that it still fits.
struct ListRow
{
    int entry = 0; // 0-based
    int page = 1;
    double top = 0;
    double height = 0;
    double scale = 1.0;
};
struct ListLayout
{
    QList<ListRow> rows;
    int pageCount = 0;
};
// Whole rows packed onto pages: every entry exactly once, in order.
ListLayout LayoutList(const CardSet &cards, const FlashcardSettings &settings, QSize pageSize);

// Page count of the current kind (at least 1 when there is anything to print).
int PageCount(const CardSet &cards, const FlashcardSettings &settings, QSize pageSize);

// DrawCardsPage: the foreign or the Polish side; mirrored when neither foreignSide nor noMirror.
void DrawCardsPage(QPainter &p, QSize pageSize, const CardSet &cards, const FlashcardSettings &settings, int page,
                   bool foreignSide, bool noMirror);
// DrawListPage: the rows of `page` of the layout.
void DrawListPage(QPainter &p, QSize pageSize, const CardSet &cards, const FlashcardSettings &settings,
                  const ListLayout &layout, int page);

} // namespace flashcards
