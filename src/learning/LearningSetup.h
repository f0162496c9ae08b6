#pragma once
// The learning setup window "Nauka": on one screen what the material choice and the
// repetitions of the day offer apart: a section with its figures, the learning mode and
// filter, a draw of new units, the lesson in progress, and the repetitions due today.
#include "LearningSetupLogic.h"
#include "RepetitionsOfTheDayLogic.h"

#include <QDialog>

class QComboBox;
class QLabel;
class TAALabel;
class TKVCheckBox;
class TKvBelka;
class TKvGroupFrame;
class TKvResButton;

class TForm11 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);
    ~TForm11() override;

    QLabel *Image1 = nullptr;
    TKvBelka *Belka = nullptr;
    TAALabel *L_dzial = nullptr;
    QComboBox *CB_Gr_Tem = nullptr;
    TAALabel *L_Nauka = nullptr, *L_Tryb_nauki = nullptr, *L_stan = nullptr;
    TKvResButton *K_Losuj = nullptr, *K_Losuj_z = nullptr, *K_losuj_nowe = nullptr;
    TKvResButton *k_wylacz_filtr = nullptr, *K_ustaw = nullptr, *K_Nauka = nullptr, *K_wyniki = nullptr;
    TKvGroupFrame *Panel_P = nullptr;
    TAALabel *Label1 = nullptr, *L_Ile = nullptr, *L_Ile_teraz = nullptr;
    QComboBox *CB_Ile_teraz = nullptr;
    TKvResButton *B_OK = nullptr, *K_statystyka = nullptr;
    TKvGroupFrame *Panel1 = nullptr;
    QComboBox *CB_tryb_nauki = nullptr;
    TKVCheckBox *CB_Czy_Zdania = nullptr;
    QComboBox *CB_Poziom = nullptr, *CB_Rodzaj = nullptr, *CB_Jakie_Cw = nullptr, *CB_Ile_nauka = nullptr;
    TKvResButton *k_Zatwierdz = nullptr, *K_zamknij_ustaw = nullptr;
    TKvResButton *KvResButton1 = nullptr, *KvResButton6 = nullptr;  // "Wróć", "Pomoc"

    int ChosenSection = 0;

    void CB_Gr_TemClick();
    void CountSection();
    void FillRepetitionList();
    void B_OKClick();
    // The draw buttons: words (0), sentences (1), a new draw of words (2).
    void DrawClick(int which);
    void K_NaukaClick();
    void K_ustawClick();
    void k_ZatwierdzClick();
    void k_wylacz_filtrClick();
    void K_wynikiClick();

    const material::MaterialCounts &counts() const { return m_counts; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    material::Filter storedFilter() const;
    void showLessonState();

    material::MaterialCounts m_counts;
    QList<int> m_sectionCodes;
    int m_due = 0;
    dayrep::DueList m_dueList;
};

extern TForm11 *Form11;
