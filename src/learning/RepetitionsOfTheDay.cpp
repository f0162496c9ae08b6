/*
 * Runs the "Powtórki" dialog. On each show, and after each action, FillRepetitionList recounts the
 * due units with dayrep::CollectDue over the core lesson store, stores the lesson list, and sets
 * the labels, the count list and the start button. The count list is laid over the run of blanks
 * inside the count label's text. Starting sets the lesson-list globals and runs the lesson plan.
 * Every close goes through done, which saves the user's repetitions once per showing.
 */
#include "learning/RepetitionsOfTheDay.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "controls/ScreenPlacement.h"
#include "controls/SkinButton.h"
#include "core/Clock.h"
#include "core/LessonLists.h"
#include "core/RepetitionFile.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RepetitionCalendar.h"
#include "learning/RoadControls.h"

#include <QComboBox>
#include <QKeyEvent>

// Cleared by the destructor, so it never points to a destroyed dialog.
TfrmPowtorki *frmPowtorki = nullptr;

namespace {

constexpr int W = 490, H = 205;

TAALabel *makeLabel(QWidget *parent, const QRect &r, bool bold = false)
{
    return road::MakeLabel(parent, r, SkinFont(QStringLiteral("Tahoma"), 10, bold));
}

} // namespace

TfrmPowtorki::TfrmPowtorki(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    road::SetUpRoadWindow(this, QStringLiteral("frmPowtorki"), QSize(W, H), QStringLiteral("Powtórki"));

    KvDialogWindow1 = road::MakeBlueDialogFrame(this, QStringLiteral("Powtórki"));
    KvResButton1 = controls::NewCloseButton(this, controls::WindowBand::Dialog);

    label1 = makeLabel(this, QRect(24, 52, 440, 20), true);
    L_Ile = makeLabel(this, QRect(24, 78, 440, 20));
    L_Ile_teraz = makeLabel(this, QRect(24, 108, 440, 22));
    L_Ile_teraz->setCaption(dayrep::CountLabelText());
    // The count list lies over the gap of "Teraz powtarzam ... jednostek.".
    CB_Ile_teraz = new controls::ComboBox(this);
    CB_Ile_teraz->setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    {
        // Over the blanks between "Teraz powtarzam" and "jednostek.", one blank kept each side.
        const QString text = dayrep::CountLabelText();
        const int gapStart = int(text.indexOf(QStringLiteral("  ")));
        // Example: a run of blanks at indices 15..21 gives gapStart 15 and gapEnd 22. x is the
        // width of the first 16 characters, and the width covers the 5 characters 16..20. With no
        // double blank, x is the label's left edge and the width is 0.
        const int gapEnd = int(text.lastIndexOf(QStringLiteral("  "))) + 2;
        const QFontMetrics fm(L_Ile_teraz->font());
        const int x = L_Ile_teraz->x() + fm.horizontalAdvance(text.left(gapStart + 1));
        const int w = fm.horizontalAdvance(text.mid(gapStart + 1, gapEnd - gapStart - 2));
        // The 48 px minimum keeps the list usable when the gap is narrow or missing.
        CB_Ile_teraz->setGeometry(x, 106, std::max(w, 48), 22);
    }

    K_import = road::MakeButton(this, QStringLiteral("Statystyka"), QRect(24, 152, 130, 32));
    KvResButton3 = road::MakeButton(this, QStringLiteral("Anuluj"), QRect(202, 152, 120, 32));
    b_ok = road::MakeButton(this, QStringLiteral("Rozpocznij"), QRect(336, 152, 130, 32));

    connect(b_ok, &TKvResButton::clicked, this, &TfrmPowtorki::b_okClick);
    connect(K_import, &TKvResButton::clicked, this, &TfrmPowtorki::K_importClick);
    connect(KvResButton3, &TKvResButton::clicked, this, [this] { reject(); });
    connect(KvResButton1, &TKvResButton::clicked, this, [this] { reject(); });

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TfrmPowtorki::~TfrmPowtorki()
{
    if (frmPowtorki == this)
        frmPowtorki = nullptr;
}

int TfrmPowtorki::chosenCount() const
{
    // 0 when nothing is due, because the list is hidden then, or when no row is selected;
    // otherwise toInt of the entry's text.
    if (CB_Ile_teraz->isHidden() || CB_Ile_teraz->currentIndex() < 0)
        return 0;
    return CB_Ile_teraz->currentText().toInt();
}

void TfrmPowtorki::FillRepetitionList()
{
    // The selected row is kept before clear, so CountListRow can restore the learner's choice
    // after refilling; -1 when the list was empty.
    const int remembered = CB_Ile_teraz->count() > 0 ? CB_Ile_teraz->currentIndex() : -1;
    const QDate today = core::today();
    label1->setCaption(dayrep::DateLabelText(today));

    const lesson::CoreLessonStore store;
    const dayrep::DueList due = dayrep::CollectDue(store, lesson::TodayAsDay());
    m_due = due.due;

    const QList<int> entries = dayrep::CountListEntries(due.due);
    CB_Ile_teraz->clear();
    if (!entries.isEmpty()) {
        for (int v : entries)
            CB_Ile_teraz->addItem(QString::number(v));
        CB_Ile_teraz->setCurrentIndex(dayrep::CountListRow(remembered, int(entries.size())));
        CB_Ile_teraz->show();
        L_Ile_teraz->show();
    } else {
        // With nothing due, the list and its label are hidden and no row is selected, so
        // chosenCount returns 0.
        CB_Ile_teraz->setCurrentIndex(-1);
        CB_Ile_teraz->hide();
        L_Ile_teraz->hide();
    }
    // Never more units than are due: the rest of LessonItems belongs to an older list.
    dayrep::StoreLessonList(due, 0);
    L_Ile->setCaption(dayrep::DueLabelText(due.due));
    // Rozpocznij is shown only when at least one unit is due.
    b_ok->setVisible(due.due >= 1);
}

void TfrmPowtorki::b_okClick()
{
    // Refilled first so the lesson uses today's records, not those read when the dialog opened;
    // with nothing due it returns here.
    FillRepetitionList();
    if (m_due < 1)
        return;
    const int chosen = chosenCount();
    lessonlists::SessionCount = dayrep::LessonCount(m_due, chosen);
    lessonlists::NewMaterialMode = false;
    lessonlists::LessonKindIndex = 0;
    RunLessonPlan(QStringLiteral("Powtórki"));
    // Refilled after RunLessonPlan returns, so the labels show what is still due.
    FillRepetitionList();
}

void TfrmPowtorki::K_importClick()
{
    ShowRepetitionCalendar();
    // Refilled after the modal calendar closes.
    FillRepetitionList();
}

void TfrmPowtorki::showEvent(QShowEvent *event)
{
    controls::CentreOnScreen(this);
    // Re-armed on each show, so each showing saves once when it closes.
    m_closing = false;
    FillRepetitionList();
    QDialog::showEvent(event);
}

void TfrmPowtorki::keyPressEvent(QKeyEvent *event)
{
    if (!road::HandleEscAndHelp(event, [this] { reject(); }, QStringLiteral("jak.html#powtorki")))
        QDialog::keyPressEvent(event);
}

void TfrmPowtorki::done(int result)
{
    // Every way of closing (Anuluj, the close glyph, Escape or accept) ends in done; the flag
    // stops a second call in the same showing from saving again.
    if (!m_closing) {
        m_closing = true;
        repetitions::SaveUserRepetitions();
    }
    QDialog::done(result);
}
