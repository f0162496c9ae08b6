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

// The small 22 x 22 button of dialog bands and title bars with one sign ("×", "_", "▲"): one
// look in every window, the sign in dark ink on a light face so that it is clearly seen, and
// centred on the face by its ink (the underscore of minimising across only, keeping its place
// low on the face).
TKvResButton *NewSmallButton(QWidget *parent, const QString &sign, const QPoint &at);

// The band a window's close button stands at the right end of: the 40-pixel band of a dialog's
// frame, or the 50-pixel title bar of a full-screen window (the exercise window's top row too).
enum class WindowBand { Dialog, FullScreen };

// Where the close button of a window `windowWidth` wide stands.
QPoint CloseButtonPlace(int windowWidth, WindowBand band);

// The close button "×" of every window, the same button in each: the small button at the right
// end of the window's band.
TKvResButton *NewCloseButton(QWidget *window, WindowBand band);

// The minimise button "_" of a full-screen window, just left of its close button.
TKvResButton *NewMinimiseButton(QWidget *window);

} // namespace controls
