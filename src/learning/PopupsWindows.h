#pragma once
// The three exercise-break pop-ups: the picture pop-up TForm16 (full screen), "Sentencje"
// TForm18 and "Czy wiesz" TForm38. Each shows entry PopupEntryIndex (clamped to its data)
// and plays the chime BaseDir + "b2.wav".
//
// Usage (exercise window, from its ShowBonusPopup callback):
//   ShowPopupWindow(choice);   // sets PopupEntryIndex and PopupKindIndex, shows the window
//                              // for choice.kind modally (1 sentences, 2/3 pictures, 5 facts)
#include "ItemDialogsFrame.h"
#include "PopupRotation.h"

#include <QImage>

class QLabel;

extern int PopupEntryIndex;

// Shows the pop-up of a pause chosen by exercise::ShowBonusPopup (nothing for popup 0).
void ShowPopupWindow(const exercise::PopupChoice &choice);

class TForm16 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);

    QLabel *Image2 = nullptr;
    TAALabel *L_Opis = nullptr;
    // The file shown (empty when there was none) and the picture's size on screen.
    QString pictureFile() const { return m_file; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_file;
};

class TForm18 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm18(QWidget *parent = nullptr);

    TAALabel *L_Ang = nullptr;
    TAALabel *L_Pol = nullptr;
    TAALabel *L_Opis = nullptr;
    TKvResButton *k_tlum = nullptr;  // "Tłumaczenie"
    TKvResButton *K_graj = nullptr;  // "Słuchaj"
    QString recordingPath() const { return m_recording; }

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;

private:
    void showTranslation();
    void play();
    QString m_recording;
};

class TForm38 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm38(QWidget *parent = nullptr);

    TAALabel *L_Ang = nullptr;
    TAALabel *L_Opis = nullptr;
    TAALabel *L_Pol = nullptr;
    TKvResButton *K_Graj = nullptr;
    TKvResButton *K_Tlum = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;
};

extern TForm16 *Form16;
extern TForm18 *Form18;
extern TForm38 *Form38;
