#pragma once
// The help window: the program's HTML pages from htm_s/ in a full screen, with a history of
// its own, a contents button and printing.
#include "shell/HelpHistory.h"

#include <QDialog>

class QLabel;
class QPrinter;
class QTextBrowser;
class QUrl;
class TKvBelka;
class TKvResButton;

// Name of the page the next showing opens, possibly with "#anchor"; empty for the contents.
extern QString HelpTopic;

class TForm28 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);

    QTextBrowser *HTMLViewer1 = nullptr;
    TKvBelka *Belka = nullptr;
    QLabel *Image1 = nullptr;
    TKvResButton *k_wroc = nullptr;       // back
    TKvResButton *k_drukuj = nullptr;     // print
    TKvResButton *btn_spis = nullptr;     // "Spis treści"
    TKvResButton *KvResButton4 = nullptr; // "Wróć": close
    TKvResButton *btnHelp = nullptr;      // minimise the application
    TKvResButton *btn_exit = nullptr;     // exit buttons
    TKvResButton *KvResButton1 = nullptr;

    const shell::HelpHistory &history() const { return m_history; }
    // The file shown now (absolute path).
    QString currentFile() const;
    int scrollPosition() const;

    // Steps of the viewer, public so tests drive them without clicks.
    void followLink(const QUrl &link);
    void goBack();
    void showContents();
    void print();
    // Prints the document (pages 1 to 999) to a printer the caller has set up.
    void printTo(QPrinter &printer);

    // Folder of the pages: ExeDir + "htm_s/".
    static QString pagesFolder();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openTopic();
    void load(const QString &reference, int scroll);
    void updateContentsButton();
    void askExit();

    shell::HelpHistory m_history;
};

extern TForm28 *Form28;

// Sets HelpTopic and shows the help window modally (nothing when it does not exist yet).
// The login screen and the new-user wizard hide the minimise button for the showing.
void ShowHelpViewer(const QString &topic, bool hideMinimise = false);
