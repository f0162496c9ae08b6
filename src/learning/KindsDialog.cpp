/*
 * The "Rodzaje" dialog lists the exercise kinds allowed for the item in KindsDialogItem, one
 * checkable row each, and writes the ticks back to the item's repetition flags. Rows are rebuilt
 * from KindRowsFor on every show, so they always reflect the flags at the moment of opening. Only
 * OK (button or Enter) stores; Esc and the close button come from TExDialog and reject without
 * storing.
 */
#include "KindsDialog.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvResButton.h"
#include "controls/TextRows.h"

#include <QKeyEvent>
#include <QListWidget>

// Read by showEvent and ok(), so it must be set before exec() and not changed while the dialog is
// open.
int KindsDialogItem = 0;
TForm30 *Form30 = nullptr;

TForm30::TForm30(QWidget *parent)
    : TExDialog(QSize(333, 247), QStringLiteral("Rodzaje"), QStringLiteral("Rodzaje"), parent)
{
    setObjectName(QStringLiteral("Form30"));
    helpPage = QStringLiteral("vokabarium.html");
    Label1 = itemdialogs::MakeDialogLabel(this, QStringLiteral("Oznaczone rodzaje ćwiczeń pojawią się podczas powtórek. "),
                                          QRect(16, 44, 301, 16), 8);
    Label2 = itemdialogs::MakeDialogLabel(this, QStringLiteral("(zobacz: Ustawienia - Powtórki - Ćwiczenia...)"),
                                          QRect(16, 60, 301, 16), 8);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
    ListBox1->setGeometry(16, 80, 301, 120);
    controls::FitRowsToText(ListBox1);
    // (333 - 90) / 2 = 121 centres the 90-pixel default-width button in the 333-pixel dialog.
    K_OK = itemdialogs::MakeDialogButton(this, QStringLiteral("OK"), (333 - 90) / 2, 206);
    // Keys typed in the list go through previewKey first, so Enter there triggers OK rather than
    // only changing the current row.
    previewKeysOf(ListBox1);
    connect(K_OK, &TKvResButton::clicked, this, &TForm30::ok);
}

void TForm30::showEvent(QShowEvent *event)
{
    // Clearing first keeps rows from a previous item from lingering.
    ListBox1->clear();
    for (const itemdialogs::KindRow &r : itemdialogs::KindRowsFor(KindsDialogItem)) {
        auto *item = new QListWidgetItem(r.caption, ListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(r.ticked ? Qt::Checked : Qt::Unchecked);
    }
    TExDialog::showEvent(event);
}

// The kind is parsed back from each caption, so the list's text is the only source of the row's
// kind.
QList<itemdialogs::KindRow> TForm30::rows() const
{
    QList<itemdialogs::KindRow> out;
    for (int i = 0; i < ListBox1->count(); ++i) {
        const QListWidgetItem *item = ListBox1->item(i);
        itemdialogs::KindRow r;
        r.caption = item->text();
        r.kind = itemdialogs::KindOfRowCaption(r.caption);
        r.ticked = item->checkState() == Qt::Checked;
        out.append(r);
    }
    return out;
}

void TForm30::ok()
{
    // Store before accept(), so the flags are already written when exec() returns.
    itemdialogs::ApplyKindRows(KindsDialogItem, rows());
    accept();
}

bool TForm30::previewKey(QKeyEvent *event)
{
    // Enter counts as OK only while the OK button is visible; otherwise the key falls through to
    // Esc/F1 handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && K_OK->isVisible()) {
        ok();
        return true;
    }
    return TExDialog::previewKey(event);
}
