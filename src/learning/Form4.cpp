// The exercise window: the running exercise on screen, the answers forwarded to the session, the
// closing. Its layout, its tools and its keys are in Form4Layout.cpp, Form4Tools.cpp, Form4Keys.cpp.
#include "Form4.h"

#include "ExamplesMarkup.h"
#include "LessonRoad.h"
#include "PopupsWindows.h"

#include "ExampleSentences.h"
#include "ExerciseFonts.h"
#include "ExerciseClosing.h"
#include "ItemRecording.h"
#include "controls/AALabel.h"
#include "controls/DateText.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvOdpList.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/KvZeszytStatystyki.h"
#include "controls/NationalLetterFilter.h"
#include "controls/NationalLetters.h"
#include "controls/SkinModule.h"
#include "controls/StretchedPicture.h"
#include "controls/TextFit.h"
#include "controls/UniLabel.h"
#include "core/Corrections.h"
#include "core/DatabaseParams.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "platform/FilePath.h"
#include "platform/TDateTime.h"
#include "sound/SkinSound.h"
#include "sound/WordSound.h"

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTimer>

TForm4 *Form4 = nullptr;

namespace {

QColor verdictColour(exercise::VerdictColour c)
{
    switch (c) {
    case exercise::VerdictColour::Green: return QColor(0x00, 0x99, 0x00);
    case exercise::VerdictColour::Red: return QColor(0xCC, 0x00, 0x00);
    default: return QColor(0xAA, 0xAA, 0xAA);
    }
}

controls::TZestaw letterSet(int language)
{
    switch (language) {
    case 2: return controls::TZestaw::zNiemiecki;
    case 3: return controls::TZestaw::zFrancuski;
    case 4: return controls::TZestaw::zHiszpanski;
    case 5: return controls::TZestaw::zWloski;
    default: return controls::TZestaw::zInny;
    }
}

// The window's texts and colours are set on every step of the lesson, most of them to what
// they already were; a control told the same again would still be painted again.
template <typename Label>
void setCaptionIfChanged(Label *label, const QString &caption)
{
    if (label->Caption() != caption)
        label->setCaption(caption);
}

template <typename Label>
void setFontColorIfChanged(Label *label, const QColor &colour)
{
    if (label->FontColor() != colour)
        label->setFontColor(colour);
}

} // namespace

lesson::ItemView TForm4::currentItemView() const
{
    return m_session ? m_store.item(m_session->currentItem()) : lesson::ItemView{};
}

bool TForm4::endScreen() const
{
    return m_session && m_session->finished();
}

int TForm4::mainTextPointSize() const
{
    return FontPointSize(L_main->font());
}

void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_running)
        FormShow();
}

// The window draws nothing of its own that shows the focus; QWidget's default would repaint
// the whole window (background and all) each time the answer field takes or leaves the focus.
void TForm4::focusInEvent(QFocusEvent *) {}

void TForm4::focusOutEvent(QFocusEvent *) {}

void TForm4::playSound(const QString &file, bool wait)
{
    if (file.isEmpty())
        return;
    QString path = file;
    if (file == QLatin1String("zla.wav"))
        path = platform::joinPath(paths::ExeDir, file);
    // A waited sound after an answer (the wrong-answer sound) comes after the verdict: the
    // learner sees the verdict and the marked answers while it plays, not a second later.
    // The verdict is on the screen before the sound device is even opened.
    if (wait && m_session && m_session->answerGiven() && !endScreen()) {
        refresh();
        drawPendingNow();
    }
    if (hooks.playSound)
        hooks.playSound(path, wait);
    else
        sound::PlaySoundFile(path, wait);
}

void TForm4::FormShow()
{
    m_running = true;
    m_lastClose = {};
    KvResButton4->setCaption(QStringLiteral("Przerwij ćwiczenie"));
    m_options = lesson::CurrentLessonOptions();
    m_popups = lesson::CurrentPopupRotation();

    exercise::SessionCallbacks cb;
    cb.soundPath = [this](int item) { return ItemRecordingPath(item, hooks.soundPath); };
    cb.playSound = [this](const QString &file, bool wait) { playSound(file, wait); };
    cb.playResource = [this](const QString &name) { playResource(name); };
    cb.info = [](const QString &text) { core::messages().info(text); };
    cb.showPopup = [this](const exercise::PopupChoice &c) {
        if (hooks.showPopup)
            hooks.showPopup(c);
        else
            ShowPopupWindow(c);
    };
    // The panel's notes belong to the unit being left, whichever way it is left.
    cb.leavingItem = [this](int) { storeCorrection(); };
    lesson::BindResultsTable(cb);
    m_session = std::make_unique<exercise::ExerciseSession>(m_store, m_options, m_popups, lesson::AnswersSincePopup,
                                                            std::move(cb));
    m_session->setHintF5Shown(settings::HintF5Shown);

    // Notebook and keyboard.
    const bool newMaterial = lessonlists::NewMaterialMode;
    Image_zeszyt->setPixmap(QPixmap(platform::joinPath(
        paths::ExeDir, newMaterial ? QStringLiteral("gfx\\bg_zeszyt1.png") : QStringLiteral("gfx\\bg_zeszyt2.png"))));
    Statystyka->setPoprawnie(0);
    Statystyka->setBlednie(0);
    Statystyka->setXFactor(0);
    // The list's marks come from the skin the notebook was given.
    const quint32 skinHandle = Statystyka->SkinHandle();
    const QImage ok = skin::Picture(skinHandle, QStringLiteral("ZESZYT_OK"));
    ListaODP->setIconOK(ok);
    // An empty mark of the same size keeps room for the marks in front of every answer.
    QImage room(ok.isNull() ? QSize(18, 18) : ok.size(), QImage::Format_ARGB32);
    room.fill(Qt::transparent);
    ListaODP->setIcon(room);
    ListaODP->setIconWrong(skin::Picture(skinHandle, QStringLiteral("ZESZYT_BAD")));
    Klawiaturka->setZestawZnakow(letterSet(dbparams::ForeignLanguage));
    Klawiaturka->hide();
    m_keyboardWanted = false;
    btnKlawiaturka->setEnabled(dbparams::ForeignLanguage >= 2 && dbparams::ForeignLanguage <= 5);
    controls::setForeignLanguageSource([] { return dbparams::ForeignLanguage; });
    Panel_Kor->setVisible(wordbase::CorrectionMode);
    // The expected answer keeps clear of the correction panel: it is fitted to what is left.
    const int answerBottom = (wordbase::CorrectionMode ? Panel_Kor->y() : m_feedbackArea->y()) - kAnswerRoomGap;
    l_Poprawna->resize(l_Poprawna->width(), answerBottom - l_Poprawna->y());

    m_session->Start(lesson::LessonKindIndex);
    takeBackground();
    afterSessionStep();
}

void TForm4::takeBackground()
{
    const QStringList names = exercise::BackgroundPictureList();
    const int index = m_background.Pick(m_session ? m_session->currentKind() : 0, names);
    const QString file = exercise::BackgroundPictureFile(index >= 0 ? names[index] : QString());
    QImageReader reader(file);
    if (file.contains(QStringLiteral(".jpg"), Qt::CaseInsensitive))
        reader.setFormat("jpeg");
    const QImage img = reader.read();
    Image_tlo->setPixmap(QPixmap::fromImage(img));
}

// The engine has moved on (new item, verdict, end): bring the screen up to date.
void TForm4::afterSessionStep()
{
    if (!m_session)
        return;
    const int item = m_session->currentItem();
    if (item >= 1 && !m_session->answerGiven() && !m_session->revealed() && !endScreen())
        ShowItem();
    refresh();
    drawPendingNow();
}

void TForm4::ShowItem()
{
    // Per-item part of the display that the engine does not hold.
    m_exampleTranslated = false;
    m_fullTranslation = false;
    E_Wpisana->clear();
    for (QLineEdit *e : {E_Wpis1, E_Wpis2, E_Wpis3})
        e->clear();
    const lesson::ItemView it = currentItemView();
    m_examples = exercise::ExampleSentences(m_session->currentItem(), m_options.foreignLanguage);
    if (m_session->display().mode == exercise::AnswerMode::Gaps)
        DXRamka2->setSentence(m_session->gaps(), it.meaning);
    const auto &c = m_session->choice();
    ListaODP->SetOdpowiedzi(c.answers[1], c.answers[2], c.answers[3], c.answers[4]);
    ListaODP->setSelectedItem(-1);
    ListaODP->setCorrect(-1);
    ListaODP->HotItem = -1;
    L_pokaz_id->setText(QStringLiteral("Id: ") + QString::number(it.code));
    L_grupa_tem->setText(wordbase::ItemCategoryText(m_session->currentItem(), 30));
    loadCorrection();
    updateTools();
    drawFeedbackAhead();
}

// The feedback panel of the coming verdict is drawn while the learner thinks about the answer,
// a moment after the unit itself is on the screen; the verdict then only copies it.
void TForm4::drawFeedbackAhead()
{
    const int item = m_session->currentItem();
    QTimer::singleShot(kFeedbackAheadDelayMs, this, [this, item] {
        if (!m_session || m_session->currentItem() != item || m_session->answerGiven() || endScreen())
            return;
        L_przyklad_pb->drawAhead(feedbackFor(m_session->comingFeedbackText()).markup);
    });
}

void TForm4::setMainText(const QString &html)
{
    L_main->setVisible(!html.isEmpty());
    if (html == L_main->text() && !html.isEmpty())
        return;
    L_main->setText(html);
    QFont f = exercise::MainTextFont(14);
    const QFontMetrics fm(f);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    const int textWidth = fm.horizontalAdvance(QString(html).remove(tags));
    // Most texts fill less than the label at 14 points and are not measured any further.
    if (exercise::FitMainTextSize(textWidth, L_main->width(), fm.lineSpacing(), L_main->height()) < 14) {
        const auto fits = [this](const QFont &font) {
            L_main->setFont(font);
            return L_main->heightForWidth(L_main->width()) <= L_main->height();
        };
        f = controls::StepFontDown(f, fits);
        if (!fits(f)) {
            // Longer than the label holds even at the smallest readable size: the lines that
            // fit, marked as cut.
            const QString plain = QTextDocumentFragment::fromHtml(html).toPlainText();
            for (int lines = std::max(1, L_main->height() / QFontMetrics(f).lineSpacing()); lines >= 1; --lines) {
                const QString kept = controls::KeepLines(f, plain, L_main->width(), lines).text;
                L_main->setText(kept.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
                if (fits(f))
                    break;
            }
        }
    }
    L_main->setFont(f);
    // A rich-text label lays its text out at its next paint and then asks to be painted once
    // more: the new unit would come in two frames. Laid out now, at the width it is drawn at.
    L_main->heightForWidth(L_main->width());
}

void TForm4::refresh()
{
    if (!m_session)
        return;
    const lesson::ItemView it = currentItemView();
    m_view = exercise::DescribeScreen(*m_session, it, m_options.foreignLanguage);
    const exercise::ScreenView &v = m_view;
    const bool end = endScreen();
    setWindowTitle(v.caption);
    L_caption->setText(v.caption);
    setCaptionIfChanged(L_polecenie, v.instruction);
    setFontColorIfChanged(L_polecenie, verdictColour(v.instructionColour));
    L_polecenie->setVisible(v.instructionShown && !v.instruction.isEmpty());
    setCaptionIfChanged(L_podpowiedz, v.hintLine);
    L_podpowiedz->setVisible(!v.hintLine.isEmpty());
    setMainText(end ? QString() : v.mainText);
    setCaptionIfChanged(l_Poprawna, v.correctText);
    l_Poprawna->setVisible(v.correctShown);

    ListaODP->setVisible(v.listShown);
    if (v.listMarked && m_session->answerGiven()) {
        // After a wrong choice the list was last painted while "zla.wav" played, before the
        // right answer was known: setting it marks the answers that change.
        ListaODP->setCorrect(m_session->choice().correct);
        if (ListaODP->SelectedItem() < 1)
            ListaODP->setSelectedItem(m_session->choice().correct);
    }
    E_Wpisana->setVisible(v.typedFieldShown);
    DXRamka2->setVisible(v.gapFieldsShown);
    B_OK->setVisible(v.okShown);
    B_Sprawdz->setVisible(v.checkShown);
    B_Umiesz->setVisible(v.assessShown);
    B_Nie_umiesz->setVisible(v.assessShown);
    K_Zaakceptuj->setVisible(v.acceptShown);
    TransparentButton1->setVisible(v.listenShown && !end);
    k_tlum_zdanie->setVisible(v.fullTranslationShown);
    updateStatistics();
    Panel_wynik->setVisible(v.gaugeShown);
    if (v.gaugeShown)
        Panel_wynik->setWynik(Statystyka->XFactor());
    Grupa->setVisible(!end && !btnExpand->isVisible());
    if (end)
        btnExpand->hide();
    L_pokaz_id->setVisible(!end && m_showId);
    L_grupa_tem->setVisible(!end && m_showCategory);
    Panel_Kor->setVisible(!end && wordbase::CorrectionMode);
    // The keyboard sits under the answer field; with no field up it would only cover the
    // expected answer, and its keys would have nowhere to type.
    Klawiaturka->setVisible(m_keyboardWanted && !end && (v.typedFieldShown || v.gapFieldsShown));
    if (Klawiaturka->isVisibleTo(this))
        Klawiaturka->raise();
    updateFeedback();

    if (QLineEdit *field = answerFieldWaiting()) {
        if (!field->hasFocus())
            field->setFocus();
    } else {
        setFocus();
    }
}

// What the window has marked for repainting is drawn and shown now instead of when the event
// loop comes to it: controls just shown first mark themselves, then the window paints, once.
// Left to the event loop, the window would paint what changed, then paint again for the
// controls that were shown.
void TForm4::drawPendingNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

QLineEdit *TForm4::answerFieldWaiting() const
{
    if (!m_session || !isVisible() || endScreen() || m_session->answerGiven())
        return nullptr;
    if (m_view.typedFieldShown)
        return E_Wpisana;
    if (m_view.gapFieldsShown) {
        // The gap the learner is in, else the first one.
        for (QLineEdit *e : {E_Wpis1, E_Wpis2, E_Wpis3})
            if (e->hasFocus())
                return e;
        for (QLineEdit *e : {E_Wpis1, E_Wpis2, E_Wpis3})
            if (!e->isHidden())
                return e;
    }
    return nullptr;
}

void TForm4::focusAnswerField()
{
    if (QLineEdit *field = answerFieldWaiting())
        field->setFocus();
}

TForm4::Feedback TForm4::feedbackFor(const QString &sessionText) const
{
    Feedback f;
    const lesson::ItemView it = currentItemView();
    f.markup = sessionText;
    if (m_fullTranslation && !it.sentSynonyms.isEmpty())
        f.markup += QStringLiteral("<br><i>") + text::SearchKey(it.sentSynonyms) + QStringLiteral("</i>");
    const bool wantExamples = (m_options.foreignLanguage == 1 && it.partOfSpeech != 5) || m_options.foreignLanguage >= 2;
    if (wantExamples && !m_examples.isEmpty()) {
        const int s = m_examples.first();
        // Sentences come from the base: their gap marks are dropped so they cannot open a tag.
        f.markup += QStringLiteral("<br><charset><b>") + text::SearchKey(wordbase::ItemText[s])
                    + QStringLiteral("</b><polski>");
        if (m_exampleTranslated)
            f.markup += QStringLiteral("<br>") + text::SearchKey(examples::SentenceTranslation(s));
        f.example = true;
        f.translatable = !examples::SentenceTranslation(s).isEmpty();
    }
    return f;
}

void TForm4::updateFeedback()
{
    const bool shown = m_view.feedbackShown && !endScreen();
    const Feedback f = shown ? feedbackFor(m_session->feedbackText()) : Feedback{};
    if (f.markup != L_przyklad_pb->markup())
        L_przyklad_pb->setMarkup(f.markup);
    // The panel and its scroll buttons are the area itself; the other two buttons are set
    // while the area is hidden when it is about to be shown, so it comes up in one step.
    const bool areaShown = shown && !f.markup.isEmpty();
    if (!areaShown)
        m_feedbackArea->hide();
    k_tlum->setVisible(f.translatable && !m_exampleTranslated);
    k_graj->setVisible(f.example);
    if (areaShown)
        m_feedbackArea->show();
}

void TForm4::updateStatistics()
{
    // The unit's repetitions while it is on screen; the end screen has no unit.
    const lesson::RepetitionState r = m_store.record(m_session->currentItem());
    const bool repeated = !endScreen() && r.repetitionNo > 0 && r.code > 0 && r.lastDate > 0;
    const int repetitions = lessonlists::NewMaterialMode ? 0 : r.repetitionNo;
    const QString last = repeated ? FormatShortDate(r.lastDate) : QString();
    // Told only what changed, the notebook is not painted again after every step.
    if (Statystyka->Poprawnie() != m_session->correctCount())
        Statystyka->setPoprawnie(m_session->correctCount());
    if (Statystyka->Blednie() != m_session->wrongCount())
        Statystyka->setBlednie(m_session->wrongCount());
    if (Statystyka->XFactor() != m_session->progress())
        Statystyka->setXFactor(m_session->progress());
    if (Statystyka->ShowPowtorki() != repeated)
        Statystyka->setShowPowtorki(repeated);
    if (Statystyka->Powtorki() != repetitions)
        Statystyka->setPowtorki(repetitions);
    if (Statystyka->OstataniaPowtorka() != last)
        Statystyka->setOstataniaPowtorka(last);
}

void TForm4::updateTools()
{
    const exercise::ToolState t = m_session->tools();
    Kzapomnij_GRUPA->setEnabled(t.forgetEnabled);
    setCaptionIfChanged(KZmienna_GRUPA, t.switchCaption);
    KZmienna_GRUPA->setEnabled(t.switchEnabled);
    LParametry_GRUPA->setEnabled(t.kindsEnabled);
    k_play_nagrane->setVisible(m_take.usable());
    K_nagraj->setEnabled(true);
}

void TForm4::loadCorrection()
{
    if (!wordbase::CorrectionMode)
        return;
    const lesson::CorrectionNotes n = lesson::LoadCorrectionNotes(m_session->currentItem());
    CH_Kor_Tylko_zd->setChecked(n.marks[1]);
    Ch_kor_dodac_zd->setChecked(n.marks[2]);
    Ch_Kor_Wywalic->setChecked(n.marks[3]);
    CH_Kor_Zmienic_gr->setChecked(n.marks[4]);
    Edit_Kor->setText(n.text);
    Edit_Kor_podp->setText(n.hint);
    m_correctionLoaded = true;
}

void TForm4::storeCorrection()
{
    if (!wordbase::CorrectionMode || !m_correctionLoaded || !m_session)
        return;
    lesson::CorrectionNotes n;
    n.marks = {false, CH_Kor_Tylko_zd->Checked(), Ch_kor_dodac_zd->Checked(), Ch_Kor_Wywalic->Checked(),
               CH_Kor_Zmienic_gr->Checked()};
    n.text = Edit_Kor->text();
    n.hint = Edit_Kor_podp->text();
    lesson::StoreCorrectionNotes(m_session->currentItem(), n);
}

// ---- answers ------------------------------------------------------------------------------

void TForm4::ListaODPClick(int index)
{
    if (!m_session || endScreen() || m_session->answerGiven() || !ListaODP->isVisible())
        return;
    if (index < 1 || index > 4 || m_session->choice().answers[index].isEmpty())
        return;
    ListaODP->setSelectedItem(index);
    m_session->CheckChoiceAnswer(index);
    afterSessionStep();
}

void TForm4::B_OKClick()
{
    if (!m_session)
        return;
    if (endScreen()) {
        close();
        return;
    }
    if (!m_session->answerGiven()) {
        if (m_session->display().mode == exercise::AnswerMode::Typed) {
            const QString typed = E_Wpisana->text();
            E_Wpisana->clear();
            m_session->CheckTypedAnswer(typed);
        } else if (m_session->display().mode == exercise::AnswerMode::Gaps) {
            m_session->CheckGapAnswers({QString(), E_Wpis1->text().trimmed(), E_Wpis2->text().trimmed(),
                                        E_Wpis3->text().trimmed()});
        }
        afterSessionStep();
        return;
    }
    m_session->Confirm();
    afterSessionStep();
}

void TForm4::B_SprawdzClick()
{
    if (!m_session || endScreen())
        return;
    m_session->RevealAnswer();
    refresh();
}

void TForm4::B_UmieszClick()
{
    if (!m_session || endScreen())
        return;
    m_session->SelfAssessAnswer(true);
    afterSessionStep();
}

void TForm4::B_Nie_umieszClick()
{
    if (!m_session || endScreen())
        return;
    m_session->SelfAssessAnswer(false);
    afterSessionStep();
}

void TForm4::K_ZaakceptujClick()
{
    if (!m_session || endScreen())
        return;
    m_session->AcceptQAAnswer();
    refresh();
}

void TForm4::TransparentButton1Click()
{
    if (!m_session)
        return;
    const bool after = m_session->answerGiven() || m_session->revealed();
    playSound(after || m_session->questionSound().isEmpty() ? m_session->answerSound() : m_session->questionSound(),
              false);
}

void TForm4::playResource(const QString &name)
{
    if (hooks.playResource)
        hooks.playResource(name);
    else
        sound::PlayWavAsync(skin::Sound(Statystyka->SkinHandle(), name));
}

void TForm4::K_KoniecClick()
{
    if (!m_session)
        return;
    if (endScreen()) {
        close();
        return;
    }
    storeCorrection();
    m_session->EndEarly();
    refresh();
    KvResButton4->setCaption(QStringLiteral("Wróć"));
}

void TForm4::KvResButton7Click()
{
    const std::function<void()> quit = hooks.quitProgram ? hooks.quitProgram : [] { QCoreApplication::quit(); };
    LeaveProgramFromLesson(this, hooks.askExit, quit);
}

void TForm4::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TForm4::FormClose()
{
    if (!m_running || !m_session)
        return;
    m_running = false;
    if (m_take.running())
        finishTake();
    storeCorrection();
    exercise::ClosingHooks ch;
    ch.refreshPlan = hooks.refreshPlan;
    ch.refreshSections = hooks.refreshSections;
    const exercise::ClosingReport report = exercise::CloseExercise(*m_session, m_popups, ch);
    m_lastClose = report.result;
    if (wordbase::CorrectionMode)
        wordbase::SaveCorrections();
    L_grupa_tem->hide();
    Klawiaturka->hide();
}
