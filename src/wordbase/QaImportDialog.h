#pragma once
// TfrmImportQa "Importuj QA": the thematic group that the units of a question-answer file go
// to, chosen among the groups the item editor offers, with "Dodaj grupę" as the editor has it.
//
// Usage: frmImportQa->setFileName(name); frmImportQa->exec() == QDialog::Accepted, then
// frmImportQa->chosenGroupCode().
#include "learning/ItemDialogsFrame.h"

#include <QList>

class QComboBox;

class TfrmImportQa : public TExDialog
{
    Q_OBJECT
public:
    explicit TfrmImportQa(QWidget *parent = nullptr);

    TAALabel *L_Plik = nullptr;       // the file's name
    QComboBox *CB_Gr_Tem = nullptr;   // the groups
    TKvResButton *K_Dodaj_Grupe = nullptr;
    TKvResButton *K_OK = nullptr;     // "Importuj"
    TKvResButton *K_Anuluj = nullptr;

    void setFileName(const QString &name);
    // The code of the group chosen; 0 when the box is empty.
    int chosenGroupCode() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;

private:
    void addGroup();
    QList<int> m_groupCodes;
};

extern TfrmImportQa *frmImportQa;
