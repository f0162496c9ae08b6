// The exercise window's tools on the unit on screen: trash, forget, known, comment, kinds,
// edit, the mode switch, the examples and their translation, the own recording and the
// national-letter keyboard.
#include "Form4.h"

#include "AnswerDialog.h"
#include "CommentDialog.h"
#include "EditItemDialog.h"
#include "ExamplesBrowser.h"
#include "ExamplesMarkup.h"
#include "ItemRecording.h"
#include "KindsDialog.h"
#include "controls/InsertAtCaret.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvResButton.h"
#include "controls/KvZeszytStatystyki.h"
#include "controls/AALabel.h"
#include "core/DelayMs.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"
#include "sound/MciRecorder.h"
#include "sound/WordSound.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

// Acts only with a session, outside the end screen and with its button enabled, so the key path
// and the click path are gated alike. It asks before trashing, and afterSessionStep then moves the
// window on.
void TForm4::KDoKosza_GRUPAClick()
{
    if (!m_session || endScreen() || !KDoKosza_GRUPA->isEnabled())
        return;
    if (!core::messages().yesNo(exercise::ExerciseSession::TrashQuestion()))
        return;
    m_session->PutInTrash(lesson::TodayAsDay());
    afterSessionStep();
}

void TForm4::Kzapomnij_GRUPAClick()
{
    if (!m_session || endScreen() || !Kzapomnij_GRUPA->isEnabled())
        return;
    if (!core::messages().yesNo(exercise::ExerciseSession::ForgetQuestion()))
        return;
    m_session->ForgetItem();
    afterSessionStep();
}

void TForm4::Kumiem_GRUPAClick()
{
    // Unlike trash and forget, this action does not check whether its button is enabled.
    if (!m_session || endScreen())
        return;
    if (!core::messages().yesNo(exercise::ExerciseSession::KnownQuestion(m_options.knowIntervalDays)))
        return;
    m_session->DeclareKnown(lesson::TodayAsDay());
    afterSessionStep();
}

void TForm4::showAnswerWindow()
{
    const QString given = m_session ? m_session->givenAnswer() : QString();
    // The hook takes precedence; without it the Form6 dialog is used, and with neither nothing
    // opens.
    if (hooks.showAnswer) {
        hooks.showAnswer(given);
    } else if (Form6) {
        Form6->l_odp->setCaption(given);
        Form6->exec();
    }
}

void TForm4::kdodajkomentarz_GRUPAClick()
{
    if (!m_session || endScreen())
        return;
    QString shown = currentItemView().comment;
    // '=' is shown as '#' while editing and turned back afterwards, so any '#' the learner types
    // is stored as '='.
    shown.replace(QLatin1Char('='), QLatin1Char('#'));
    if (hooks.editComment) {
        if (!hooks.editComment(shown))
            return;
    } else if (Form27) {
        CommentText = shown;
        Form27->setHeading(QString());
        // The 80-character limit applies only on the Form27 path, not through the hook.
        Form27->setMaxLength(80);
        Form27->exec();
        shown = CommentText;
    } else {
        return;
    }
    shown.replace(QLatin1Char('#'), QLatin1Char('='));
    // The comments-changed flag is raised only when SetComment reports a change; the screen is
    // refreshed either way.
    if (m_session->SetComment(shown))
        wordbase::CommentsChanged = 1;
    refresh();
}

void TForm4::LParametry_GRUPAClick()
{
    if (!m_session || endScreen())
        return;
    // Kinds apply only to items of type 1; any other type gets an info message and no dialog.
    if (currentItemView().type != 1) {
        core::messages().info(QStringLiteral("Opcja dostępna tylko dla słówek."));
        return;
    }
    if (hooks.editKinds) {
        hooks.editKinds(m_session->currentItem());
    } else if (Form30) {
        KindsDialogItem = m_session->currentItem();
        Form30->exec();
    }
}

void TForm4::KEdytuj_GRUPAClick()
{
    if (!m_session || endScreen())
        return;
    const int item = m_session->currentItem();
    if (hooks.editItem) {
        hooks.editItem(item);
        refresh();
        return;
    }
    // Course units open the item dialog; the learner's own units belong to the own-items
    // editor, which is wired in through the hook.
    if (Form36 && item >= 1 && item <= wordbase::MaxItems && wordbase::ItemSoundKind[item] != 1) {
        // The index is range-checked before it is used in ItemSoundKind.
        EditedItemIndex = item;
        Form36->exec();
        refresh();
    }
}

void TForm4::K_zmien_na_Click()
{
    if (!m_session || endScreen())
        return;
    const int type = currentItemView().type;
    if (type != 1 && type != 3) {
        // For types other than 1 and 3, the same SwitchQuestion text is shown as plain information
        // and no switch happens.
        core::messages().info(exercise::ExerciseSession::SwitchQuestion(type));
        return;
    }
    if (!core::messages().yesNo(exercise::ExerciseSession::SwitchQuestion(type)))
        return;
    if (m_session->SwitchItemMode()) {
        // After a successful switch the button is disabled, so the switch is not offered again for
        // this item.
        KZmienna_GRUPA->setEnabled(false);
        wordbase::CommentsChanged = 1;
    }
}

void TForm4::L_PrzykladyClick(bool others)
{
    if (!m_session || endScreen())
        return;
    if (hooks.showExamples) {
        hooks.showExamples(m_examples, m_session->currentItem(), others);
    } else if (InformacjaForm) {
        QString page;
        // The fallback page is built from every example index, each rendered by
        // ExamplePageEntry(i, true).
        for (int i : m_examples)
            page += examples::ExamplePageEntry(i, true);
        InformacjaForm->Label1->setCaption(page);
        InformacjaForm->exec();
    }
}

void TForm4::K_tlumClick()
{
    m_exampleTranslated = true;
    // Only the flag is set; updateFeedback redraws the example panel with the translation.
    updateFeedback();
}

void TForm4::k_tlum_zdanieClick()
{
    m_fullTranslation = true;
    updateFeedback();
}

void TForm4::K_grajClick()
{
    if (m_examples.isEmpty())
        return;
    // Only the first example's recording is played.
    playSound(ItemRecordingPath(m_examples.first(), hooks.soundPath), false);
}

void TForm4::K_nagrajMouseDown()
{
    // When m_take.Begin refuses, no recording starts and nothing else changes.
    if (!m_session || !m_take.Begin())
        return;
    const bool after = m_session->answerGiven() || m_session->revealed();
    // The learner's take is later compared with the answer's sound once the answer is given or
    // revealed, and with the question's sound before that.
    m_pronunciationFile = after ? m_session->answerSound() : m_session->questionSound();
    k_play_nagrane->hide();
    if (hooks.startRecording)
        hooks.startRecording();
    else
        sound::StartMciRecording();
    // Starts the cap on the take's length; finishTake stops the timer.
    Timer1->start();
}

void TForm4::K_nagrajMouseUp()
{
    finishTake();
}

void TForm4::Timer1Timer()
{
    finishTake();
}

// Reached from a release and from the timer. Through the StartEnding gate, only one of the two
// finishes a given take.
void TForm4::finishTake()
{
    if (!m_take.StartEnding())
        return;
    Timer1->stop();
    // Waits 20 ms before stopping the recording.
    text::DelayMs(20);
    int length = 0;
    if (hooks.stopRecording) {
        length = hooks.stopRecording();
    } else {
        const QString file = sound::TempRecordingPath();
        sound::StopMciRecording(file);
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            length = exercise::WavLengthMs(f.readAll());
    }
    if (m_take.Finish(length) == exercise::OwnRecordingTake::End::Usable) {
        k_play_nagrane->show();
        // A usable take is played back at once, followed by the model sound.
        K_Play_NagraneClick();
    } else {
        k_play_nagrane->hide();
        core::messages().info(m_take.tooShortMessage());
    }
}

void TForm4::K_Play_NagraneClick()
{
    if (!m_take.usable() || m_take.running())
        return;
    K_nagraj->setEnabled(false);
    // Checks the window still exists after the first playSound before touching its members; if it
    // is gone, K_nagraj is not re-enabled.
    QPointer<TForm4> guard(this);
    playSound(sound::TempRecordingPath(), true);
    if (!guard)
        return;
    playSound(m_pronunciationFile, false);
    K_nagraj->setEnabled(true);
}

// symbolIndex is 1-based into Symbole(): index 3 inserts symbols.at(2), and an index outside
// 1..size is ignored. The symbol goes only to an answer field that is waiting, which then gets the
// focus back.
void TForm4::KlawiaturkaButtonClick(int symbolIndex)
{
    const QString symbols = Klawiaturka->Symbole();
    if (symbolIndex < 1 || symbolIndex > symbols.size())
        return;
    if (QLineEdit *e = answerFieldWaiting()) {
        text::InsertAtCaret(QString(symbols.at(symbolIndex - 1)), e);
        e->setFocus();
    }
}

void TForm4::btnKlawiaturkaClick()
{
    // The toggle goes by the keyboard's actual visibility. The wish is recorded even when no
    // answer field is up, and the keyboard is shown only with the typed field or the gap fields.
    m_keyboardWanted = !Klawiaturka->isVisibleTo(this);
    if (!m_keyboardWanted) {
        Klawiaturka->hide();
        return;
    }
    if (m_view.typedFieldShown || m_view.gapFieldsShown) {
        Klawiaturka->show();
        Klawiaturka->raise();
    }
}
