#pragma once
// The dialog that creates a learner profile or edits one, and writes it into the login
// screen's user list.
#include <QDialog>

class QLineEdit;
class QScrollBar;
class TKVCheckBox;
class TKvDialogWindow;
class TKvResButton;
class TfrmLogowanie;

class FigurePreview;

class TfrmNewUser : public QDialog
{
    Q_OBJECT
public:
    // editIndex -1 for a new profile, else the line of the login's user list to edit.
    TfrmNewUser(TfrmLogowanie *owner, int editIndex);

    int EditIndex = -1;
    TKvDialogWindow *frame = nullptr;
    QLineEdit *Edit1 = nullptr;   // name
    TKVCheckBox *K = nullptr;     // "Kobieta"
    TKVCheckBox *M = nullptr;     // " Mężczyzna"
    TKVCheckBox *Pass = nullptr;  // "Hasło do logowania:"
    QLineEdit *eHaslo = nullptr;
    QLineEdit *eHaslo2 = nullptr;
    QScrollBar *kolor = nullptr;  // colour 0..5, moved by the swatches and the two arrows
    TKvResButton *prevColour = nullptr;
    TKvResButton *nextColour = nullptr;
    QWidget *Kolor[7] = {};       // swatches 1..6
    FigurePreview *Ludzik = nullptr;
    TKvResButton *btn_Utworz = nullptr;
    TKvResButton *btn_Anuluj = nullptr;
    TKvResButton *B_close = nullptr;

    // Validates and writes the profile; true when the wizard closed with it saved.
    bool btn_UtworzClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateFigure();
    void updatePasswordFields();

    TfrmLogowanie *m_owner;
    bool m_hadPassword = false;
};
