/*
 * Edits the fields of one course item, the one EditedItemIndex names, in a fixed form. showEvent
 * reads the item through itemdialogs::ItemEditOf, picks the sentence layout or the word layout,
 * fills each field with a limit that keeps longer stored text whole, and resets the character
 * keyboard. accept_ reads the fields back, checks only the visible ones for the separator, puts
 * the stored value back into the one hidden field and hands the result to
 * itemdialogs::ApplyItemEdit. The optional on-screen keyboard types into whichever of the dialog's
 * "E_" fields has focus.
 */
#include "EditItemDialog.h"

#include "ItemDialogsLogic.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/InsertAtCaret.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "core/DatabaseParams.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

// Set by the caller before exec; showEvent and accept_ both read it, so it must not change while
// the dialog is open.
int EditedItemIndex = 0;
TForm36 *Form36 = nullptr;

namespace {
constexpr int Width = 355;
// One height with the keyboard or without: it stands right of the fields, not under them.
constexpr int Height = 474;
} // namespace

TForm36::TForm36(QWidget *parent)
    : TExDialog(QSize(Width, Height), QStringLiteral("Edytuj"), QStringLiteral("Edytuj"), parent)
{
    setObjectName(QStringLiteral("Form36"));
    // Each row is a caption label with its field 17 px below; every field is routed through
    // previewKeysOf so Enter in it reaches previewKey.
    const auto row = [this](TAALabel *&label, QLineEdit *&edit, const char *name, int y) {
        label = itemdialogs::MakeDialogLabel(this, QString(), QRect(20, y, 315, 16));
        edit = itemdialogs::MakeDialogEdit(this, QString::fromLatin1(name), QRect(20, y + 17, 315, 24));
        previewKeysOf(edit);
    };
    row(L_Ang, E_Ang, "E_Ang", 48);
    row(L_Pol, E_Pol, "E_Pol", 94);
    row(L_Synonimy, E_Synonimy, "E_Synonimy", 140);
    row(L_Komentarz, E_Komentarz, "E_Komentarz", 186);
    row(L_podpowiedz_R, E_podpowiedz_R, "E_podpowiedz_R", 232);
    row(L_podpowiedz_W, E_podpowiedz_W, "E_podpowiedz_W", 278);
    // Shares y 278 with the typing-hint row: showEvent always shows exactly one of the two, so
    // they take turns in the same place.
    row(L_Zdanie, E_Zdanie, "E_Zdanie", 278);
    // The captions of the first, second and fifth rows are left out here because showEvent sets
    // them by item kind.
    L_Synonimy->setCaption(QStringLiteral("Synonimy: "));
    L_Komentarz->setCaption(QStringLiteral("Komentarz: "));
    L_podpowiedz_W->setCaption(QStringLiteral("Podpowiedź (wpisywanie):  "));
    L_Zdanie->setCaption(QStringLiteral("Tłumaczenie zdania:  "));
    L_Typ = itemdialogs::MakeDialogLabel(this, QStringLiteral("Typ:"), QRect(20, 336, 40, 18));
    CB_Typ_Cw = new controls::ComboBox(this);
    CB_Typ_Cw->setObjectName(QStringLiteral("CB_Typ_Cw"));
    CB_Typ_Cw->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
    // Row 0 and row 1 match typeRow 0 and 1 in accept_; any other index, including -1 for no
    // selection, is stored as 0.
    CB_Typ_Cw->addItems({QStringLiteral("słówko"), QStringLiteral("tryb QA")});
    CB_Typ_Cw->setGeometry(64, 332, 140, 24);
    previewKeysOf(CB_Typ_Cw);

    K_Akceptuj = itemdialogs::MakeDialogButton(this, QStringLiteral("Akceptuj"), 20, 420, 100);
    K_Anuluj = itemdialogs::MakeDialogButton(this, QStringLiteral("Anuluj"), 128, 420, 100);
    K_Klawiatura = itemdialogs::MakeDialogButton(this, QStringLiteral("Klawiatura"), 236, 420, 99);
    klawiaturka = new TKvKlawiaturka(this);
    klawiaturka->setObjectName(QStringLiteral("klawiaturka"));
    klawiaturka->setFocusPolicy(Qt::NoFocus);
    klawiaturka->hide();
    setKeyboardColumn(klawiaturka, Width, 48);

    connect(K_Akceptuj, &TKvResButton::clicked, this, [this] { accept_(); });
    connect(K_Anuluj, &TKvResButton::clicked, this, &QDialog::reject);
    // The button toggles the keyboard, and the column is refitted after each change so the window
    // follows its visibility.
    connect(K_Klawiatura, &TKvResButton::clicked, this, [this] {
        klawiaturka->setVisible(klawiaturka->isHidden());
        fitKeyboardColumn(Height);
    });
    connect(klawiaturka, &TKvKlawiaturka::buttonClick, this, &TForm36::keyboardKey);
    // The keyboard's own close button also needs the refit, since it is pressed outside
    // K_Klawiatura.
    connect(klawiaturka->CloseButton(), &TKvResButton::clicked, this, [this] { fitKeyboardColumn(Height); });
}

void TForm36::showEvent(QShowEvent *event)
{
    const int e = EditedItemIndex;
    const bool sentence = itemdialogs::IsSentence(e);
    const itemdialogs::ItemEdit f = itemdialogs::ItemEditOf(e);
    L_Typ->setVisible(!sentence);
    CB_Typ_Cw->setVisible(!sentence);
    // The combo is set even when hidden for a sentence, because accept_ always reads its index
    // back into typeRow.
    CB_Typ_Cw->setCurrentIndex(f.typeRow);
    L_Zdanie->setVisible(sentence);
    E_Zdanie->setVisible(sentence);
    L_podpowiedz_W->setVisible(!sentence);
    E_podpowiedz_W->setVisible(!sentence);
    L_Ang->setCaption(sentence ? QStringLiteral("Zdanie: ") : QStringLiteral("Słówko: "));
    L_Pol->setCaption(sentence ? QStringLiteral("Tłumaczenie słówka: ") : QStringLiteral("Tłumaczenie słówka/zwrotu: "));
    L_podpowiedz_R->setCaption(sentence ? QStringLiteral("Inne: ") : QStringLiteral("Podpowiedź (rozumienie): "));

    // The cursor goes to position 0 so the start of a text longer than the field is what shows.
    const auto fill = [](QLineEdit *edit, int limit, const QString &value) {
        edit->setMaxLength(itemdialogs::EditFieldMaxLength(limit, value));
        edit->setText(value);
        edit->setCursorPosition(0);
    };
    using itemdialogs::EditLongLimit;
    using itemdialogs::EditShortLimit;
    fill(E_Ang, EditShortLimit, f.text);
    fill(E_Pol, EditShortLimit, f.meaning);
    fill(E_Synonimy, EditLongLimit, f.synonyms);
    fill(E_Komentarz, EditLongLimit, f.comment);
    fill(E_podpowiedz_R, EditLongLimit, f.hintR);
    fill(E_podpowiedz_W, EditLongLimit, f.hintW);
    fill(E_Zdanie, EditShortLimit, f.sentence);

    // Each opening starts with the keyboard hidden; its button is offered only when
    // dbparams::UseCharKeyboard is set.
    klawiaturka->hide();
    K_Klawiatura->setVisible(dbparams::UseCharKeyboard);
    if (dbparams::UseCharKeyboard) {
        // Values 2, 3 and 4 select the keyboard's character set; any other value keeps whatever
        // set it had before.
        switch (dbparams::ForeignLanguage) {
        case 2: klawiaturka->setZestawZnakow(controls::TZestaw::zNiemiecki); break;
        case 3: klawiaturka->setZestawZnakow(controls::TZestaw::zFrancuski); break;
        case 4: klawiaturka->setZestawZnakow(controls::TZestaw::zHiszpanski); break;
        default: break;
        }
    }
    // Refitted after the hide above, so the window opens at the width without the keyboard column.
    fitKeyboardColumn(Height);
    TExDialog::showEvent(event);
    E_Ang->setFocus();
}

bool TForm36::accept_()
{
    itemdialogs::ItemEdit f;
    f.text = E_Ang->text();
    f.meaning = E_Pol->text();
    f.synonyms = E_Synonimy->text();
    f.comment = E_Komentarz->text();
    f.hintR = E_podpowiedz_R->text();
    f.hintW = E_podpowiedz_W->text();
    f.sentence = E_Zdanie->text();
    // Only index 1 gives typeRow 1; index 0 or no selection (-1) gives 0.
    f.typeRow = CB_Typ_Cw->currentIndex() == 1 ? 1 : 0;
    const bool sentence = itemdialogs::IsSentence(EditedItemIndex);
    // Hidden fields hold the item's own values, so only what the learner sees is checked.
    itemdialogs::ItemEdit check = f;
    // The check runs on a copy with the hidden field emptied, so a stored value there cannot block
    // the save.
    if (sentence)
        check.hintW.clear();
    else
        check.sentence.clear();
    // On a refusal the dialog stays open with every typed text kept, and nothing is written.
    if (itemdialogs::EditContainsSeparator(check)) {
        core::messages().info(itemdialogs::SeparatorMessage());
        return false;
    }
    // The hidden field takes the item's stored value, not the field's text; for a word item
    // f.sentence becomes before.sentence.
    const itemdialogs::ItemEdit before = itemdialogs::ItemEditOf(EditedItemIndex);
    if (sentence)
        f.hintW = before.hintW;
    else
        f.sentence = before.sentence;
    itemdialogs::ApplyItemEdit(EditedItemIndex, f);
    accept();
    return true;
}

void TForm36::keyboardKey(int symbolIndex)
{
    const QString symbols = klawiaturka->Symbole();
    // symbolIndex is 1-based: with Symbole() "äöü", index 2 inserts "ö"; 0 or 4 does nothing.
    if (symbolIndex < 1 || symbolIndex > symbols.size())
        return;
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // Only a focused line edit of this dialog whose name holds "E_" receives the character; the
    // keyboard itself has no focus, so the field keeps it while keys are clicked.
    if (!edit || edit->window() != this || !edit->objectName().contains(QStringLiteral("E_")))
        return;
    text::InsertAtCaret(QString(symbols[symbolIndex - 1]), edit);
    // After the insert the cursor is put at the end of the field's text, wherever the caret was
    // before.
    edit->setCursorPosition(int(edit->text().size()));
}

bool TForm36::previewKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The result is ignored: when accept_ refuses, the dialog just stays open. Enter in the
        // type combo also saves, since it is routed here too.
        accept_();
        return true;
    }
    return TExDialog::previewKey(event);
}
