// Qt's own dialogs and menus that the program shows speak Polish once Qt's Polish translations
// are loaded as the program loads them at its start: the flashcards' font dialog, the file
// dialog that names the PDF file, and the context menus of the edit fields and the help text.
#include "WordbaseFixture.h"

#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"
#include "learning/LessonRoadHooks.h"
#include "platform/QtPolish.h"
#include "wordbase/FlashcardConfig.h"
#include "wordbase/FlashcardPreview.h"
#include "wordbase/FlashcardPrintDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Every text a dialog shows on its buttons and labels, without the "&" of the shortcuts.
QStringList shownTexts(const QWidget *dialog)
{
    // `findChildren` searches the whole widget tree, so texts inside nested layouts and group
    // boxes are collected too. Removing "&" lets "&Anuluj" match "Anuluj".
    QStringList texts;
    for (const QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        texts.append(b->text().remove(u'&'));
    for (const QLabel *l : dialog->findChildren<QLabel *>())
        texts.append(l->text().remove(u'&'));
    return texts;
}

// `section(u'\t', 0, 0)` keeps only what precedes the first tab, so an action text like
// "&Cofnij\tCtrl+Z" becomes "Cofnij".
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            texts.append(a->text().remove(u'&').section(u'\t', 0, 0));
    return texts;
}

// Runs `look` on the modal dialog of type T that opens next, then closes it with `close`.
template <typename T>
void whenOpen(const std::function<void(T *)> &look)
{
    // The check is queued because the click that opens a modal dialog does not return until that
    // dialog closes; a zero-delay timer fires inside the dialog's own event loop, once the dialog
    // is the active modal widget.
    QTimer::singleShot(0, [look] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        // A modal widget of another type is rejected rather than left open, so the click waiting
        // on it returns and the test fails instead of hanging.
        if (!dialog) {
            ADD_FAILURE() << "no dialog of the kind opened";
            if (QWidget *other = QApplication::activeModalWidget())
                QMetaObject::invokeMethod(other, "reject");
            return;
        }
        // Nothing here closes a dialog of the right type; `look` must close it itself, or the
        // modal loop keeps the test waiting.
        look(dialog);
    });
}

class PolishQtDialogs : public wbtest::WordbaseTest
{
protected:
    void SetUp() override
    {
        WordbaseTest::SetUp();
        // The hooks are emptied for these tests and put back in `TearDown`, so no other test's
        // hooks run while the forms are driven here.
        saved = RoadHooks;
        RoadHooks = {};
        // The translations must be installed before any form or dialog is created. On failure, the
        // message names the folder that was searched.
        ASSERT_TRUE(platform::InstallQtPolishTranslations())
            << "Qt's Polish translations (qt6-translations-l10n) in " << platform::QtTranslationsFolder().toStdString();
        frmFiszki = new TfrmFiszki();
        frmFiszkiConfig = new TfrmFiszkiConfig();
        frmFiszkiConfig->setSelection({1, 2, 3});
    }
    void TearDown() override
    {
        // `FiszkiPrintForm` stays null unless a test printed, and deleting null does nothing. The
        // pointers are reset so the next test starts without stale forms.
        for (QWidget *w : std::initializer_list<QWidget *>{frmFiszkiConfig, frmFiszki, FiszkiPrintForm})
            delete w;
        frmFiszkiConfig = nullptr;
        frmFiszki = nullptr;
        FiszkiPrintForm = nullptr;
        RoadHooks = saved;
        WordbaseTest::TearDown();
    }
    LessonRoadHooks saved;
};

TEST_F(PolishQtDialogs, TheFlashcardsFontDialogIsQtsOwnAndPolish)
{
    frmFiszkiConfig->show();
    bool seen = false;
    whenOpen<QFontDialog>([&](QFontDialog *d) {
        seen = true;
        // The screenshot is written to the output folder so the translated dialog can be looked at
        // by eye.
        d->grab().save(wbtest::OutputFolder() + QStringLiteral("font_dialog_pl.png"));
        const QStringList texts = shownTexts(d);
        for (const char *polish : {"Czcionka", "Styl czcionki", "Rozmiar", "Anuluj"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(polish))) << polish << " in " << texts.join(" | ").toStdString();
        for (const char *english : {"Font", "Font style", "Size", "Cancel"})
            EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;
        d->reject();
    });
    // `seen` proves the queued check actually ran on the font dialog, not merely that the click
    // returned.
    QTest::mouseClick(frmFiszkiConfig->bCzcionka, Qt::LeftButton);
    EXPECT_TRUE(seen);
}

TEST_F(PolishQtDialogs, ThePdfFileDialogOfThePrintDialogIsQtsOwnAndPolish)
{
    const QString chosen = wbtest::OutputFolder() + QStringLiteral("wybrany.pdf");
    bool seen = false;
    // `Print()` shows the print form modally, so this lambda runs inside that form's loop. It then
    // queues the file-dialog check before clicking `bPlik`, nesting a second modal loop.
    QTimer::singleShot(0, [&] {
        TFiszkiPrintForm *print = FiszkiPrintForm;
        ASSERT_TRUE(print && print->isVisible());
        // Choosing the last printer entry is what makes the file button appear, which the next
        // assertion checks.
        print->cbDrukarka->setCurrentIndex(print->cbDrukarka->count() - 1);
        ASSERT_TRUE(print->bPlik->isVisible());
        whenOpen<QFileDialog>([&](QFileDialog *d) {
            seen = true;
            d->grab().save(wbtest::OutputFolder() + QStringLiteral("file_dialog_pl.png"));
            const QStringList texts = shownTexts(d);
            for (const char *polish : {"Szukaj w:", "Nazwa pliku:", "Zachowaj", "Anuluj"})
                EXPECT_TRUE(texts.contains(QString::fromUtf8(polish))) << polish << " in " << texts.join(" | ").toStdString();
            for (const char *english : {"Look in:", "File name:", "Save", "Cancel"})
                EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;
            // `accept` is invoked as a slot. Afterwards the print form's `ePlik` must show the
            // chosen path.
            d->selectFile(chosen);
            QMetaObject::invokeMethod(d, "accept");
        });
        QTest::mouseClick(print->bPlik, Qt::LeftButton);
        EXPECT_EQ(print->ePlik->text(), chosen);
        // Cancelling closes the print form, letting `Print()` return so `seen` can be checked.
        QTest::mouseClick(print->bAnuluj, Qt::LeftButton);
    });
    frmFiszkiConfig->Print();
    EXPECT_TRUE(seen);
}

TEST_F(PolishQtDialogs, ContextMenusOfEditFieldsAndTheHelpTextArePolish)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("słowo"));
    // The menu is built without being shown, so no event loop is needed. The caller owns the
    // returned menu, hence `unique_ptr`.
    std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    const QStringList editTexts = menuTexts(editMenu.get());
    for (const char *polish : {"Cofnij", "Wytnij", "Wklej", "Zaznacz wszystko"})
        EXPECT_TRUE(editTexts.contains(QString::fromUtf8(polish))) << polish << " in " << editTexts.join(" | ").toStdString();

    QTextBrowser help;
    // The browser is read-only, so only copy and select-all are expected, not cut or paste.
    help.setHtml(QStringLiteral("<p>Pomoc</p>"));
    std::unique_ptr<QMenu> helpMenu(help.createStandardContextMenu());
    const QStringList helpTexts = menuTexts(helpMenu.get());
    for (const char *polish : {"Skopiuj", "Zaznacz wszystko"})
        EXPECT_TRUE(helpTexts.contains(QString::fromUtf8(polish))) << polish << " in " << helpTexts.join(" | ").toStdString();
    EXPECT_FALSE(helpTexts.contains(QStringLiteral("Select All")));
}

} // namespace
