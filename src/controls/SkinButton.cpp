#include "controls/SkinButton.h"

namespace controls {

TKvResButton *NewSkinButton(QWidget *parent, const QString &caption, const QRect &geometry, const ButtonLook &look)
{
    auto *b = new TKvResButton(parent);
    b->setRozmiar(look.size);
    b->setSkladowe(TKvResButton::el3);
    b->setGrafikaIndex(look.pictureSet);
    b->setCaption(caption);
    b->setFontColor(look.text);
    if (look.font.resolveMask() != 0)
        b->setFont(look.font);
    b->setGeometry(geometry.x(), geometry.y(), geometry.width(), b->height());
    return b;
}

} // namespace controls
