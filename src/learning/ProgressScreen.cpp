/*
 * Runs the full-screen progress dialog. The constructor builds the labels, the list, the scroll
 * bar and the buttons. Each time the dialog is shown, it fills the header bar, loads the
 * background only if it has changed, and rebuilds the tree and the list from the current data.
 * Scroll bar positions start at 1 and list rows at 0, so the first row shown is the position minus
 * 1. The global frmPostepy holds the one dialog, and the destructor clears it.
 */
#include "learning/ProgressScreen.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KeptPicture.h"
#include "controls/KvBelka.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "controls/WOwnrScrllBar.h"
#include "controls/WheelScrolling.h"
#include "core/Paths.h"
#include "learning/LessonRoadHooks.h"
#include "learning/ProgressList.h"
#include "learning/RepetitionCalendar.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

TfrmPostepy *frmPostepy = nullptr;

namespace {

// 616 wide to match the list's rows, and 552 high, which is 23 rows of 24 pixels.
const QRect ListBox(332, 174, 616, 552);
// Starts at 948, the right edge of the list (332 + 616).
const QRect BarBox(948, 174, 20, 552);

QString backgroundFile()
{
    return platform::resolveCase(platform::joinPath(paths::ExeDir, u"gfx\\postepy_tlo.png"));
}

} // namespace

TfrmPostepy::TfrmPostepy(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    road::SetUpFullScreenWindow(this, QStringLiteral("frmPostepy"), QStringLiteral("Postępy w nauce"), Image1, Belka);

    road::MakeLabel(this, QRect(60, 130, 260, 30), SkinFont(QStringLiteral("Verdana"), 16, true),
                    QStringLiteral("Postępy w nauce"));
    const QFont captionFont = SkinFont(QStringLiteral("Tahoma"), 9, true);
    // Over the two bars of the rows: the learning bar starts 244 pixels into a row, the
    // mastered bar 426.
    L_nauka = road::MakeLabel(this, QRect(ListBox.x() + 214, 150, 180, 18), captionFont,
                              QStringLiteral("Materiał w trakcie nauki"));
    L_opanowany = road::MakeLabel(this, QRect(ListBox.x() + 408, 150, 180, 18), captionFont,
                                  QStringLiteral("Materiał opanowany"));

    Lista = new TProgressList(this);
    Lista->setGeometry(ListBox);
    SB = new TWOwnrScrllBar(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setGeometry(BarBox);
    SB->setCtrl3D(false);
    // A range of one position until Rebuild sets the real range.
    SB->setMin(1);
    SB->setMax(1);
    SB->SetNewPosition(1);

    K_nagraj = road::MakeButton(this, QStringLiteral("Statystyka powtórek"), QRect(60, 174, 240, 32));
    KvResButton7 = road::MakeButton(this, QStringLiteral("Wróć"), QRect(60, 646, 240, 32));
    KvResButton6 = road::MakeButton(this, QStringLiteral("Pomoc"), QRect(60, 686, 240, 32));
    KvResButton3 = controls::NewMinimiseButton(this);
    KvResButton4 = controls::NewCloseButton(this, controls::WindowBand::FullScreen);

    // Position 1 shows row 0.
    connect(SB, &TWOwnrScrllBar::changed, this, [this] { Lista->setFirstRow(SB->Position() - 1); });
    controls::ScrollWithWheel(Lista, SB);
    connect(K_nagraj, &TKvResButton::clicked, this, [] { ShowRepetitionCalendar(); });
    connect(KvResButton7, &TKvResButton::clicked, this, [this] { reject(); });
    road::ConnectWindowButtons(this, KvResButton6, KvResButton3, KvResButton4, QStringLiteral("wyniki.html"));

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

// Clearing the global keeps ShowProgressScreen and DecodeProgressScreenAhead from using a
// destroyed dialog.
TfrmPostepy::~TfrmPostepy()
{
    if (frmPostepy == this)
        frmPostepy = nullptr;
}

void TfrmPostepy::loadBackground()
{
    // Decoded once and kept; only a changed file is read again.
    const QPixmap background = controls::KeptPicture(backgroundFile(), size());
    // The first call has a null m_background and goes on. Later calls stop when the kept picture
    // has the same cache key, so the label and the scroll bar are not set again.
    if (!m_background.isNull() && background.cacheKey() == m_background.cacheKey())
        return;
    m_background = background;
    Image1->setPixmap(background);
    // The scroll bar draws its pictures over the part of the background it covers.
    const quint32 skinHandle = RoadHooks.skin.Handle;
    if (skinHandle && skin::HasPicture(skinHandle, QStringLiteral("SB_SUWAK"))) {
        SB->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
        // The bar's background is the part of the screen background under BarBox, so the bar
        // blends in. Only when no background loaded does it use the skin's SB_BKG.
        SB->setIMG_BKG(background.isNull() ? skin::Picture(skinHandle, QStringLiteral("SB_BKG"))
                                           : background.copy(BarBox).toImage());
        SB->setIMG_UP(skin::Picture(skinHandle, QStringLiteral("SB_UP")));
        SB->setIMG_DOWN(skin::Picture(skinHandle, QStringLiteral("SB_DOWN")));
        SB->setIMG_SUWAK(skin::Picture(skinHandle, QStringLiteral("SB_SUWAK")));
        SB->setIMG_RYNNA1(skin::Picture(skinHandle, QStringLiteral("SB_RYNNA1")));
        SB->setIMG_RYNNA2(skin::Picture(skinHandle, QStringLiteral("SB_RYNNA2")));
        SB->setIMG_RYNNA3(skin::Picture(skinHandle, QStringLiteral("SB_RYNNA3")));
    }
}

void TfrmPostepy::Rebuild()
{
    progress::BuildProgressTree(m_tree);
    std::vector<progress::ProgressRow> rows = progress::BuildRows(m_tree);
    const int count = int(rows.size());
    // The list gets its rows before the scroll range is set from the same count.
    Lista->setRows(std::move(rows));
    SB->setMin(1);
    // For example, 34 rows give positions 1 to 12.
    SB->setMax(progress::ScrollMax(count));
    SB->SetNewPosition(1);
    SB->setEnabled(count > progress::VisibleRows);
    // Setting the list to row 0 directly keeps the list and the bar in step, even if
    // SetNewPosition emits nothing.
    Lista->setFirstRow(0);
}

void TfrmPostepy::showEvent(QShowEvent *event)
{
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);
    loadBackground();
    // Rebuilt before the base showEvent, so the dialog shows current figures when it appears.
    Rebuild();
    QDialog::showEvent(event);
}

void TfrmPostepy::keyPressEvent(QKeyEvent *event)
{
    if (!road::HandleEscAndHelp(event, [this] { reject(); }, QStringLiteral("wyniki.html")))
        QDialog::keyPressEvent(event);
}

void ShowProgressScreen()
{
    // Does nothing when no dialog exists.
    if (!frmPostepy)
        return;
    frmPostepy->exec();
}

void DecodeProgressScreenAhead()
{
    if (frmPostepy)
        controls::DecodePictureAhead(backgroundFile(), frmPostepy->size());
}
