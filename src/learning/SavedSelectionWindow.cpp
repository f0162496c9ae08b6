/*
 * Shows the learner's saved word list in a small modal dialog. The list can be thinned with
 * Delete, learned with "Nauka", and either kept on disk or deleted when the dialog closes. Each
 * showing reloads SelectionItems from the file; removals change only that list and the screen,
 * never the file. Every way of closing ends in done(), which deletes the file unless CB_zachowaj
 * is checked. OfferSavedSelection runs the dialog through the global Form26 pointer at most once
 * per flag.
 */
#include "learning/SavedSelectionWindow.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "controls/ScreenPlacement.h"
#include "controls/SkinButton.h"
#include "core/DatabaseParams.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"
#include "learning/LessonRoad.h"
#include "learning/RoadControls.h"
#include "learning/SavedSelection.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>

TForm26 *Form26 = nullptr;

TForm26::TForm26(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    road::SetUpRoadWindow(this, QStringLiteral("Form26"), QSize(331, 236), QStringLiteral("Wybrane słówka"));
    KvDialogWindow1 = road::MakeBlueDialogFrame(this, QStringLiteral("Wybrane słówka"));
    KvDialogWindow1->setAllowMoveWindow(true);
    // The band's close button acts like "Zamknij": both reject, which still passes through done().
    KvResButton1 = controls::NewCloseButton(this, controls::WindowBand::Dialog);

    L_naglowek = road::MakeLabel(this, QRect(16, 44, 300, 18), SkinFont(QStringLiteral("Tahoma"), 8, true),
                                 QStringLiteral("Słówka wybrane w programie słownikowym:"));
    ListBox1 = road::MakeRowList(this, QRect(16, 64, 299, 108), 15);
    // The filter lets Delete in the list remove a row and lets a click on Label1 toggle the check
    // box, so the caption acts as part of the box.
    ListBox1->installEventFilter(this);
    CB_zachowaj = road::MakeCheckBox(this, QString(), QRect(16, 176, 20, 18));
    Label1 = road::MakeLabel(this, QRect(38, 177, 280, 18), SkinFont(QStringLiteral("Tahoma"), 8),
                             QStringLiteral("zachowaj do następnego uruchomienia programu"));
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    B_OK = road::MakeButton(this, QStringLiteral("Nauka"), QRect(16, 198, 120, 32));
    B_OK->setToolTip(QStringLiteral("Nauka słówek."));
    B_Zamknij = road::MakeButton(this, QStringLiteral("Zamknij"), QRect(195, 198, 120, 32));
    B_Zamknij->setToolTip(QStringLiteral("Zamknij"));

    connect(B_OK, &TKvResButton::clicked, this, &TForm26::B_OKClick);
    connect(B_Zamknij, &TKvResButton::clicked, this, [this] { reject(); });
    connect(KvResButton1, &TKvResButton::clicked, this, [this] { reject(); });

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

// Clears the global pointer only when it still points at this window, so a newer window is not cut
// off.
TForm26::~TForm26()
{
    if (Form26 == this)
        Form26 = nullptr;
}

void TForm26::showEvent(QShowEvent *event)
{
    controls::CentreOnScreen(this);
    // The list uses the base's own font when one is set, else 10-point Arial, so the words'
    // accents display in the base's typeface.
    QFont font = SkinFont(dbparams::FontName.isEmpty() ? QStringLiteral("Arial") : dbparams::FontName, 10);
    ListBox1->setFont(font);
    // The file is read again on every showing; rows removed during an earlier showing come back if
    // the file was kept.
    SelectionItems = savedselection::LoadSelection(savedselection::WordListPath());
    fillList(0);
    QDialog::showEvent(event);
    ListBox1->setFocus();
}

void TForm26::fillList(int row)
{
    ListBox1->clear();
    for (int item : SelectionItems)
        ListBox1->addItem(wordbase::ItemText[item]);
    if (!SelectionItems.isEmpty())
        ListBox1->setCurrentRow(std::min(row, int(SelectionItems.size()) - 1));
    // The learn button is hidden on an empty list; Enter checks this visibility before starting a
    // lesson.
    B_OK->setVisible(!SelectionItems.isEmpty());
}

void TForm26::RemoveSelected()
{
    const int row = ListBox1->currentRow();
    // Row is -1 when nothing is selected, and then nothing happens.
    if (row < 0 || row >= SelectionItems.size())
        return;
    SelectionItems.removeAt(row);
    fillList(row);
}

void TForm26::B_OKClick()
{
    if (SelectionItems.isEmpty())
        return;
    savedselection::PrepareLesson(SelectionItems);
    // The lesson runs before accept(), so done() deletes or keeps the file only after the lesson
    // plan returns.
    RunLessonPlan();
    accept();
}

bool TForm26::eventFilter(QObject *watched, QEvent *event)
{
    // Delete is caught here because the list itself would otherwise receive the key before the
    // dialog's keyPressEvent.
    if (watched == ListBox1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        RemoveSelected();
        return true;
    }
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        CB_zachowaj->setChecked(!CB_zachowaj->Checked());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm26::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        RemoveSelected();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (B_OK->isVisible())
            B_OKClick();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_F1:
        ShowLearningHelp(QString());
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// accept() and reject() both end here, so the keep-or-delete rule covers the learn button, both
// close buttons and Esc alike.
void TForm26::done(int result)
{
    // Unless the learner keeps it, the list is used once. A list that cannot be removed comes
    // back at the next start: the learner is told so rather than surprised by it.
    if (!CB_zachowaj->Checked()) {
        const QString file = savedselection::WordListPath();
        if (!savedselection::DeleteWordList(file))
            core::messages().info(QStringLiteral("Nie udało się usunąć pliku %1. Lista słówek zostanie pokazana "
                                                 "ponownie przy następnym uruchomieniu programu.")
                                      .arg(QFileInfo(file).fileName()));
    }
    QDialog::done(result);
}

// The flag is set before the file check, so a run with no saved list does not look for it again.
void OfferSavedSelection(bool &offered)
{
    if (offered)
        return;
    offered = true;
    const QString file = savedselection::WordListPath();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    // Nothing is shown when the global window has not been created.
    if (Form26)
        Form26->exec();
}
