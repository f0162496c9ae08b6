#pragma once
// "Gry językowe": the learner chooses the words the games draw from (by thematic group and
// level, or from the repetitions) and the game: memory with 16 or 30 cards, or the word
// search. Shown modally from the main window; the game opens over it and takes input, and its
// "Wróć" comes back to the launcher.
#include <QDialog>
#include <QList>

class QComboBox;
class TAALabel;
class TKVCheckBox;
class TKvDialogWindow;
class TKvResButton;

class TForm35 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm35(QWidget *parent = nullptr);
    ~TForm35() override;

    TKvDialogWindow *KvDialogWindow1 = nullptr;
    TKvResButton *KvResButton1 = nullptr;   // the band's close button
    QComboBox *cbGrupa = nullptr;
    QComboBox *cbPoziom = nullptr;
    TKVCheckBox *f[6] = {};                 // f1..f5: draw mode Tag 0..4
    TKVCheckBox *Gra1 = nullptr, *Gra2 = nullptr, *Gra3 = nullptr;
    TAALabel *L_Ile_wybrano = nullptr;
    TKvResButton *btnRozpocznij = nullptr;
    TKvResButton *btnAnuluj = nullptr;

    // Row r >= 1 of cbGrupa -> its thematic group code.
    QList<int> GroupMap;
    int DrawMode = 0;

    // Fills the lists and builds the pool by the filters (what opening the window does).
    void FormShow();
    void BuildPoolByFilters();
    void SetDrawMode(int mode);
    void btnRozpocznijClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showCount();
};

extern TForm35 *Form35;

// The main window's "Gry językowe": the launcher modally, the chosen games over it.
void OpenGamesLauncher();
