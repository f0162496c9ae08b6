#pragma once
// TForm13: the learner's own units (words, sentences, question-answer items), new or edited,
// with a recording of the learner's voice or a WAV file from disk, a thematic group (new ones
// can be added), a level and a part of speech. Units added in one opening can be saved
// together as an own exercise.
//
// Usage: EditedItemIndex = unit (edit) or 0 (new units); Form13->exec();
// After the window closes the word files are written when anything was stored.
#include "learning/EditItemDialog.h"  // EditedItemIndex
#include "learning/ItemDialogsFrame.h"
#include "wordbase/ItemEditorLogic.h"

#include <functional>

class QComboBox;
class QLabel;
class QTimer;
class TKVCheckBox;
class TKvKlawiaturka;

class TForm13 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);

    // The learner's voice, 16-bit stereo at 44,100 samples a second, through the sound layer's
    // recorder. StopRecording saves the take to FileName (the earlier file stays when the
    // save fails) and returns whether it was saved.
    void StartRecording();
    bool StopRecording(const QString &FileName);
    bool Recording() const { return m_recording; }
    QString LastRecordingFile() const { return m_lastRecordingFile; }

    // "Dodaj"/"OK": checks and writes the form into the tables.
    bool StoreEditedItem();
    // Stops a recording made through the hold of the microphone or the shared wrappers.
    void StopEditorRecording();

    // Where the exercise name, group and level come from (the exercise-name dialog when the
    // program has one); false when the learner refused. Unset: the one-line input asks for the
    // name, and the editor's group and level are taken.
    std::function<bool(QString &name, int &groupCode, int &level)> askExerciseParams;
    // The WAV file chosen for "Wczytaj z pliku"; empty when none. Unset: a file dialog.
    std::function<QString()> chooseWavFile;
    // Free bytes of the file system holding a folder (tests fake it).
    std::function<qint64(const QString &)> freeBytes;

    TKVCheckBox *Typ1 = nullptr;
    TKVCheckBox *Typ2 = nullptr;
    TKVCheckBox *Typ3 = nullptr;
    QComboBox *CB_Typ_Cw = nullptr;
    TAALabel *L_Ang = nullptr;
    TAALabel *L_Pol = nullptr;
    TAALabel *L_L_Mnoga = nullptr;
    TAALabel *L_Synonimy = nullptr;
    TAALabel *L_Komentarz = nullptr;
    TAALabel *L_podpowiedz_R = nullptr;
    TAALabel *L_podp_W = nullptr;
    TAALabel *L_tlumaczenie_2 = nullptr;
    TAALabel *L_Status = nullptr;
    TAALabel *L_Wav_Ang = nullptr;
    TAALabel *L_Opcje = nullptr;
    QLineEdit *E_Ang = nullptr;
    QLineEdit *E_Pol = nullptr;
    QLineEdit *E_L_Mnoga = nullptr;
    QLineEdit *E_Synonimy = nullptr;
    QLineEdit *E_Komentarz = nullptr;
    QLineEdit *E_Podpowiedz_R = nullptr;
    QLineEdit *E_Tlumaczenie_2 = nullptr;
    QLineEdit *E_Podpowiedz_W = nullptr;
    QComboBox *CB_Gr_Tem = nullptr;
    QComboBox *CB_Poziom = nullptr;
    QComboBox *CB_Rodzaj = nullptr;
    QLabel *imgNagraj = nullptr;
    TKvResButton *K_Nagraj = nullptr;       // "Nagraj własne"
    TKvResButton *K_Odtworz = nullptr;      // plays the recording
    TKvResButton *K_Usun_Wav = nullptr;     // "Usuń"
    TKvResButton *K_Wczytaj = nullptr;      // "Wczytaj z pliku  "
    TKvResButton *K_Dodaj = nullptr;        // "Zapisz i dodaj następne" / "Zapisz"
    TKvResButton *K_OK = nullptr;           // "OK"
    TKvResButton *K_Anuluj = nullptr;       // "Anuluj"
    TKvResButton *K_Zapisz_Cw = nullptr;    // "Zapisz ćwiczenie"
    TKvResButton *K_Dodaj_Grupe = nullptr;  // "Dodaj grupę"
    TKvResButton *K_Wiecej = nullptr;       // "Więcej" / "Ukryj"
    TKvResButton *K_Klawiatura = nullptr;
    TKvKlawiaturka *klawiaturka = nullptr;
    QTimer *holdTimer = nullptr;

    const itemeditor::EditorSession &session() const { return m_session; }
    bool NewUnitPending() const { return m_pending; }
    QString PendingRecordingPath() const { return m_pendingRecordingPath; }

    // Every way out: refused while a recording runs; writes the stored units.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prepareForm();
    void fillFields(const itemeditor::EditorFields &f);
    void setKind(int kind);
    int kind() const;
    itemeditor::EditorFields formFields() const;
    void markChanged();
    void updateStoreButtons();
    void addOrOk();
    void cancel();
    void recordClick();
    void holdFired();
    void recordingMade();
    void play();
    void deleteRecording();
    void importWav();
    void addGroup();
    void saveExercise();
    void toggleOptions();
    // The window's size: the options shown or not, and room for the keyboard while it is up.
    void fitSize();
    void keyboardKey(int symbolIndex);
    void fillGroups();
    QList<QLineEdit *> fields() const;

    itemeditor::EditorSession m_session;
    bool m_pending = false;
    bool m_recording = false;
    bool m_holdRecording = false;
    bool m_filling = false;
    bool m_storedAny = false;
    bool m_optionsShown = false;
    QString m_lastRecordingFile;
    QString m_pendingRecordingPath;
    QList<int> m_groupCodes;  // EditorGroupCodes, 0-based like the box
    itemeditor::EditorFields m_loaded;  // the unit as the form was filled with it
};

extern TForm13 *Form13;

// The exercise window's "Edytuj": the learner's own units open the item editor, the course's
// units the item dialog.
void EditItemFromExercise(int item);
