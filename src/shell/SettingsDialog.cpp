/*
 * Builds the three-page settings dialog and moves the learner's settings between the settings
 * globals and its widgets. showEvent loads every widget from the globals and copies the kind
 * tables into m_kinds and m_kindFilter; the list handlers then edit those copies instead of the
 * globals. b_okClick validates both interval fields, writes the widgets and working copies back,
 * saves and accepts, so Cancel discards everything except the upkeep actions, which act at once.
 * m_filling is raised while lists are rebuilt, so the item and row handlers ignore the signals
 * that the rebuilding itself emits.
 */
#include "shell/SettingsDialog.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "core/DatabaseParams.h"
#include "core/ExerciseKinds.h"
#include "core/Paths.h"
#include "core/Popups.h"
#include "core/RepetitionSideFile.h"
#include "platform/FilePath.h"
#include "platform/ProgramVersion.h"
#include "shell/ImportDialog.h"
#include "shell/LearnerMaintenance.h"
#include "shell/SettingsConversions.h"
#include "shell/ShellControls.h"
#include "shell/ShellMessages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

TForm12 *Form12 = nullptr;
std::function<void()> TForm12::openBaseParameters;

using namespace settingsdialog;

namespace {

// All three pages share PageArea below the page buttons, which sit at y 50, so showPage only
// toggles which page is visible.
constexpr int DialogWidth = 600, DialogHeight = 470;
const QRect PageArea(16, 92, 568, 320);

TAALabel *label(QWidget *parent, const QString &text, const QRect &geometry, bool bold = false)
{
    return itemdialogs::MakeDialogLabel(parent, text, geometry, 9, bold);
}

QComboBox *comboBox(QWidget *parent, const QString &name, const QRect &geometry, const QStringList &rows)
{
    auto *box = new controls::ComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
    box->addItems(rows);
    return box;
}

// Creating the item with the list as parent appends it, and setting its check state afterwards
// emits the list's itemChanged; this is why callers raise m_filling around filling.
QListWidgetItem *checkLine(QListWidget *list, const QString &caption, bool ticked)
{
    auto *item = new QListWidgetItem(caption, list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

QWidget *makePage(QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setGeometry(PageArea);
    return w;
}

} // namespace

TForm12::TForm12(QWidget *parent)
    : TExDialog(QSize(DialogWidth, DialogHeight), QStringLiteral("Ustawienia"), QStringLiteral("Ustawienia"), parent)
{
    setObjectName(QStringLiteral("Form12"));
    helpPage = QStringLiteral("ustawienia.html");

    btnCwiczenia = itemdialogs::MakeDialogButton(this, QStringLiteral("Ćwiczenia"), 16, 50, 130);
    btnPowtorki = itemdialogs::MakeDialogButton(this, QStringLiteral("Powtórki"), 152, 50, 130);
    btnInne = itemdialogs::MakeDialogButton(this, QStringLiteral("Inne"), 288, 50, 130);
    connect(btnCwiczenia, &TKvResButton::clicked, this, [this] { showPage(0); });
    connect(btnPowtorki, &TKvResButton::clicked, this, [this] { showPage(1); });
    connect(btnInne, &TKvResButton::clicked, this, [this] { showPage(2); });

    // "Ćwiczenia"
    pageCwiczenia = makePage(this);
    label(pageCwiczenia, QStringLiteral("Ćwiczenia w trybie nauki (nowego materiału):"), QRect(0, 0, 280, 18), true);
    label(pageCwiczenia, QStringLiteral("Jednostka:"), QRect(0, 27, 80, 18));
    // Rows 0, 1 and 2 are the groups passed to KindsOfGroup; the connection is made after
    // addItems, so the first row set during construction triggers no refill.
    CB_Rodzaj_Cw = comboBox(pageCwiczenia, QStringLiteral("CB_Rodzaj_Cw"), QRect(84, 24, 150, 24),
                            {QStringLiteral("słówka"), QStringLiteral("zdania"), QStringLiteral("tryb QA")});
    LB_Cw_dostepne = MakeListBox(pageCwiczenia, QStringLiteral("LB_Cw_dostepne"), QRect(0, 54, 280, 210));
    Label5 = label(pageCwiczenia, QStringLiteral("Przerywniki:"), QRect(296, 0, 272, 18), true);
    LB1 = MakeListBox(pageCwiczenia, QStringLiteral("LB1"), QRect(296, 24, 272, 160));
    CB_Bonus_koniec = MakeCheckBox(pageCwiczenia, QStringLiteral("Tylko na końcu ćwiczenia"), QRect(296, 192, 272, 20));
    CB_Czy_zdania = MakeCheckBox(pageCwiczenia, QStringLiteral("Proponuj ćwiczenia na zdaniach"), QRect(0, 274, 280, 20));
    connect(CB_Rodzaj_Cw, &QComboBox::currentIndexChanged, this, [this] { fillKindList(); });
    connect(LB_Cw_dostepne, &QListWidget::itemChanged, this, &TForm12::kindListItemChanged);

    // "Powtórki"
    pagePowtorki = makePage(this);
    label(pagePowtorki, QStringLiteral("Ćwiczenie wyznaczające powtórkę i weryfikujące znajomość:"),
          QRect(0, 0, 568, 18), true);
    label(pagePowtorki, QStringLiteral("- słówka: "), QRect(10, 27, 70, 18));
    CB_Cw_Wyznacz = comboBox(pagePowtorki, QStringLiteral("CB_Cw_Wyznacz"), QRect(84, 24, 210, 24),
                             {text::ExerciseKindName(6), text::ExerciseKindName(16), text::ExerciseKindName(17)});
    label(pagePowtorki, QStringLiteral("- zdania:"), QRect(10, 57, 70, 18));
    CB_Cw_Wyznacz_Zd = comboBox(pagePowtorki, QStringLiteral("CB_Cw_Wyznacz_Zd"), QRect(84, 54, 210, 24),
                                {text::ExerciseKindName(12), text::ExerciseKindName(18)});
    label(pagePowtorki, QStringLiteral("Częstość powtórek"), QRect(320, 27, 130, 18));
    L_Czestosc = label(pagePowtorki, FrequencyLabel(0), QRect(452, 27, 60, 18));
    CB_Czestosc_powtorek = new QScrollBar(Qt::Horizontal, pagePowtorki);
    CB_Czestosc_powtorek->setObjectName(QStringLiteral("CB_Czestosc_powtorek"));
    CB_Czestosc_powtorek->setGeometry(320, 56, 240, 18);
    // Positions 0..19 stand for factors 1.1..3.0; a page step of 1 makes a click on the trough
    // move a single step.
    CB_Czestosc_powtorek->setRange(0, FrequencyPositions - 1);
    CB_Czestosc_powtorek->setPageStep(1);
    connect(CB_Czestosc_powtorek, &QScrollBar::valueChanged, this,
            [this](int position) { L_Czestosc->setCaption(FrequencyLabel(position)); });
    label(pagePowtorki, QStringLiteral("Ćwiczenia w trybie Powtórek:"), QRect(0, 90, 360, 18), true);
    CB_Typ = MakeListBox(pagePowtorki, QStringLiteral("CB_Typ"), QRect(0, 112, 380, 166));
    L_Zmien = label(pagePowtorki, QStringLiteral("Zmień na:"), QRect(392, 112, 170, 18));
    // The row indices here are the very values stored in OptKindFilter.
    CB_Cw = comboBox(pagePowtorki, QStringLiteral("CB_Cw"), QRect(392, 134, 176, 24), KindFilterChoices());
    K_Kasuj_pow = itemdialogs::MakeDialogButton(pagePowtorki, QStringLiteral("Kasuj powtórki"), 0, 286, 150);
    K_import = itemdialogs::MakeDialogButton(pagePowtorki, QStringLiteral("Importuj powtórki"), 160, 286, 170);
    connect(CB_Typ, &QListWidget::currentRowChanged, this, &TForm12::kindFilterRowChosen);
    connect(CB_Cw, &QComboBox::activated, this, &TForm12::kindFilterChoiceChosen);
    connect(K_Kasuj_pow, &TKvResButton::clicked, this, &TForm12::clearRepetitions);
    // Runs the import dialog modally when one exists; while Form3 is null the button does nothing.
    connect(K_import, &TKvResButton::clicked, this, [] {
        if (Form3)
            Form3->exec();
    });

    // "Inne"
    pageInne = makePage(this);
    Label14 = label(pageInne, QStringLiteral("Słówko umiesz gdy interwał powtórki przekracza (materiał opanowany):"),
                    QRect(0, 3, 470, 18));
    E_P_Powt_inter_umiesz = itemdialogs::MakeDialogEdit(pageInne, QStringLiteral("E_P_Powt_inter_umiesz"),
                                                        QRect(490, 0, 60, 24));
    Label17 = label(pageInne, QStringLiteral("Przycisk \"Już umiem!\" zmienia interwał na (dni):"), QRect(0, 33, 470, 18));
    E_P_Powt_juz_Umiem = itemdialogs::MakeDialogEdit(pageInne, QStringLiteral("E_P_Powt_juz_Umiem"),
                                                     QRect(490, 30, 60, 24));
    CB_Info_po_cwicz = MakeCheckBox(pageInne, QStringLiteral("Podsumowanie ćwiczenia (lista słówek)"),
                                    QRect(0, 64, 400, 20));
    label(pageInne, QStringLiteral("Dostępne kopie Powtórek:"), QRect(0, 96, 300, 18), true);
    ListBox1 = MakeListBox(pageInne, QStringLiteral("ListBox1"), QRect(0, 118, 300, 130));
    K_import_kopia1 = itemdialogs::MakeDialogButton(pageInne, QStringLiteral("Wczytaj"), 312, 118, 100);
    label(pageInne, QStringLiteral("Katalog użytkownika:"), QRect(0, 258, 140, 18));
    L_Kat_usera = label(pageInne, QString(), QRect(140, 258, 428, 18));
    k_baza_param = itemdialogs::MakeDialogButton(pageInne, QStringLiteral("Parametry bazy"), 0, 286, 150);
    btnAktual = itemdialogs::MakeDialogButton(pageInne, QStringLiteral("Aktualizuj program"), 340, 286, 170);
    K_usun_zmieniane = itemdialogs::MakeDialogButton(pageInne, QStringLiteral("Usuń zmiany bazy"), 160, 286, 170);
    // Nothing to update from: the program is updated by installing a newer package.
    btnAktual->hide();
    // Row -1, which clear() produces, empties the chosen file and hides Wczytaj, so restoreBackup
    // never acts on a stale name.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        m_chosenBackup = row >= 0 && row < m_backupFiles.size() ? m_backupFiles[row] : QString();
        K_import_kopia1->setVisible(!m_chosenBackup.isEmpty());
    });
    connect(K_import_kopia1, &TKvResButton::clicked, this, &TForm12::restoreBackup);
    connect(L_Kat_usera, &TAALabel::clicked, this, [] { shell::ShowInfo(paths::UserDir); });
    connect(k_baza_param, &TKvResButton::clicked, this, [] {
        if (openBaseParameters)
            openBaseParameters();
    });
    connect(K_usun_zmieniane, &TKvResButton::clicked, this, &TForm12::removeBaseChanges);

    // Always visible.
    lblAPP = label(this, QString(), QRect(16, DialogHeight - 40, 340, 18));
    lblAPP->setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    b_ok = itemdialogs::MakeDialogButton(this, QStringLiteral("OK"), DialogWidth - 206, DialogHeight - 50);
    KvResButton2 = itemdialogs::MakeDialogButton(this, QStringLiteral("Anuluj"), DialogWidth - 106, DialogHeight - 50);
    connect(b_ok, &TKvResButton::clicked, this, [this] { b_okClick(); });
    connect(KvResButton2, &TKvResButton::clicked, this, &QDialog::reject);

    // These are hidden holders for settings that have no page. showEvent still loads them and
    // b_okClick writes them back, so OK keeps these settings as they were. The exception is an
    // OptIntensity of 5, which comes back as 2 through the clamp in showEvent.
    CB_Tryb_Nauki = comboBox(this, QStringLiteral("CB_Tryb_Nauki"), QRect(0, 0, 10, 10),
                             {QStringLiteral("1 dobra odp."), QStringLiteral("2 dobre odp."), QStringLiteral("4 dobre odp.")});
    CB_Intens_1 = MakeCheckBox(this, QString(), QRect(0, 0, 10, 10));
    CB_Czy_statystyka = MakeCheckBox(this, QString(), QRect(0, 0, 10, 10));
    CB_Tryb_Nauki->hide();
    CB_Intens_1->hide();
    CB_Czy_statystyka->hide();

    for (QWidget *field : {static_cast<QWidget *>(E_P_Powt_inter_umiesz), static_cast<QWidget *>(E_P_Powt_juz_Umiem)})
        previewKeysOf(field);
    showPage(0);
}

// Any p other than 0, 1 or 2 hides all pages and presses no button. Showing page 2 rereads the
// backup list every time, so the list matches the side file as it is at that moment.
void TForm12::showPage(int p)
{
    m_page = p;
    pageCwiczenia->setVisible(p == 0);
    pagePowtorki->setVisible(p == 1);
    pageInne->setVisible(p == 2);
    btnCwiczenia->setDown(p == 0);
    btnPowtorki->setDown(p == 1);
    btnInne->setDown(p == 2);
    if (p == 2)
        fillBackupList();
}

void TForm12::showEvent(QShowEvent *event)
{
    using namespace settings;
    lblAPP->setCaption(VersionsCaption(FileVersionText(platform::ProgramVersionNumbers()),
                                       SkinPackVersion(platform::joinPath(paths::ExeDir, u"resource.dll"))));
    CB_Tryb_Nauki->setCurrentIndex(std::clamp(OptIntensity, 0, 2));
    CB_Cw_Wyznacz->setCurrentIndex(DecidingWordsRow(DecidingKindWords));
    CB_Cw_Wyznacz_Zd->setCurrentIndex(DecidingSentencesRow(DecidingKindSentences));
    CB_Czy_statystyka->setChecked(OptStatisticsAfterExercise);
    CB_Czy_zdania->setChecked(OptProposeSentences);
    // The box is hidden when the base has no learning mode 2, yet b_okClick still stores its
    // state, which is the value loaded here.
    CB_Czy_zdania->setVisible(dbparams::BaseHasLearningMode2);
    CB_Intens_1->setChecked(OptRepetitionIntensity1);
    CB_Bonus_koniec->setChecked(OptBreaksOnlyAtEnd);
    CB_Info_po_cwicz->setChecked(OptSummaryAfterExercise);
    E_P_Powt_inter_umiesz->setText(QString::number(OptMasteredIntervalDays));
    E_P_Powt_juz_Umiem->setText(QString::number(OptKnowIntervalDays));
    L_Kat_usera->setCaption(paths::UserDir);

    // Only present popups get a line, each headed by its number; b_okClick recovers the popup from
    // that leading character, not from the row.
    LB1->clear();
    for (int k = 1; k <= popups::MaxPopups; ++k)
        if (popups::PopupPresent[k])
            checkLine(LB1, QString::number(k) + u' ' + popups::PopupNames[k], OptPopupEnabled[k]);

    // Kept so FactorAfterOk can tell whether the bar moved. A factor of 1.25 shows at position 1
    // (nearbyint of 2.5 is 2, minus 1). OK without moving the bar stores 1.25 again, while moving
    // to position 2 stores 1.3.
    m_factorShown = OptRepetitionFactor;
    m_positionShown = FrequencyPositionOf(OptRepetitionFactor);
    CB_Czestosc_powtorek->setValue(m_positionShown);
    // setValue emits valueChanged only when the value differs, so the label is set here for the
    // case where the bar already sat at this position.
    L_Czestosc->setCaption(FrequencyLabel(m_positionShown));

    // These are working copies: the list handlers change only them, and the globals see them only
    // in b_okClick.
    m_kinds = OptKindsEnabled;
    m_kindFilter = OptKindFilter;
    m_filling = true;
    // setCurrentIndex(0) emits nothing when row 0 is already current, hence the explicit
    // fillKindList; when the row does change, the connected lambda also refills, and the second
    // fill gives the same list.
    CB_Rodzaj_Cw->setCurrentIndex(0);
    m_filling = false;
    fillKindList();
    fillKindFilterList();
    // The "Zmień na:" combo stays hidden until the learner picks a line of CB_Typ.
    L_Zmien->hide();
    CB_Cw->hide();
    showPage(0);
    TExDialog::showEvent(event);
}

// A current index of -1 is clamped to group 0; the ticks come from row group + 1 of m_kinds,
// matching KindsOfGroup's table rows.
void TForm12::fillKindList()
{
    m_filling = true;
    LB_Cw_dostepne->clear();
    const int group = std::clamp(CB_Rodzaj_Cw->currentIndex(), 0, 2);
    m_listedKinds = KindsOfGroup(group, dbparams::ForeignLanguage, dbparams::BasePluralExercises);
    for (int kind : m_listedKinds)
        checkLine(LB_Cw_dostepne, text::ExerciseKindName(kind), m_kinds[group + 1][kind]);
    m_filling = false;
}

// Ignores the itemChanged signals that fillKindList causes; a learner's tick is mapped through
// m_listedKinds. For example, in the word group without kind 7 offered, row 6 holds kind 8.
void TForm12::kindListItemChanged(QListWidgetItem *item)
{
    if (m_filling)
        return;
    const int row = LB_Cw_dostepne->row(item);
    const int group = std::clamp(CB_Rodzaj_Cw->currentIndex(), 0, 2);
    if (row >= 0 && row < m_listedKinds.size())
        m_kinds[group + 1][m_listedKinds[row]] = item->checkState() == Qt::Checked;
}

// Rebuilds all 17 lines, row r describing kind r + 1, and restores the current row; m_filling
// keeps kindFilterRowChosen from reacting to the row changes that clear() and setCurrentRow emit.
void TForm12::fillKindFilterList()
{
    const int keep = CB_Typ->currentRow();
    m_filling = true;
    CB_Typ->clear();
    for (int kind = 1; kind <= 17; ++kind)
        CB_Typ->addItem(KindFilterLine(kind, m_kindFilter[kind]));
    if (keep >= 0)
        CB_Typ->setCurrentRow(keep);
    m_filling = false;
}

// Shows the "Zmień na:" combo set to the chosen line's stored choice, clamped to the five choices;
// for example, row 0 shows the choice of kind 1.
void TForm12::kindFilterRowChosen(int row)
{
    if (m_filling || row < 0)
        return;
    L_Zmien->show();
    CB_Cw->show();
    CB_Cw->setCurrentIndex(std::clamp(m_kindFilter[row + 1], 0, int(KindFilterChoices().size()) - 1));
}

// QComboBox::activated fires only on the learner's own choice, not on setCurrentIndex, so storing
// here does not loop with kindFilterRowChosen; the list is then rebuilt to show the new choice in
// the line's text.
void TForm12::kindFilterChoiceChosen(int choice)
{
    const int row = CB_Typ->currentRow();
    if (row < 0 || choice < 0)
        return;
    m_kindFilter[row + 1] = choice;
    fillKindFilterList();
}

// Both interval fields are checked before any global is written, so a refused field leaves every
// setting as it was; the message names only the first refused field.
bool TForm12::b_okClick()
{
    using namespace settings;
    const std::optional<int> mastered =
        ParseIntervalField(E_P_Powt_inter_umiesz->text(), MasteredIntervalMin, MasteredIntervalMax);
    if (!mastered) {
        shell::ShowInfo(MasteredIntervalMessage());
        return false;
    }
    const std::optional<int> know = ParseIntervalField(E_P_Powt_juz_Umiem->text(), KnowIntervalMin, KnowIntervalMax);
    if (!know) {
        shell::ShowInfo(KnowIntervalMessage());
        return false;
    }
    OptIntensity = CB_Tryb_Nauki->currentIndex();
    DecidingKindWords = DecidingWordsKind(CB_Cw_Wyznacz->currentIndex());
    DecidingKindSentences = DecidingSentencesKind(CB_Cw_Wyznacz_Zd->currentIndex());
    OptStatisticsAfterExercise = CB_Czy_statystyka->Checked();
    OptProposeSentences = CB_Czy_zdania->Checked();
    OptRepetitionIntensity1 = CB_Intens_1->Checked();
    OptBreaksOnlyAtEnd = CB_Bonus_koniec->Checked();
    OptSummaryAfterExercise = CB_Info_po_cwicz->Checked();
    OptMasteredIntervalDays = *mastered;
    OptKnowIntervalDays = *know;
    OptKindsEnabled = m_kinds;
    // Only kinds 1..17 are copied, the same range CB_Typ lists.
    for (int kind = 1; kind <= 17; ++kind)
        OptKindFilter[kind] = m_kindFilter[kind];
    // Reads the popup number back from the line's first character; a line that does not start with
    // a digit gives -1, and an empty line gives 0, and both are skipped.
    for (int i = 0; i < LB1->count(); ++i) {
        const QListWidgetItem *line = LB1->item(i);
        const int k = line->text().isEmpty() ? 0 : line->text().at(0).digitValue();
        if (k >= 1 && k <= kPopupCount)
            OptPopupEnabled[k] = line->checkState() == Qt::Checked;
    }
    OptRepetitionFactor = FactorAfterOk(m_factorShown, m_positionShown, CB_Czestosc_powtorek->value());
    // The settings file is written only on this path; Cancel, the close button and Esc never reach
    // it.
    SaveUserSettings();
    accept();
    return true;
}

// Acts at once on Yes: the repetitions are gone even if the dialog is later cancelled.
void TForm12::clearRepetitions()
{
    if (shell::AskYesNo(QStringLiteral("Skasować WSZYSTKIE powtórki?")))
        shell::ClearAllRepetitions();
}

// Entries with an empty name are skipped in both lists together, so row i of ListBox1 always names
// m_backupFiles[i]; Wczytaj stays hidden until a row is picked.
void TForm12::fillBackupList()
{
    ListBox1->clear();
    m_backupFiles.clear();
    m_chosenBackup.clear();
    for (const repetitions::RepetitionInfoEntry &entry :
         repetitions::ReadRepetitionInfo(repetitions::SideFileOverflow::LaterOverwriteTenth)) {
        if (entry.name.isEmpty())
            continue;
        m_backupFiles.append(entry.name);
        ListBox1->addItem(BackupLine(entry));
    }
    K_import_kopia1->hide();
}

// Returns on an empty choice, then asks for confirmation; like the other upkeep actions, it takes
// effect without OK.
void TForm12::restoreBackup()
{
    if (m_chosenBackup.isEmpty())
        return;
    if (shell::AskYesNo(QStringLiteral("Czy chcesz wczytać powtórki z kopii?")))
        shell::RestoreRepetitionBackup(m_chosenBackup);
}

// HasBaseChanges is asked first, so the learner is not asked to confirm when there is nothing to
// remove; RemoveBaseChanges can still report NoChanges, which gets the same message.
void TForm12::removeBaseChanges()
{
    if (!shell::HasBaseChanges()) {
        shell::ShowInfo(QStringLiteral("Brak zmian w bazie!"));
        return;
    }
    if (!shell::AskYesNo(QStringLiteral("Skasować WSZYSTKIE zmiany w bazie słówek i zdań? "
                                        "Uwaga - operacji nie można cofnąć!")))
        return;
    switch (shell::RemoveBaseChanges()) {
    case shell::BaseChangesRemoval::Removed:
        shell::ShowInfo(QStringLiteral("Usunięto wszystkie zmiany w bazie!"));
        break;
    case shell::BaseChangesRemoval::Failed:
        shell::ShowInfo(QStringLiteral("Nie udało się usunąć zmian w bazie: pliku zmian w katalogu użytkownika "
                                       "nie można przenieść. Zmiany pozostają."));
        break;
    case shell::BaseChangesRemoval::NoChanges:
        shell::ShowInfo(QStringLiteral("Brak zmian w bazie!"));
        break;
    }
}

// Return or Enter anywhere in the dialog presses OK while that button is visible and enabled. The
// key is consumed even when b_okClick refuses a field and the dialog stays open; other keys go to
// TExDialog.
bool TForm12::previewKey(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && b_ok->isVisible() && b_ok->isEnabled()) {
        b_okClick();
        return true;
    }
    return TExDialog::previewKey(event);
}
