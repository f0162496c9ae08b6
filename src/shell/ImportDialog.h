#pragma once
// TForm3 "Import powtórek": another account's repetitions into the logged-in learner's, from an
// installed earlier version (found through the Wine registry) or from another account of this
// installation. Opened by "Importuj powtórki" of the settings dialog.
#include "learning/ItemDialogsFrame.h"

#include "shell/RepetitionImport.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class TAALabel;
class TKVCheckBox;

class TForm3 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    QComboBox *CB_Wersja = nullptr;
    TKvResButton *K_Pokaz = nullptr;      // "Znajdź program"
    TAALabel *Label1 = nullptr;           // prompt
    QListWidget *ListBox1 = nullptr;      // accounts
    QListWidget *ListBox2 = nullptr;      // bases
    TAALabel *L_Haslo = nullptr;
    QLineEdit *E_Haslo = nullptr;         // the chosen account's password, when it has one
    TKVCheckBox *Ch_niekasuj = nullptr;   // "Pozostaw istniejące powtórki"
    TKVCheckBox *Ch_slowka_tez = nullptr; // "Importuj słówka użytkownika" (hidden)
    TAALabel *L_Uwaga = nullptr;
    TKvResButton *k_importuj = nullptr;   // "Importuj powtórki"
    TKvResButton *K_Zamknij = nullptr;

    void K_PokazClick();
    // False when nothing was imported (no file, wrong password, nothing chosen).
    bool k_importujClick();

    const QString &sourceFolder() const { return m_sourceFolder; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void accountChosen(int row);
    bool passwordNeeded(int row) const;

    repimport::SourceVersion m_version = repimport::SourceVersion::Current60;
    QString m_sourceFolder;
    QList<repimport::SourceAccount> m_accounts;
    QList<shell::BaseListEntry> m_bases;
};

extern TForm3 *Form3;
