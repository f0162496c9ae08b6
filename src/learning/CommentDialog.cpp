/*
 * Edits one line of text through the shared CommentText: the caller puts the starting text there,
 * showEvent loads it into the field with a length limit that never cuts it, and the dialog leaves
 * its result there on "Dodaj" or "Usuń". Enter in the field is caught by previewKey and acts as
 * "Dodaj" only while that button is shown. AskOneLine borrows the single Form27 for other one-line
 * questions: it sets a heading, a limit and a refusal check, runs the dialog, then puts back the
 * defaults (empty heading, limit 100, no refusal, national letters on) and clears CommentText.
 */
#include "CommentDialog.h"

#include "ItemDialogsLogic.h"

#include "controls/AALabel.h"
#include "controls/KvResButton.h"
#include "controls/NationalLetterFilter.h"
#include "core/TextRoutines.h"
#include "core/UserMessages.h"

#include <QKeyEvent>
#include <QLineEdit>

// Both the input before exec and the result after it; the dialog reads it in showEvent and writes
// it in add and in the "Usuń" handler.
QString CommentText;
TForm27 *Form27 = nullptr;

TForm27::TForm27(QWidget *parent)
    : TExDialog(QSize(440, 140), QStringLiteral("Dodaj komentarz"), QStringLiteral("Komentarz"), parent)
{
    setObjectName(QStringLiteral("Form27"));
    L_Naglowek = itemdialogs::MakeDialogLabel(this, QString(), QRect(20, 44, 400, 18));
    Edit1 = itemdialogs::MakeDialogEdit(this, QStringLiteral("Edit1"), QRect(20, 64, 400, 24));
    K_Dodaj = itemdialogs::MakeDialogButton(this, QStringLiteral("Dodaj"), 230, 98);
    K_Usun = itemdialogs::MakeDialogButton(this, QStringLiteral("Usuń"), 330, 98);
    previewKeysOf(Edit1);
    controls::TakeNationalLetters(Edit1);
    // The button's visibility is decided again on every edit, so emptying or filling the field can
    // hide or show "Dodaj".
    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString &t) { K_Dodaj->setVisible(itemdialogs::CommentAddVisibleOnChange(t)); });
    connect(K_Dodaj, &TKvResButton::clicked, this, &TForm27::add);
    // "Usuń" accepts with an empty text, so the caller cannot tell it from adding an empty
    // comment.
    connect(K_Usun, &TKvResButton::clicked, this, [this] {
        CommentText.clear();
        accept();
    });
}

void TForm27::setHeading(const QString &text)
{
    L_Naglowek->setCaption(text);
}

void TForm27::showEvent(QShowEvent *event)
{
    // The limit comes from both the configured maximum and the incoming text, so an already longer
    // comment is shown whole rather than cut.
    Edit1->setMaxLength(itemdialogs::EditFieldMaxLength(m_maxLength, CommentText));
    Edit1->setText(CommentText);
    K_Dodaj->setVisible(itemdialogs::CommentAddVisibleOnShow(CommentText));
    TExDialog::showEvent(event);
    Edit1->setFocus();
}

void TForm27::add()
{
    // The refusal check sees the trimmed text; when it returns a reason, the text stays selected
    // in the field so it can be retyped.
    if (refusal) {
        if (const QString why = refusal(text::Trim(Edit1->text())); !why.isEmpty()) {
            core::messages().info(why);
            Edit1->setFocus();
            Edit1->selectAll();
            return;
        }
    }
    // CommentText is changed only after the check passes, so a refused "Dodaj" leaves the caller's
    // value untouched.
    CommentText = text::Trim(Edit1->text());
    accept();
}

bool TForm27::previewKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter never reaches the field; it adds only while "Dodaj" is offered.
        if (K_Dodaj->isVisible())
            add();
        // Enter is swallowed even when "Dodaj" is hidden, so it never closes the dialog or reaches
        // the field.
        return true;
    }
    return TExDialog::previewKey(event);
}

QString AskOneLine(const QString &heading, int maxLength, std::function<QString(const QString &)> refusal)
{
    if (!Form27)
        return QString();
    // Cleared first so the field opens empty and a close without "Dodaj" returns an empty answer.
    CommentText.clear();
    Form27->setHeading(heading);
    Form27->setMaxLength(maxLength);
    Form27->refusal = std::move(refusal);
    // National letters are off only for the time of exec and are switched back on straight after.
    controls::TakeNationalLetters(Form27->Edit1, false);
    Form27->exec();
    controls::TakeNationalLetters(Form27->Edit1);
    Form27->refusal = {};
    Form27->setHeading(QString());
    Form27->setMaxLength(100);
    // The answer is copied before CommentText is cleared, so the next plain use of Form27 does not
    // open with it.
    const QString answer = CommentText;
    CommentText.clear();
    return answer;
}
