/*
 * Builds the language-games launcher and keeps the shared pool games::Pool in step with its
 * choices. Each show resets the filters and rebuilds the pool. Group and level changes rebuild it
 * by filters, while the five draw boxes switch between filter draws and repetition draws, which
 * grey out the filters. After each change the count label updates and Rozpocznij is enabled only
 * for a large enough pool. Starting prepares the pool for the chosen game and begins a round in
 * the word-search or memory window.
 */
#include "games/GamesLauncher.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "core/Clock.h"
#include "core/DatabaseParams.h"
#include "core/ThematicGroups.h"
#include "games/GamesPool.h"
#include "games/MemoryWindow.h"
#include "games/WordSearchWindow.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"

#include <QComboBox>
#include <QKeyEvent>

TForm35 *Form35 = nullptr;

namespace {

constexpr int W = 460, H = 420;

TAALabel *makeLabel(QWidget *parent, const QRect &r, bool bold, const QString &caption)
{
    return road::MakeLabel(parent, r, SkinFont(QStringLiteral("Tahoma"), 9, bold), caption);
}

} // namespace

TForm35::TForm35(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    road::SetUpRoadWindow(this, QStringLiteral("Form35"), QSize(W, H), QStringLiteral("Gry językowe"));
    KvDialogWindow1 = road::MakeBlueDialogFrame(this, QStringLiteral("Gry językowe"));
    KvResButton1 = controls::NewCloseButton(this, controls::WindowBand::Dialog);

    makeLabel(this, QRect(24, 52, 300, 18), true, QStringLiteral("Grupa tematyczna:"));
    cbGrupa = new controls::ComboBox(this);
    cbGrupa->setGeometry(24, 72, W - 48, 24);
    cbGrupa->setMaxVisibleItems(20);
    makeLabel(this, QRect(24, 106, 300, 18), true, QStringLiteral("Poziom trudności:"));
    cbPoziom = new controls::ComboBox(this);
    cbPoziom->setGeometry(24, 126, 160, 24);
    // Row 0 means any level and rows 1 to 4 are the levels; the row index is passed on unchanged
    // as the level.
    cbPoziom->addItems({QStringLiteral("(dowolny)"), "1", "2", "3", "4"});

    makeLabel(this, QRect(24, 166, 210, 18), true, QStringLiteral("Losowanie z puli:"));
    const char *const draws[] = {"Dowolne wybrane losowo  ", "Z ostatniego tygodnia ", "Dziś powtarzane ",
                                 "O co najmniej 10 powtórkach ", "Trudne"};
    // The draw boxes fill f[1] to f[5]; box k selects draw mode k - 1, so the first box is mode 0.
    for (int k = 1; k <= 5; ++k) {
        f[k] = road::MakeCheckBox(this, QString::fromUtf8(draws[k - 1]), QRect(24, 190 + 24 * (k - 1), 230, 20), 1);
        f[k]->setObjectName(QStringLiteral("f%1").arg(k));
        connect(f[k], &TKVCheckBox::clicked, this, [this, k] { SetDrawMode(k - 1); });
    }
    makeLabel(this, QRect(270, 166, 170, 18), true, QStringLiteral("Wybierz grę:"));
    Gra1 = road::MakeCheckBox(this, QStringLiteral("Memory (łatwe) "), QRect(270, 190, 170, 20), 2);
    Gra2 = road::MakeCheckBox(this, QStringLiteral("Memory (trudne) "), QRect(270, 214, 170, 20), 2);
    Gra3 = road::MakeCheckBox(this, QStringLiteral("Znajdź słowa "), QRect(270, 238, 170, 20), 2);
    Gra1->setObjectName(QStringLiteral("Gra1"));
    Gra2->setObjectName(QStringLiteral("Gra2"));
    Gra3->setObjectName(QStringLiteral("Gra3"));
    // Memory (łatwe) is the game chosen by default.
    Gra1->setChecked(true);

    L_Ile_wybrano = makeLabel(this, QRect(24, 322, W - 48, 20), true, QString());
    btnRozpocznij = road::MakeButton(this, QStringLiteral("Rozpocznij"), QRect(W - 24 - 300 - 12, H - 56, 150, 32));
    btnAnuluj = road::MakeButton(this, QStringLiteral("Anuluj"), QRect(W - 24 - 150, H - 56, 150, 32));

    connect(cbGrupa, &QComboBox::activated, this, [this] { BuildPoolByFilters(); });
    connect(cbPoziom, &QComboBox::activated, this, [this] { BuildPoolByFilters(); });
    connect(btnRozpocznij, &TKvResButton::clicked, this, &TForm35::btnRozpocznijClick);
    connect(btnAnuluj, &TKvResButton::clicked, this, &QDialog::reject);
    connect(KvResButton1, &TKvResButton::clicked, this, &QDialog::reject);

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TForm35::~TForm35()
{
    // The global is cleared only while it still points here, so destroying another instance leaves
    // it alone.
    if (Form35 == this)
        Form35 = nullptr;
}

void TForm35::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs on every show, so each opening starts with fresh filters and a rebuilt pool.
    FormShow();
}

void TForm35::FormShow()
{
    cbGrupa->clear();
    GroupMap.clear();
    cbGrupa->addItem(QStringLiteral("(wszystkie)"));
    // Group arrays are 1-based and capped by kGroupCapacity; groups with code 0 or below are left
    // out, so GroupMap holds the code of combo row r at r - 1.
    for (int k = 1; k <= wordbase::GroupCount && k <= wordbase::kGroupCapacity; ++k) {
        if (wordbase::GroupCodes[k] <= 0)
            continue;
        cbGrupa->addItem(wordbase::GroupNames[k]);
        GroupMap.append(wordbase::GroupCodes[k]);
    }
    cbGrupa->setCurrentIndex(0);
    cbPoziom->setCurrentIndex(0);
    games::Pool.clear();
    for (int k = 1; k <= 5; ++k)
        f[k]->setChecked(k == 1);
    DrawMode = 0;
    BuildPoolByFilters();
}

void TForm35::BuildPoolByFilters()
{
    // Re-enabled here because a repetition draw disables them.
    cbGrupa->setEnabled(true);
    cbPoziom->setEnabled(true);
    const int row = cbGrupa->currentIndex();
    // Row 0, (wszystkie), and any out-of-range row give group 0; row 3 gives GroupMap[2], the
    // third listed group's code.
    const int group = row >= 1 && row <= GroupMap.size() ? GroupMap[row - 1] : 0;
    // currentIndex is -1 for an empty combo, and qMax turns that into 0.
    games::BuildPoolByFilters(games::Pool, group, qMax(0, cbPoziom->currentIndex()));
    showCount();
}

void TForm35::SetDrawMode(int mode)
{
    DrawMode = mode;
    // Unchecks the other boxes so exactly one draw box is checked, as with radio buttons.
    for (int k = 1; k <= 5; ++k)
        f[k]->setChecked(k == mode + 1);
    if (mode == games::DrawByFilters) {
        BuildPoolByFilters();
        return;
    }
    cbGrupa->setEnabled(false);
    cbPoziom->setEnabled(false);
    // Repetition draws ignore group and level and use the chosen mode with today's date.
    games::BuildPoolByRepetitions(games::Pool, mode, core::today());
    showCount();
}

void TForm35::showCount()
{
    // The button state and the caption both come from the same pool, so they always agree.
    btnRozpocznij->setEnabled(games::PoolLargeEnough(games::Pool));
    L_Ile_wybrano->setCaption(games::PoolCountText(games::Pool));
}

void TForm35::btnRozpocznijClick()
{
    // Checked again here, so a start never goes ahead on a pool that is too small.
    if (!games::PoolLargeEnough(games::Pool))
        return;
    // The game opens over the launcher, which stays open beneath it: the game's "Wróć" comes
    // back here, to play again or choose another game.
    if (Gra3->Checked()) {
        // Each game window is used only if it exists; otherwise the click does nothing.
        if (Pseudo_Form) {
            // The pool is prepared for the chosen game before that game's round begins.
            games::PreparePool(games::Pool, games::PoolGame::WordSearch);
            Pseudo_Form->NewRound();
        }
        return;
    }
    if (MemoryForm) {
        games::PreparePool(games::Pool, games::PoolGame::Memory);
        // Memory (łatwe) passes 1 and anything else passes 3; Znajdź słowa was handled above.
        MemoryForm->StartRound(Gra1->Checked() ? 1 : 3);
    }
}

void TForm35::keyPressEvent(QKeyEvent *event)
{
    if (!road::HandleEscAndHelp(event, [this] { reject(); }, QStringLiteral("bonus.html")))
        QDialog::keyPressEvent(event);
}

void OpenGamesLauncher()
{
    // The launcher runs modally; nothing happens if it has not been created.
    if (Form35)
        Form35->exec();
}
