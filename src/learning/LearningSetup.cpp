/*
 * The full-screen "Nauka" window where the learner picks a section, reads its counts, draws a
 * lesson of words, sentences or new units, starts the day's repetitions, or resumes a running
 * lesson. showEvent fills the section list from the word base groups and then refreshes the
 * section counts, the repetition panel and the lesson state. Every action that runs a lesson
 * refreshes those three again afterwards, because the lesson changes them. Choices live in global
 * settings (settings::Opt*, lessonlists::*), which the hidden settings panel edits and
 * storedFilter reads back clamped.
 */
#include "learning/LearningSetup.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvCheckBox.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvResButton.h"
#include "controls/TakingInput.h"
#include "core/Clock.h"
#include "core/DatabaseParams.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/ThematicGroups.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/LearningSettingsPanel.h"
#include "learning/engine/LessonPlan.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/RepetitionCalendar.h"
#include "learning/engine/RepetitionsOfTheDayLogic.h"
#include "learning/RoadControls.h"
#include "learning/SectionsChooser.h"
#include "platform/FilePath.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

TForm11 *Form11 = nullptr;

namespace {

const QString HelpPage = QStringLiteral("jak.html");

TAALabel *makeLabel(QWidget *parent, const QRect &r, int points, bool bold, const QString &caption = QString())
{
    // Labels wrap, so the multi-line counts text fits its 440-pixel box.
    TAALabel *l = road::MakeLabel(parent, r, SkinFont(QStringLiteral("Verdana"), points, bold), caption);
    l->setWordWrap(true);
    return l;
}

TKvGroupFrame *makeFrame(QWidget *parent, const QString &caption, const QRect &r)
{
    auto *f = new TKvGroupFrame(parent);
    f->setFrameType(TKvGroupFrame::ftFrame_Blue);
    f->setCaption(caption);
    f->setShowCaption(true);
    f->setGeometry(r);
    return f;
}

// The texts of the data core break lines with LF CR; one break on screen for each.
QString onScreen(QString text)
{
    return text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

} // namespace

// Frameless top-level window; SetUpFullScreenWindow creates the background image and header bar
// used in showEvent.
TForm11::TForm11(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    road::SetUpFullScreenWindow(this, QStringLiteral("Form11"), QStringLiteral("Nauka"), Image1, Belka);

    makeLabel(this, QRect(60, 70, 440, 30), 16, true, QStringLiteral("Nauka"));
    L_dzial = makeLabel(this, QRect(60, 120, 440, 20), 10, true, QStringLiteral("Dział:  wszystkie"));
    CB_Gr_Tem = road::MakeComboBox(this, QRect(60, 144, 420, 26));
    CB_Gr_Tem->setMaxVisibleItems(20);
    L_Nauka = makeLabel(this, QRect(60, 184, 440, 80), 10, false);
    L_Tryb_nauki = makeLabel(this, QRect(60, 270, 440, 20), 10, true);
    K_Losuj = road::MakeButton(this, QStringLiteral("Losuj słówka"), QRect(60, 300, 140, 32));
    K_Losuj_z = road::MakeButton(this, QStringLiteral("Losuj zdania"), QRect(210, 300, 140, 32));
    K_losuj_nowe = road::MakeButton(this, QStringLiteral("Losuj nowe"), QRect(360, 300, 140, 32));
    K_ustaw = road::MakeButton(this, QStringLiteral("Ustawienia"), QRect(60, 342, 140, 32));
    k_wylacz_filtr = road::MakeButton(this, QStringLiteral("Wyłącz filtr"), QRect(210, 342, 140, 32));
    K_wyniki = road::MakeButton(this, QStringLiteral("Wyniki"), QRect(360, 342, 140, 32));
    L_stan = makeLabel(this, QRect(60, 396, 440, 40), 10, false);
    K_Nauka = road::MakeButton(this, QStringLiteral("Nauka"), QRect(60, 440, 140, 32));

    Panel_P = makeFrame(this, QStringLiteral(" Powtórki"), QRect(560, 110, 420, 200));
    Label1 = makeLabel(Panel_P, QRect(16, 40, 390, 20), 10, true);
    L_Ile = makeLabel(Panel_P, QRect(16, 66, 390, 20), 10, false);
    L_Ile_teraz = makeLabel(Panel_P, QRect(16, 96, 390, 20), 10, false, dayrep::CountLabelText());
    CB_Ile_teraz = road::MakeComboBox(Panel_P, QRect(140, 94, 70, 24));
    B_OK = road::MakeButton(Panel_P, QStringLiteral("Rozpocznij"), QRect(16, 146, 140, 32));
    K_statystyka = road::MakeButton(Panel_P, QStringLiteral("Statystyka"), QRect(166, 146, 140, 32));

    road::LearningSettingsBoxes boxes = road::MakeLearningSettingsBoxes(this, QRect(560, 330, 420, 300));
    Panel1 = boxes.frame;
    CB_tryb_nauki = boxes.mode;
    CB_Czy_Zdania = boxes.sentences;
    CB_Poziom = boxes.level;
    CB_Rodzaj = boxes.partOfSpeech;
    CB_Jakie_Cw = boxes.kind;
    CB_Ile_nauka = road::AddSettingsRow(boxes, QStringLiteral("Ilość jednostek:"), {}, 80);
    // Rows 0..8 show the unit counts of UnitsOfRow, so a row index maps to a lesson size both
    // ways.
    for (int row = 0; row <= 8; ++row)
        CB_Ile_nauka->addItem(QString::number(setup::UnitsOfRow(row)));
    // Placed under the last settings row, 4 pixels below nextRowY.
    k_Zatwierdz = road::MakeButton(Panel1, QStringLiteral("Zatwierdź"), QRect(170, boxes.nextRowY + 4, 115, 32));
    K_zamknij_ustaw = road::MakeButton(Panel1, QStringLiteral("Zamknij"), QRect(290, boxes.nextRowY + 4, 115, 32));
    // The settings panel stays hidden until "Ustawienia" opens it; Esc or "Zamknij" hide it again.
    Panel1->hide();

    KvResButton6 = road::MakeButton(this, QStringLiteral("Pomoc"), QRect(1024 - 330, 9, 100, 32));
    KvResButton1 = road::MakeButton(this, QStringLiteral("Wróć"), QRect(1024 - 220, 9, 100, 32));

    connect(CB_Gr_Tem, &QComboBox::activated, this, [this] { CB_Gr_TemClick(); });
    connect(K_Losuj, &TKvResButton::clicked, this, [this] { DrawClick(0); });
    connect(K_Losuj_z, &TKvResButton::clicked, this, [this] { DrawClick(1); });
    connect(K_losuj_nowe, &TKvResButton::clicked, this, [this] { DrawClick(2); });
    connect(K_Nauka, &TKvResButton::clicked, this, &TForm11::K_NaukaClick);
    connect(K_ustaw, &TKvResButton::clicked, this, &TForm11::K_ustawClick);
    connect(k_wylacz_filtr, &TKvResButton::clicked, this, &TForm11::k_wylacz_filtrClick);
    connect(K_wyniki, &TKvResButton::clicked, this, &TForm11::K_wynikiClick);
    connect(B_OK, &TKvResButton::clicked, this, &TForm11::B_OKClick);
    connect(K_statystyka, &TKvResButton::clicked, this, [this] {
        ShowRepetitionCalendar();
        FillRepetitionList();
    });
    connect(k_Zatwierdz, &TKvResButton::clicked, this, &TForm11::k_ZatwierdzClick);
    connect(K_zamknij_ustaw, &TKvResButton::clicked, this, [this] { Panel1->hide(); });
    connect(KvResButton1, &TKvResButton::clicked, this, [this] { reject(); });
    connect(KvResButton6, &TKvResButton::clicked, this, [] {
        ShowLearningHelp(HelpPage);
    });

    // The skin module is applied only when one was loaded.
    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TForm11::~TForm11()
{
    // Clears the global pointer only if it still points here, so a newer instance is never cut
    // off.
    if (Form11 == this)
        Form11 = nullptr;
}

material::Filter TForm11::storedFilter() const
{
    return material::ClampedFilter(settings::OptFilterLevel, settings::OptFilterPartOfSpeech,
                                   settings::OptFilterExerciseType);
}

void TForm11::showEvent(QShowEvent *event)
{
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);
    const QString bg = platform::resolveCase(platform::joinPath(paths::LangDir, u"Gfx_s\\menu_nauka.bmp"));
    // No language directory or no image file leaves the background empty.
    Image1->setPixmap(!paths::LangDir.isEmpty() && QFileInfo::exists(bg) ? QPixmap(bg) : QPixmap());
    {
        // Signals are blocked while the list is refilled; the explicit CB_Gr_TemClick below then
        // applies the restored row once.
        const QSignalBlocker block(CB_Gr_Tem);
        CB_Gr_Tem->clear();
        m_sectionCodes.clear();
        CB_Gr_Tem->addItem(QStringLiteral("Wszystkie"));
        for (int g = 1; g <= std::clamp(wordbase::GroupCount, 0, wordbase::kGroupCapacity); ++g)
            if (wordbase::GroupCodes[g] > 0) {
                CB_Gr_Tem->addItem(wordbase::GroupNames[g]);
                m_sectionCodes.append(wordbase::GroupCodes[g]);
            }
        CB_Gr_Tem->setCurrentIndex(material::ClampedSectionRow(settings::OptMaterialChoice, CB_Gr_Tem->count()));
    }
    CB_Gr_TemClick();
    FillRepetitionList();
    showLessonState();
    QDialog::showEvent(event);
}

void TForm11::CB_Gr_TemClick()
{
    const int row = CB_Gr_Tem->currentIndex();
    // Row 0 ("Wszystkie") or a row outside the codes gives section 0, meaning all; for example row
    // 3 takes m_sectionCodes[2].
    ChosenSection = row >= 1 && row <= m_sectionCodes.size() ? m_sectionCodes[row - 1] : 0;
    // The row, not the section code, is stored, and -1 (no row) becomes 0.
    settings::OptMaterialChoice = std::max(0, row);
    L_dzial->setCaption(ChosenSection == 0 ? QStringLiteral("Dział:  wszystkie")
                                           : QStringLiteral("Dział:  ") + CB_Gr_Tem->currentText());
    CountSection();
}

void TForm11::CountSection()
{
    const lesson::CoreLessonStore store;
    m_counts = material::CountMaterial(store, ChosenSection);
    const int mode = std::clamp(settings::OptLearningMode, 0, 2);
    QString text = setup::SectionText(m_counts, ChosenSection != 0);
    // Only in mode 1 (filter) does the text add a line with the filtered counts, joined by the
    // core's "\n\r" break that onScreen converts.
    if (mode == 1)
        text += QStringLiteral("\n\r") + setup::FilteredText(material::CountFiltered(store, ChosenSection, storedFilter(), false));
    L_Nauka->setCaption(onScreen(text));
    L_Tryb_nauki->setCaption(setup::ModeText(mode));
    k_wylacz_filtr->setVisible(mode == 1);
    // Drawing sentences is off in filter mode and when the section has none.
    K_Losuj_z->setEnabled(mode != 1 && m_counts.sentencesAvailable());
}

void TForm11::FillRepetitionList()
{
    // The chosen row is read before the list is rebuilt, so the learner's count survives a
    // refresh; -1 when the list was empty.
    const int remembered = CB_Ile_teraz->count() > 0 ? CB_Ile_teraz->currentIndex() : -1;
    Label1->setCaption(dayrep::DateLabelText(core::today()));
    const lesson::CoreLessonStore store;
    const dayrep::DueList due = dayrep::CollectDue(store, lesson::TodayAsDay());
    m_due = due.due;
    const QList<int> entries = dayrep::CountListEntries(due.due);
    CB_Ile_teraz->clear();
    for (int v : entries)
        CB_Ile_teraz->addItem(QString::number(v));
    // With no entries the count choice and its label are hidden, and B_OKClick then uses 0 as the
    // count.
    CB_Ile_teraz->setVisible(!entries.isEmpty());
    L_Ile_teraz->setVisible(!entries.isEmpty());
    if (!entries.isEmpty())
        CB_Ile_teraz->setCurrentIndex(dayrep::CountListRow(remembered, int(entries.size())));
    // m_due and m_dueList keep this collection for B_OKClick.
    m_dueList = due;
    L_Ile->setCaption(dayrep::DueLabelText(due.due));
    B_OK->setVisible(due.due >= 1);
}

void TForm11::B_OKClick()
{
    // Refresh first so the due figures are current at the moment of starting, not as they were
    // when the window opened.
    FillRepetitionList();
    if (m_due < 1)
        return;
    const int chosen = CB_Ile_teraz->isVisible() && CB_Ile_teraz->currentIndex() >= 0 ? CB_Ile_teraz->currentText().toInt() : 0;
    // The due units become the lesson list only now: the figures shown beside a running
    // lesson leave its list alone.
    dayrep::StoreLessonList(m_dueList, chosen);
    // Repetitions run with new-material mode off and the lesson kind reset to 0.
    lessonlists::NewMaterialMode = false;
    lessonlists::LessonKindIndex = 0;
    RunLessonPlan(QStringLiteral("Powtórki"));
    // After the lesson the repetitions, counts and state are refreshed, since the lesson has
    // changed all three.
    FillRepetitionList();
    CountSection();
    showLessonState();
}

void TForm11::DrawClick(int which)
{
    const int mode = std::clamp(settings::OptLearningMode, 0, 2);
    const lesson::CoreLessonStore store;
    // which is 0 for words, 1 for sentences and 2 for new units; only 1 asks the pool for
    // sentences.
    const material::PoolChoice pool = material::BuildPool(store, mode, which == 1, m_counts, ChosenSection, storedFilter());
    // The filter never adds sentences and mode 2 always does; the standard mode keeps the
    // learner's choice of the settings panel.
    if (mode != 0)
        lessonlists::IncludeSentences = pool.includeSentences;
    // The lesson size is 10 plus the stored offset: OptUnitsNow 5 draws up to 15 units.
    // k_ZatwierdzClick stores the size minus 10.
    const int drawn = material::DrawLesson(store, pool.pool, 10 + std::clamp(settings::OptUnitsNow, 0, material::MaxUnitsPosition), mode);
    L_Nauka->setCaption(onScreen(setup::DrawnText(drawn, mode)));
    // When nothing was drawn only the message is shown and no lesson starts.
    if (drawn < 1)
        return;
    RunLessonPlan(which == 1 ? QStringLiteral("Nauka zdań") : QStringLiteral("Nauka słówek"));
    CountSection();
    FillRepetitionList();
    showLessonState();
}

void TForm11::K_NaukaClick()
{
    // A lesson can be resumed only when it has slots and its window exists.
    if (lesson::SlotCount < 1 || !Form8)
        return;
    Form8->exec();
    CountSection();
    FillRepetitionList();
    showLessonState();
}

void TForm11::showLessonState()
{
    const bool running = setup::LessonStillRunning();
    K_Nauka->setVisible(running);
    // Without slots and without a running lesson the state line is blank.
    L_stan->setCaption(lesson::SlotCount > 0 || running ? setup::LessonStateText(running, lessonlists::SessionCount)
                                                        : QString());
}

void TForm11::K_ustawClick()
{
    {
        const QSignalBlocker block(CB_tryb_nauki);
        CB_tryb_nauki->clear();
        CB_tryb_nauki->addItems({QStringLiteral("Podstawowy"), QStringLiteral("Filtr")});
        // The third mode is offered only when the base supports it, and the stored mode is clamped
        // to the rows present.
        if (dbparams::BaseHasLearningMode2)
            CB_tryb_nauki->addItem(QStringLiteral("Słówka + przykładowe zdania"));
        CB_tryb_nauki->setCurrentIndex(std::clamp(settings::OptLearningMode, 0, CB_tryb_nauki->count() - 1));
    }
    const material::Filter f = storedFilter();
    // The combos' row 0 is "dowolny", so the clamped filter values serve directly as row indices.
    CB_Poziom->setCurrentIndex(f.level);
    CB_Rodzaj->setCurrentIndex(f.partOfSpeech);
    CB_Jakie_Cw->setCurrentIndex(f.kind);
    CB_Czy_Zdania->setChecked(lessonlists::IncludeSentences);
    CB_Ile_nauka->setCurrentIndex(setup::RowOfStoredUnits(settings::OptUnitsNow));
    Panel1->show();
    Panel1->raise();
}

void TForm11::k_ZatwierdzClick()
{
    settings::OptLearningMode = std::max(0, CB_tryb_nauki->currentIndex());
    lessonlists::IncludeSentences = CB_Czy_Zdania->Checked();
    settings::OptFilterLevel = CB_Poziom->currentIndex();
    settings::OptFilterPartOfSpeech = CB_Rodzaj->currentIndex();
    settings::OptFilterExerciseType = CB_Jakie_Cw->currentIndex();
    // Stored as the row's unit count minus 10, the offset DrawClick adds back: a row of 20 units
    // stores 10.
    settings::OptUnitsNow = setup::UnitsOfRow(CB_Ile_nauka->currentIndex()) - 10;
    Panel1->hide();
    CountSection();
}

void TForm11::k_wylacz_filtrClick()
{
    // Only the mode goes back to standard; the filter values stay stored for the next time filter
    // mode is chosen.
    settings::OptLearningMode = 0;
    CountSection();
}

void TForm11::K_wynikiClick()
{
    // ChooserMode is set to 2 before the chooser is shown, and stays set even when the chooser
    // window does not exist.
    ChooserMode = 2;
    if (!WyborZdanForm)
        return;
    controls::ShowTakingInput(WyborZdanForm);
}

void TForm11::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        ShowLearningHelp(HelpPage);
        return;
    case Qt::Key_Escape:
        // Esc closes an open settings panel first; only an Esc with the panel closed leaves the
        // window.
        if (Panel1->isVisible())
            Panel1->hide();
        else
            reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
