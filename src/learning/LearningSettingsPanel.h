#pragma once
// The learning settings that the sections chooser and the learning setup window both offer in
// a blue frame: the learning mode, whether example sentences join the words, and the filter
// by level, part of speech and kind of unit. One layout for both windows.
#include <QRect>
#include <QStringList>

class QComboBox;
class QWidget;
class TAALabel;
class TKVCheckBox;
class TKvGroupFrame;

namespace road {

// A drop-down list in the windows' Verdana, with `rows`.
QComboBox *MakeComboBox(QWidget *parent, const QRect &geometry, const QStringList &rows = {});

struct LearningSettingsBoxes
{
    TKvGroupFrame *frame = nullptr;
    QComboBox *mode = nullptr;          // CB_tryb_nauki, filled by its window
    TKVCheckBox *sentences = nullptr;   // CB_Czy_Zdania
    QComboBox *level = nullptr;         // CB_Poziom
    QComboBox *partOfSpeech = nullptr;  // CB_Rodzaj
    QComboBox *kind = nullptr;          // CB_Jakie_Cw
    int nextRowY = 0;                   // where the window's own rows go on
};

// The frame at `geometry` with its rows; the window adds its own rows from nextRowY on.
LearningSettingsBoxes MakeLearningSettingsBoxes(QWidget *parent, const QRect &geometry);
// A further row of the frame: its label and a drop-down list of `rows`.
QComboBox *AddSettingsRow(LearningSettingsBoxes &boxes, const QString &label, const QStringList &rows, int width = 0);

} // namespace road
