#pragma once
// The program's one way of making a skinned button: the picture family and set, the text's
// colour and font, and the place; the button takes the height of its picture family. Each
// group of windows keeps its look in a ButtonLook of its own.
#include "controls/KvResButton.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace controls {

struct ButtonLook
{
    TKvResButton::TRozmiar size = TKvResButton::roz32;
    int pictureSet = 1;      // GrafikaIndex
    QColor text = Qt::black;
    QFont font;              // a font with nothing set keeps the button's own (Tahoma 8)
};

TKvResButton *NewSkinButton(QWidget *parent, const QString &caption, const QRect &geometry,
                            const ButtonLook &look = {});

} // namespace controls
