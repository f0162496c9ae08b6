#pragma once
// How the bonus exercise windows make their common parts, so that they look alike: the
// full-screen frameless window with its background and title bar, skinned buttons, labels,
// and the small pictures of the exercises (status marks, chips, tiles, dots, the note).
#include "controls/KvResButton.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <functional>

class QKeyEvent;
class QLabel;
class QWidget;
class TAALabel;
class TKvBelka;

namespace bonus {

// A push button of the skin (height 32), caption in bold Tahoma.
TKvResButton *MakeButton(QWidget *parent, const QString &caption, const QRect &geometry);
// A transparent anti-aliased label.
TAALabel *MakeLabel(QWidget *parent, const QRect &geometry, const QFont &font, const QColor &colour,
                    const QString &caption = QString());

// Name, frameless 1024 x 768, the 8-point Tahoma of plain controls; a background label over
// the whole window and the title bar on top, with "_" and "×" at its right end.
struct FullScreenParts
{
    QLabel *background = nullptr;
    TKvBelka *belka = nullptr;
    TKvResButton *minimise = nullptr;
    TKvResButton *exit = nullptr;
};
FullScreenParts SetUpBonusWindow(QWidget *window, const QString &objectName, const QString &title);
// The title bar's buttons: "?" (made here) and F1 open the help page of the moment; "_"
// minimises; "×" asks the exit box first when `askExit`, else closes the window at once.
TKvResButton *WireTitleBar(QWidget *window, const FullScreenParts &parts, std::function<QString()> helpPage,
                           bool askExit);
// F1 (help) and Esc (close) of a bonus window; true when the key was taken.
bool HandleBonusKeys(QWidget *window, QKeyEvent *event, const QString &helpPage);
// The help viewer at `page` through the shell's hook.
void ShowBonusHelp(const QString &page);

// The program's hint window at once beside `over` with `markup`; HideHint hides it again.
void ShowHintAt(QWidget *over, const QString &markup);
void HideHint();
// File text made safe for the hint markup: its own "<B>", "</B>" and "<BR>" are dropped, so
// a file cannot turn the hint's bold or lines on and off.
QString HintSafe(const QString &fileText);

// The exercise pictures, drawn in the pack's palette.
QImage StatusPicture(bool ok);                 // stan_ok / stan_bad, 18 x 18
QImage ChipPicture(int width, int height);     // Pasek1: a word chip of the table
// Puzzel: a word tile of the definitions, a jigsaw piece whose knob takes the last `knob`
// pixels; the outline also serves as the tile's shape for the mouse.
QPainterPath TileOutline(int width, int height, int knob);
QImage TilePicture(int width, int height, int knob);
QImage DotPicture(bool highlighted);           // img_kropka / img_kropka_onmouse, 14 x 14
QImage NotePicture(int width, int height);     // IMG_Karteczka: the translation note

} // namespace bonus
