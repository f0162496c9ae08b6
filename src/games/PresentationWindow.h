#pragma once
// The picture presentations "Prezentacje_Form": a scene picture with up to 15 words on it, in
// four modes: "Prezentacja" (words shown, heard on a click), "Dopasowywanie" (drag words from
// the list onto the picture), "Wpisywanie" (type the word of a marked spot) and
// "Rozpoznawanie" (hear a word, click its spot). The last three are scored under the entry of
// the mode (kinds 61..63) of the presentation that was started.
#include "games/PresentationAttempt.h"
#include "games/PresentationFile.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

class BonusDrag;
class QLabel;
class QLineEdit;
class TKvBelka;
class TKvKlawiaturka;
class TKvKostkaPrezentacja;
class TKvProgress;
class TKvResButton;

// A mode button: a rounded plate, highlighted while its mode runs, with its caption.
class TPresentationModeButton : public QWidget
{
    Q_OBJECT
public:
    TPresentationModeButton(QWidget *parent, const QString &caption);
    QString Caption;
    bool Highlighted = false;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
};

class TPrezentacje_Form : public QWidget
{
    Q_OBJECT
public:
    explicit TPrezentacje_Form(QWidget *parent = nullptr);
    ~TPrezentacje_Form() override;

    // Loads "bonus\prezentacje\<FileName>" (entryName: the results-table entry it was
    // started by) and shows the window in mode 1. A missing or damaged file clears the window
    // and tells the learner; false then.
    bool LoadPresentation(const QString &FileName, const QString &EntryName = QString());
    void SetupPresentationMode(int Mode);
    void HidePresentationMode(int Mode);
    void ShowPresentationResult();

    // The learner's actions, as the controls call them.
    void clickWord(int word);                 // a word tile on the picture (mode 1)
    void clickPicture(const QPoint &p);        // a point of the scene picture (its coordinates)
    void hoverWord(int word, bool inside);     // mode 1 notes
    void readAllWords();                      // btn_prez_All
    // Matching: word tile `word` dropped with the pointer at `windowPos`.
    void dropWord(int word, const QPoint &windowPos);
    // Typing.
    void offerWord(int from);
    void clickMarker(int word);
    void typeAnswer(const QString &text);     // the text of Edit1 and Enter
    // Recognition.
    void startListening();                    // "START"
    void repeatWord();                        // "Czytaj"
    void nextWord();                          // "Następne"
    void btnSprawdzClick();

    const bonus::PresentationData &data() const { return m_data; }
    const bonus::PresentationAttempt &attempt() const { return m_attempt; }
    int currentTypingWord() const { return m_typingWord; }
    int lastScore() const { return m_score; }
    QPoint pictureOrigin() const;
    TKvKostkaPrezentacja *wordTile(int word) const { return Wyr.value(word - 1); }
    TKvKostkaPrezentacja *marker(int word) const { return IMG.value(word - 1); }

    QLabel *img_cwicz = nullptr;
    QLabel *img_panel = nullptr;
    QLabel *Karteczka = nullptr;
    QLineEdit *Edit1 = nullptr;
    TKvResButton *Sluch_start = nullptr;
    TKvResButton *Sluch_powtorz = nullptr;
    TKvResButton *Sluch_Nast = nullptr;
    TKvResButton *btn_prez_All = nullptr;
    TKvResButton *btnSprawdz = nullptr;
    TKvResButton *btnKlawiaturka = nullptr;
    TKvResButton *KvResButton4 = nullptr;
    TKvKlawiaturka *klawiaturka = nullptr;
    TKvProgress *Panel_wynik = nullptr;
    TKvBelka *belka = nullptr;
    QList<TKvKostkaPrezentacja *> Wyr; // Wyr_1..wyr_15
    QList<TKvKostkaPrezentacja *> IMG; // IMG_1..IMG_15
    QList<TPresentationModeButton *> ModeButtons; // "Prezentacja", "Rozpoznawanie", "Dopasowywanie", "Wpisywanie"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool readFile();
    void clearWindow();
    void playWord(int word);
    void playFeedback(bool ok);
    void placeOnPicture(TKvKostkaPrezentacja *tile, int word, int dx, int dy);
    QPoint listPlace(int i) const;

    QLabel *m_background = nullptr;
    QString m_fileName;
    QString m_key;
    bonus::PresentationData m_data;
    bonus::PresentationAttempt m_attempt;
    int m_typingWord = 0;
    int m_score = -1;
    BonusDrag *m_drag = nullptr;
    bool m_listening = false;
    int m_resultTag = 0;
};

extern TPrezentacje_Form *Prezentacje_Form;
