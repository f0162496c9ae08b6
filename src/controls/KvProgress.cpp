/*
 * Paints a result gauge. Without a skin it is a plain box with a frame. With a skin it takes the
 * skin's background picture and draws three things onto a copy of it: the caption, the dial
 * picture chosen by DialPictureName, and the score in per cent. The finished picture is then drawn
 * in one step. setWynik and setTekst schedule the repaint. setSkinHandle only stores the handle,
 * so the new skin appears at the next repaint.
 */
#include "controls/KvProgress.h"

#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/SkinModule.h"
#include "platform/BgrQColor.h"

#include <QPainter>

TKvProgress::TKvProgress(QWidget *parent) : QWidget(parent)
{
    // Not opaque: the skin's plate has rounded, see-through corners, and the window under the
    // gauge must show through them.
    setFixedSize(259, 90);
}

void TKvProgress::setWynik(int v)
{
    // Values outside 0 .. 100 are dropped without a repaint, so a negative score never reaches the
    // dial either.
    if (v < 0 || v > 100)
        return;
    m_wynik = v;
    update();
}

QString TKvProgress::DialPictureName(int wynik)
{
    if (wynik >= 100)
        return QStringLiteral("WYKRES_100");
    // Without this case, scores 1 to 4 would round down to "WYKRES_00", the same as no score at
    // all.
    if (wynik >= 1 && wynik <= 4)
        return QStringLiteral("WYKRES_05");
    // Rounds down to a multiple of five and pads to two digits: 47 gives "WYKRES_45", 7 gives
    // "WYKRES_05", and a negative value is clamped to "WYKRES_00".
    const int step = std::max(0, wynik) / 5 * 5;
    return QStringLiteral("WYKRES_%1").arg(step, 2, 10, QLatin1Char('0'));
}

void TKvProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Handle 0 means no skin is set.
    if (m_skin == 0) {
        p.fillRect(rect(), palette().window());
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    QImage back = skin::Picture(m_skin, QStringLiteral("WYKRES_BG"));
    if (back.isNull()) {
        // A skin without the background picture still gets a white plate the size of the widget,
        // so the text and dial stay visible.
        back = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        back.fill(Qt::white);
    }
    // Converts to a format a QPainter can draw into, whatever format the skin picture has.
    back = back.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter b(&back);
        b.setFont(SkinFont(QStringLiteral("Trebuchet MS"), 12));
        // Colours are written as packed numbers and turned into QColor by platform::toQColor.
        b.setPen(platform::toQColor(0x633606));
        DrawAntiAliasText(b, 17, 23, m_tekst);
        skin::Draw(b, m_skin, DialPictureName(m_wynik), 113, 2);
        b.setFont(SkinFont(QStringLiteral("Trebuchet MS"), 18, true));
        b.setPen(platform::toQColor(0x2B9A00));
        DrawAntiAliasText(b, 185, 17, QStringLiteral("%1%").arg(m_wynik));
    }
    p.drawImage(0, 0, back);
}
