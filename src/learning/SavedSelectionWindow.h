#pragma once
// The saved selection window: the words picked in the dictionary program, which the learner
// can thin out, learn, and keep for the next start or let go.
#include <QDialog>
#include <QList>

class QListWidget;
class TAALabel;
class TKVCheckBox;
class TKvDialogWindow;
class TKvResButton;

class TForm26 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);
    ~TForm26() override;

    TKvDialogWindow *KvDialogWindow1 = nullptr;
    TAALabel *L_naglowek = nullptr;
    QListWidget *ListBox1 = nullptr;
    TKvResButton *B_OK = nullptr;       // "Nauka"
    TKvResButton *B_Zamknij = nullptr;
    TKvResButton *KvResButton1 = nullptr;  // the band's close button
    TKVCheckBox *CB_zachowaj = nullptr;
    TAALabel *Label1 = nullptr;

    QList<int> SelectionItems;  // item numbers on screen

    void B_OKClick();
    // Removes the selected word from the list (not from the file).
    void RemoveSelected();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList(int row);
};

extern TForm26 *Form26;

// Once per run after the login: when the learner's saved selection exists, the window is
// shown modally. `offered` is the main window's flag.
void OfferSavedSelection(bool &offered);
