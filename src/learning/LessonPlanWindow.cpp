#include "learning/LessonPlanWindow.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "controls/ScreenPlacement.h"
#include "controls/SkinButton.h"
#include "core/ExerciseKinds.h"
#include "core/LessonLists.h"
#include "core/RepetitionFile.h"
#include "core/Results.h"
#include "core/UserSettings.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/LessonRoad.h"
#include "learning/LessonRoadHooks.h"
#include "learning/LessonSummaryWindow.h"
#include "learning/MaterialChoice.h"
#include "learning/RoadControls.h"
#include "learning/TimedIntro.h"

#include <QKeyEvent>
#include <QListWidget>

TForm8 *Form8 = nullptr;

namespace {
constexpr int W = 419, H = 342;
constexpr int IntroductionType = 50;
// The list of kinds, at most this high; the lesson's figures to its right.
constexpr int ListLeft = 24, ListTop = 50, ListWidth = 240, ListBottom = 252;
}

TForm8::TForm8(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    road::SetUpRoadWindow(this, QStringLiteral("Form8"), QSize(W, H), QStringLiteral("Nauka słówek"));

    KvDialogWindow1 = road::MakeBlueDialogFrame(this, QStringLiteral("Nauka słówek"));
    KvDialogWindow1->setAllowMoveWindow(true);

    KvResButton1 = controls::NewCloseButton(this, controls::WindowBand::Dialog);

    // The list takes the whole height between the band and the check box, so that the plan
    // of a lesson of words (up to ten kinds) shows every row; the lesson's figures stand
    // beside it. The list holds whole rows only: a longer plan scrolls a row at a time.
    ListBox1 = road::MakeRowList(this, QRect(ListLeft, ListTop, ListWidth, ListBottom - ListTop), 15);
    ListBox1->setFont(SkinFont(QStringLiteral("Arial CE"), 9));
    road::KeepWholeRows(ListBox1);

    l_stat = road::MakeLabel(this, QRect(ListLeft + ListWidth + 12, ListTop, W - 24 - (ListLeft + ListWidth + 12), 80),
                             SkinFont(QStringLiteral("Tahoma"), 9));
    l_stat->setWordWrap(true);

    CB_Bez_powtorki = road::MakeCheckBox(this, QStringLiteral("Nie wyznaczaj powtórek  "), QRect(24, 258, 250, 20));
    K_Prezentacja = road::MakeButton(this, QStringLiteral("Wprowadzenie  "), QRect(24, 290, 150, 32));
    K_Prezentacja->setCursor(Qt::PointingHandCursor);
    B_Ok = road::MakeButton(this, QStringLiteral("Rozpocznij naukę"), QRect(225, 290, 170, 32));

    connect(B_Ok, &TKvResButton::clicked, this, &TForm8::B_OkClick);
    connect(K_Prezentacja, &TKvResButton::clicked, this, &TForm8::K_PrezentacjaClick);
    connect(KvResButton1, &TKvResButton::clicked, this, [this] { reject(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { B_OkClick(); });

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TForm8::~TForm8()
{
    if (Form8 == this)
        Form8 = nullptr;
}

void TForm8::Wypeln_Tab_Cw()
{
    const lesson::LessonOptions options = lesson::CurrentLessonOptions();
    // The text breaks its lines with LF CR; one break on screen for each.
    QString stat = lesson::Wypeln_Tab_Cw(m_store, options, lesson::CurrentLessonItems());
    l_stat->setCaption(stat.replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    CB_Bez_powtorki->setVisible(options.newMaterialMode);
}

void TForm8::Ustaw_cw()
{
    m_state = lesson::BuildPlanState(lessonlists::NewMaterialMode);
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    for (const lesson::PlanRow &row : m_state.rows.rows) {
        auto *item = new QListWidgetItem(lesson::PlanRowCaption(text::ExerciseKindName(row.kind), row.remaining));
        item->setForeground(row.remaining >= 1 ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
        ListBox1->addItem(item);
    }
    K_Prezentacja->setVisible(m_state.presentationVisible);
    ListBox1->setCurrentRow(m_state.rows.selected);
    if (m_state.rows.selected < 0)
        ListBox1->clearSelection();
    B_Ok->setVisible(m_state.okVisible);
    // The window's own title; the frame keeps the caption its starter gave it.
    setWindowTitle(m_state.caption);
    if (m_state.closeNow) {
        B_Ok->hide();
        // Closed from the event loop: while exec() is still showing the window its loop does
        // not run yet, and a window hidden before would leave exec() waiting with nothing on screen.
        if (isVisible())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (isVisible())
                        reject();
                },
                Qt::QueuedConnection);
        return;
    }
    ListBox1->show();
}

void TForm8::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    m_state.rows.selected = row;
    B_Ok->setVisible(row >= 0 && row < m_state.rows.rows.size() && m_state.rows.rows[row].remaining >= 1);
}

void TForm8::runKind(int kind)
{
    if (m_running)
        return;
    m_running = true;
    lessonlists::LessonKindIndex = kind;
    results::CurrentExerciseType = kind;
    if (lesson::SlotCount > 0) {
        ExerciseWasRun = true;
        if (kind == IntroductionType) {
            if (Form33)
                Form33->exec();
        } else if (RoadHooks.runExercise) {
            RoadHooks.runExercise();
        } else {
            RunExerciseWindow();
        }
    }
    m_running = false;
    if (isVisible())
        Ustaw_cw();
}

void TForm8::B_OkClick()
{
    const int kind = lesson::KindToRun(m_state.rows, ListBox1->currentRow());
    if (kind == 0)
        return;
    runKind(kind);
}

void TForm8::K_PrezentacjaClick()
{
    if (m_running)
        return;
    m_running = true;
    results::CurrentExerciseType = IntroductionType;
    if (lesson::SlotCount > 0 && Form33)
        Form33->exec();
    m_running = false;
}

void TForm8::showEvent(QShowEvent *event)
{
    controls::CentreOnScreen(this);
    m_closing = false;
    CB_Bez_powtorki->setChecked(false);
    B_Ok->hide();
    QDialog::showEvent(event);
    Ustaw_cw();
    ListBox1->setFocus();
}

void TForm8::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (B_Ok->isVisible())
            B_OkClick();
        return;
    case Qt::Key_F1:
        ShowLearningHelp(QStringLiteral("jak.htm"));
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TForm8::done(int result)
{
    if (!m_closing) {
        m_closing = true;
        FormClose();
    }
    QDialog::done(result);
}

void TForm8::FormClose()
{
    m_lastClosing = lesson::CloseLessonPlan(m_store, lesson::CurrentLessonOptions(), lesson::TodayAsDay(),
                                            CB_Bez_powtorki->Checked(),
                                            settings::OptSummaryAfterExercise);
    if (m_lastClosing.updated) {
        // The summary is shown only with something to list.
        if (m_lastClosing.showSummary && Form31 && Form31->FillList())
            Form31->exec();
        if (m_lastClosing.saveRepetitions)
            repetitions::SaveUserRepetitions();
    }
    // Units just learnt drop out of the material choice's pool.
    if (frmWyborMaterialu)
        frmWyborMaterialu->CB_Gr_TemClick();
}
