/*
 * Builds the blue "Ustawienia nauki" frame with its fixed rows, laid out one under another in
 * 30-pixel steps. Each row is a Verdana label at x 16 and a drop-down at x 170. The rows start at
 * y 38 and run mode (empty, filled by the window), the sentences checkbox, level, part of speech
 * and unit kind. The returned nextRowY (188 after the fixed rows) lets the window append its own
 * rows with AddSettingsRow.
 */
#include "learning/LearningSettingsPanel.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvGroupFrame.h"
#include "learning/RoadControls.h"

#include <QComboBox>

namespace road {

namespace {

// The label column is BoxX - LabelX - 4 = 150 pixels wide, so labels end 4 pixels before the
// drop-downs.
constexpr int LabelX = 16, BoxX = 170, RowStep = 30;

} // namespace

QComboBox *MakeComboBox(QWidget *parent, const QRect &geometry, const QStringList &rows)
{
    auto *box = new controls::ComboBox(parent);
    box->setGeometry(geometry);
    box->setFont(SkinFont(QStringLiteral("Verdana"), 9));
    box->addItems(rows);
    return box;
}

QComboBox *AddSettingsRow(LearningSettingsBoxes &b, const QString &label, const QStringList &rows, int width)
{
    // Width 0 stretches the box to 16 pixels short of the frame's right edge: a 420-wide frame
    // gives 420 - 170 - 16 = 234.
    const int boxWidth = width > 0 ? width : b.frame->width() - BoxX - 16;
    // The label sits 2 pixels lower than its 24-high box so its text lines up with the box's text.
    MakeLabel(b.frame, QRect(LabelX, b.nextRowY + 2, BoxX - LabelX - 4, 20), SkinFont(QStringLiteral("Verdana"), 9),
              label);
    QComboBox *box = MakeComboBox(b.frame, QRect(BoxX, b.nextRowY, boxWidth, 24), rows);
    b.nextRowY += RowStep;
    return box;
}

LearningSettingsBoxes MakeLearningSettingsBoxes(QWidget *parent, const QRect &geometry)
{
    LearningSettingsBoxes b;
    b.frame = new TKvGroupFrame(parent);
    b.frame->setObjectName(QStringLiteral("Panel1"));
    b.frame->setFrameType(TKvGroupFrame::ftFrame_Blue);
    b.frame->setCaption(QStringLiteral(" Ustawienia nauki"));
    b.frame->setShowCaption(true);
    b.frame->setGeometry(geometry);
    b.nextRowY = 38;
    b.mode = AddSettingsRow(b, QStringLiteral("Tryb nauki:"), {});
    // The checkbox takes a row of its own without AddSettingsRow, so nextRowY is advanced by hand
    // below.
    b.sentences = MakeCheckBox(b.frame, QStringLiteral("Dołączaj ćw. na zdaniach - przykłady użycia słówek"),
                               QRect(LabelX, b.nextRowY, geometry.width() - 2 * LabelX, 20));
    b.nextRowY += RowStep;
    // Row index equals the value: 0 "dowolny" (any), then 1..4, so a stored level can be used
    // directly as the current index.
    b.level = AddSettingsRow(b, QStringLiteral("Poziom:"), {"dowolny", "1", "2", "3", "4"});
    b.partOfSpeech = AddSettingsRow(
        b, QStringLiteral("Rodzaj:"),
        {"dowolny", "rzeczownik", "przymiotnik", "czasownik", "inne", "zdania", "przysłówek"});
    b.kind = AddSettingsRow(b, QStringLiteral("Jednostka:"), {"dowolny", "słówko", "zdanie", "tryb QA"});
    return b;
}

} // namespace road
