#include "controls/SkinButton.h"

#include "controls/FontFaces.h"
#include "controls/GdiText.h"

#include <QFontMetricsF>

#include <cmath>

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

TKvResButton *NewSmallButton(QWidget *parent, const QString &sign, const QPoint &at)
{
    TKvResButton *b = NewSkinButton(parent, sign, QRect(at, QSize(22, 22)),
                                    {TKvResButton::roz22, 4, QColor(0x10, 0x30, 0x4a),
                                     SkinFont(QStringLiteral("Tahoma"), 9, true)});
    // The button places a caption by its advance and line, which leaves a lone sign low and
    // to the right of the face's middle: move it by what its ink is off.
    const QRectF ink = QFontMetricsF(b->font()).tightBoundingRect(sign);
    if (ink.isEmpty())
        return b;
    const QPoint line = b->CaptionPosition();
    const double inkX = line.x() + ink.center().x();
    const double inkY = line.y() + WideTextAscent(b->font()) + ink.center().y();
    b->setKorektaCaption(int(std::nearbyint(b->width() / 2.0 - inkX)));
    if (sign != QLatin1String("_"))
        b->setKorektaCaptionY(int(std::nearbyint(b->height() / 2.0 - inkY)));
    return b;
}

QPoint CloseButtonPlace(int windowWidth, WindowBand band)
{
    // 14 pixels from the right edge; down the middle of the band.
    return band == WindowBand::Dialog ? QPoint(windowWidth - 36, 9) : QPoint(windowWidth - 36, 14);
}

TKvResButton *NewCloseButton(QWidget *window, WindowBand band)
{
    return NewSmallButton(window, QStringLiteral("×"), CloseButtonPlace(window->width(), band));
}

TKvResButton *NewMinimiseButton(QWidget *window)
{
    return NewSmallButton(window, QStringLiteral("_"), CloseButtonPlace(window->width(), WindowBand::FullScreen) - QPoint(26, 0));
}

} // namespace controls
