/*
 * Fills combo boxes with thematic groups from the global group tables and returns a list of codes
 * that runs alongside the entries. In FillGroupBox the leading "any group" entry shifts the codes
 * one place behind the box indices; FillUnitGroupBox has no such entry, so the indices match
 * directly.
 */
#include "wordbase/GroupBox.h"

#include "core/ThematicGroups.h"

#include <QComboBox>

QList<int> FillGroupBox(QComboBox *box, const QString &firstEntry)
{
    QList<int> codes;
    box->clear();
    box->addItem(firstEntry);
    // Groups are numbered from 1, and the loop stops at GroupCount or at the table capacity,
    // whichever is smaller.
    for (int g = 1; g <= wordbase::GroupCount && g <= wordbase::kGroupCapacity; ++g) {
        if (wordbase::GroupCodes[g] <= 0)
            continue;
        box->addItem(wordbase::GroupNames[g]);
        codes.append(wordbase::GroupCodes[g]);
    }
    box->setCurrentIndex(0);
    return codes;
}

QList<int> FillUnitGroupBox(QComboBox *box)
{
    QList<int> codes;
    box->clear();
    for (int g = 1; g <= wordbase::GroupCount && g <= wordbase::kGroupCapacity; ++g) {
        // Unlike FillGroupBox, negative codes are listed here; only 0 is skipped.
        if (wordbase::GroupCodes[g] == 0)
            continue;
        box->addItem(wordbase::GroupNames[g]);
        codes.append(wordbase::GroupCodes[g]);
    }
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    return codes;
}
