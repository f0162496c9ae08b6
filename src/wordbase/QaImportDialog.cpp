/*
 * Lets the user pick the thematic group that imported units go to, and add a new group on the
 * spot. Each showing refills the combo box and keeps `m_groupCodes` parallel to it, so row i of
 * the box has the code `m_groupCodes[i]`. `addGroup` appends to both at once, and
 * `chosenGroupCode` turns the current row back into a code. "Importuj" is shown only while there
 * is at least one group, and Enter accepts only while it is shown.
 */
#include "wordbase/QaImportDialog.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/KvResButton.h"
#include "core/DatabaseParams.h"
#include "core/ThematicGroups.h"
#include "wordbase/GroupBox.h"
#include "wordbase/NewGroupPrompt.h"

#include <QComboBox>
#include <QKeyEvent>

TfrmImportQa *frmImportQa = nullptr;

TfrmImportQa::TfrmImportQa(QWidget *parent)
    : TExDialog(QSize(360, 190), QStringLiteral("Importuj QA"), QStringLiteral("Importuj QA"), parent)
{
    setObjectName(QStringLiteral("frmImportQa"));
    helpPage = QStringLiteral("wlasne_bazy.html");
    L_Plik = itemdialogs::MakeDialogLabel(this, QString(), QRect(20, 42, 320, 34));
    L_Plik->setWordWrap(true);
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Grupa tematyczna:"), QRect(20, 86, 130, 18));
    CB_Gr_Tem = new controls::ComboBox(this);
    CB_Gr_Tem->setObjectName(QStringLiteral("CB_Gr_Tem"));
    CB_Gr_Tem->setGeometry(150, 84, 190, 22);
    K_Dodaj_Grupe = itemdialogs::MakeDialogButton(this, QStringLiteral("Dodaj grupę"), 20, 140, 110);
    K_OK = itemdialogs::MakeDialogButton(this, QStringLiteral("Importuj"), 150, 140, 90);
    K_Anuluj = itemdialogs::MakeDialogButton(this, QStringLiteral("Anuluj"), 250, 140, 90);
    connect(K_Dodaj_Grupe, &TKvResButton::clicked, this, &TfrmImportQa::addGroup);
    connect(K_OK, &TKvResButton::clicked, this, [this] { accept(); });
    connect(K_Anuluj, &TKvResButton::clicked, this, [this] { reject(); });
}

void TfrmImportQa::setFileName(const QString &name)
{
    L_Plik->setCaption(QStringLiteral("Plik: ") + name);
}

void TfrmImportQa::showEvent(QShowEvent *event)
{
    // Rebuilt at every showing, so groups added or removed elsewhere since the last showing are
    // picked up.
    m_groupCodes = FillUnitGroupBox(CB_Gr_Tem);
    // The item editor offers a new group on the same condition.
    K_Dodaj_Grupe->setVisible(dbparams::BaseEditable);
    // With no groups the dialog cannot be accepted; a successful `addGroup` shows the button
    // again.
    K_OK->setVisible(!m_groupCodes.isEmpty());
    TExDialog::showEvent(event);
    CB_Gr_Tem->setFocus();
}

bool TfrmImportQa::previewKey(QKeyEvent *event)
{
    // Enter is always consumed here, even when the button is hidden, so it never reaches the base
    // dialog's own handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (K_OK->isVisible())
            accept();
        return true;
    }
    return TExDialog::previewKey(event);
}

void TfrmImportQa::addGroup()
{
    // A code of 0 or less means no group was made, and nothing changes; otherwise the name and the
    // code are appended together to keep the two lists in step.
    if (const int code = AskNewThematicGroup(); code > 0) {
        CB_Gr_Tem->addItem(wordbase::GroupNames[wordbase::GroupCount]);
        m_groupCodes.append(code);
        CB_Gr_Tem->setCurrentIndex(CB_Gr_Tem->count() - 1);
        K_OK->show();
    }
}

int TfrmImportQa::chosenGroupCode() const
{
    const int row = CB_Gr_Tem->currentIndex();
    // An out-of-range row, such as -1 for an empty box, gives 0.
    return row >= 0 && row < m_groupCodes.size() ? m_groupCodes[row] : 0;
}
