/*
 * Shows a gap sentence. setSentence asks LayoutGapSentence for pieces, moves the three line edits
 * onto the gap pieces and keeps the rest as words that paintEvent draws. The layout uses width()
 * at the time of the call, so the frame's size must be set before setSentence. Words of the
 * meaning are painted in a smaller, italic, grey font.
 */
#include "GapSentenceFrame.h"

#include "ExerciseFonts.h"
#include "GapSentenceLayout.h"

#include <QLineEdit>
#include <QPainter>

GapSentenceFrame::GapSentenceFrame(QWidget *parent) : QWidget(parent)
{
    setFont(exercise::MainTextFont(12));
    // Fields are indexed 1..3 to match the gap numbers, and they stay hidden until setSentence
    // places them.
    for (int i = 1; i <= 3; ++i) {
        E_Wpis[i] = new QLineEdit(this);
        E_Wpis[i]->setObjectName(QStringLiteral("E_Wpis%1").arg(i));
        E_Wpis[i]->setFont(exercise::MainTextFont(11));
        E_Wpis[i]->hide();
    }
}

void GapSentenceFrame::setSentence(const exercise::GapSentence &sentence, const QString &meaning)
{
    const QFontMetrics fm(font());
    const QFontMetrics meaningMetrics(meaningFont());
    // The line height is the font height plus 10, but never under 30 px.
    const int lineHeight = std::max(fm.height() + 10, 30);
    const auto pieces = exercise::LayoutGapSentence(
        sentence, meaning, width(), lineHeight, [&fm](const QString &w) { return fm.horizontalAdvance(w); },
        [&meaningMetrics](const QString &w) { return meaningMetrics.horizontalAdvance(w); });
    m_words.clear();
    // Every field is hidden first, so a sentence with fewer gaps shows no field left over from the
    // previous one.
    for (int i = 1; i <= 3; ++i)
        E_Wpis[i]->hide();
    for (const exercise::PlacedGapPiece &piece : pieces) {
        if (piece.gap >= 1) {
            QLineEdit *e = E_Wpis[piece.gap];
            // The field is GapFieldWidth (95) wide, not the piece's 99, and is inset 2 px at the
            // top and bottom of its line.
            e->setGeometry(piece.rect.x(), piece.rect.y() + 2, exercise::GapFieldWidth, piece.rect.height() - 4);
            e->clear();
            e->show();
        } else {
            m_words.append({piece.rect, piece.text, piece.gap < 0});
        }
    }
    update();
}

QFont GapSentenceFrame::meaningFont() const
{
    QFont f = font();
    f.setBold(false);
    f.setItalic(true);
    // Two points smaller than the frame font, but never under 8: 12 gives 10, and 9 gives 8.
    f.setPointSize(std::max(8, f.pointSize() - 2));
    return f;
}

void GapSentenceFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Semi-transparent white (alpha 190), so the window background shows faintly through.
    p.fillRect(rect(), QColor(255, 255, 255, 190));
    for (const Word &w : m_words) {
        p.setFont(w.meaning ? meaningFont() : font());
        p.setPen(w.meaning ? QColor(0x55, 0x55, 0x55) : QColor(Qt::black));
        p.drawText(w.rect, Qt::AlignLeft | Qt::AlignVCenter, w.text);
    }
}
