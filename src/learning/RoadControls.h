#pragma once
// How the windows of the lesson road make their skinned buttons, check boxes and plain lists,
// so that they look alike.
#include "controls/KvResButton.h"

#include <QRect>

#include <functional>

class QDialog;
class QFont;
class QKeyEvent;
class QLabel;
class QListWidget;
class TAALabel;
class TKVCheckBox;
class TKvBelka;
class TKvDialogWindow;

namespace road {

// A push button (height 32, or 22 for the small family), caption in bold Tahoma.
TKvResButton *MakeButton(QWidget *parent, const QString &caption, const QRect &geometry,
                         TKvResButton::TRozmiar size = TKvResButton::roz32);
// A check box, or with radioGroup > 0 a radio button of that group.
TKVCheckBox *MakeCheckBox(QWidget *parent, const QString &caption, const QRect &geometry, int radioGroup = 0);
// A transparent label in the dark ink of the road's texts.
TAALabel *MakeLabel(QWidget *parent, const QRect &geometry, const QFont &font, const QString &caption = QString());
// A list of text rows of `rowHeight` pixels: selected rows white on navy.
QListWidget *MakeRowList(QWidget *parent, const QRect &geometry, int rowHeight);
// The height of a row of such a list in its current font: never so low that accents are cut.
int RowListRowHeight(const QListWidget *list);
// Makes such a list no higher than it is and as high as a whole number of its rows, and lets
// it scroll by whole rows: no row is ever shown cut in half.
void KeepWholeRows(QListWidget *list);

// The keys every road and game window shares: Esc runs `onEscape`, F1 opens the help viewer on
// `helpPage` (RoadHooks.showHelp). True when the key was one of them.
bool HandleEscAndHelp(QKeyEvent *event, const std::function<void()> &onEscape, const QString &helpPage);

// What every window of the road sets first: its name, fixed size, title, modality and the
// 8-point Tahoma of its plain controls.
void SetUpRoadWindow(QDialog *window, const QString &objectName, const QSize &size, const QString &title);
// A full-screen window (1024 x 768) on the light background, with the background picture
// `image1` over the whole window and the band `belka` (50 pixels) on top of it.
void SetUpFullScreenWindow(QDialog *window, const QString &objectName, const QString &title, QLabel *&image1,
                           TKvBelka *&belka);
// The blue skinned dialog frame over the whole window, its band showing `caption`.
TKvDialogWindow *MakeBlueDialogFrame(QDialog *window, const QString &caption);

// The buttons of a full-screen window's band and foot: `help` opens the help viewer on
// `helpPage`, `minimise` minimises the program, `exit` asks the exit box and closes the window
// when the program ends. Any of them may be null.
void ConnectWindowButtons(QDialog *window, TKvResButton *help, TKvResButton *minimise, TKvResButton *exit,
                          const QString &helpPage);

} // namespace road
