#pragma once
// The timed introduction: the lesson's units pass by like a slide show, each with its
// recording, its translation after a set delay and the next unit after a second one. Nothing
// is booked in the exercise table or the repetition records.
#include "TimedIntroLogic.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTimer;
class TAALabel;
class TKvBelka;
class TKvResButton;

class TForm33 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);
    ~TForm33() override;

    QLabel *Image1 = nullptr;
    TKvBelka *Belka = nullptr;
    TAALabel *L_Ang = nullptr;
    TAALabel *l_pol = nullptr;
    TKvResButton *K_Next = nullptr;       // ">>>"
    TKvResButton *k_opcje = nullptr;      // "Opcje" / "Kontynuuj"
    QComboBox *cb_tlum = nullptr;         // "Pokaż tłumaczenie:"
    QComboBox *CB_Nast = nullptr;         // "Pokaż kolejne:"
    TAALabel *l1 = nullptr, *l2 = nullptr;
    TKvResButton *btn_Anuluj = nullptr;   // "Zakończ"
    TKvResButton *KvResButton4 = nullptr; // "Wróć"
    TKvResButton *KvResButton5 = nullptr; // "Pomoc"
    TKvResButton *KvResButton3 = nullptr; // minimise
    TKvResButton *B_Zamknij = nullptr;    // leave the program
    QTimer *Timer1 = nullptr;

    int IntroPosition() const { return m_cycle.position(); }
    bool TranslationPending() const { return m_cycle.translationPending(); }

    void Timer1Timer();
    void MoveOn();            // ">>>", a click on the translation
    void k_opcjeClick();      // "Opcje" / "Kontynuuj"
    void HelpClick();
    void B_ZamknijClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void showItem();
    void showTranslation();
    void setBackground();

    intro::IntroCycle m_cycle;
    bool m_optionsOpen = false;
    quint64 m_generation = 0;  // a new showing or a closing makes older waits stale
};

extern TForm33 *Form33;
