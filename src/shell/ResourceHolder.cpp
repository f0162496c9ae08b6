/*
 * Keeps the shared media pieces on one widget: the constructor creates the image list as a child
 * and paints the two answer marks once, and the two player methods forward to the sound layer's
 * own accessors.
 */
#include "shell/ResourceHolder.h"

#include "controls/MyImageList.h"
#include "sound/WordSound.h"

#include <QPainter>
#include <QPainterPath>

TForm5 *Form5 = nullptr;

namespace {

// Paints an 18 x 18 mark on a transparent image: a green disc with a white tick when right is
// true, otherwise a red disc with a white cross; the one-pixel inset keeps the antialiased edge
// inside the image.
QImage answerMark(bool right)
{
    QImage img(18, 18, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = right ? QColor(0x3c, 0xa0, 0x3c) : QColor(0xd0, 0x3a, 0x30);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 16, 16));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        QPainterPath tick;
        tick.moveTo(5, 9.5);
        tick.lineTo(8, 12.5);
        tick.lineTo(13, 6);
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(6, 6), QPointF(12, 12));
        p.drawLine(QPointF(12, 6), QPointF(6, 12));
    }
    return img;
}

} // namespace

TForm5::TForm5(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    MyImageList1 = new TMyImageList(this);
    stan_ok = answerMark(true);
    stan_bad = answerMark(false);
}

sound::TMciPlayer &TForm5::MediaPlayer1()
{
    return sound::MediaPlayer1();
}

sound::TOggPlayer &TForm5::OggPlayer1()
{
    return sound::OggPlayer1();
}
