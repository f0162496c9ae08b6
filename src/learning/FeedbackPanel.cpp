#include "FeedbackPanel.h"

#include "ExerciseFonts.h"
#include "controls/FontFaces.h"

#include <QPainter>

FeedbackPanel::FeedbackPanel(QWidget *parent) : QWidget(parent)
{
    setFont(SkinFont(QStringLiteral("Verdana"), 9));
}

void FeedbackPanel::setMarkup(const QString &markup)
{
    m_markup = markup;
    m_lines = exercise::ParseFeedbackMarkup(markup);
    m_first = 0;
    update();
}

QString FeedbackPanel::plainText() const
{
    return exercise::FeedbackPlainText(m_lines);
}

void FeedbackPanel::scrollBy(int lines)
{
    m_first = std::clamp(m_first + lines, 0, std::max(0, int(m_lines.size()) - 1));
    update();
}

void FeedbackPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), QColor(255, 255, 255, 200));
    p.setPen(QColor(0xB9, 0xC9, 0xD8));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics base(font());
    int y = 6;
    for (int i = m_first; i < m_lines.size() && y < height(); ++i) {
        int x = 8;
        for (const exercise::FeedbackRun &r : m_lines[i]) {
            QFont f = r.foreign ? exercise::MainTextFont(9) : font();
            f.setBold(r.bold || r.foreign);
            f.setItalic(r.italic);
            p.setFont(f);
            p.setPen(r.foreign ? QColor(0x1F, 0x4E, 0x79) : QColor(Qt::black));
            const QFontMetrics fm(f);
            p.drawText(x, y + fm.ascent(), r.text);
            x += fm.horizontalAdvance(r.text);
        }
        y += base.height() + 2;
    }
}
