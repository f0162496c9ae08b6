/*
 * Paints the title bar from skin pictures chosen by style, with the learner's figure and two lines
 * of text, or an outline and a prompt when no skin handle is set. Setters only store a value and
 * repaint. The bar follows its parent's width through an event filter. Each paint records in
 * m_textX where the user text went, or -1 when none was drawn.
 */
#include "controls/KvBelka.h"

#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/SkinModule.h"

#include <QEvent>
#include <QPainter>

TKvBelka::TKvBelka(QWidget *parent) : QWidget(parent)
{
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    setFixedHeight(50);
    if (parent) {
        // Aligned to the top of its window across the whole width.
        setGeometry(0, 0, parent->width(), 50);
        // Through this filter, every resize of the parent resets the bar to the parent's new
        // width.
        parent->installEventFilter(this);
    } else {
        resize(1024, 50);
    }
}

bool TKvBelka::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), 50);
    return QWidget::eventFilter(watched, event);
}

void TKvBelka::setTekstBelki(const QString &v) { m_tekstBelki = v; update(); }
void TKvBelka::setZalogowany(const QString &v) { m_zalogowany = v; update(); }
void TKvBelka::setPokazZalogowanie(bool v) { m_pokazZalogowanie = v; update(); }
void TKvBelka::setPlec(QChar v) { m_plec = v; update(); }
void TKvBelka::setLudzikIndex(int v) { m_ludzikIndex = v; update(); }
void TKvBelka::setStylBelki(int v) { m_stylBelki = v; update(); }
void TKvBelka::setNowyStyl(bool v) { m_nowyStyl = v; update(); }

// The figure and the two lines of the user area. lastWidth is the width of the last picture
// drawn before (the wave), replaced by the figure's when there is one.
void TKvBelka::paintUser(QPainter &p, int figureX, int textOffset)
{
    // If there is no figure, or the figure's picture is missing (an empty size), the text starts
    // after a width equal to the wave picture's.
    int last = skin::PictureSize(m_skin, QStringLiteral("BELKA_FALA")).width();
    if (!m_plec.isNull()) {
        const QString fig = QStringLiteral("BELKA_LUDZIK_%1_%2").arg(m_plec).arg(m_ludzikIndex);
        const QSize s = skin::Draw(p, m_skin, fig, figureX, 5);
        if (!s.isEmpty())
            last = s.width();
    }
    m_textX = last + textOffset;
    QFont f = SkinFont(QStringLiteral("Tahoma"), 8);
    p.setFont(f);
    p.setPen(QColor(0x9D, 0x9D, 0x9D));
    DrawAntiAliasText(p, m_textX, 8, m_tekstBelki);
    SetFontPointSize(f, 12);
    p.setFont(f);
    p.setPen(QColor(0xB8, 0xB8, 0xB8));
    DrawAntiAliasText(p, m_textX, 20, m_zalogowany);
}

void TKvBelka::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // This stays -1 when no user area is drawn: no skin, a classic bar with the login hidden, an
    // old-style strip or an unknown style.
    m_textX = -1;
    if (m_skin == 0) {
        p.setPen(Qt::black);
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine,
                   QStringLiteral("KvBelka - Uzupełnij parametr \"Instancja\""));
        p.drawLine(280, 0, 280, height());
        return;
    }
    // Classic bar: the body is stretched over the whole bar, then 55 copies of BELKA_BODY2 are
    // drawn every 4 pixels, the last at x = 216, which is where the wave goes.
    if (m_stylBelki == -1) {
        skin::Stretch(p, m_skin, QStringLiteral("BELKA_BODY"), 0, 0, width(), height());
        if (m_pokazZalogowanie) {
            for (int i = 0; i < 55; ++i)
                skin::Draw(p, m_skin, QStringLiteral("BELKA_BODY2"), i * 4, 0);
            skin::Draw(p, m_skin, QStringLiteral("BELKA_FALA"), 216, 0);
            paintUser(p, 15, 19);
        }
        return;
    }
    // Only styles 0 to 5 draw a strip; any other value paints nothing. Only the new-style strip
    // gets the user area, placed further right (the figure at x = 115).
    if (m_stylBelki >= 0 && m_stylBelki <= 5) {
        const QString name = m_nowyStyl ? QStringLiteral("BELKA_BODY_NEW_STYLE_%1") : QStringLiteral("BELKA_BODY_STYLE_%1");
        skin::Draw(p, m_skin, name.arg(m_stylBelki), 0, 0);
        if (m_nowyStyl)
            paintUser(p, 115, 119);
    }
}
