#pragma once
// TForm12 "Ustawienia": the logged-in learner's settings on three pages, the upkeep of his
// data (clearing the repetitions, reading a backup of them, putting aside his changes to the
// word base) and the versions of the program and of the skin pack.
//
// Usage (main window): Form12->exec(). OK checks the two interval fields, writes the settings
// globals and saves the settings file; "Anuluj", the close button and Esc change nothing.
#include "learning/ItemDialogsFrame.h"

#include "core/UserSettings.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QScrollBar;
class TAALabel;
class TKVCheckBox;

class TForm12 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);

    // Page buttons.
    TKvResButton *btnCwiczenia = nullptr;
    TKvResButton *btnPowtorki = nullptr;
    TKvResButton *btnInne = nullptr;
    QWidget *pageCwiczenia = nullptr;
    QWidget *pagePowtorki = nullptr;
    QWidget *pageInne = nullptr;

    // "Ćwiczenia"
    QComboBox *CB_Rodzaj_Cw = nullptr;
    QListWidget *LB_Cw_dostepne = nullptr;
    TAALabel *Label5 = nullptr;
    QListWidget *LB1 = nullptr;
    TKVCheckBox *CB_Bonus_koniec = nullptr;
    TKVCheckBox *CB_Czy_zdania = nullptr;

    // "Powtórki"
    QComboBox *CB_Cw_Wyznacz = nullptr;
    QComboBox *CB_Cw_Wyznacz_Zd = nullptr;
    QScrollBar *CB_Czestosc_powtorek = nullptr;
    TAALabel *L_Czestosc = nullptr;
    QListWidget *CB_Typ = nullptr;
    TAALabel *L_Zmien = nullptr;
    QComboBox *CB_Cw = nullptr;
    TKvResButton *K_Kasuj_pow = nullptr;
    TKvResButton *K_import = nullptr;

    // "Inne"
    TAALabel *Label14 = nullptr;
    QLineEdit *E_P_Powt_inter_umiesz = nullptr;
    TAALabel *Label17 = nullptr;
    QLineEdit *E_P_Powt_juz_Umiem = nullptr;
    TKVCheckBox *CB_Info_po_cwicz = nullptr;
    QListWidget *ListBox1 = nullptr;
    TKvResButton *K_import_kopia1 = nullptr;
    TAALabel *L_Kat_usera = nullptr;
    TKvResButton *k_baza_param = nullptr;
    TKvResButton *btnAktual = nullptr;
    TKvResButton *K_usun_zmieniane = nullptr;

    // Always there.
    TAALabel *lblAPP = nullptr;
    TKvResButton *b_ok = nullptr;
    TKvResButton *KvResButton2 = nullptr; // "Anuluj"
    // Follow their settings without being on a page.
    QComboBox *CB_Tryb_Nauki = nullptr;
    TKVCheckBox *CB_Intens_1 = nullptr;
    TKVCheckBox *CB_Czy_statystyka = nullptr;

    // The page shown: 0, 1 or 2.
    int page() const { return m_page; }
    void showPage(int page);

    // OK: false (the dialog stays open, nothing stored) when an interval field is refused.
    bool b_okClick();
    // The backup list's file names, in list order.
    const QStringList &backupFiles() const { return m_backupFiles; }

    // "Parametry bazy": the word base's parameters dialog; nothing while unset.
    static std::function<void()> openBaseParameters;

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;

private:
    void fillKindList();
    void fillKindFilterList();
    void fillBackupList();
    void kindListItemChanged(QListWidgetItem *item);
    void kindFilterRowChosen(int row);
    void kindFilterChoiceChosen(int choice);
    void clearRepetitions();
    void restoreBackup();
    void removeBaseChanges();

    std::array<std::array<bool, settings::kKindCount + 1>, settings::kKindRows + 1> m_kinds{};
    std::array<int, settings::kKindCount + 1> m_kindFilter{};
    QList<int> m_listedKinds;
    QStringList m_backupFiles;
    QString m_chosenBackup;
    double m_factorShown = 0.0;
    int m_positionShown = 0;
    int m_page = 0;
    bool m_filling = false;
};

extern TForm12 *Form12;
