/*
 * Lays out and paints flashcard pages of two kinds. Card pages split the page into a grid of
 * columns by rows, filled column by column, with each cell's text centred and shrunk or cut to
 * fit. On the Polish side the columns are mirrored so that a card's two faces line up when printed
 * double-sided. List pages put each entry's foreign and Polish sides on either side of a centre
 * line, and LayoutList decides in advance which page each row lands on and how much an over-tall
 * row shrinks. PageCount chooses between the two kinds by PageKind, and DrawListPage must be given
 * the layout LayoutList computed for the same cards, settings and page size.
 */
#include "wordbase/FlashcardPages.h"

#include "controls/FontFaces.h"
#include "controls/TextFit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace flashcards {

QFont DefaultCardFont()
{
    QFont f = SkinFont(QStringLiteral("Tahoma"), 12);
    // Setting a pixel size replaces the 12-point size, and the font then reports a point size of
    // -1.
    f.setPixelSize(16);
    return f;
}

namespace {

constexpr int Margin = 10;
constexpr double Unbounded = 1.0e6;

struct Fonts
{
    QFont regular, bold, italic;
    explicit Fonts(const FlashcardSettings &s) : Fonts(s.CardFont) {}
    // A card font without a pixel size falls back to 16 px. The bold face is one pixel larger, and
    // the italic face keeps the regular size.
    explicit Fonts(const QFont &card)
    {
        regular = card;
        if (regular.pixelSize() <= 0)
            regular.setPixelSize(16);
        bold = regular;
        bold.setBold(true);
        bold.setPixelSize(regular.pixelSize() + 1);
        italic = regular;
        italic.setItalic(true);
    }
};

double wrappedHeight(const QFont &font, const QString &text, double width)
{
    // Empty text takes no height. The width is at least 1, so a zero or negative width still
    // measures.
    if (text.isEmpty())
        return 0;
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, std::max(1.0, width), Unbounded), Qt::TextWordWrap, text)
        .height();
}

double textWidth(const QFont &font, const QString &text)
{
    return text.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(text);
}

// Whether the text wrapped at `width` shows whole in it: no word wider than the width.
bool fitsWidth(const QFont &font, const QString &text, double width)
{
    // Empty text always counts as fitting.
    return text.isEmpty()
           || QFontMetricsF(font).boundingRect(QRectF(0, 0, width, Unbounded), Qt::TextWordWrap, text).width()
                  <= width;
}

CardFace measuredFace(const QFont &card, const QString &line, const QString &sentence, double width)
{
    const Fonts f(card);
    // The line is measured in bold and the sentence in regular, both at the given width.
    CardFace face{f.regular, f.bold, line, sentence};
    face.lineHeight = wrappedHeight(f.bold, line, width);
    face.sentenceHeight = wrappedHeight(f.regular, sentence, width);
    return face;
}

// The pieces of one list row and where they go, measured in the row's own coordinates.
struct ListRowPieces
{
    double leftX = 0, leftW = 0, rightX = 0, rightW = 0;
    double height = 0;
};

struct ListGeometry
{
    double numberSpace = 0, mid = 0, rightEdge = 0, gap = 0;
    ListGeometry(const Fonts &f, int count, QSize page)
    {
        // numberSpace fits the widest row number: for 250 cards it is the bold width of "250."
        // plus 6 px. With no cards, "1." is measured.
        numberSpace = textWidth(f.bold, QString::number(std::max(1, count)) + QLatin1Char('.')) + 6;
        // Example on an 800 px page: mid is 400, the right half runs from 410 to 790 (width 380),
        // and the left half ends 10 px before the centre.
        mid = page.width() / 2.0;
        rightEdge = page.width() - Margin;
        // The gap between list rows is a third of the regular width of "XX".
        gap = textWidth(f.regular, QStringLiteral("XX")) / 3.0;
    }
    double leftStart() const { return Margin + numberSpace; }
    double leftWidth() const { return mid - Margin - leftStart(); }
    double rightStart() const { return mid + Margin; }
    double rightWidth() const { return rightEdge - rightStart(); }
};

// Height of the foreign block in a half `width` wide: bold text beside its tag, the
// sentence 3 pixels below.
double foreignHeight(const Fonts &f, const Card &c, const FlashcardSettings &s, double width)
{
    if (!s.ShowForeign)
        return 0;
    // The tag takes its italic width plus 8 px from the text's width, matching the space
    // drawForeign leaves for it.
    const double tag = s.ShowPartOfSpeech && !c.PosTag.isEmpty() ? textWidth(f.italic, c.PosTag) + 8 : 0;
    double h = wrappedHeight(f.bold, c.Text, width - tag);
    // A sentence adds a 3 px gap plus its wrapped height across the full half width.
    if (s.PrintSentences && !c.Sentence.isEmpty())
        h += 3 + wrappedHeight(f.regular, c.Sentence, width);
    return h;
}

double polishHeight(const Fonts &f, const Card &c, const FlashcardSettings &s, double width)
{
    if (!s.ShowPolish)
        return 0;
    double h = wrappedHeight(f.regular, c.Text, width);
    if (s.PrintSentences && !c.Sentence.isEmpty())
        h += 3 + wrappedHeight(f.regular, c.Sentence, width);
    return h;
}

void drawForeign(QPainter &p, const Fonts &f, const Card &c, const FlashcardSettings &s, double x, double w,
                 bool rightAligned)
{
    const bool withTag = s.ShowPartOfSpeech && !c.PosTag.isEmpty();
    const double tagW = withTag ? textWidth(f.italic, c.PosTag) : 0;
    const double textW = w - (withTag ? tagW + 8 : 0);
    // lineW is the unwrapped text width capped at the text column. Wrapped text therefore puts a
    // left-aligned tag at the right end of the half, at x + w - tagW.
    const double lineW = std::min(textWidth(f.bold, c.Text), textW);
    const double textH = wrappedHeight(f.bold, c.Text, textW);
    p.setFont(f.bold);
    const Qt::Alignment align = rightAligned ? Qt::AlignRight : Qt::AlignLeft;
    if (rightAligned) {
        // The tag ends 8 pixels before the half's edge, the text 10 pixels before the tag.
        const QRectF textRect(x, 0, w - (withTag ? tagW + 10 + 8 : 0), textH + 2);
        p.drawText(textRect, align | Qt::TextWordWrap, c.Text);
        if (withTag) {
            p.setFont(f.italic);
            p.drawText(QRectF(x + w - 8 - tagW, 0, tagW + 1, textH + 2), Qt::AlignLeft, c.PosTag);
        }
    } else {
        p.drawText(QRectF(x, 0, textW, textH + 2), align | Qt::TextWordWrap, c.Text);
        if (withTag) {
            p.setFont(f.italic);
            p.drawText(QRectF(x + lineW + 8, 0, tagW + 1, textH + 2), Qt::AlignLeft, c.PosTag);
        }
    }
    if (s.PrintSentences && !c.Sentence.isEmpty()) {
        p.setFont(f.regular);
        // The sentence starts 3 px below the text, matching the gap counted in foreignHeight.
        p.drawText(QRectF(x, textH + 3, w, Unbounded), align | Qt::TextWordWrap, c.Sentence);
    }
}

void drawPolish(QPainter &p, const Fonts &f, const Card &c, const FlashcardSettings &s, double x, double w,
                bool rightAligned)
{
    const Qt::Alignment align = rightAligned ? Qt::AlignRight : Qt::AlignLeft;
    p.setFont(f.regular);
    // The Polish text is measured and drawn in the regular face, as polishHeight counts it.
    const double textH = wrappedHeight(f.regular, c.Text, w);
    p.drawText(QRectF(x, 0, w, textH + 2), align | Qt::TextWordWrap, c.Text);
    if (s.PrintSentences && !c.Sentence.isEmpty())
        p.drawText(QRectF(x, textH + 3, w, Unbounded), align | Qt::TextWordWrap, c.Sentence);
}

} // namespace

QString CardFirstLine(const Card &c, const FlashcardSettings &s)
{
    // On a card the tag goes in front of the text, separated by a space, but only when tags are
    // shown and this card has one.
    return s.ShowPartOfSpeech && !c.PosTag.isEmpty() ? c.PosTag + QLatin1Char(' ') + c.Text : c.Text;
}

QRectF CardTextArea(const QRect &cell)
{
    // The text area lies 10 px inside each edge of the cell.
    return QRectF(cell).adjusted(Margin, Margin, -Margin, -Margin);
}

// The card's texts in its font when they fit the area, else in the largest smaller readable
// size; when even that is too big, the lines that fit, the cut one ending in "…".
CardFace FitCardFace(const FlashcardSettings &s, const Card &card, const QSizeF &area)
{
    const QString line = CardFirstLine(card, s);
    // The sentence takes part in fitting only when sentences are printed.
    const QString sentence = s.PrintSentences ? card.Sentence : QString();
    const auto fits = [&](const QFont &font) {
        const CardFace face = measuredFace(font, line, sentence, area.width());
        return face.height() <= area.height() && fitsWidth(face.bold, line, area.width())
               && fitsWidth(face.regular, sentence, area.width());
    };
    const QFont font = controls::StepFontDown(Fonts(s).regular, fits);
    // The font from StepFontDown is checked again here: if it fits, the whole text is used,
    // otherwise the text is cut to the lines available.
    if (fits(font))
        return measuredFace(font, line, sentence, area.width());
    const Fonts f(font);
    const int width = int(area.width());
    // Each part's line count is taken at one pixel under the width; ShareLines then splits the
    // lines that fit between the line and the sentence.
    const QVector<int> needs{int(controls::WrapLines(f.bold, line, width - 1).size()),
                             sentence.isEmpty() ? 0 : int(controls::WrapLines(f.regular, sentence, width - 1).size())};
    // Counted in the bold font's lines, the taller of the two, after the sentence's gap.
    const double lineSpacing = QFontMetricsF(f.bold).lineSpacing();
    // 4 px are reserved for the gap DrawCardsPage leaves before a sentence. Example: an area 120
    // px high with a bold line spacing of 20 gives (120 - 4) / 20 = 5 lines to share.
    const int available = int((area.height() - (sentence.isEmpty() ? 0 : 4)) / lineSpacing);
    const QVector<int> given = controls::ShareLines(needs, available);
    const controls::CutText keptLine = controls::KeepLines(f.bold, line, width, given[0]);
    const controls::CutText keptSentence =
        sentence.isEmpty() ? controls::CutText() : controls::KeepLines(f.regular, sentence, width, given[1]);
    CardFace face = measuredFace(font, keptLine.text, keptSentence.text, area.width());
    // The face is marked as cut when either part lost lines.
    face.cut = keptLine.cut || keptSentence.cut;
    return face;
}

int CardPageCount(int count, int columns, int rows)
{
    // perPage is at least 1, which guards against zero columns or rows. Example: 25 cards in a 2 x
    // 5 grid give (25 + 9) / 10 = 3 pages, and no cards give 0 pages.
    const int perPage = std::max(1, columns * rows);
    return count <= 0 ? 0 : (count + perPage - 1) / perPage;
}

QList<CardCell> CardCells(int page, int count, int columns, int rows, QSize pageSize, bool mirrored)
{
    QList<CardCell> cells;
    if (columns < 1 || rows < 1)
        return cells;
    // Integer division leaves any remainder of the page unused at the right and bottom.
    const int cellW = pageSize.width() / columns;
    const int cellH = pageSize.height() / rows;
    // n is the 0-based card index, started one before the page's first card; page 2 of a 2 x 5
    // grid starts at card 10.
    int n = (page - 1) * columns * rows - 1;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            ++n;
            // Cells stop at the last card, so the final page can be partly empty, with its gaps at
            // the end of the last column filled.
            if (n > count - 1)
                return cells;
            // Mirrored, column c is placed at column columns - 1 - c: with 2 columns of 400 px, c
            // = 0 lands at left 400.
            const int left = mirrored ? columns * cellW - c * cellW - cellW : c * cellW;
            cells.append(CardCell{n, QRect(left, r * cellH, cellW, cellH)});
        }
    }
    return cells;
}

ListLayout LayoutList(const CardSet &cards, const FlashcardSettings &s, QSize pageSize)
{
    ListLayout layout;
    const Fonts f(s);
    const ListGeometry g(f, cards.count(), pageSize);
    // Usable height is the page minus the top and bottom margins.
    const double usable = pageSize.height() - 2.0 * Margin;
    const bool foreignLeft = s.ColumnOrder == 2;
    int page = 1;
    double y = Margin;
    for (int k = 0; k < cards.count(); ++k) {
        const double fh = foreignHeight(f, cards.foreign[k], s, foreignLeft ? g.leftWidth() : g.rightWidth());
        const double ph = polishHeight(f, cards.polish[k], s, foreignLeft ? g.rightWidth() : g.leftWidth());
        // A row is at least one bold line high, even when both sides are hidden or empty.
        double h = std::max({fh, ph, QFontMetricsF(f.bold).height()});
        ListRow row;
        row.entry = k;
        row.height = h;
        // row.height keeps the natural height, and a row taller than the usable page is scaled to
        // fit exactly. Example: a 1200 px row on a 1000 px page (980 usable) gets a scale of 980 /
        // 1200 ≈ 0.817.
        if (h > usable) {
            row.scale = usable / h;
            h = usable;
        }
        // A row that would cross the bottom margin starts a new page, unless it is already the
        // first row on its page (y at the margin), so no page is ever left empty.
        if (y + h > pageSize.height() - Margin && y > Margin) {
            ++page;
            y = Margin;
        }
        row.page = page;
        row.top = y;
        layout.rows.append(row);
        // The next row starts below the possibly scaled height plus the row gap.
        y += h + g.gap;
    }
    // No cards means zero pages, not one.
    layout.pageCount = cards.count() > 0 ? page : 0;
    return layout;
}

int PageCount(const CardSet &cards, const FlashcardSettings &s, QSize pageSize)
{
    if (s.PageKind == 2)
        return LayoutList(cards, s, pageSize).pageCount;
    return CardPageCount(cards.count(), s.Columns, s.Rows);
}

void DrawCardsPage(QPainter &p, QSize pageSize, const CardSet &cards, const FlashcardSettings &s, int page,
                   bool foreignSide, bool noMirror)
{
    p.fillRect(QRect(QPoint(0, 0), pageSize), Qt::white);
    const QList<Card> &side = foreignSide ? cards.foreign : cards.polish;
    // Only the Polish side is mirrored, and not when noMirror is set.
    const bool mirrored = !foreignSide && !noMirror;
    for (const CardCell &cell : CardCells(page, cards.count(), s.Columns, s.Rows, pageSize, mirrored)) {
        p.save();
        if (s.ShowCutLine) {
            p.setPen(QPen(s.CutLineColour, 1));
            p.setBrush(Qt::NoBrush);
            // The rectangle is drawn 1 px inside, so its right and bottom edges stay within the
            // cell.
            p.drawRect(cell.rect.adjusted(0, 0, -1, -1));
        }
        const QRectF area = CardTextArea(cell.rect);
        // The clip keeps text of a face that still overflows from spilling into neighbouring
        // cells.
        p.setClipRect(area);
        const CardFace face = FitCardFace(s, side[cell.card], area.size());
        const double h1 = face.lineHeight;
        // The face is centred vertically but never starts above the area's top, even when it is
        // taller than the area.
        const double top = std::max(area.top(), area.center().y() - face.height() / 2);
        p.setPen(Qt::black);
        p.setFont(face.bold);
        p.drawText(QRectF(area.left(), top, area.width(), h1 + 2), Qt::AlignHCenter | Qt::TextWordWrap, face.line);
        if (!face.sentence.isEmpty()) {
            p.setFont(face.regular);
            // The sentence starts 4 px below the line, the same gap FitCardFace reserves.
            p.drawText(QRectF(area.left(), top + h1 + 4, area.width(), face.sentenceHeight + 2),
                       Qt::AlignHCenter | Qt::TextWordWrap, face.sentence);
        }
        p.restore();
    }
}

void DrawListPage(QPainter &p, QSize pageSize, const CardSet &cards, const FlashcardSettings &s,
                  const ListLayout &layout, int page)
{
    p.fillRect(QRect(QPoint(0, 0), pageSize), Qt::white);
    const Fonts f(s);
    const ListGeometry g(f, cards.count(), pageSize);
    p.setPen(QPen(Qt::black, 1));
    // The centre line separates the two halves and runs the full page height.
    p.drawLine(QPointF(g.mid, 0), QPointF(g.mid, pageSize.height()));
    const bool foreignLeft = s.ColumnOrder == 2;
    for (const ListRow &row : layout.rows) {
        if (row.page != page)
            continue;
        p.save();
        p.translate(0, row.top);
        if (row.scale != 1.0) {
            // A row taller than the sheet is shrunk towards the page's left margin.
            p.translate(Margin, 0);
            p.scale(row.scale, row.scale);
            p.translate(-Margin, 0);
        }
        p.setPen(Qt::black);
        if (s.PrintNumbers) {
            p.setFont(f.bold);
            // Row numbers are 1-based: entry 0 prints "1.".
            p.drawText(QRectF(Margin, 0, g.numberSpace, QFontMetricsF(f.bold).height() + 2), Qt::AlignLeft,
                       QString::number(row.entry + 1) + QLatin1Char('.'));
        }
        const Card &foreign = cards.foreign[row.entry];
        const Card &polish = cards.polish[row.entry];
        // For ColumnOrder 2 the foreign side fills the left half, right-aligned against the centre
        // line, and the Polish side the right half; otherwise the two swap.
        if (foreignLeft) {
            if (s.ShowForeign)
                drawForeign(p, f, foreign, s, g.leftStart(), g.leftWidth(), true);
            if (s.ShowPolish)
                drawPolish(p, f, polish, s, g.rightStart(), g.rightWidth(), false);
        } else {
            if (s.ShowPolish)
                drawPolish(p, f, polish, s, g.leftStart(), g.leftWidth(), true);
            if (s.ShowForeign)
                drawForeign(p, f, foreign, s, g.rightStart(), g.rightWidth(), false);
        }
        p.restore();
    }
}

} // namespace flashcards
