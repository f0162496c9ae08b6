#pragma once
// What the full-screen game windows (word search, memory, matching) share: a frameless
// 1024 x 768 window shown without being modal, the background picture and the learner's
// title bar, "Wróć" and "Pomoc", minimise and leave-the-program buttons, Esc and F1.
#include <QDialog>

class QLabel;
class TKvBelka;
class TKvResButton;

class TGameScreen : public QDialog
{
    Q_OBJECT
public:
    TGameScreen(const QString &objectName, const QString &title, const QString &helpPage, QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;       // background under the title bar
    TKvBelka *Belka = nullptr;
    TKvResButton *btnWroc = nullptr;  // "Wróć"
    TKvResButton *btnPomoc = nullptr; // "Pomoc"
    TKvResButton *btnMinimise = nullptr;
    TKvResButton *btnExit = nullptr;

    void ShowHelp();
    // The exit box; on "Tak" the program ends and this window closes.
    void AskExit();

protected:
    // Loads a picture of the program folder ("gfx\...") as the background; none when missing.
    void setBackground(const QString &relativeToExeDir);
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_helpPage;
};
