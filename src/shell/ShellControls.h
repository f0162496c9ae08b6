#pragma once
// How the shell's windows make their skinned buttons and check boxes, so every window looks
// alike: one place for the size families and picture sets they use.
#include "controls/KvResButton.h"

#include <QImage>
#include <QRect>

class QColor;
class QLabel;
class QListWidget;
class TKVCheckBox;

// A push button of the window body (height 32, blue set).
TKvResButton *MakeButton(QWidget *parent, const QString &caption, const QRect &geometry);
// A button of a title bar (height 32, second set).
TKvResButton *MakeBarButton(QWidget *parent, const QString &caption, const QRect &geometry);

// A check box, or with radioGroup > 0 a radio button of that group, with pictures of ours.
TKVCheckBox *MakeCheckBox(QWidget *parent, const QString &caption, const QRect &geometry, int radioGroup = 0);

// A one-line caption in bold Tahoma of `pointSize` points and `color`, shown as plain text: a
// styled rich-text label draws the same only after building a text document and laying it out,
// and the main window's version caption was the start's first such document.
void SetCaptionText(QLabel *label, const QString &text, int pointSize, const QColor &color);

// A plain list of the dialogs (Tahoma 9).
QListWidget *MakeListBox(QWidget *parent, const QString &objectName, const QRect &geometry);
