#pragma once
// A box of thematic groups as the browser and the flashcard choice offer them: a first entry
// for "any group", then every group whose code is above 0, in table order.
#include <QList>
#include <QString>

class QComboBox;

// Fills `box` and returns the code behind each entry after the first; entry 0 is selected.
QList<int> FillGroupBox(QComboBox *box, const QString &firstEntry);
