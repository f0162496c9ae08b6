#include "shell/ShellControls.h"

#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// 18 x 18 pictures of a box or a round radio, ticked or not, plain or hovered.
QImage checkPicture(bool checked, bool radio, bool hot)
{
    QImage img(18, 18, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1.5, 1.5, 15, 15);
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
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x78, 0xc0));
        if (radio) {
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

TKvResButton *button(QWidget *parent, const QString &caption, const QRect &geometry, TKvResButton::TRozmiar size,
                     int set, const QColor &text)
{
    auto *b = new TKvResButton(parent);
    b->setRozmiar(size);
    b->setSkladowe(TKvResButton::el3);
    b->setGrafikaIndex(set);
    b->setCaption(caption);
    b->setFontColor(text);
    b->setFont(SkinFont(QStringLiteral("Tahoma"), 9, true));
    b->setGeometry(geometry.x(), geometry.y(), geometry.width(), b->height());
    return b;
}

} // namespace

TKvResButton *MakeButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    return button(parent, caption, geometry, TKvResButton::roz32, 1, QColor(0x10, 0x30, 0x4a));
}

TKvResButton *MakeBarButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    return button(parent, caption, geometry, TKvResButton::roz32, 1, QColor(0x10, 0x30, 0x4a));
}

TKvResButton *MakeSmallButton(QWidget *parent, const QString &caption, int x, int y)
{
    return button(parent, caption, QRect(x, y, 22, 22), TKvResButton::roz22, 4, QColor(0x10, 0x30, 0x4a));
}

TKVCheckBox *MakeCheckBox(QWidget *parent, const QString &caption, const QRect &geometry, int radioGroup)
{
    auto *c = new TKVCheckBox(parent);
    const bool radio = radioGroup > 0;
    c->setRadioStyle(radio);
    c->setRadioGroup(radioGroup);
    c->setGfxChecked(checkPicture(true, radio, false));
    c->setGfxUnChecked(checkPicture(false, radio, false));
    c->setGfxHotChecked(checkPicture(true, radio, true));
    c->setGfxHotUnChecked(checkPicture(false, radio, true));
    c->setSpacing(6);
    c->setFont(SkinFont(QStringLiteral("Tahoma"), 9, false));
    c->setFontColor(QColor(0x1c, 0x2b, 0x39));
    c->setCaption(caption);
    c->setGeometry(geometry);
    c->setChecked(false);
    return c;
}
