#pragma once
// The dialog that creates a learner profile or edits one, and writes it into the login
// screen's user list.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class StandInButton;
class StandInDialogFrame;
class TfrmLogowanie;

class FigurePreview;

class TfrmNewUser : public QDialog
{
    Q_OBJECT
public:
    // editIndex -1 for a new profile, else the line of the login's user list to edit.
    TfrmNewUser(TfrmLogowanie *owner, int editIndex);

    int EditIndex = -1;
    StandInDialogFrame *frame = nullptr;
    QLineEdit *Edit1 = nullptr;   // name
    QRadioButton *K = nullptr;    // "Kobieta"
    QRadioButton *M = nullptr;    // " Mężczyzna"
    QCheckBox *Pass = nullptr;    // "Hasło do logowania:"
    QLineEdit *eHaslo = nullptr;
    QLineEdit *eHaslo2 = nullptr;
    QScrollBar *kolor = nullptr;  // colour 0..5
    StandInButton *prevColour = nullptr;
    StandInButton *nextColour = nullptr;
    QWidget *Kolor[7] = {};       // swatches 1..6
    FigurePreview *Ludzik = nullptr;
    StandInButton *btn_Utworz = nullptr;
    StandInButton *btn_Anuluj = nullptr;
    StandInButton *B_close = nullptr;

    // Validates and writes the profile; true when the wizard closed with it saved.
    bool btn_UtworzClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateFigure();
    void updatePasswordFields();

    TfrmLogowanie *m_owner;
    bool m_hadPassword = false;
};
