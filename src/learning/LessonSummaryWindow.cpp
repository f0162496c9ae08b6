/*
 * A summary dialog lists the lesson's units from the repetition store and lets the learner move
 * one unit to or from the trash, copy the list to the clipboard or print it through a hook.
 * FillList rebuilds m_rows and the list widget together, so a list row index is also an index into
 * m_rows. Clicking a row shows that unit's detail line and whichever trash button applies. The
 * return value of FillList lets a caller skip an empty summary, and an empty summary that is shown
 * anyway closes itself from the event loop.
 */
#include "learning/LessonSummaryWindow.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "controls/ScreenPlacement.h"
#include "controls/SkinButton.h"
#include "core/DatabaseParams.h"
#include "core/UserMessages.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>

TForm31 *Form31 = nullptr;

namespace {
constexpr int W = 480, H = 420;
}

TForm31::TForm31(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    road::SetUpRoadWindow(this, QStringLiteral("Form31"), QSize(W, H), QStringLiteral("Podsumowanie"));

    KvDialogWindow1 = road::MakeBlueDialogFrame(this, QStringLiteral("Podsumowanie"));

    b_zamknij = controls::NewCloseButton(this, controls::WindowBand::Dialog);

    ListBox1 = road::MakeRowList(this, QRect(20, 54, W - 40, 250), 18);

    label2 = road::MakeLabel(this, QRect(20, 310, W - 40, 20), SkinFont(QStringLiteral("Tahoma"), 9, true));

    // Both trash buttons share one rectangle; after a row click exactly one is visible, chosen by
    // the record's trash flag.
    K_Do_Kosza = road::MakeButton(this, QStringLiteral("Do kosza"), QRect(20, 338, 104, 32));
    K_Przywroc = road::MakeButton(this, QStringLiteral("Przywróć"), QRect(20, 338, 104, 32));
    K_do_schowka = road::MakeButton(this, QStringLiteral("Do schowka"), QRect(232, 338, 110, 32));
    K_wydruk = road::MakeButton(this, QStringLiteral("Wydruk"), QRect(350, 338, 110, 32));
    auto *zamknij = road::MakeButton(this, QStringLiteral("Zamknij"), QRect(350, 376, 110, 32));
    zamknij->setObjectName(QStringLiteral("B_OK"));

    connect(K_Do_Kosza, &TKvResButton::clicked, this, &TForm31::K_Do_KoszaClick);
    connect(K_Przywroc, &TKvResButton::clicked, this, &TForm31::K_PrzywrocClick);
    connect(K_do_schowka, &TKvResButton::clicked, this, &TForm31::K_do_schowkaClick);
    connect(K_wydruk, &TKvResButton::clicked, this, &TForm31::K_wydrukClick);
    // The close glyph, "Zamknij" and Escape all accept, so every way of closing reports the same
    // result.
    connect(b_zamknij, &TKvResButton::clicked, this, [this] { accept(); });
    connect(zamknij, &TKvResButton::clicked, this, [this] { accept(); });
    // A row counts as chosen when the learner clicks it (focus alone may make a row current).
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // Activation covers choosing a row from the keyboard as well as by clicking it.
    connect(ListBox1, &QListWidget::itemActivated, this, [this] { ListBox1Click(); });

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TForm31::~TForm31()
{
    if (Form31 == this)
        Form31 = nullptr;
}

// The items come in list order and are passed to the print hook.
QList<int> TForm31::SummaryItems() const
{
    QList<int> items;
    for (const repetition::SummaryRow &r : m_rows)
        items.append(r.item);
    return items;
}

bool TForm31::FillList()
{
    // Signals are blocked so no row handler runs while the rows are cleared and added again.
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    // The detail line and both trash buttons are reset, because no row is current after a refill.
    label2->setCaption(QString());
    m_rows = repetition::SummaryRows(m_store);
    for (const repetition::SummaryRow &r : m_rows)
        ListBox1->addItem(r.text);
    K_Do_Kosza->hide();
    K_Przywroc->hide();
    // True only when at least one unit is listed; the plan's closing shows the window only in that
    // case.
    return !m_rows.isEmpty();
}

void TForm31::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    // Returns early when there is no current row (-1) or the row lies outside m_rows.
    if (row < 0 || row >= m_rows.size())
        return;
    const lesson::RepetitionState r = m_store.record(m_rows[row].item);
    K_Do_Kosza->setVisible(!r.inTrash());
    K_Przywroc->setVisible(r.inTrash());
    label2->setCaption(repetition::SummaryDetailText(r));
}

void TForm31::setTrash(bool inTrash)
{
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    // After the flag changes, the list is rebuilt from the store, which leaves no row current and
    // hides both buttons until the next click.
    repetition::SetTrashFlag(m_store, m_rows[row].item, inTrash);
    FillList();
}

void TForm31::K_Do_KoszaClick()
{
    setTrash(true);
}

void TForm31::K_PrzywrocClick()
{
    setTrash(false);
}

void TForm31::K_do_schowkaClick()
{
    // The clipboard text is built from the store, not from the rows on screen.
    QGuiApplication::clipboard()->setText(repetition::SummaryClipboardText(m_store));
    core::messages().info(QStringLiteral("Skopiowano do schowka."));
}

void TForm31::K_wydrukClick()
{
    // Gap: printing goes through the flashcard settings window, which does not exist yet; the
    // button is shown only once a window is wired into RoadHooks.printFlashcards.
    if (RoadHooks.printFlashcards)
        RoadHooks.printFlashcards(SummaryItems());
}

void TForm31::showEvent(QShowEvent *event)
{
    controls::CentreOnScreen(this);
    // An empty database font name falls back to Arial.
    ListBox1->setFont(SkinFont(dbparams::FontName.isEmpty() ? QStringLiteral("Arial") : dbparams::FontName, 10));
    // Copy and print are offered only when ForeignLanguage is below 3, and print also needs the
    // hook to be set.
    const bool latinScript = dbparams::ForeignLanguage < 3;
    K_do_schowka->setVisible(latinScript);
    K_wydruk->setVisible(latinScript && bool(RoadHooks.printFlashcards));
    QDialog::showEvent(event);
    // The list is filled after the base show; an empty summary rejects through a queued call, so
    // reject runs inside exec's event loop and not during the show.
    if (!FillList())
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void TForm31::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
