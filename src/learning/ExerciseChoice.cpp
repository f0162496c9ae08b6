/*
 * Shows the full-screen list of exercises grouped by thematic group and starts the one the learner
 * clicks. FormShow builds the tree and flattens it into m_rows; m_first, moved by the scroll bar,
 * picks which 23 rows the paint box TExerciseRows draws, and rows on screen are numbered from 1.
 * The paint box hands painting and the mouse back to this window, which keeps the hovered row in
 * Lista->Tag. A started exercise's node stays in m_launched until the window is active again, when
 * FormActivate refreshes its result and date.
 */
#include "learning/ExerciseChoice.h"

#include "controls/AALabel.h"
#include "controls/ALScrollBar.h"
#include "controls/DateText.h"
#include "controls/FontFaces.h"
#include "controls/KeptPicture.h"
#include "controls/KvBelka.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "controls/WheelScrolling.h"
#include "core/Clock.h"
#include "core/OwnExercises.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/UserMessages.h"
#include "learning/ExerciseIcons.h"
#include "learning/ExerciseStart.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/RoadControls.h"
#include "platform/BgrQColor.h"
#include "platform/FilePath.h"
#include "platform/TDateTime.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

TfrmWyborCwiczenia *frmWyborCwiczenia = nullptr;

namespace {

constexpr int ListX = 170, ListY = 140, ListW = 640;
// Each of the 23 rows is 24 pixels high, which makes the list 552 pixels high.
constexpr int ListH = TfrmWyborCwiczenia::RowHeight * TfrmWyborCwiczenia::VisibleRowCount;
const QString HelpPage = QStringLiteral("cwiczenia.html");

QString backgroundFile()
{
    return platform::resolveCase(platform::joinPath(paths::ExeDir, u"gfx\\wyborcwiczenia_tlo.png"));
}

QColor bgr(platform::BgrColour c)
{
    return platform::toQColor(c);
}

} // namespace

TExerciseRows::TExerciseRows(TfrmWyborCwiczenia *owner) : QWidget(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("Lista"));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void TExerciseRows::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_owner->ListaPaint(p);
}

void TExerciseRows::mouseMoveEvent(QMouseEvent *event)
{
    lastMouseY = int(event->position().y());
    m_owner->ListaMouseMove(lastMouseY);
}

void TExerciseRows::mousePressEvent(QMouseEvent *event)
{
    // Only the left button starts an exercise.
    if (event->button() != Qt::LeftButton)
        return;
    // ListaDblClick works out the row from lastMouseY, so the y is stored before the call.
    lastMouseY = int(event->position().y());
    m_owner->ListaDblClick();
}

void TExerciseRows::leaveEvent(QEvent *)
{
    m_owner->ListaMouseLeave();
}

TfrmWyborCwiczenia::TfrmWyborCwiczenia(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    road::SetUpFullScreenWindow(this, QStringLiteral("frmWyborCwiczenia"), QStringLiteral("Ćwiczenia dodatkowe"),
                                Image1, Belka);

    road::MakeLabel(this, QRect(ListX, 70, 600, 30), SkinFont(QStringLiteral("Verdana"), 16, true),
                    QStringLiteral("Ćwiczenia dodatkowe"));
    const QFont headingFont = SkinFont(QStringLiteral("Tahoma"), 8, true);
    struct Heading
    {
        const char *text;
        int x, w;
    };
    // Over the title, the level icon, the done icon with the score, and the date.
    for (const Heading &h : {Heading{" ZADANIE", 40, 260}, Heading{" POZIOM", 346, 58},
                             Heading{" WYKONANO", 412, 122}, Heading{" OSTATNIO", 536, 90}})
        road::MakeLabel(this, QRect(ListX + h.x, ListY - 22, h.w, 18), headingFont, QString::fromUtf8(h.text));

    Lista = new TExerciseRows(this);
    Lista->setGeometry(ListX, ListY, ListW, ListH);
    SB = new TALScrollBar(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setKind(TAlCustomScrollBar::sbVertical);
    SB->setGeometry(ListX + ListW + 4, ListY, 18, ListH);
    SB->setMin(0);
    SB->setMax(0);
    SB->setSmallChange(1);
    // A page step of 22 rows keeps the last row of the previous page on screen.
    SB->setLargeChange(TfrmWyborCwiczenia::VisibleRowCount - 1);

    KvResButton6 = road::MakeButton(this, QStringLiteral("Pomoc"), QRect(1024 - 330, 9, 100, 32));
    KvResButton1 = road::MakeButton(this, QStringLiteral("Wróć"), QRect(1024 - 220, 9, 100, 32));
    KvResButton3 = controls::NewMinimiseButton(this);
    KvResButton4 = controls::NewCloseButton(this, controls::WindowBand::FullScreen);

    connect(SB, &TAlCustomScrollBar::changed, this, &TfrmWyborCwiczenia::SBChange);
    controls::ScrollWithWheel(Lista, SB);
    connect(KvResButton1, &TKvResButton::clicked, this, [this] { reject(); });
    road::ConnectWindowButtons(this, KvResButton6, KvResButton3, KvResButton4, HelpPage);

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TfrmWyborCwiczenia::~TfrmWyborCwiczenia()
{
    // The global pointer is cleared so that OpenExerciseChoice and DecodeExerciseListAhead do
    // nothing once this form is gone.
    if (frmWyborCwiczenia == this)
        frmWyborCwiczenia = nullptr;
}

exchoice::TDrzewoNode *TfrmWyborCwiczenia::visibleNode(int row) const
{
    // Rows outside 1..23 have no node. With m_first 7, row 1 is m_rows[7] and row 23 is
    // m_rows[29]; an index past the end of m_rows gives null.
    if (row < 1 || row > VisibleRowCount)
        return nullptr;
    const int index = m_first + row - 1;
    return index >= 0 && index < m_rows.size() ? m_rows[index] : nullptr;
}

void TfrmWyborCwiczenia::showEvent(QShowEvent *event)
{
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);
    // Decoded once and kept; only a changed file is read again.
    const QPixmap background = controls::KeptPicture(backgroundFile(), size());
    // The pixmap is set only when its cache key differs, which leaves the label alone when the
    // same kept picture comes back.
    if (background.cacheKey() != Image1->pixmap().cacheKey())
        Image1->setPixmap(background);
    // The rows are rebuilt before the dialog is shown, so the first paint already has the fresh
    // list.
    FormShow();
    QDialog::showEvent(event);
    Lista->setFocus();
}

void TfrmWyborCwiczenia::FormShow()
{
    // The list stays hidden while the tree is rebuilt and is shown again once m_rows, m_first and
    // the scroll bar agree.
    Lista->hide();
    // Any pending refresh is dropped because the tree it points into is built again.
    m_launched = nullptr;
    exchoice::BuildExerciseTree(m_tree, OwnExercisesOnly);
    m_rows = exchoice::DisplayRows(m_tree);
    m_first = 0;
    {
        // The blocker keeps SBChange from running while the range is reset, and m_first is set to
        // 0 directly above. With 30 rows the maximum is 7.
        const QSignalBlocker block(SB);
        SB->setMax(std::max(0, int(m_rows.size()) - VisibleRowCount));
        SB->setPosition(0);
    }
    // With 23 rows or fewer everything fits on screen, so the scroll bar is hidden.
    SB->setVisible(m_rows.size() > VisibleRowCount);
    Lista->Tag = 0;
    Lista->show();
    Lista->update();
}

void TfrmWyborCwiczenia::SBChange()
{
    // The position is clamped to the same range as the scroll bar's maximum, so the first row
    // shown is never past the end.
    m_first = std::clamp(SB->Position(), 0, std::max(0, int(m_rows.size()) - VisibleRowCount));
    Lista->update();
}

void TfrmWyborCwiczenia::drawRow(QPainter &p, const exchoice::TDrzewoNode &n, int y, bool hover) const
{
    using namespace exchoice;
    const int w = Lista->width();
    // A group row is a heading across the whole width, with no icons, score or date.
    if (n.NodeKind == TDrzewoNode::Group) {
        DrawRowBackground(p, QRect(0, y, w, RowHeight), hover, true);
        p.setFont(SkinFont(QStringLiteral("Tahoma"), 11, true));
        p.setPen(bgr(0x633606));
        p.drawText(QRect(44, y + 3, w - 50, RowHeight - 4), Qt::AlignLeft | Qt::AlignVCenter, n.Text);
        return;
    }
    DrawRowBackground(p, QRect(0, y, w, RowHeight), hover, false);
    p.setFont(SkinFont(QStringLiteral("Tahoma"), 10));
    p.setPen(hover ? bgr(0x4F2900) : bgr(0x505050));
    // The title is cut with an ellipsis to 256 pixels so that it cannot run into the type icon at
    // x 308.
    const QRect textRect(44, y + 3, 300 - 44, RowHeight - 4);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(n.Text, Qt::ElideRight, textRect.width()));
    DrawTypeIcon(p, 308, y + 2, n.TypeCode);
    DrawLevelIcon(p, 362, y + 4, n.LevelDigit);
    DrawDoneIcon(p, 409, y + 5, n.Done);
    // The date, score bar and percentage appear only for a done exercise; the date is centred on x
    // 576.
    if (n.Done) {
        p.setPen(hover ? bgr(0xBF8106) : bgr(0x8C8C8B));
        p.drawText(QRect(576 - 45, y + 3, 90, RowHeight - 4), Qt::AlignCenter, n.Date);
        DrawScoreBar(p, 435, y + 7, n.Score);
        p.setPen(hover ? bgr(0x4F2900) : bgr(0x633606));
        p.drawText(QRect(492, y + 3, 40, RowHeight - 4), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(n.Score) + QLatin1Char('%'));
    }
}

void TfrmWyborCwiczenia::ListaPaint(QPainter &p)
{
    p.fillRect(Lista->rect(), QColor(255, 255, 255, 150));
    if (m_rows.isEmpty()) {
        p.setFont(SkinFont(QStringLiteral("Tahoma"), 10));
        p.setPen(bgr(0x8C8C8B));
        p.drawText(Lista->rect(), Qt::AlignCenter, QStringLiteral("Nie ma jeszcze żadnych ćwiczeń."));
        return;
    }
    // Only the rows on screen are drawn, however long the list.
    for (int row = 1; row <= VisibleRowCount; ++row) {
        const exchoice::TDrzewoNode *node = visibleNode(row);
        // visibleNode gives null past the last row, so a short list ends the loop early.
        if (!node)
            break;
        drawRow(p, *node, (row - 1) * RowHeight, row == Lista->Tag);
    }
}

void TfrmWyborCwiczenia::ListaMouseMove(int y)
{
    // Rows are 1-based: y 50 gives 50 / 24 = 2, so row 3. The list is repainted only when the row
    // changes.
    const int row = y / RowHeight + 1;
    if (row != Lista->Tag) {
        Lista->Tag = row;
        Lista->update();
    }
}

void TfrmWyborCwiczenia::ListaMouseLeave()
{
    Lista->Tag = 0;
    Lista->update();
}

void TfrmWyborCwiczenia::ListaDblClick()
{
    const int row = Lista->lastMouseY / RowHeight + 1;
    const exchoice::TDrzewoNode *node = visibleNode(row);
    // A click on a group row does nothing.
    if (node && node->NodeKind == exchoice::TDrzewoNode::Exercise)
        RunExercise(row);
}

void TfrmWyborCwiczenia::RunExercise(int row)
{
    exchoice::TDrzewoNode *node = visibleNode(row);
    if (!node || node->NodeKind != exchoice::TDrzewoNode::Exercise)
        return;
    // The list becomes active again between the lesson's windows; the row is marked only once
    // the exercise has returned, or it would be refreshed before any result was recorded.
    m_launched = nullptr;
    const exchoice::LaunchResult result = exchoice::StartExercise(
        {node->Name, node->Title, node->TypeCode, node->Level}, exchoice::Chooser::ExerciseList);
    m_launched = node;
    // For SelectionForBrowser the list closes at once, without refreshing the row.
    if (result == exchoice::LaunchResult::SelectionForBrowser) {
        reject();
        return;
    }
    // A bonus window may still be open: its row is refreshed when the list is active again.
    if (result != exchoice::LaunchResult::BonusStarted)
        FormActivate();
}

void TfrmWyborCwiczenia::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Each time the window becomes active, the row of the launched exercise is refreshed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmWyborCwiczenia::FormActivate()
{
    // Without a launched node there is nothing to refresh. The node is cleared at the end, so the
    // next activation does not read the result again.
    if (!m_launched)
        return;
    exchoice::FillNodeResult(*m_launched);
    // The date is set to today only when Form8 reports that the exercise actually ran.
    if (Form8 && Form8->ExerciseWasRun)
        m_launched->Date = FormatDateDMY(platform::toTDateTime(core::today()));
    m_launched = nullptr;
    Lista->update();
}

void TfrmWyborCwiczenia::DeleteExercise(int row)
{
    const exchoice::TDrzewoNode *node = visibleNode(row);
    // Only exercise rows whose name starts with "2" can be deleted; a group row, an empty row or
    // Tag 0 does nothing.
    if (!node || node->NodeKind != exchoice::TDrzewoNode::Exercise || !node->Name.startsWith(QLatin1Char('2')))
        return;
    if (!core::messages().yesNo(QStringLiteral("Czy chcesz usunąć Ćwiczenie: ") + node->Title + QStringLiteral(" ?")))
        return;
    const QString name = node->Name;
    results::SaveUserExercise(QString(), name, 2);
    results::UpdateUserCwInfo();
    results::LoadProfile(true);
    // The filter is cleared before FormShow, so the rebuilt list holds every exercise again.
    OwnExercisesOnly = false;
    FormShow();
}

void TfrmWyborCwiczenia::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        ShowLearningHelp(HelpPage);
        return;
    case Qt::Key_Delete:
        // Deletes the row under the mouse, since the list has no selection.
        DeleteExercise(Lista->Tag);
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmWyborCwiczenia::done(int result)
{
    // Every way of closing, accept or reject, clears the own-only filter and any pending refresh.
    OwnExercisesOnly = false;
    m_launched = nullptr;
    QDialog::done(result);
}

void OpenExerciseChoice()
{
    // Does nothing until the form has been created.
    if (frmWyborCwiczenia)
        frmWyborCwiczenia->exec();
}

void DecodeExerciseListAhead()
{
    // Uses the same file and window size that showEvent passes to KeptPicture.
    if (frmWyborCwiczenia)
        controls::DecodePictureAhead(backgroundFile(), frmWyborCwiczenia->size());
}
