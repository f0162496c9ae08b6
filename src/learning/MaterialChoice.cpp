/*
 * Builds the full-screen window where the learner picks a section in the combo and a number of new
 * units on the scroll bar, or opens a framed own-filter panel of level, part-of-speech and kind
 * check boxes. showEvent refills the combo from the wordbase groups, restores the saved choices,
 * opens or closes the panel by settings::OptLearningMode and recounts; each combo change
 * recomputes m_counts, and each filter box recomputes m_filtered. Both start routes build a pool
 * with material::BuildPool, and startLesson draws the units and opens the lesson plan.
 * m_filterOpen tracks the panel and decides whether the counts may enable Nauka1 and Nauka2, and
 * every close through done writes the combo row and scroll position back to the settings.
 */
#include "learning/MaterialChoice.h"

#include "controls/AALabel.h"
#include "controls/ALScrollBar.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/RepetitionFile.h"
#include "core/ThematicGroups.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

// The destructor resets this global when the instance it points at is destroyed.
TfrmWyborMaterialu *frmWyborMaterialu = nullptr;

namespace {

// Collapsing slides the frame down FrameSteps × FrameStep = 10 × 18 = 180 pixels, so the closed
// frame has its top at 504 and a height of 244 − 180 = 64. Its bottom edge stays at 324 + 244 =
// 568 in both states.
constexpr int FrameX = 540, FrameW = 440;
constexpr int FrameOpenTop = 324, FrameOpenHeight = 244;
constexpr int FrameSteps = 10, FrameStep = 18;

// All the window's labels use Verdana; only the rectangle, size, weight and caption vary.
TAALabel *makeLabel(QWidget *parent, const QRect &r, int points, bool bold, const QString &caption)
{
    return road::MakeLabel(parent, r, SkinFont(QStringLiteral("Verdana"), points, bold), caption);
}

// Each array index is the value selectedFilter reports for that box. The empty entry at index 5 of
// PartCaptions is skipped, so no box exists for part of speech 5.
const char *const LevelCaptions[] = {"Dowolny", "Początkujący", "Średni", "Zaawansowany", "Wysoki"};
const char *const PartCaptions[] = {"Dowolny", "Rzeczownik", "Przymiotnik", "Czasownik", "Inne", "", "Przysłówek"};
const char *const KindCaptions[] = {"Dowolna", "Słówko", "Zdanie", "Tryb QA"};

} // namespace

// Creates every control at a fixed position, wires the signals and ends with the panel collapsed.
// m_filterOpen starts true, so the CollapseFilter call at the end really hides the filter controls
// and slides the frame down. The window is not yet visible, so moveFrame pumps no events here.
TfrmWyborMaterialu::TfrmWyborMaterialu(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    road::SetUpFullScreenWindow(this, QStringLiteral("frmWyborMaterialu"), QStringLiteral("Nowy materiał"), Image1, Belka);

    makeLabel(this, QRect(60, 80, 500, 30), 16, true, QStringLiteral("Nowy materiał"));
    L_dzial = makeLabel(this, QRect(60, 130, 400, 20), 10, true, QStringLiteral("Dział:"));
    CB_Gr_Tem = new controls::ComboBox(this);
    CB_Gr_Tem->setGeometry(60, 154, 420, 26);
    CB_Gr_Tem->setFont(SkinFont(QStringLiteral("Verdana"), 10));
    CB_Gr_Tem->setMaxVisibleItems(20);

    L_Nauka = makeLabel(this, QRect(60, 196, 440, 20), 10, false, QString());
    L_nauka2 = makeLabel(this, QRect(60, 220, 440, 20), 10, false, QString());

    l_ilosc_zdan = makeLabel(this, QRect(60, 266, 420, 20), 10, true, QString());
    AdvTrackBar1 = new TALScrollBar(this);
    AdvTrackBar1->setKind(TAlCustomScrollBar::sbHorizontal);
    AdvTrackBar1->setGeometry(60, 292, 420, 20);
    AdvTrackBar1->setMin(0);
    // The unit count shown and drawn is position + 10, so position 0 means 10 units.
    AdvTrackBar1->setMax(material::MaxUnitsPosition);
    AdvTrackBar1->setLargeChange(1);
    AdvTrackBar1->setSmallChange(1);

    Nauka1 = road::MakeButton(this, QStringLiteral("Nauka słówek"), QRect(60, 340, 200, 32));
    // These tags match the argument that the click lambdas pass to Nauka1Click, where 1 selects
    // sentences.
    Nauka1->setTag(0);
    Nauka2 = road::MakeButton(this, QStringLiteral("Nauka zdań"), QRect(280, 340, 200, 32));
    Nauka2->setTag(1);

    Grupa = new TKvGroupFrame(this);
    Grupa->setFrameType(TKvGroupFrame::ftFrame_Blue);
    Grupa->setCaption(QStringLiteral(" Własne ustawienia materiału"));
    Grupa->setShowCaption(true);
    Grupa->setGeometry(FrameX, FrameOpenTop, FrameW, FrameOpenHeight);

    L1_GRUPA = makeLabel(Grupa, QRect(16, 46, 130, 18), 9, true, QStringLiteral("Poziom"));
    L2_GRUPA = makeLabel(Grupa, QRect(156, 46, 130, 18), 9, true, QStringLiteral("Typ"));
    L3_GRUPA = makeLabel(Grupa, QRect(296, 46, 130, 18), 9, true, QStringLiteral("Jednostka"));
    for (int i = 0; i <= 4; ++i) {
        RadioPoziom_GRUPA[i] = road::MakeCheckBox(Grupa, QString::fromUtf8(LevelCaptions[i]),
                                                  QRect(16, 70 + 22 * i, 136, 20), 1);
        // The "_GRUPA" suffix is how setFilterControlsVisible finds the boxes. It reads the second
        // '_'-separated section of the name, which is "GRUPA" for a name such as
        // "RadioPoziom0_GRUPA".
        RadioPoziom_GRUPA[i]->setObjectName(QStringLiteral("RadioPoziom%1_GRUPA").arg(i));
    }
    // row advances separately from i so the skipped index leaves no gap: index 6 lands in row 5 at
    // y = 70 + 22 × 5 = 180. RadioTyp_GRUPA[5] stays null, and every loop over this array checks
    // for that.
    for (int i = 0, row = 0; i <= 6; ++i) {
        if (i == 5)
            continue;
        RadioTyp_GRUPA[i] = road::MakeCheckBox(Grupa, QString::fromUtf8(PartCaptions[i]),
                                               QRect(156, 70 + 22 * row++, 136, 20), 2);
        RadioTyp_GRUPA[i]->setObjectName(QStringLiteral("RadioTyp%1_GRUPA").arg(i));
    }
    for (int i = 0; i <= 3; ++i) {
        RadioJednostka_GRUPA[i] = road::MakeCheckBox(Grupa, QString::fromUtf8(KindCaptions[i]),
                                                     QRect(296, 70 + 22 * i, 136, 20), 3);
        RadioJednostka_GRUPA[i]->setObjectName(QStringLiteral("RadioJednostka%1_GRUPA").arg(i));
    }
    ilosc_GRUPA = makeLabel(Grupa, QRect(16, 208, 270, 20), 9, false, QString());
    btnAccept_GRUPA = road::MakeButton(Grupa, QStringLiteral("Nauka "), QRect(296, 200, 128, 32));

    // The expand and collapse buttons share one spot, and only one of them is shown at a time.
    // moveFrame slides both along with the frame.
    btnExpand_GRUPA = road::MakeButton(this, QStringLiteral("+ Rozwiń"), QRect(FrameX + FrameW - 118, FrameOpenTop + 8, 104, 32));
    btnCollaps_GRUPA = road::MakeButton(this, QStringLiteral("- Zwiń"), QRect(FrameX + FrameW - 118, FrameOpenTop + 8, 104, 32));
    btnCollaps_GRUPA->move(btnCollaps_GRUPA->x(), btnExpand_GRUPA->y());

    KvResButton7 = road::MakeButton(this, QStringLiteral("Wróć"), QRect(820, 686, 170, 32));
    KvResButton6 = road::MakeButton(this, QStringLiteral("Pomoc"), QRect(820, 726, 170, 32));
    KvResButton3 = controls::NewMinimiseButton(this);
    KvResButton4 = controls::NewCloseButton(this, controls::WindowBand::FullScreen);

    // activated comes only from the learner's choice. showEvent refills the combo under a signal
    // blocker and then calls CB_Gr_TemClick itself.
    connect(CB_Gr_Tem, &QComboBox::activated, this, [this] { CB_Gr_TemClick(); });
    connect(AdvTrackBar1, &TAlCustomScrollBar::changed, this, &TfrmWyborMaterialu::AdvTrackBar1_Change);
    connect(Nauka1, &TKvResButton::clicked, this, [this] { Nauka1Click(0); });
    connect(Nauka2, &TKvResButton::clicked, this, [this] { Nauka1Click(1); });
    connect(btnAccept_GRUPA, &TKvResButton::clicked, this, &TfrmWyborMaterialu::btnAccept_GRUPAClick);
    connect(btnExpand_GRUPA, &TKvResButton::clicked, this, &TfrmWyborMaterialu::btnExpand_GRUPAClick);
    connect(btnCollaps_GRUPA, &TKvResButton::clicked, this, &TfrmWyborMaterialu::btnCollaps_GRUPAClick);
    // A click on any filter box only recounts (build = false). The pool is built later, when a
    // start button is pressed.
    for (TKVCheckBox *radio : RadioPoziom_GRUPA)
        connect(radio, &TKVCheckBox::clicked, this, [this] { CountFiltered(false); });
    for (TKVCheckBox *radio : RadioTyp_GRUPA)
        if (radio)
            connect(radio, &TKVCheckBox::clicked, this, [this] { CountFiltered(false); });
    for (TKVCheckBox *radio : RadioJednostka_GRUPA)
        connect(radio, &TKVCheckBox::clicked, this, [this] { CountFiltered(false); });
    connect(KvResButton7, &TKvResButton::clicked, this, &TfrmWyborMaterialu::KvResButton7Click);
    connect(KvResButton6, &TKvResButton::clicked, this, [] {
        ShowLearningHelp(QStringLiteral("jak.html#nowy_material"));
    });
    connect(KvResButton3, &TKvResButton::clicked, this, [] {
        if (RoadHooks.minimise)
            RoadHooks.minimise();
    });
    connect(KvResButton4, &TKvResButton::clicked, this, &TfrmWyborMaterialu::KvResButton4Click);

    CollapseFilter();
    // The skin module is applied only when RoadHooks holds a handle for it.
    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TfrmWyborMaterialu::~TfrmWyborMaterialu()
{
    if (frmWyborMaterialu == this)
        frmWyborMaterialu = nullptr;
}

// Starts from a default Filter and, in each group, keeps the index of the last checked box. A
// group with no checked box leaves that field at the Filter default. For example, the
// part-of-speech box at index 6 gives partOfSpeech 6.
material::Filter TfrmWyborMaterialu::selectedFilter() const
{
    material::Filter f;
    for (int i = 0; i <= 4; ++i)
        if (RadioPoziom_GRUPA[i]->Checked())
            f.level = i;
    for (int i = 0; i <= 6; ++i)
        if (RadioTyp_GRUPA[i] && RadioTyp_GRUPA[i]->Checked())
            f.partOfSpeech = i;
    for (int i = 0; i <= 3; ++i)
        if (RadioJednostka_GRUPA[i]->Checked())
            f.kind = i;
    return f;
}

void TfrmWyborMaterialu::setRadiosFromSettings()
{
    // The saved filter is clamped by material::ClampedFilter before any box is checked. Each group
    // then gets one box checked by index equality and all others cleared.
    const material::Filter f = material::ClampedFilter(settings::OptFilterLevel, settings::OptFilterPartOfSpeech,
                                                       settings::OptFilterExerciseType);
    for (int i = 0; i <= 4; ++i)
        RadioPoziom_GRUPA[i]->setChecked(i == f.level);
    for (int i = 0; i <= 6; ++i)
        if (RadioTyp_GRUPA[i])
            RadioTyp_GRUPA[i]->setChecked(i == f.partOfSpeech);
    for (int i = 0; i <= 3; ++i)
        RadioJednostka_GRUPA[i]->setChecked(i == f.kind);
}

// Recounts the material of ChosenSection and refreshes both labels. The second argument of
// LearningLabelText is true only for a chosen section, not for row 0. While the panel is open, the
// start buttons keep the disabled state that ExpandFilter gave them.
void TfrmWyborMaterialu::CountMaterial()
{
    m_counts = material::CountMaterial(m_store, ChosenSection);
    L_Nauka->setCaption(material::LearningLabelText(m_counts, ChosenSection != 0));
    L_nauka2->setCaption(material::ToLearnLabelText(m_counts));
    if (!m_filterOpen) {
        Nauka1->setEnabled(m_counts.wordsAvailable());
        Nauka2->setEnabled(m_counts.sentencesAvailable());
    }
}

void TfrmWyborMaterialu::CountFiltered(bool build)
{
    m_filtered = material::CountFiltered(m_store, ChosenSection, selectedFilter(), build);
    // Accept is enabled only when at least one unit passes the filter.
    btnAccept_GRUPA->setEnabled(m_filtered.passing >= 1);
    ilosc_GRUPA->setCaption(material::FilteredLabelText(m_filtered));
}

// Row 0 ("Wszystkie") gives section 0, and row r ≥ 1 gives SectionCodes[r − 1]; for example, row 2
// gives SectionCodes[1]. Any row outside 1..SectionCodes.size(), including −1 for an empty combo,
// also gives 0.
void TfrmWyborMaterialu::CB_Gr_TemClick()
{
    const int row = CB_Gr_Tem->currentIndex();
    ChosenSection = row >= 1 && row <= SectionCodes.size() ? SectionCodes[row - 1] : 0;
    CountMaterial();
    if (m_filterOpen)
        CountFiltered(false);
}

void TfrmWyborMaterialu::AdvTrackBar1_Change()
{
    // Position 5, for example, shows 15, the same count that startLesson draws.
    l_ilosc_zdan->setCaption(QStringLiteral("Ilość jednostek do nauki: %1").arg(AdvTrackBar1->Position() + 10));
}

// Sets the sentence flag from the pool, then draws position + 10 units in the saved learning mode.
// The lesson plan opens only when at least one unit was drawn.
void TfrmWyborMaterialu::startLesson(const material::PoolChoice &pool, const QString &caption)
{
    lessonlists::IncludeSentences = pool.includeSentences;
    const int drawn = material::DrawLesson(m_store, pool.pool, AdvTrackBar1->Position() + 10, settings::OptLearningMode);
    if (drawn < 1) {
        // The plan would show the table of an earlier lesson.
        core::messages().info(material::NothingToLearnText());
        return;
    }
    RunLessonPlan(caption);
}

void TfrmWyborMaterialu::Nauka1Click(int tag)
{
    // The boxes are reset from the settings first, so BuildPool gets the saved filter rather than
    // any unsaved box changes.
    setRadiosFromSettings();
    const material::PoolChoice pool = material::BuildPool(m_store, settings::OptLearningMode, tag == 1, m_counts, ChosenSection,
                                                          selectedFilter());
    startLesson(pool, tag == 1 ? QStringLiteral("Nauka zdań") : QStringLiteral("Nauka słówek"));
}

void TfrmWyborMaterialu::btnAccept_GRUPAClick()
{
    // The own filter always runs in mode 1 without sentences. The chosen filter is written to the
    // settings before the pool is built, so the next setRadiosFromSettings restores it.
    settings::OptLearningMode = 1;
    lessonlists::IncludeSentences = false;
    const material::Filter f = selectedFilter();
    settings::OptFilterLevel = f.level;
    settings::OptFilterPartOfSpeech = f.partOfSpeech;
    settings::OptFilterExerciseType = f.kind;
    const material::PoolChoice pool = material::BuildPool(m_store, 1, false, m_counts, ChosenSection, f);
    startLesson(pool, QStringLiteral("Nauka słówek"));
}

void TfrmWyborMaterialu::setFilterControlsVisible(bool visible)
{
    // Only check boxes whose name carries the _GRUPA section are switched. The plain labels and
    // the accept button are listed explicitly below.
    for (QObject *child : Grupa->children()) {
        auto *box = qobject_cast<TKVCheckBox *>(child);
        if (box && box->objectName().section(QLatin1Char('_'), 1, 1) == QLatin1String("GRUPA"))
            box->setVisible(visible);
    }
    for (QWidget *w : {static_cast<QWidget *>(btnAccept_GRUPA), static_cast<QWidget *>(ilosc_GRUPA),
                       static_cast<QWidget *>(L1_GRUPA), static_cast<QWidget *>(L2_GRUPA),
                       static_cast<QWidget *>(L3_GRUPA)})
        w->setVisible(visible);
}

void TfrmWyborMaterialu::moveFrame(int dy)
{
    // Adding dy to the top and taking it from the height keeps the bottom edge fixed. A positive
    // dy therefore shrinks the frame downward, and a negative dy grows it upward.
    Grupa->setGeometry(Grupa->x(), Grupa->y() + dy, Grupa->width(), Grupa->height() - dy);
    btnCollaps_GRUPA->move(btnCollaps_GRUPA->x(), btnCollaps_GRUPA->y() + dy);
    btnExpand_GRUPA->move(btnExpand_GRUPA->x(), btnExpand_GRUPA->y() + dy);
    // Only paint events: the learner's clicks wait until the frame stands still.
    if (isVisible())
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmWyborMaterialu::CollapseFilter()
{
    // The slide runs only when the panel is open, so repeated calls never move the frame further.
    // The controls are hidden before the slide, so the frame moves down empty.
    if (m_filterOpen) {
        setFilterControlsVisible(false);
        for (int step = 0; step < FrameSteps; ++step)
            moveFrame(FrameStep);
        m_filterOpen = false;
    }
    btnExpand_GRUPA->show();
    btnCollaps_GRUPA->hide();
    // Recomputing the section and the counts here lets the start buttons take their enabled state
    // from the counts again, now that m_filterOpen is false.
    const int row = CB_Gr_Tem->currentIndex();
    ChosenSection = row >= 1 && row <= SectionCodes.size() ? SectionCodes[row - 1] : 0;
    CountMaterial();
}

void TfrmWyborMaterialu::ExpandFilter()
{
    // The boxes are restored and counted and both start buttons disabled before the slide. The
    // controls are shown only after the frame has reached its top.
    setRadiosFromSettings();
    CountFiltered(false);
    Nauka1->setEnabled(false);
    Nauka2->setEnabled(false);
    if (!m_filterOpen) {
        for (int step = 0; step < FrameSteps; ++step)
            moveFrame(-FrameStep);
        m_filterOpen = true;
    }
    setFilterControlsVisible(true);
    btnExpand_GRUPA->hide();
    btnCollaps_GRUPA->show();
}

void TfrmWyborMaterialu::btnExpand_GRUPAClick()
{
    // The mode is saved here so that showEvent reopens the panel in the same state the next time.
    settings::OptLearningMode = 1;
    ExpandFilter();
}

void TfrmWyborMaterialu::btnCollaps_GRUPAClick()
{
    settings::OptLearningMode = 0;
    CollapseFilter();
}

void TfrmWyborMaterialu::showEvent(QShowEvent *event)
{
    // A missing background file leaves an empty pixmap instead of failing.
    const QString bg = platform::resolveCase(platform::joinPath(paths::ExeDir, u"Gfx\\bg.png"));
    Image1->setPixmap(QFileInfo::exists(bg) ? QPixmap(bg) : QPixmap());
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);

    {
        // The blocker keeps the refill from emitting the combo's signals. The section is worked
        // out once, at the end of showEvent.
        const QSignalBlocker block(CB_Gr_Tem);
        CB_Gr_Tem->clear();
        SectionCodes.clear();
        CB_Gr_Tem->addItem(QStringLiteral("Wszystkie"));
        // The group count is clamped so indexes 1..groups stay inside GroupCodes, which is read
        // from index 1. Groups with a code ≤ 0 are skipped in both lists together, which keeps
        // combo row r paired with SectionCodes[r − 1].
        const int groups = std::clamp(wordbase::GroupCount, 0, int(wordbase::GroupCodes.size()) - 1);
        for (int g = 1; g <= groups; ++g)
            if (wordbase::GroupCodes[g] > 0) {
                CB_Gr_Tem->addItem(wordbase::GroupNames[g]);
                SectionCodes.append(wordbase::GroupCodes[g]);
            }
        // The saved row is clamped against the number of rows just added.
        CB_Gr_Tem->setCurrentIndex(material::ClampedSectionRow(settings::OptMaterialChoice, CB_Gr_Tem->count()));
        CB_Gr_Tem->setEnabled(true);
    }
    // Mode 1 opens the panel and any other mode closes it; each call is made only when the panel
    // is in the other state.
    if (settings::OptLearningMode == 1) {
        if (!m_filterOpen)
            ExpandFilter();
    } else if (m_filterOpen) {
        CollapseFilter();
    }
    // The scroll position is restored before the label is refreshed. CB_Gr_TemClick then
    // recomputes the section and the counts, and also the filtered count when the panel is open.
    AdvTrackBar1->setPosition(material::ClampedUnitsPosition(settings::OptUnitsNow));
    AdvTrackBar1_Change();
    CB_Gr_TemClick();
    QDialog::showEvent(event);
}

void TfrmWyborMaterialu::keyPressEvent(QKeyEvent *event)
{
    // Esc behaves like "Wróć" and help opens at the window's anchor. Keys that HandleEscAndHelp
    // does not take go on to QDialog.
    if (!road::HandleEscAndHelp(event, [this] { KvResButton7Click(); }, QStringLiteral("jak.html#nowy_material")))
        QDialog::keyPressEvent(event);
}

void TfrmWyborMaterialu::storeChoices()
{
    // std::max turns a −1 row (empty combo) into 0 before it is saved.
    settings::OptMaterialChoice = std::max(0, CB_Gr_Tem->currentIndex());
    settings::OptUnitsNow = AdvTrackBar1->Position();
}

// accept and reject both pass through here, so every close shows the start buttons again,
// re-enables the combo and saves the choices.
void TfrmWyborMaterialu::done(int result)
{
    Nauka1->show();
    Nauka2->show();
    CB_Gr_Tem->setEnabled(true);
    storeChoices();
    QDialog::done(result);
}

void TfrmWyborMaterialu::KvResButton7Click()
{
    // The window is closed first and the user's repetitions are saved afterwards.
    reject();
    repetitions::SaveUserRepetitions();
}

void TfrmWyborMaterialu::KvResButton4Click()
{
    // The choices are saved before the exit question, so they are kept whatever the answer. The
    // window closes only when askExit exists and returns true.
    storeChoices();
    if (RoadHooks.askExit && RoadHooks.askExit())
        reject();
}
