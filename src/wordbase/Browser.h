#pragma once
// TForm2, the word-base browser: the whole base in a list, narrowed by six filters or a text
// search; the unit under the cursor described, moved to the trash and back, reset, commented,
// edited or deleted; units gathered in the working folder for a lesson, an own exercise,
// flashcards or the clipboard. Whatever way it is left, what changed is saved.
#include "wordbase/BrowserActions.h"
#include "wordbase/BrowserQuery.h"
#include "wordbase/WorkingFolder.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TAALabel;
class TBrowserGrid;
class TKVCheckBox;
class TKvBelka;
class TKvKlawiaturka;
class TKvResButton;

// What the browser opens in other subsystems. Empty hooks fall back as noted.
struct BrowserHooks
{
    // "Wczytaj ćwiczenie": the exercise list in its own-exercises mode, which leaves the chosen
    // exercise in SessionCount / LessonItems. Without it the button is hidden.
    std::function<void()> loadOwnExercise;
};
extern BrowserHooks BrowserWindowHooks;

class TForm2 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    QLabel *Image1 = nullptr;
    TKvBelka *Belka = nullptr;
    TKvResButton *K_wszystkie = nullptr, *K_Filtr = nullptr, *K_Szukaj = nullptr;
    TAALabel *lblIntro = nullptr;
    // The filter boxes' captions, each over its own box, in the boxes' order.
    std::array<TAALabel *, 6> L_filtry{};
    QComboBox *CB_Gr_Tem = nullptr, *CB_Poziom = nullptr, *CB_Rodzaj = nullptr, *CB_Jakie_Cw = nullptr,
              *CB_Uczone = nullptr, *CB_Filtr_2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    TKvResButton *b_ok = nullptr;
    TKvResButton *b_Klawiaturka = nullptr;
    TKvKlawiaturka *Klawiaturka = nullptr;
    TKVCheckBox *CH_Jak_ang = nullptr, *CH_Jak_pol = nullptr, *CH_Jak_cale = nullptr, *CH_Jak_duze = nullptr,
                *cbWszystkieInOne = nullptr;
    TBrowserGrid *Grid1 = nullptr;
    TAALabel *L_Ile_Wybrano = nullptr;
    TAALabel *L_opis = nullptr;
    TKvResButton *K_Edycja = nullptr, *K_Usun_jedn = nullptr, *K_Przywroc = nullptr, *K_Do_Kosza = nullptr,
                 *K_Zeruj = nullptr, *K_Kom_Usera = nullptr;
    TKvResButton *K_Nowe = nullptr; // "Nowe słówko"
    TKvResButton *K_Importuj_QA = nullptr; // "Importuj QA"
    TKvResButton *KvResButton2 = nullptr; // adds the selected rows to the folder
    TKvResButton *K_Wszystkie_do = nullptr; // ">>", hidden
    TKvResButton *btnTeczka = nullptr;
    QListWidget *ListBox1 = nullptr;
    TKvResButton *K_Nauka = nullptr, *K_do_schowka = nullptr, *K_Zapisz_cw = nullptr, *K_usun = nullptr,
                 *K_zapisz_jako = nullptr, *K_wczytaj = nullptr, *K_usun_all = nullptr, *K_Fiszki = nullptr;
    TKVCheckBox *cb_graj = nullptr;
    TKvResButton *K_Wroc = nullptr, *K_Pomoc = nullptr, *K_Minimalizuj = nullptr, *K_Zamknij = nullptr;

    // Module state.
    std::vector<int> GridItems;
    QList<int> GroupFilterCodes;
    browser::WorkingFolder Folder;
    browser::BrowserChanges Changes;
    int ActiveTab = 1;

    void SelectTab(int tab);
    // The filter's group box lists the groups as they are now (an import or the item editor may
    // have added one); the group chosen stays chosen.
    void RefreshGroupFilter();
    void ApplyFilter();
    void RunSearch();
    void RefreshList();
    void RefreshFolder();
    void DescribeCurrent();
    void AddSelected();
    void AddAllListed();
    void RemoveSelectedFromFolder();
    void RemoveAllFromFolder();
    void Learn();
    void SaveAs();
    void Save();
    void LoadExercise();
    void PrintFlashcards();
    void CopyFolder();
    void TrashUnit();
    void RestoreUnit();
    void ResetCurrent();
    void EditUnit();
    // "Nowe słówko": the item editor for a new unit.
    void NewUnit();
    // "Importuj QA": question-answer units from a text file, into a group chosen in frmImportQa.
    void ImportQa();
    // The file "Importuj QA" reads; Qt's file dialog when unset (the tests set it).
    std::function<QString()> chooseQaFile;
    void DeleteUnit();
    void CommentUnit();
    // The exit box; on "yes" the program ends (after the browser's changes are saved).
    void CloseButton();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void buildControls();
    void rowSelected();
    void setUnitButtons(bool rowChosen);
    void afterUnitChange();
    // A change of the current unit's repetition record, told to the learner with `message`.
    void changeRecord(void (*change)(int, browser::BrowserChanges &), const QString &message);
    void keyboardKey(int symbolIndex);
    void showHelp();
    browser::FilterChoice filterChoice() const;
};

extern TForm2 *Form2;

// The browser shown modally (made when missing), as "Przeglądaj bazę" opens it.
void ShowWordBaseBrowser();
