/*
 * Paints 18 x 18 check-box and radio pictures with QPainter and caches one per combination of
 * ticked, round and hovered. It also builds TKVCheckBox controls that use these pictures, with a
 * fixed font, colour and spacing, starting unchecked.
 */
#include "controls/DrawnCheckBox.h"

#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"

#include <QPainter>
#include <QPainterPath>

namespace controls {

namespace {

QImage drawCheckBoxPicture(bool checked, bool radio, bool hot)
{
    QImage img(18, 18, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1.5, 1.5, 15, 15);
    // Hovering changes only the outline colour and the gradient's lower colour; the tick and dot
    // keep one colour.
    p.setPen(QPen(hot ? QColor(0x1f, 0x78, 0xc0) : QColor(0x4a, 0x6a, 0x86), 1.2));
    QLinearGradient g(0, 0, 0, 18);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, hot ? QColor(0xd8, 0xea, 0xf8) : QColor(0xe4, 0xea, 0xf0));
    p.setBrush(g);
    if (radio)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, 3, 3);
    if (checked) {
        if (radio) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x1f, 0x78, 0xc0));
            // The 5..13 dot is centred on the outline, which spans 1.5..16.5.
            p.drawEllipse(QRectF(5, 5, 8, 8));
        } else {
            QPainterPath tick;
            tick.moveTo(4.5, 9);
            tick.lineTo(7.5, 12.5);
            tick.lineTo(13.5, 5);
            p.setPen(QPen(QColor(0x1f, 0x78, 0xc0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
    }
    return img;
}

} // namespace

QImage CheckBoxPicture(bool checked, bool radio, bool hot)
{
    // Hundreds of boxes are made at start from these eight pictures; drawn once, shared after.
    static QImage drawn[8];
    // Each flag is one bit of the index, e.g. ticked, round and not hovered gives 4 | 2 = 6.
    QImage &pic = drawn[(checked ? 4 : 0) | (radio ? 2 : 0) | (hot ? 1 : 0)];
    if (pic.isNull())
        pic = drawCheckBoxPicture(checked, radio, hot);
    // QImage copies share the cached pixels.
    return pic;
}

TKVCheckBox *NewDrawnCheckBox(QWidget *parent, const QString &caption, const QRect &geometry, int radioGroup)
{
    auto *c = new TKVCheckBox(parent);
    // A group of 0 or below makes a plain check box.
    const bool radio = radioGroup > 0;
    c->setRadioStyle(radio);
    c->setRadioGroup(radioGroup);
    c->setGfxChecked(CheckBoxPicture(true, radio, false));
    c->setGfxUnChecked(CheckBoxPicture(false, radio, false));
    c->setGfxHotChecked(CheckBoxPicture(true, radio, true));
    c->setGfxHotUnChecked(CheckBoxPicture(false, radio, true));
    c->setSpacing(6);
    c->setFont(SkinFont(QStringLiteral("Tahoma"), 9, false));
    c->setFontColor(QColor(0x1c, 0x2b, 0x39));
    c->setCaption(caption);
    c->setGeometry(geometry);
    c->setChecked(false);
    return c;
}

} // namespace controls
