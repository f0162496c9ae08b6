#pragma once
// TfrmPostepy, the progress screen: for the current word base, how much is being learned and
// how much is mastered, in a list of the whole base's summary and a row per thematic group,
// with the way to the repetition calendar.
#include "ProgressTree.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class TAALabel;
class TKvBelka;
class TKvResButton;
class TProgressList;
class TWOwnrScrllBar;

class TfrmPostepy : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPostepy(QWidget *parent = nullptr);
    ~TfrmPostepy() override;

    QLabel *Image1 = nullptr;              // background
    TKvBelka *Belka = nullptr;
    TProgressList *Lista = nullptr;
    TWOwnrScrllBar *SB = nullptr;
    TAALabel *L_nauka = nullptr;           // "Materiał w trakcie nauki"
    TAALabel *L_opanowany = nullptr;       // "Materiał opanowany"
    TKvResButton *K_nagraj = nullptr;      // "Statystyka powtórek"
    TKvResButton *KvResButton7 = nullptr;  // "Wróć"
    TKvResButton *KvResButton6 = nullptr;  // "Pomoc"
    TKvResButton *KvResButton3 = nullptr;  // minimise
    TKvResButton *KvResButton4 = nullptr;  // leave the program

    // Counts the current data afresh and redraws the list (what showing the screen does).
    void Rebuild();
    const progress::TDrzewo &tree() const { return m_tree; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadBackground();

    progress::TDrzewo m_tree;
    QPixmap m_background;  // the kept picture the screen shows
};

extern TfrmPostepy *frmPostepy;

// The progress screen shown modally (made when missing).
void ShowProgressScreen();
// Starts decoding the progress screen's background on a worker, for an opening to come.
void DecodeProgressScreenAhead();
