// The wizard keeps what the user list can hold: a name or password outside its code page is
// refused with a message instead of being stored as "?", and the name field stops at the
// length that is kept.
#include "ShellTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Typing character by character, as a keyboard with that layout does (QTest's own typing
// knows ASCII only).
void typeText(QWidget *widget, const QString &text)
{
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

TEST(NewUserWizard, CyrillicNameIsRefusedAndTheNameFieldStopsAtWhatIsKept)
{
    ShellFixture f;
    f.createWindows();
    frmLogowanie->show();
    TfrmNewUser wizard(frmLogowanie, -1);
    wizard.show();
    QApplication::setActiveWindow(&wizard);

    wizard.Edit1->setFocus();
    typeText(wizard.Edit1, QString::fromUtf8("Наташа"));
    ASSERT_EQ(wizard.Edit1->text(), QString::fromUtf8("Наташа"));
    clickButton(wizard.btn_Utworz);
    EXPECT_EQ(f.messages.infos, QStringList{"Nazwa użytkownika nie może zawierać znaku „Н”. Użyj liter alfabetu "
                                            "łacińskiego (także polskich), cyfr lub znaków interpunkcyjnych."});
    EXPECT_EQ(frmLogowanie->users.count(), 0);
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(wizard.focusWidget(), wizard.Edit1);
    EXPECT_EQ(wizard.Edit1->selectedText(), QString::fromUtf8("Наташа"));

    // Typing over the selection: a Latin name, longer than a profile name may be.
    typeText(wizard.Edit1, "Konstantynopolitańczykowianeczka");
    EXPECT_EQ(wizard.Edit1->text(), "Konstantynopoli");
    EXPECT_EQ(wizard.Edit1->text().size(), UserList::MaxNameLength);

    // A Cyrillic password is refused too, and never quoted back.
    f.messages.infos.clear();
    clickButton(wizard.Pass);
    ASSERT_TRUE(wizard.eHaslo->isEnabled());
    wizard.eHaslo->setText(QString::fromUtf8("пароль"));
    wizard.eHaslo2->setText(QString::fromUtf8("пароль"));
    clickButton(wizard.btn_Utworz);
    EXPECT_EQ(f.messages.infos, QStringList{"Hasło może zawierać tylko litery alfabetu łacińskiego (także polskie), "
                                            "cyfry i znaki interpunkcyjne."});
    EXPECT_EQ(wizard.focusWidget(), wizard.eHaslo);
    EXPECT_EQ(frmLogowanie->users.count(), 0);

    wizard.eHaslo->setText("żółw");
    wizard.eHaslo2->setText("żółw");
    clickButton(wizard.btn_Utworz);
    EXPECT_FALSE(wizard.isVisible());
    ASSERT_EQ(frmLogowanie->users.count(), 1);
    EXPECT_EQ(frmLogowanie->users.at(0).name, "Konstantynopoli");
}
