#pragma once
// The exercise window: one exercise kind of the running lesson over every unit that still
// needs it. The lesson engine (ExerciseSession) decides everything; this window shows its
// state, forwards clicks and keys, and runs the tools and the closing.
#include "BackgroundPicker.h"
#include "CoreLessonStore.h"
#include "ExerciseScreen.h"
#include "ExerciseSession.h"
#include "FeedbackPanel.h"
#include "GapSentenceFrame.h"
#include "OwnRecordingTake.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QTimer;
class StretchedPicture;
class TAALabel;
class TKVCheckBox;
class TKvGroupFrame;
class TKvKlawiaturka;
class TKvOdpList;
class TKvProgress;
class TKvResButton;
class TKvZeszytStatystyki;
class TUniLabel;

// The other windows the exercise window opens. A hook left empty falls back to the program's
// own window where one exists (Form6, Form27, Form30, Form36, InformacjaForm, the pop-ups);
// the exit box and the own-items editor belong to the shell, which fills their hooks; when
// those stay empty the tool does nothing. Help goes the learning windows' one way
// (ShowLearningHelp), the lesson's closing through the lesson plan (LeaveProgramFromLesson).
// Tests put stand-ins in every hook.
struct Form4Hooks
{
    // Comment dialog (Form27): the comment with "=" shown as "#"; true on OK with the edit.
    std::function<bool(QString &comment)> editComment;
    std::function<void(int item)> editKinds;        // repetition kinds (Form30)
    std::function<void(int item)> editItem;         // item dialog (Form36) / own items (Form13)
    std::function<void(const QString &answer)> showAnswer;  // answer window (Form6)
    std::function<void(const QList<int> &examples, int item, bool others)> showExamples;  // InformacjaForm
    std::function<void(const exercise::PopupChoice &choice)> showPopup;  // Form18 / Form16 / Form38
    std::function<bool()> askExit;                  // exit box (Form24): true for "Tak"
    std::function<void()> quitProgram;              // ends the program after the exercise's and the plan's closing
    std::function<void()> refreshPlan;              // TForm8.Ustaw_cw
    std::function<void()> refreshSections;          // sections chooser statistics
    std::function<void()> minimise;
    // Sound: by default the word sound service and the voice recorder.
    std::function<void(const QString &file, bool wait)> playSound;
    std::function<void(const QString &name)> playResource;
    std::function<QString(int item)> soundPath;
    std::function<void()> startRecording;
    // Stops the take, saves it to the learner's take file and returns its length in ms.
    std::function<int()> stopRecording;
};

class TForm4 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    Form4Hooks hooks;

    // Main components (names of the layout).
    StretchedPicture *Image_tlo = nullptr;
    QLabel *L_caption = nullptr;
    QLabel *L_main = nullptr;             // the main text
    TAALabel *L_polecenie = nullptr;
    TAALabel *L_podpowiedz = nullptr;     // hint line under the instruction
    TKvOdpList *ListaODP = nullptr;
    QLineEdit *E_Wpisana = nullptr;
    GapSentenceFrame *DXRamka2 = nullptr;
    QLineEdit *E_Wpis1 = nullptr, *E_Wpis2 = nullptr, *E_Wpis3 = nullptr;
    TUniLabel *l_Poprawna = nullptr;
    TKvResButton *B_OK = nullptr, *B_Sprawdz = nullptr, *B_Umiesz = nullptr, *B_Nie_umiesz = nullptr;
    TKvResButton *K_Zaakceptuj = nullptr, *TransparentButton1 = nullptr;
    QLabel *Image_zeszyt = nullptr;
    TKvZeszytStatystyki *Statystyka = nullptr;
    TKvProgress *Panel_wynik = nullptr;
    QLabel *L_pokaz_id = nullptr, *L_grupa_tem = nullptr;
    FeedbackPanel *L_przyklad_pb = nullptr;
    TKvResButton *btn_up_ = nullptr, *btn_dn_ = nullptr;
    TKvResButton *k_tlum = nullptr, *k_tlum_zdanie = nullptr, *k_graj = nullptr;
    TKvGroupFrame *Grupa = nullptr;
    TKvResButton *btnCollapse = nullptr, *btnExpand = nullptr;
    TKvResButton *KDoKosza_GRUPA = nullptr, *Kzapomnij_GRUPA = nullptr, *Kumiem_GRUPA = nullptr;
    TKvResButton *kdodajkomentarz_GRUPA = nullptr, *LParametry_GRUPA = nullptr, *KEdytuj_GRUPA = nullptr;
    TKvResButton *KZmienna_GRUPA = nullptr, *KZdania_GRUPA = nullptr, *inne_zdania = nullptr;
    TKvResButton *K_nagraj = nullptr, *k_play_nagrane = nullptr, *btnKlawiaturka = nullptr;
    TKvKlawiaturka *Klawiaturka = nullptr;
    TKvResButton *KvResButton4 = nullptr;  // "Przerwij ćwiczenie" / "Wróć"
    TKvResButton *KvResButton6 = nullptr;  // "Pomoc"
    TKvResButton *KvResButton8 = nullptr;  // minimise
    TKvResButton *KvResButton7 = nullptr;  // leave the program
    QWidget *Panel_Kor = nullptr;
    TKVCheckBox *CH_Kor_Tylko_zd = nullptr, *Ch_kor_dodac_zd = nullptr, *Ch_Kor_Wywalic = nullptr,
                *CH_Kor_Zmienic_gr = nullptr;
    QLineEdit *Edit_Kor = nullptr, *Edit_Kor_podp = nullptr;
    QTimer *Timer1 = nullptr;

    // The running exercise (null before the first showing).
    exercise::ExerciseSession *session() const { return m_session.get(); }
    const exercise::ScreenView &view() const { return m_view; }
    bool endScreen() const;
    // Result of the last closing.
    exercise::CloseResult lastClose() const { return m_lastClose; }
    int backgroundIndex() const { return m_background.current(); }
    int mainTextPointSize() const;
    bool recordingMade() const { return m_take.usable(); }
    bool takeRunning() const { return m_take.running(); }
    QString pronunciationFile() const { return m_pronunciationFile; }

    // Handlers (public so the lesson plan and tests can run them).
    void FormShow();
    void FormClose();
    void ShowItem();
    void ListaODPClick(int index);
    void B_OKClick();
    void B_SprawdzClick();
    void B_UmieszClick();
    void B_Nie_umieszClick();
    void K_ZaakceptujClick();
    void TransparentButton1Click();
    void KDoKosza_GRUPAClick();
    void Kzapomnij_GRUPAClick();
    void Kumiem_GRUPAClick();
    void kdodajkomentarz_GRUPAClick();
    void LParametry_GRUPAClick();
    void KEdytuj_GRUPAClick();
    void K_zmien_na_Click();
    void L_PrzykladyClick(bool others);
    void K_tlumClick();
    void k_tlum_zdanieClick();
    void K_grajClick();
    void K_nagrajMouseDown();
    void K_nagrajMouseUp();
    void Timer1Timer();
    void K_Play_NagraneClick();
    void KlawiaturkaButtonClick(int symbolIndex);
    void btnKlawiaturkaClick();
    void K_KoniecClick();       // "Przerwij ćwiczenie"
    void KvResButton7Click();   // leave the program
    // The key table; true when the key was the window's.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void refresh();
    void drawPendingNow();
    void afterSessionStep();
    void setMainText(const QString &html);
    void updateTools();
    void updateStatistics();
    void updateFeedback();
    struct Feedback {
        QString markup;
        bool example = false;       // an example sentence is in it
        bool translatable = false;  // and the sentence has a translation
    };
    Feedback feedbackFor(const QString &sessionText) const;
    void drawFeedbackAhead();
    static constexpr int kFeedbackAheadDelayMs = 40;
    // What the expected answer's room leaves free above the panel under it.
    static constexpr int kAnswerRoomGap = 10;
    void takeBackground();
    void loadCorrection();
    void storeCorrection();
    // The answer field the window is waiting in (null when no answer is awaited).
    QLineEdit *answerFieldWaiting() const;
    void focusAnswerField();
    exercise::KeyConditions keyConditions() const;
    void playSound(const QString &file, bool wait);
    lesson::ItemView currentItemView() const;
    void finishTake();
    void showAnswerWindow();
    void playResource(const QString &name);

    lesson::CoreLessonStore m_store;
    lesson::LessonOptions m_options;
    exercise::PopupRotation m_popups;
    std::unique_ptr<exercise::ExerciseSession> m_session;
    exercise::ScreenView m_view;
    exercise::BackgroundPicker m_background;
    exercise::OwnRecordingTake m_take = exercise::OwnRecordingTake::ForExerciseWindow();
    exercise::CloseResult m_lastClose;
    QWidget *m_feedbackArea = nullptr;  // the example panel with its buttons
    QList<int> m_examples;
    QString m_pronunciationFile;
    bool m_running = false;
    bool m_exampleTranslated = false;
    bool m_fullTranslation = false;
    bool m_showCategory = true;
    bool m_showId = true;
    bool m_correctionLoaded = false;
    bool m_keyboardWanted = false;  // "Klawiaturka" pressed: shown beside the answer field while one is up
};

extern TForm4 *Form4;
