/*
 * Draws one main-menu entry into a cached pixmap and turns mouse events into signals. picture()
 * redraws through draw() only when the widget's pixel size or device pixel ratio no longer matches
 * the cache, so paintEvent and prepare share one picture, and the owner can fill it before the
 * first paint. draw() paints a translucent card, a round icon with its glyph, the caption and the
 * description. The description's lines come from layOutDescription, the same routine
 * descriptionLines() reads, so the rectangles it reports are where the text is drawn. Entering,
 * leaving and a left release inside the widget emit entered, left and clicked.
 */
#include "shell/MenuEntryArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

// Icon colours and glyphs of the eight entries.
struct Look
{
    QColor colour;
    const char16_t *glyph;
};
// Indexed by the entry number 1..8; slot 0 is empty and never read, since draw clamps the number
// to 1..8.
const Look looks[9] = {
    {}, {QColor(0x2a, 0x8f, 0xd8), u"↻"}, {QColor(0x4c, 0xae, 0x4c), u"✚"}, {QColor(0xf0, 0x9a, 0x20), u"✎"},
    {QColor(0xd9, 0x4b, 0x8a), u"♫"}, {QColor(0x8e, 0x5c, 0xc8), u"▤"}, {QColor(0x20, 0xb0, 0xa8), u"+"},
    {QColor(0xe0, 0x5a, 0x3f), u"▲"}, {QColor(0x4a, 0x6f, 0xc0), u"☰"},
};

} // namespace

MenuEntryArea::MenuEntryArea(int number, const QString &caption, const QString &description, QWidget *parent)
    : QWidget(parent)
    , m_number(number)
    , m_caption(caption)
    , m_description(description)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Entry 3, for example, is named "PaintBox3".
    setObjectName(QStringLiteral("PaintBox%1").arg(number));
}

void MenuEntryArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, picture());
}

void MenuEntryArea::prepare()
{
    picture();
}

// The entry never changes its look, and drawing its gradients and wrapped text takes about a
// millisecond: it is drawn once per size and copied at each paint.
const QPixmap &MenuEntryArea::picture()
{
    const qreal ratio = devicePixelRatioF();
    // The cache is kept in device pixels: a 200×180 widget at ratio 1.5 needs a 300×270 pixmap,
    // and moving to a screen with another ratio redraws it.
    const QSize pixels = size() * ratio;
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = QPixmap(pixels);
        m_picture.setDevicePixelRatio(ratio);
        // Cleared to transparent so the parent's background shows through the card's translucent
        // fill and rounded corners.
        m_picture.fill(Qt::transparent);
        QPainter p(&m_picture);
        draw(p);
    }
    return m_picture;
}

void MenuEntryArea::draw(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // An out-of-range number borrows the nearest look: 0 draws entry 1's icon, 12 draws entry 8's.
    const Look &look = looks[qBound(1, m_number, 8)];
    // A soft card behind the entry.
    p.setPen(QColor(255, 255, 255, 120));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(rect()).adjusted(6.5, 6.5, -6.5, -6.5), 12, 12);

    // A 72-pixel disc centred across the width, 22 pixels from the top; a 200-pixel-wide entry
    // puts it at x 64, ending at y 94.
    const QRectF icon((width() - 72) / 2.0, 22, 72, 72);
    QRadialGradient g(icon.center() - QPointF(10, 12), 52);
    g.setColorAt(0, look.colour.lighter(140));
    g.setColorAt(1, look.colour);
    p.setPen(QPen(look.colour.darker(130), 1));
    p.setBrush(g);
    p.drawEllipse(icon);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(icon, Qt::AlignCenter, QString::fromUtf16(look.glyph));

    QFont cf(QStringLiteral("Tahoma"));
    cf.setPointSize(12);
    cf.setBold(true);
    p.setFont(cf);
    p.setPen(QColor(0x10, 0x3a, 0x5e));
    // The caption band runs from y 104 to 132, just under the icon.
    p.drawText(QRect(10, 104, width() - 20, 28), Qt::AlignHCenter | Qt::AlignVCenter, m_caption);
    p.setPen(QColor(0x2c, 0x48, 0x60));
    QTextLayout layout;
    layOutDescription(layout);
    // The lines already carry widget coordinates from layOutDescription, so the layout is drawn at
    // the origin.
    layout.draw(&p, QPointF(0, 0));
}

QFont MenuEntryArea::descriptionFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(9);
    return f;
}

void MenuEntryArea::layOutDescription(QTextLayout &layout) const
{
    // The face's own line spacing lets the descenders of one line touch the capitals of the
    // next; the description keeps a third of the font's height between its lines.
    const QRect box(18, 134, width() - 36, height() - 144);
    const QFont font = descriptionFont();
    const QFontMetricsF fm(font);
    layout.setText(m_description);
    layout.setFont(font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal y = box.top();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(box.left(), y));
        y += fm.height() + fm.height() / 3.0;
    }
    layout.endLayout();
}

QList<QRectF> MenuEntryArea::descriptionLines() const
{
    QTextLayout layout;
    layOutDescription(layout);
    QList<QRectF> lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines.append(layout.lineAt(i).naturalTextRect());
    return lines;
}

void MenuEntryArea::enterEvent(QEnterEvent *)
{
    emit entered(this);
}

void MenuEntryArea::leaveEvent(QEvent *)
{
    emit left(this);
}

void MenuEntryArea::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release over the entry counts, so pressing and dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_number);
}
