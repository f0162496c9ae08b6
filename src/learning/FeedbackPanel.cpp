#include "FeedbackPanel.h"

#include "ExerciseFonts.h"
#include "controls/FontFaces.h"

#include <QPainter>

#include <array>
#include <optional>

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
    // The first line is held between 0 and lineCount() - 1, so the last line can still sit at the
    // top.
    m_first = std::clamp(m_first + lines, 0, std::max(0, lineCount() - 1));
    update();
}

QFont FeedbackPanel::runFont(const Drawing &d, const exercise::FeedbackRun &r)
{
    QFont f = r.foreign ? d.foreign : d.base;
    // Foreign runs take the foreign font and are always bold, whatever the markup says.
    f.setBold(r.bold || r.foreign);
    f.setItalic(r.italic);
    return f;
}

// Text starts 8 pixels in and keeps as far from the right edge.
constexpr int TextLeft = 8;

const FeedbackPanel::Lines &FeedbackPanel::shownLines(const QString &markup, const Lines &parsed) const
{
    const Drawing d = wanted(markup, 0);
    // The wrap depends only on markup, size and the two fonts, not on the first line, so scrolling
    // reuses it. On a hit, the parsed lines passed in are ignored.
    if (m_wrapped.made.markup == markup && m_wrapped.made.size == d.size && m_wrapped.made.base == d.base
        && m_wrapped.made.foreign == d.foreign)
        return m_wrapped.lines;
    // One font's measures for each of the eight styles a run can have.
    std::array<std::optional<QFontMetrics>, 8> metrics;
    const auto measure = [&d, &metrics](const exercise::FeedbackRun &r, const QString &text) {
        // Three style bits choose the slot: bold 1, italic 2, foreign 4, so a bold foreign run
        // uses slot 5. Each metrics object is built on first use and kept only for this one wrap.
        std::optional<QFontMetrics> &fm = metrics[(r.bold ? 1 : 0) | (r.italic ? 2 : 0) | (r.foreign ? 4 : 0)];
        if (!fm)
            fm.emplace(runFont(d, r));
        return fm->horizontalAdvance(text);
    };
    // The wrap width leaves TextLeft on both sides, so a panel 300 wide wraps at 284.
    m_wrapped.lines = exercise::WrapFeedbackLines(parsed, d.size.width() - 2 * TextLeft, measure);
    m_wrapped.made = d;
    return m_wrapped.lines;
}

FeedbackPanel::Drawing FeedbackPanel::wanted(const QString &markup, int first) const
{
    Drawing d;
    d.markup = markup;
    d.first = first;
    d.size = size();
    d.base = font();
    d.foreign = exercise::MainTextFont(9);
    return d;
}

void FeedbackPanel::drawAhead(const QString &markup)
{
    Drawing d = wanted(markup, 0);
    if (m_drawing.shows(d))
        return;
    d.image = draw(d, shownLines(markup, exercise::ParseFeedbackMarkup(markup)));
    m_drawing = std::move(d);
}

void FeedbackPanel::paintEvent(QPaintEvent *)
{
    Drawing d = wanted(m_markup, m_first);
    // The image is redrawn only when markup, scroll position, size or fonts differ from the cached
    // drawing.
    if (!m_drawing.shows(d)) {
        d.image = draw(d, shownLines(m_markup, m_lines));
        m_drawing = std::move(d);
    }
    QPainter p(this);
    p.drawImage(0, 0, m_drawing.image);
}

// The panel is translucent: it is drawn on a transparent image and laid over the window.
QImage FeedbackPanel::draw(const Drawing &d, const Lines &lines) const
{
    const qreal ratio = devicePixelRatioF();
    // The image is scaled by the device pixel ratio and tagged with it, so painting uses widget
    // coordinates and stays sharp on high-density screens.
    QImage image(d.size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // The translucent white in one pass: a painter's fill of this size is split over worker
    // threads, whose waking costs more than the fill.
    image.fill(QColor(255, 255, 255, 200));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect area(QPoint(0, 0), d.size);
    p.setPen(QColor(0xB9, 0xC9, 0xD8));
    p.drawRect(area.adjusted(0, 0, -1, -1));
    const QFontMetrics base(d.base);
    // Lines start 6 pixels down and advance by the base font's height plus 2, whatever fonts their
    // runs use. Drawing stops at the first line that would start below the bottom, so the last
    // line drawn may be cut off.
    int y = 6;
    for (int i = d.first; i < lines.size() && y < d.size.height(); ++i) {
        int x = TextLeft;
        for (const exercise::FeedbackRun &r : lines[i]) {
            const QFont f = runFont(d, r);
            p.setFont(f);
            p.setPen(r.foreign ? QColor(0x1F, 0x4E, 0x79) : QColor(Qt::black));
            const QFontMetrics fm(f);
            // Adding the run font's ascent to y puts the baseline so each run's top lines up with
            // the line's top.
            p.drawText(x, y + fm.ascent(), r.text);
            x += fm.horizontalAdvance(r.text);
        }
        y += base.height() + 2;
    }
    return image;
}
