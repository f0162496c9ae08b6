/*
 * Builds the shell's skinned push buttons, drawn check boxes, list boxes and bold captions, so the
 * windows share one set of looks. Both button makers pass their size family, picture set and text
 * colour to one local helper, which adds the shared bold 9-point face. List boxes get their font
 * before their rows are fitted. Captions are set as plain text with their colour placed in the
 * label's palette.
 */
#include "shell/ShellControls.h"

#include "controls/DrawnCheckBox.h"
#include "controls/FontFaces.h"
#include "controls/SkinButton.h"
#include "controls/TextRows.h"

#include <QLabel>
#include <QListWidget>

namespace {

// Size, picture set and colour go to the skin button as one aggregate, next to a bold 9-point face
// that every button here shares.
TKvResButton *button(QWidget *parent, const QString &caption, const QRect &geometry, TKvResButton::TRozmiar size,
                     int set, const QColor &text)
{
    return controls::NewSkinButton(parent, caption, geometry,
                                   {size, set, text, SkinFont(QStringLiteral("Tahoma"), 9, true)});
}

} // namespace

TKvResButton *MakeButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    return button(parent, caption, geometry, TKvResButton::roz32, 1, QColor(0x10, 0x30, 0x4a));
}

TKvResButton *MakeBarButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    // Takes the same size family, picture set and text colour as MakeButton.
    return button(parent, caption, geometry, TKvResButton::roz32, 1, QColor(0x10, 0x30, 0x4a));
}

TKVCheckBox *MakeCheckBox(QWidget *parent, const QString &caption, const QRect &geometry, int radioGroup)
{
    return controls::NewDrawnCheckBox(parent, caption, geometry, radioGroup);
}

QListWidget *MakeListBox(QWidget *parent, const QString &objectName, const QRect &geometry)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setGeometry(geometry);
    list->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
    // Runs after setFont, so the list already carries its final font when its rows are fitted.
    controls::FitRowsToText(list);
    return list;
}

void SetCaptionText(QLabel *label, const QString &text, int pointSize, const QColor &color)
{
    // Plain text keeps the label from reading tags in the text as rich text.
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    // The palette is copied, changed and set back; WindowText is the role a QLabel draws its text
    // with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setText(text);
}
