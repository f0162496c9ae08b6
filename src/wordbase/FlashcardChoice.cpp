/*
 * Runs the flashcard choice dialog. The learner picks one of six pools, can narrow the first one
 * by group and level, and sets with a scroll bar how many words to draw. Every change of row,
 * group or level rebuilds FlashcardPool through flashcards::BuildPool for today's date and resets
 * the scroll bar to take the whole pool. Accepting draws that many items and hands them to the
 * settings dialog, while the last row opens the word-base browser instead. The number drawn is the
 * scroll position plus 5, both in the label and in Accept.
 */
#include "wordbase/FlashcardChoice.h"

#include "controls/AALabel.h"
#include "controls/ALScrollBar.h"
#include "controls/ComboBox.h"
#include "controls/KvResButton.h"
#include "controls/TextRows.h"
#include "core/Clock.h"
#include "core/ThematicGroups.h"
#include "core/UserMessages.h"
#include "platform/TDateTime.h"
#include "wordbase/Browser.h"
#include "wordbase/FlashcardConfig.h"
#include "wordbase/GroupBox.h"
#include "wordbase/FlashcardPools.h"
#include "wordbase/FlashcardSelection.h"
#include "wordbase/OlderFlashcards.h"

#include <QComboBox>
#include <QListWidget>

#include <cmath>

TfrmUruchomFiszki *frmUruchomFiszki = nullptr;

TfrmUruchomFiszki::TfrmUruchomFiszki(QWidget *parent)
    : TExDialog(QSize(400, 330), QStringLiteral("Flashcards"), QStringLiteral("Flashcards"), parent)
{
    setObjectName(QStringLiteral("frmUruchomFiszki"));
    helpPage = QStringLiteral("fiszki.html");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(20, 44, 360, 124); // the six pools, each on a row that holds its letters
    controls::FitRowsToText(ListBox1);
    ListBox1->addItems({QStringLiteral("dowolne losowo wybrane"), QStringLiteral("z ostatniego tygodnia"),
                        QStringLiteral("dziś powtarzane"), QStringLiteral("o co najmniej 10 powtórkach"),
                        QStringLiteral("trudne"), QStringLiteral("wybierz z bazy...")});
    ListBox1->setCurrentRow(0);
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Grupa:"), QRect(20, 180, 60, 18));
    cbGrupa = new controls::ComboBox(this);
    cbGrupa->setObjectName(QStringLiteral("cbGrupa"));
    cbGrupa->setGeometry(80, 178, 170, 22);
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Poziom:"), QRect(262, 180, 60, 18));
    cbPoziom = new controls::ComboBox(this);
    cbPoziom->setObjectName(QStringLiteral("cbPoziom"));
    cbPoziom->setGeometry(320, 178, 60, 22);
    cbPoziom->addItems({QStringLiteral("----"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                        QStringLiteral("4")});
    lWylosuj = itemdialogs::MakeDialogLabel(this, QStringLiteral("Wylosuj:"), QRect(20, 214, 120, 18));
    eDoLosowania = new TALScrollBar(this);
    eDoLosowania->setObjectName(QStringLiteral("eDoLosowania"));
    eDoLosowania->setKind(TAlCustomScrollBar::sbHorizontal);
    eDoLosowania->setGeometry(140, 214, 240, 18);
    eDoLosowania->setMin(0);
    eDoLosowania->setSmallChange(1);
    eDoLosowania->setLargeChange(5);
    L_Ile_wybrano = itemdialogs::MakeDialogLabel(this, QString(), QRect(20, 244, 360, 18));
    K_fiszki = itemdialogs::MakeDialogButton(this, QStringLiteral("Akceptuję"), 290, 280);

    // QComboBox::activated fires only on a user's choice, so refilling the group box in showEvent
    // does not trigger a rebuild; showEvent calls BuildPool itself.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { BuildPool(); });
    connect(cbGrupa, &QComboBox::activated, this, [this] { BuildPool(); });
    connect(cbPoziom, &QComboBox::activated, this, [this] { BuildPool(); });
    connect(eDoLosowania, &TAlCustomScrollBar::changed, this, &TfrmUruchomFiszki::countChanged);
    connect(K_fiszki, &TKvResButton::clicked, this, &TfrmUruchomFiszki::Accept);
}

void TfrmUruchomFiszki::showEvent(QShowEvent *event)
{
    // The group box is refilled on every show with a leading "----" entry, and its codes are kept
    // so that row g maps to FlashcardGroupCodes[g - 1].
    FlashcardGroupCodes = FillGroupBox(cbGrupa, QStringLiteral("----"));
    BuildPool();
    TExDialog::showEvent(event);
}

void TfrmUruchomFiszki::BuildPool()
{
    // With no current row (-1), the first pool is used.
    const int category = std::max(0, ListBox1->currentRow());
    const bool fromBase = category == flashcards::FromBase;
    // Group and level narrow only the AnyWords pool; for every other pool they are disabled.
    cbGrupa->setEnabled(category == flashcards::AnyWords);
    cbPoziom->setEnabled(category == flashcards::AnyWords);
    // For the base pool nothing is drawn here: the pool is emptied, the count controls are hidden,
    // and "Akceptuję" stays enabled because it opens the browser.
    if (fromBase) {
        FlashcardPool.clear();
        K_fiszki->setEnabled(true);
        L_Ile_wybrano->setCaption(QString());
        eDoLosowania->hide();
        lWylosuj->hide();
        return;
    }
    const int g = cbGrupa->currentIndex();
    // Row 0 is "----", meaning any group and passed as code 0.
    const int groupCode = g >= 1 && g <= FlashcardGroupCodes.size() ? FlashcardGroupCodes[g - 1] : 0;
    // Today as a whole day number on the TDateTime scale; floor drops the time of day.
    const int today = int(std::floor(platform::toTDateTime(core::today())));
    // Level row 0 ("----") is passed as 0, and rows 1 to 4 as their level.
    FlashcardPool = flashcards::BuildPool(category, groupCode, std::max(0, cbPoziom->currentIndex()), today);
    const int count = int(FlashcardPool.size());
    L_Ile_wybrano->setCaption(QStringLiteral("Wszystkie w kategorii: ") + QString::number(count));
    // The scroll bar counts the draws above 5. For a pool of 20 its maximum and position are 15,
    // showing "Wylosuj: (20)". A pool of 5 or fewer gives a maximum of 0 and disables the scroll
    // bar, its label and the button.
    const bool enough = count >= 6;
    eDoLosowania->setVisible(true);
    lWylosuj->setVisible(true);
    eDoLosowania->setMax(std::max(0, count - 5));
    eDoLosowania->setPosition(std::max(0, count - 5));
    eDoLosowania->setEnabled(enough);
    lWylosuj->setEnabled(enough);
    K_fiszki->setEnabled(enough);
    countChanged();
}

void TfrmUruchomFiszki::countChanged()
{
    lWylosuj->setCaption(QStringLiteral("Wylosuj: (%1)").arg(eDoLosowania->Position() + 5));
}

void TfrmUruchomFiszki::Accept()
{
    if (ListBox1->currentRow() == flashcards::FromBase) {
        ShowWordBaseBrowser();
        return;
    }
    // Position 0 means 5 cards. The count is checked against the pool before DrawFromPool picks
    // that many items for the settings dialog.
    const int count = eDoLosowania->Position() + 5;
    if (count < 4) {
        core::messages().info(QStringLiteral("Brak materiału do druku flashcards! Wybierz większą ilość słówek."));
        return;
    }
    if (count > FlashcardPool.size()) {
        core::messages().info(QStringLiteral("Wpisana ilość słówek jest większa od ilości w całej grupie!"));
        return;
    }
    ShowFlashcardSettings(flashcards::DrawFromPool(FlashcardPool, count));
}

void TfrmUruchomFiszki::btn_fiszkiClick()
{
    // Hands the whole pool, not a drawn part, to the older window through FlashcardItems; fewer
    // than 4 items are refused with a message.
    if (FlashcardPool.size() < 4) {
        core::messages().info(QStringLiteral("Brak materiału do druku flashcards!"));
        return;
    }
    flashcards::FlashcardItems = FlashcardPool;
    ShowOlderFlashcards();
}

void ShowFlashcardChoice()
{
    // Nothing happens while the global dialog pointer is null.
    if (!frmUruchomFiszki)
        return;
    frmUruchomFiszki->exec();
}
