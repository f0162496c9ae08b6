/*
 * Collects the search text and options for the word-base browser. The text and the whole-phrase
 * flag live in `searchdialog` for the run only; the other four flags are the learner's settings.
 * `showEvent` loads all of them into the controls, and `szukaj` writes them back and accepts, so
 * closing any other way keeps the stored values. A learner change clears the text and the phrase
 * flag. Enter runs `szukaj` only while "Szukaj" is shown.
 */
#include "wordbase/SearchDialog.h"

#include "controls/AALabel.h"
#include "controls/DrawnCheckBox.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "controls/NationalLetterFilter.h"
#include "core/DatabaseParams.h"
#include "core/LearnerChange.h"
#include "core/UserSettings.h"

#include <QKeyEvent>
#include <QLineEdit>

TForm23 *Form23 = nullptr;

namespace searchdialog {
QString SearchText;
bool OptSearchWholePhrase = false;

void ForgetSearch()
{
    // Returns both values to their start-up state.
    SearchText.clear();
    OptSearchWholePhrase = false;
}
} // namespace searchdialog

namespace {
// Maps the base's foreign-language number to the font label; any other number gives an empty
// label.
QString fontLabelOf(int language)
{
    switch (language) {
    case 1: return QStringLiteral("Czcionka &angielska");
    case 2: return QStringLiteral("Czcionka &niemieckich");
    case 3: return QStringLiteral("Czcionka francuska");
    case 4: return QStringLiteral("Czcionka hiszpańska");
    case 5: return QStringLiteral("Czcionka włoska");
    case 6: return QStringLiteral("Czcionka rosyjska");
    default: return QString();
    }
}
} // namespace

TForm23::TForm23(QWidget *parent)
    : TExDialog(QSize(360, 250), QStringLiteral("Wyszukiwanie"), QStringLiteral("Wyszukiwanie"), parent)
{
    setObjectName(QStringLiteral("Form23"));
    Edit1 = itemdialogs::MakeDialogEdit(this, QStringLiteral("Edit1"), QRect(20, 48, 320, 24));
    controls::TakeNationalLetters(Edit1);
    // Enter and Esc pass from the field to the dialog; the field is not given the dialogs'
    // focus handling, which would undo the selection of the text it opens with.
    CH_Jak_ang = controls::NewDrawnCheckBox(this, QStringLiteral("Szukaj wśród angielskich"), QRect(20, 84, 200, 20), 0);
    CH_Jak_pol = controls::NewDrawnCheckBox(this, QStringLiteral("Szukaj wśród polskich"), QRect(20, 108, 200, 20), 0);
    CH_Jak_cale = controls::NewDrawnCheckBox(this, QStringLiteral("Tylko całe wyrazy"), QRect(20, 132, 200, 20), 0);
    CH_Jak_duze =
        controls::NewDrawnCheckBox(this, QStringLiteral("Rozróżniaj duże i małe litery"), QRect(20, 156, 220, 20), 0);
    cbWszystkieInOne = controls::NewDrawnCheckBox(this, QStringLiteral("Szukaj całej frazy "), QRect(20, 180, 200, 20), 0);
    CheckBox1 = controls::NewDrawnCheckBox(this, QString(), QRect(230, 84, 20, 20), 0);
    Label5 = itemdialogs::MakeDialogLabel(this, QString(), QRect(252, 86, 100, 16));
    // Hidden, yet still checked at each showing, where it decides the field's font through
    // `applyFieldFont`.
    CheckBox1->hide();
    Label5->hide();
    b_ok = itemdialogs::MakeDialogButton(this, QStringLiteral("Szukaj"), 250, 204, 90);
    connect(b_ok, &TKvResButton::clicked, this, &TForm23::szukaj);
    // The button follows the raw text, so "  " shows it even though `szukaj` stores it trimmed as
    // "".
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) { b_ok->setVisible(!t.isEmpty()); });
    connect(CheckBox1, &TKVCheckBox::clicked, this, &TForm23::applyFieldFont);
    // Clears the field too, so the next learner does not see the previous search.
    session::WhenLearnerChanges(this, [this] {
        searchdialog::ForgetSearch();
        Edit1->clear();
    });
}

void TForm23::applyFieldFont()
{
    // Checked: the base's own font for its letters; unchecked: the Polish one.
    const bool foreign = CheckBox1->Checked() && !dbparams::FontName.isEmpty();
    // An empty base font name falls back to Tahoma 10 even when the box is checked.
    Edit1->setFont(foreign ? SkinFont(dbparams::FontName, 10) : SkinFont(QStringLiteral("Tahoma"), 10));
}

void TForm23::showEvent(QShowEvent *event)
{
    CH_Jak_ang->setChecked(settings::OptSearchForeign);
    CH_Jak_pol->setChecked(settings::OptSearchPolish);
    // Both languages off is never shown: both are then checked, so at least one side is searched.
    if (!settings::OptSearchForeign && !settings::OptSearchPolish) {
        CH_Jak_ang->setChecked(true);
        CH_Jak_pol->setChecked(true);
    }
    CH_Jak_cale->setChecked(settings::OptSearchWholeWords);
    CH_Jak_duze->setChecked(settings::OptSearchCaseSensitive);
    cbWszystkieInOne->setChecked(searchdialog::OptSearchWholePhrase);
    Label5->setCaption(fontLabelOf(dbparams::ForeignLanguage));
    // Checked at every showing, so the field opens in the base's font whenever the base names one.
    CheckBox1->setChecked(true);
    applyFieldFont();
    Edit1->setText(searchdialog::SearchText);
    // Set from the text just loaded, whether or not that load changed the field.
    b_ok->setVisible(!Edit1->text().isEmpty());
    TExDialog::showEvent(event);
    // Selecting the whole text before focusing lets new typing replace the previous search.
    Edit1->selectAll();
    Edit1->setFocus();
}

void TForm23::szukaj()
{
    // Trimmed before storing, so the stored text has no leading or trailing spaces.
    searchdialog::SearchText = Edit1->text().trimmed();
    settings::OptSearchForeign = CH_Jak_ang->Checked();
    settings::OptSearchPolish = CH_Jak_pol->Checked();
    settings::OptSearchWholeWords = CH_Jak_cale->Checked();
    settings::OptSearchCaseSensitive = CH_Jak_duze->Checked();
    searchdialog::OptSearchWholePhrase = cbWszystkieInOne->Checked();
    accept();
}

bool TForm23::previewKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (b_ok->isVisible())
            szukaj();
        // Enter is consumed even when the button is hidden, so an empty search never falls through
        // to the base dialog.
        return true;
    }
    return TExDialog::previewKey(event);
}
