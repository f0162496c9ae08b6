/*
 * Imports another account's repetitions into the logged-in learner's. Each showing resets the
 * dialog to the version choice and "Znajdź program". K_PokazClick finds the source folder, from
 * the Wine prefix for the earlier version or ExeDir for the current one, and fills m_accounts and
 * m_bases together with the two lists whose rows index them. Choosing an account reveals the
 * import button and, when needed, the password. k_importujClick checks the password, optionally
 * reads the source's user items, imports the repetitions and accepts. The lists must be filled
 * before an import can find a row.
 */
#include "shell/ImportDialog.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/UnitFiles.h"
#include "platform/FilePath.h"
#include "platform/WineRegistry.h"
#include "shell/PasswordHash.h"
#include "shell/ShellControls.h"
#include "shell/ShellMessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

TForm3 *Form3 = nullptr;

using namespace repimport;

namespace {

// The dialog is fixed in size, and the bottom buttons are placed from its height, e.g. y = 440 -
// 48 = 392.
constexpr int DialogWidth = 470, DialogHeight = 440;

} // namespace

TForm3::TForm3(QWidget *parent)
    : TExDialog(QSize(DialogWidth, DialogHeight), QStringLiteral("Import powtórek"), QStringLiteral("Import powtórek"),
                parent)
{
    setObjectName(QStringLiteral("Form3"));
    helpPage = QStringLiteral("ustawienia.html");
    CB_Wersja = new controls::ComboBox(this);
    CB_Wersja->setObjectName(QStringLiteral("CB_Wersja"));
    CB_Wersja->setGeometry(16, 52, 160, 24);
    CB_Wersja->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
    CB_Wersja->addItems({QStringLiteral("wersja 5.0"), QStringLiteral("wersja 6.0")});
    K_Pokaz = itemdialogs::MakeDialogButton(this, QStringLiteral("Znajdź program"), 190, 48, 150);
    Label1 = itemdialogs::MakeDialogLabel(this, QString(), QRect(16, 88, 300, 18), 9, true);
    ListBox1 = MakeListBox(this, QStringLiteral("ListBox1"), QRect(16, 110, 210, 150));
    ListBox2 = MakeListBox(this, QStringLiteral("ListBox2"), QRect(240, 110, 214, 150));
    L_Haslo = itemdialogs::MakeDialogLabel(this, QStringLiteral("Hasło konta:"), QRect(16, 272, 100, 18));
    E_Haslo = itemdialogs::MakeDialogEdit(this, QStringLiteral("E_Haslo"), QRect(120, 268, 160, 24));
    E_Haslo->setEchoMode(QLineEdit::Password);
    Ch_niekasuj = MakeCheckBox(this, QStringLiteral("Pozostaw istniejące powtórki"), QRect(16, 302, 300, 20));
    Ch_niekasuj->setChecked(false);
    Ch_slowka_tez = MakeCheckBox(this, QStringLiteral("Importuj słówka użytkownika"), QRect(16, 326, 300, 20));
    Ch_slowka_tez->setChecked(false);
    L_Uwaga = itemdialogs::MakeDialogLabel(this,
                                           QStringLiteral("Uwaga! W zależności od ustawień Import powtórek może "
                                                          "wykasować istniejące powtórki zalogowanego użytkownika."),
                                           QRect(16, 350, 438, 34), 8);
    L_Uwaga->setWordWrap(true);
    k_importuj = itemdialogs::MakeDialogButton(this, QStringLiteral("Importuj powtórki"), 16, DialogHeight - 48, 170);
    K_Zamknij = itemdialogs::MakeDialogButton(this, QStringLiteral("Zamknij"), DialogWidth - 106, DialogHeight - 48);

    connect(K_Pokaz, &TKvResButton::clicked, this, &TForm3::K_PokazClick);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TForm3::accountChosen);
    connect(k_importuj, &TKvResButton::clicked, this, [this] { k_importujClick(); });
    connect(K_Zamknij, &TKvResButton::clicked, this, &QDialog::reject);
}

void TForm3::showEvent(QShowEvent *event)
{
    K_Pokaz->show();
    // Everything past the version choice is hidden until a program is found.
    for (QWidget *w : std::initializer_list<QWidget *>{k_importuj, ListBox1, Ch_slowka_tez, Ch_niekasuj, ListBox2,
                                                       L_Haslo, E_Haslo})
        w->hide();
    ListBox1->clear();
    ListBox2->clear();
    E_Haslo->clear();
    Label1->setCaption(QString());
    // Index 1, "wersja 6.0", is chosen again on every showing.
    CB_Wersja->setCurrentIndex(1);
    // Clears the state filled by an earlier search, so no stale row can be imported.
    m_accounts.clear();
    m_bases.clear();
    m_sourceFolder.clear();
    TExDialog::showEvent(event);
}

void TForm3::K_PokazClick()
{
    // Index 0 means the earlier version; any other index means the current one.
    m_version = CB_Wersja->currentIndex() == 0 ? SourceVersion::Earlier50 : SourceVersion::Current60;
    QString folder;
    if (m_version == SourceVersion::Earlier50) {
        folder = FindEarlierInstallation(dbparams::ForeignLanguage, platform::WinePrefix());
        // When no earlier installation is found, the learner is told and the dialog stays open for
        // another choice.
        if (folder.isEmpty()) {
            shell::ShowInfo(QStringLiteral("Nie wykryto zainstalowanego programu!"));
            return;
        }
    } else {
        folder = paths::ExeDir;
    }
    m_sourceFolder = folder;
    m_accounts = SourceAccounts(m_version, folder);
    if (m_accounts.isEmpty()) {
        shell::ShowInfo(m_version == SourceVersion::Earlier50
                            ? QStringLiteral("Nie wykryto kont użytkownika w programie Skolitor 5.0!")
                            : QStringLiteral("Nie wykryto kont użytkownika w programie Skolitor 6.0!"));
        // Unlike a missing installation, a source with no accounts closes the dialog.
        reject();
        return;
    }
    // Signals are blocked while the list is refilled, so accountChosen does not run for rows in
    // between. Row -1 leaves no account chosen, and the import button stays hidden until the
    // learner picks one.
    ListBox1->blockSignals(true);
    ListBox1->clear();
    for (const SourceAccount &a : m_accounts)
        ListBox1->addItem(a.name);
    ListBox1->setCurrentRow(-1);
    ListBox1->blockSignals(false);
    ListBox1->show();
    Label1->setCaption(QStringLiteral("Wybierz konto użytkownika:"));
    Ch_niekasuj->show();
    m_bases = SourceBases(folder);
    ListBox2->clear();
    for (const shell::BaseListEntry &b : m_bases)
        ListBox2->addItem(b.name);
    ListBox2->show();
    // The first base is preselected when there is any.
    if (!m_bases.isEmpty())
        ListBox2->setCurrentRow(0);
}

bool TForm3::passwordNeeded(int row) const
{
    // Only current-version accounts can ask for a password; a row out of range never does.
    if (row < 0 || row >= m_accounts.size() || m_version != SourceVersion::Current60)
        return false;
    // The learner's own account needs no password: he is logged in with it.
    const QString folder = shell::userFolder(m_sourceFolder, m_accounts[row].id);
    // The folders are compared as strings: only an account whose folder equals UserDir skips the
    // password.
    return m_accounts[row].entry.hasPassword && folder != paths::UserDir;
}

void TForm3::accountChosen(int row)
{
    // A row whose name is empty counts as no choice.
    const bool chosen = row >= 0 && row < m_accounts.size() && !ListBox1->item(row)->text().isEmpty();
    k_importuj->setVisible(chosen);
    const bool password = chosen && passwordNeeded(row);
    L_Haslo->setVisible(password);
    E_Haslo->setVisible(password);
    // The password field is emptied on each choice, so text typed for one account is not checked
    // against another.
    E_Haslo->clear();
}

bool TForm3::k_importujClick()
{
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= m_accounts.size())
        return false;
    // Only a Wrong result refuses; any other result of checkPassword lets the import go on.
    if (passwordNeeded(row)
        && shell::checkPassword(m_accounts[row].entry, E_Haslo->text(), shell::UserListKeys{}.passwordKey)
               == shell::PasswordCheck::Wrong) {
        shell::ShowInfo(QStringLiteral("Podane hasło jest nieprawidłowe!"));
        return false;
    }
    const int baseRow = ListBox2->currentRow();
    // With no base row the base folder is empty. The items step is then skipped, and the
    // repetition file is looked up with an empty base folder.
    const QString baseFolder = baseRow >= 0 && baseRow < m_bases.size() ? m_bases[baseRow].folder : QString();
    if (Ch_slowka_tez->Checked() && !baseFolder.isEmpty()) {
        // e.g. a base folder "ang" gives "<source>/db/ang/sbusr.txt".
        const QString items = platform::joinPath(m_sourceFolder, QString(QStringLiteral("db/") + baseFolder + QStringLiteral("/sbusr.txt")));
        wordbase::LoadOldItemFile(items);
        wordbase::SaveUserItems();
    }
    const ImportOutcome outcome =
        ImportRepetitions(SourceRepetitionFile(m_sourceFolder, m_accounts[row].id, baseFolder), Ch_niekasuj->Checked());
    // A refused source or a failed save keeps the dialog open and returns false.
    if (outcome.sourceRefused || !outcome.saved)
        return false;
    accept();
    return true;
}
