#pragma once
// A check box or radio button whose pictures are drawn here rather than taken from the skin
// pack, for the windows that make their controls in code (the shell's and the lesson road's).
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;
class TKVCheckBox;

namespace controls {

// 18 x 18 picture of a box or a round radio, ticked or not, plain or hovered.
QImage CheckBoxPicture(bool checked, bool radio, bool hot);

// A check box, or with radioGroup > 0 a radio button of that group, unchecked, with the four
// pictures above, a 9-point Tahoma caption and the given geometry.
TKVCheckBox *NewDrawnCheckBox(QWidget *parent, const QString &caption, const QRect &geometry, int radioGroup);

} // namespace controls
