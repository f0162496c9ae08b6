/*
 * Builds the modal dialog in which the learner names an exercise and picks a thematic group and a
 * level from 1 to 4. Each time it is shown, the group list is refilled from the global group
 * tables, the last chosen group code is kept if it is still offered, the name is emptied and OK is
 * hidden. The chosen group's code is written into the hidden label as text, and chosenGroupCode
 * reads it back from there. The OK button and the Enter key both go through accept, which keeps
 * the dialog open while the name is refused.
 */
#include "wordbase/ExerciseNameDialog.h"

#include "controls/ComboBox.h"
#include "controls/KvResButton.h"
#include "core/OwnExercises.h"
#include "core/TextRoutines.h"
#include "core/ThematicGroups.h"
#include "core/UserMessages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// Global instance pointer; it stays null until something assigns it.
TForm15 *Form15 = nullptr;

TForm15::TForm15(QWidget *parent)
    : TExDialog(QSize(330, 220), QStringLiteral("Zapisz ćwiczenie"), QStringLiteral("Parametry ćwiczenia"), parent)
{
    setObjectName(QStringLiteral("Form15"));
    helpPage = QStringLiteral("wlasne_bazy.html");
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Nazwa ćwiczenia:"), QRect(20, 46, 140, 18));
    E_Nazwa = itemdialogs::MakeDialogEdit(this, QStringLiteral("E_Nazwa"), QRect(150, 44, 160, 22));
    E_Nazwa->setMaxLength(16);
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Grupa tematyczna:"), QRect(20, 80, 140, 18));
    CB_Gr_Tem = new controls::ComboBox(this);
    CB_Gr_Tem->setObjectName(QStringLiteral("CB_Gr_Tem"));
    CB_Gr_Tem->setGeometry(150, 78, 160, 22);
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Poziom:"), QRect(20, 114, 140, 18));
    CB_Poziom = new controls::ComboBox(this);
    CB_Poziom->setObjectName(QStringLiteral("CB_Poziom"));
    CB_Poziom->setGeometry(150, 112, 60, 22);
    CB_Poziom->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    L_nazwa_kat = new QLabel(this);
    L_nazwa_kat->hide();
    K_OK = itemdialogs::MakeDialogButton(this, QStringLiteral("OK"), 120, 170);
    K_Zamknij = itemdialogs::MakeDialogButton(this, QStringLiteral("Zamknij"), 220, 170);
    previewKeysOf(E_Nazwa);

    // OK is shown only while the trimmed name is non-empty, so a blank or space-only name cannot
    // be accepted with the button.
    connect(E_Nazwa, &QLineEdit::textChanged, this,
            [this](const QString &t) { K_OK->setVisible(!text::Trim(t).isEmpty()); });
    connect(CB_Gr_Tem, &QComboBox::currentIndexChanged, this, &TForm15::groupChosen);
    connect(K_OK, &TKvResButton::clicked, this, [this] { accept(); });
    connect(K_Zamknij, &TKvResButton::clicked, this, [this] { reject(); });
}

void TForm15::groupChosen()
{
    const int row = CB_Gr_Tem->currentIndex();
    // A row outside the code list, such as -1 for an empty combo box, shows code 0. Only a real
    // row updates the remembered code, so an empty list does not wipe the previous choice.
    const int code = row >= 0 && row < m_groupCodes.size() ? m_groupCodes[row] : 0;
    L_nazwa_kat->setText(QString::number(code));
    if (row >= 0)
        m_lastGroupCode = code;
}

void TForm15::showEvent(QShowEvent *event)
{
    const int keep = m_lastGroupCode;
    // Signals are blocked during the refill so that clear and addItem do not call groupChosen
    // while the codes are half built. groupChosen is called once by hand afterwards.
    CB_Gr_Tem->blockSignals(true);
    CB_Gr_Tem->clear();
    m_groupCodes.clear();
    // Groups are numbered from 1. The loop stops at both GroupCount and the table capacity. Only
    // groups with flag 1 are offered, and their codes are appended in the same order as the rows.
    for (int g = 1; g <= wordbase::GroupCount && g <= wordbase::kGroupCapacity; ++g) {
        if (wordbase::GroupFlags[g] != 1)
            continue;
        CB_Gr_Tem->addItem(wordbase::GroupNames[g]);
        m_groupCodes.append(wordbase::GroupCodes[g]);
    }
    // The previous choice stays while its group is still offered.
    const int row = m_groupCodes.indexOf(keep);
    // Example: if the last code 12 is now at row 3, row 3 is selected. If 12 is gone, the first
    // row is taken, or -1 when no group has flag 1.
    CB_Gr_Tem->setCurrentIndex(row >= 0 ? row : (m_groupCodes.isEmpty() ? -1 : 0));
    CB_Gr_Tem->blockSignals(false);
    groupChosen();
    E_Nazwa->clear();
    K_OK->hide();
    TExDialog::showEvent(event);
    E_Nazwa->setFocus();
}

bool TForm15::previewKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (K_OK->isVisible())
            accept();
        // Enter is always consumed, even while OK is hidden and nothing happens.
        return true;
    }
    return TExDialog::previewKey(event);
}

void TForm15::accept()
{
    // A non-empty refusal text from the own-exercise rules blocks saving. The name is then
    // selected so the learner can retype it.
    if (const QString refusal = results::OwnExerciseNameRefusal(chosenName()); !refusal.isEmpty()) {
        core::messages().info(refusal);
        E_Nazwa->setFocus();
        E_Nazwa->selectAll();
        return;
    }
    TExDialog::accept();
}

void TForm15::reject()
{
    // Closing without "OK" is the refusal to save.
    E_Nazwa->clear();
    TExDialog::reject();
}

QString TForm15::chosenName() const
{
    return text::Trim(E_Nazwa->text());
}

int TForm15::chosenGroupCode() const
{
    // Parses the hidden label's text written by groupChosen; text that is not a number gives 0.
    return text::StrToIntOrZero(L_nazwa_kat->text());
}

int TForm15::chosenLevelIndex() const
{
    return CB_Poziom->currentIndex();
}
