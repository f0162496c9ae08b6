#pragma once
// Boxes of thematic groups: to narrow a list, as the browser and the flashcard choice offer
// them, and to put new units in, as the item editor and the QA import offer them.
#include <QList>
#include <QString>

class QComboBox;

// A first entry for "any group", then every group whose code is above 0, in table order.
// Fills `box` and returns the code behind each entry after the first; entry 0 is selected.
QList<int> FillGroupBox(QComboBox *box, const QString &firstEntry);
// Every group whose code is not 0, in table order. Fills `box` and returns the code behind
// each entry; the first is selected.
QList<int> FillUnitGroupBox(QComboBox *box);
