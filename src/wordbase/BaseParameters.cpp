/*
 * Builds the "Parametry bazy" dialog with fixed geometry, fills it each time it is shown, and
 * checks and stores the values on OK. showEvent loads either the current base or a blank new base,
 * then decides which rows are shown and enabled. layOutRows then closes the gaps left by hidden
 * rows and sizes the dialog. showForm and formValues convert between the widgets and a
 * BaseParamsForm; m_scripts, set by showForm, is the list formValues reads the script back from.
 * When no base is current, ok creates the base folder before storing and removes it again if
 * storing fails.
 */
#include "wordbase/BaseParameters.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/UserMessages.h"
#include "platform/FilePath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

TForm32 *Form32 = nullptr;

namespace {
QComboBox *makeBox(QWidget *parent, const char *name, const QRect &geometry, const QStringList &items)
{
    auto *box = new controls::ComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
    box->setGeometry(geometry);
    box->addItems(items);
    return box;
}

// Every check box spans the same 380-pixel row at x 20; only its starting y differs, and
// layOutRows moves the visible ones afterwards.
QCheckBox *makeCheck(QWidget *parent, const char *name, const QString &caption, int y)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
    box->setGeometry(20, y, 380, 20);
    return box;
}
} // namespace

TForm32::TForm32(QWidget *parent)
    : TExDialog(QSize(420, 500), QStringLiteral("Parametry bazy"), QStringLiteral("Parametry bazy"), parent)
{
    setObjectName(QStringLiteral("Form32"));
    helpPage = QStringLiteral("ustawienia.html#ust_inne");
    // Each field is a 16-pixel label with its edit directly below it, 44 pixels in all, which is
    // why the three fields sit at y 46, 90 and 134. The maximum length caps what can be typed.
    const auto field = [this](const QString &caption, const char *name, int y, int max) {
        itemdialogs::MakeDialogLabel(this, caption, QRect(20, y, 380, 16));
        QLineEdit *edit = itemdialogs::MakeDialogEdit(this, QString::fromLatin1(name), QRect(20, y + 16, 380, 24));
        edit->setMaxLength(max);
        return edit;
    };
    E_Nazwa = field(QStringLiteral("Nazwa bazy"), "E_Nazwa", 46, 30);
    E_Id_czesci = field(QStringLiteral("Unikatowy kod bazy (3-15 znaków)"), "E_Id_czesci", 90, 20);
    E_Autor = field(QStringLiteral("Autor"), "E_Autor", 134, 25);
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Język (obcy)"), QRect(20, 178, 185, 16));
    CB_Jezyk = makeBox(this, "CB_Jezyk", QRect(20, 194, 185, 24),
                       {QStringLiteral("Angielski"), QStringLiteral("Niemiecki"), QStringLiteral("Francuski"),
                        QStringLiteral("Hiszpański"), QStringLiteral("Włoski"), QStringLiteral("Rosyjski"),
                        QStringLiteral("Inny"), QStringLiteral("Polski")});
    L_Charset = itemdialogs::MakeDialogLabel(this, QStringLiteral("Zestaw znaków (charset):"), QRect(215, 178, 185, 16));
    L_Charset->hide();
    // The script combo starts empty; showForm fills it from the script entries of the base being
    // shown.
    CB_Charset = makeBox(this, "CB_Charset", QRect(215, 194, 185, 24), {});
    CB_Charset->hide();
    CB_jezyk_tlum = makeBox(this, "CB_jezyk_tlum", QRect(20, 226, 185, 24),
                            {QStringLiteral("Angielski"), QStringLiteral("Niemiecki"), QStringLiteral("Francuski"),
                             QStringLiteral("Hiszpański"), QStringLiteral("Włoski"), QStringLiteral("Rosyjski"),
                             QStringLiteral("Polski")});
    CB_jezyk_tlum->hide();
    CB_Charset_tlum = makeBox(this, "CB_Charset_tlum", QRect(215, 226, 185, 24),
                              {QStringLiteral("000 - ANSI_CHARSET"), QStringLiteral("238 - EASTEUROPE_CHARSET"),
                               QStringLiteral("204 - RUSSIAN_CHARSET"), QStringLiteral("860 - PORTUGALSKI")});
    CB_Charset_tlum->hide();
    L_Cd = itemdialogs::MakeDialogLabel(this, QStringLiteral("Katalog z nagraniami (CD)"), QRect(20, 258, 380, 16));
    E_Cd = itemdialogs::MakeDialogEdit(this, QStringLiteral("E_Cd"), QRect(20, 274, 270, 24));
    bPrzegladaj = itemdialogs::MakeDialogButton(this, QStringLiteral("Przeglądaj ..."), 296, 270, 104);
    CB_Duze_litery = makeCheck(this, "CB_Duze_litery", QStringLiteral("Rozróżniaj małe i wielkie litery"), 308);
    CB_L_mnoga = makeCheck(this, "CB_L_mnoga", QStringLiteral("Udostępnij ćwiczenia na l. mnogą"), 332);
    chKlawiaturka = makeCheck(this, "chKlawiaturka", QStringLiteral("Używaj klawiaturki znaków   "), 356);
    CB_Dodawaj_CD_Drv =
        makeCheck(this, "CB_Dodawaj_CD_Drv", QStringLiteral("Dodawaj do ścieżki literkę napędu CD     "), 380);
    CB_Dodawaj_CD_Drv->hide();
    CB_Tryb_nauki2 = makeCheck(this, "CB_Tryb_nauki2", QStringLiteral("Udostępnij tryb nauki 2"), 404);
    CB_Tryb_nauki2->hide();
    K_OK = itemdialogs::MakeDialogButton(this, QStringLiteral("OK"), 214, 448, 90);
    K_Anuluj = itemdialogs::MakeDialogButton(this, QStringLiteral("Anuluj"), 310, 448, 90);
    for (QWidget *w : std::initializer_list<QWidget *>{E_Nazwa, E_Id_czesci, E_Autor, E_Cd})
        previewKeysOf(w);

    // ok accepts the dialog only on success, so a refusal leaves it open; Anuluj rejects straight
    // away.
    connect(K_OK, &TKvResButton::clicked, this, [this] { ok(); });
    connect(K_Anuluj, &TKvResButton::clicked, this, &QDialog::reject);
    // Qt's own dialogs throughout: they speak Polish with the program, a desktop's may not.
    connect(bPrzegladaj, &TKvResButton::clicked, this, [this] {
        const QString folder = chooseFolder ? chooseFolder()
                                            : QFileDialog::getExistingDirectory(
                                                  this, QStringLiteral("Katalog z nagraniami"), QString(),
                                                  QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        // An empty result, such as a cancelled picker, leaves the field as it was.
        if (!folder.isEmpty())
            E_Cd->setText(folder);
    });
}

void TForm32::showForm(const baseparams::BaseParamsForm &f)
{
    E_Nazwa->setText(f.name);
    E_Id_czesci->setText(f.code);
    E_Autor->setText(f.author);
    // Language numbers start at 1, so 1 selects the first entry; 0 would give index -1 and no
    // selection.
    CB_Jezyk->setCurrentIndex(f.foreignLanguage - 1);
    CB_jezyk_tlum->setCurrentIndex(f.nativeLanguage - 1);
    E_Cd->setText(f.recordingsDir);
    m_scripts = baseparams::ScriptEntries(f.scriptCode);
    CB_Charset->clear();
    for (const baseparams::ScriptEntry &e : m_scripts)
        CB_Charset->addItem(e.caption);
    // ScriptEntryIndex may give a value below 0 when the code is not in the list; the first entry
    // is then selected instead.
    CB_Charset->setCurrentIndex(qMax(0, baseparams::ScriptEntryIndex(m_scripts, f.scriptCode)));
    CB_Duze_litery->setChecked(f.caseSensitive);
    CB_L_mnoga->setChecked(f.pluralExercises);
    CB_Tryb_nauki2->setChecked(f.learningMode2);
    CB_Dodawaj_CD_Drv->setChecked(f.addCdDrive);
    chKlawiaturka->setChecked(f.charKeyboard);
}

baseparams::BaseParamsForm TForm32::formValues() const
{
    baseparams::BaseParamsForm f;
    f.name = E_Nazwa->text().trimmed();
    f.code = E_Id_czesci->text().trimmed();
    f.author = E_Autor->text().trimmed();
    f.foreignLanguage = CB_Jezyk->currentIndex() + 1;
    f.nativeLanguage = CB_jezyk_tlum->currentIndex() + 1;
    // Unlike the text fields above, the folder is not trimmed.
    f.recordingsDir = E_Cd->text();
    const int s = CB_Charset->currentIndex();
    // With no selection or an empty list, the script code falls back to 1.
    f.scriptCode = s >= 0 && s < m_scripts.size() ? m_scripts[s].scriptCode : 1;
    f.caseSensitive = CB_Duze_litery->isChecked();
    f.pluralExercises = CB_L_mnoga->isChecked();
    f.learningMode2 = CB_Tryb_nauki2->isChecked();
    f.addCdDrive = CB_Dodawaj_CD_Drv->isChecked();
    f.charKeyboard = chKlawiaturka->isChecked();
    return f;
}

void TForm32::showEvent(QShowEvent *event)
{
    // An empty BaseId means no base is current, so the dialog creates a new one. The code field is
    // editable only in that case.
    const bool current = !paths::BaseId.isEmpty();
    E_Id_czesci->setEnabled(!current);
    if (current) {
        baseparams::BaseParamsForm f = baseparams::CurrentParams();
        // For a current base, the shown folder is always derived from the base code rather than
        // read from the stored value. For example, base "ang1" gives ExeDir followed by
        // "db/ang1/bonus/wav".
        f.recordingsDir = paths::ExeDir + QStringLiteral("db/") + paths::BaseId + QStringLiteral("/bonus/wav");
        showForm(f);
        // The native charset is not part of the form, so it is set separately from the global
        // value.
        CB_Charset_tlum->setCurrentIndex(baseparams::NativeCharsetIndex(dbparams::NativeCharset));
        E_Cd->setEnabled(false);
        bPrzegladaj->hide();
    } else {
        // A new base gets the user code range 1 to 99000.
        dbparams::UserCodeFrom = 1;
        dbparams::UserCodeTo = 99000;
        // A new base begins empty: nothing of the base that was open before, nor of an earlier
        // attempt, is carried into it.
        showForm(baseparams::NewBaseParams());
        E_Cd->setEnabled(true);
        bPrzegladaj->show();
    }
    // The learner's own new base is always open to its name and languages.
    const bool editable = dbparams::BaseEditable || !current;
    // The CD row is visible only when the fields are locked, that is, for a current base that is
    // not editable.
    L_Cd->setVisible(!editable);
    E_Cd->setVisible(!editable);
    bPrzegladaj->setVisible(!editable && !current);
    CB_Dodawaj_CD_Drv->setVisible(false);
    for (QWidget *w : std::initializer_list<QWidget *>{E_Nazwa, E_Autor, CB_Jezyk, CB_jezyk_tlum, CB_Charset})
        w->setEnabled(editable);
    CB_Tryb_nauki2->hide();
    // Visibility is settled before this call, and the size is fixed before the base class shows
    // the dialog.
    layOutRows();
    TExDialog::showEvent(event);
    E_Nazwa->setFocus();
}

void TForm32::layOutRows()
{
    // Rows start at 226, just under the language combo (194 + 24 + 8). With the CD row and the
    // other language row hidden, three visible check boxes land at 226, 250 and 274, and the
    // buttons at 274 + 24 + 20 = 318.
    int y = 226;
    if (!CB_jezyk_tlum->isHidden()) {
        CB_jezyk_tlum->move(20, y);
        CB_Charset_tlum->move(215, y);
        y += 32;
    }
    if (!L_Cd->isHidden()) {
        L_Cd->move(20, y);
        E_Cd->move(20, y + 16);
        bPrzegladaj->move(296, y + 12);
        y += 50;
    }
    for (QCheckBox *box : {CB_Duze_litery, CB_L_mnoga, chKlawiaturka, CB_Dodawaj_CD_Drv, CB_Tryb_nauki2}) {
        if (box->isHidden())
            continue;
        box->move(20, y);
        y += 24;
    }
    const int buttons = y + 20;
    K_OK->move(214, buttons);
    K_Anuluj->move(310, buttons);
    // The width stays as built; the height ends 20 pixels under the buttons, and the frame is
    // resized to match.
    const QSize size(width(), buttons + K_OK->height() + 20);
    setFixedSize(size);
    frame->resize(size);
}

bool TForm32::ok()
{
    baseparams::BaseParamsForm f = formValues();
    // The name is checked after trimming, so a name of spaces alone counts as empty.
    if (f.name.isEmpty()) {
        core::messages().info(QStringLiteral("Proszę wprowadzić nazwę bazy."));
        return false;
    }
    QString refusal;
    if (const baseparams::TextField field = baseparams::RefusedText(f, refusal);
        field != baseparams::TextField::None) {
        core::messages().info(refusal);
        // Focus goes to the name edit when the name is refused and to the author edit for any
        // other field, with its text selected for retyping.
        QLineEdit *edit = field == baseparams::TextField::Name ? E_Nazwa : E_Autor;
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    // The base that was current before decides both whether a new base is being made and what to
    // restore if storing fails.
    const QString baseBefore = paths::BaseId;
    if (baseBefore.isEmpty()) {
        const QString codeRefusal = baseparams::CheckNewBaseCode(f.code, paths::ExeDir);
        if (!codeRefusal.isEmpty()) {
            core::messages().info(codeRefusal);
            return false;
        }
        if (!baseparams::CreateBaseFolder(f.code, paths::ExeDir)) {
            core::messages().info(QStringLiteral("Nie mogę utworzyc katalogu!"));
            return false;
        }
        // The new code is made current before StoreParams runs, after its folder exists.
        paths::SetBaseAndUser(f.code, paths::UserDir);
    }
    if (!baseparams::StoreParams(f)) {
        // A new base whose parameters could not be written is not made: no base is current
        // and its empty folder goes, so the same code can be tried again.
        if (baseBefore.isEmpty()) {
            // QDir::rmdir removes only an empty directory, so the folder goes only if nothing was
            // written into it; BaseId then returns to empty.
            QDir(platform::joinPath(paths::ExeDir, u"db")).rmdir(f.code);
            paths::SetBaseAndUser(baseBefore, paths::UserDir);
        }
        return false;
    }
    // The dialog closes with acceptance only after the parameters were stored.
    accept();
    return true;
}
