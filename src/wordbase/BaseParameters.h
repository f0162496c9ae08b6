#pragma once
// TForm32 "Parametry bazy": the parameters of the current word base, or a new, empty base
// when no base is current (BaseId empty). OK writes the globals and skol_s.txt; each refusal
// shows its message and keeps the dialog open with what it holds.
#include "learning/ItemDialogsFrame.h"
#include "wordbase/BaseParametersLogic.h"

#include <functional>

class QCheckBox;
class QComboBox;

class TForm32 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm32(QWidget *parent = nullptr);

    QLineEdit *E_Nazwa = nullptr;
    QLineEdit *E_Id_czesci = nullptr;
    QLineEdit *E_Autor = nullptr;
    QComboBox *CB_Jezyk = nullptr;
    QComboBox *CB_jezyk_tlum = nullptr;
    TAALabel *L_Cd = nullptr;
    QLineEdit *E_Cd = nullptr;
    TKvResButton *bPrzegladaj = nullptr;
    // Hidden: the script follows the base as it stands, the box only carries it.
    TAALabel *L_Charset = nullptr;
    QComboBox *CB_Charset = nullptr;
    QComboBox *CB_Charset_tlum = nullptr;
    QCheckBox *CB_Duze_litery = nullptr;
    QCheckBox *CB_L_mnoga = nullptr;
    QCheckBox *CB_Tryb_nauki2 = nullptr;
    QCheckBox *CB_Dodawaj_CD_Drv = nullptr;
    QCheckBox *chKlawiaturka = nullptr;
    TKvResButton *K_OK = nullptr;
    TKvResButton *K_Anuluj = nullptr;

    // The folder picker of "Przeglądaj ..." (tests fake it); unset: a folder dialog.
    std::function<QString()> chooseFolder;

    // "OK": true when the parameters were stored and written.
    bool ok();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showForm(const baseparams::BaseParamsForm &f);
    // Rows below the language go one under another with no band for the hidden ones, and the
    // dialog ends under its buttons.
    void layOutRows();
    baseparams::BaseParamsForm formValues() const;
    QList<baseparams::ScriptEntry> m_scripts;
};

extern TForm32 *Form32;
