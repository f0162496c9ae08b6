#pragma once
// How the windows of the lesson road make their skinned buttons, check boxes and plain lists,
// so that they look alike.
#include "controls/KvResButton.h"

#include <QRect>

class QListWidget;
class TKVCheckBox;

namespace road {

// A push button (height 32, or 22 for the small family), caption in bold Tahoma.
TKvResButton *MakeButton(QWidget *parent, const QString &caption, const QRect &geometry,
                         TKvResButton::TRozmiar size = TKvResButton::roz32);
// A check box, or with radioGroup > 0 a radio button of that group.
TKVCheckBox *MakeCheckBox(QWidget *parent, const QString &caption, const QRect &geometry, int radioGroup = 0);
// A list of text rows of `rowHeight` pixels: selected rows white on navy.
QListWidget *MakeRowList(QWidget *parent, const QRect &geometry, int rowHeight);

} // namespace road
