// The wizard keeps what the user list can hold: a name or password outside its code page is
// refused with a message instead of being stored as "?", a name pasted with a line break or a
// tab is refused before it splits its line, and the name field stops at the length that is
// kept.
#include "ShellTestSupport.h"

#include <QApplication>
#include <QClipboard>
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

// A name pasted from elsewhere may bring a line break or a tab, which the name field keeps:
// refused with the code page's message, for a new profile as for an edited one, the wizard
// stays open, and usr_v2.t, where the name would split its line, is not written.
TEST(NewUserWizard, NamesPastedWithLineBreaksOrTabsAreRefused)
{
    ShellFixture f;
    f.createWindows();
    frmLogowanie->show();
    ASSERT_TRUE(createProfile("Dawid"));
    const QByteArray list = f.install.readFile("usr_v2.t");
    const struct { QString name, code; } pasted[] = {
        {QStringLiteral("Ola\r\nKot"), QStringLiteral("U+000D")},
        {QStringLiteral("Ola\nKot"), QStringLiteral("U+000A")},
        {QStringLiteral("Ola\tKot"), QStringLiteral("U+0009")},
    };
    for (const int editIndex : {-1, lineOf("Dawid")}) {
        for (const auto &p : pasted) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(editIndex).arg(p.code)));
            f.messages.infos.clear();
            TfrmNewUser wizard(frmLogowanie, editIndex);
            wizard.show();
            QApplication::setActiveWindow(&wizard);
            wizard.Edit1->setFocus();
            wizard.Edit1->selectAll();
            QApplication::clipboard()->setText(p.name);
            QTest::keyClick(wizard.Edit1, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(wizard.Edit1->text(), p.name) << "the paste brought the character into the name";
            clickButton(wizard.btn_Utworz);
            EXPECT_EQ(f.messages.infos,
                      QStringList{QStringLiteral("Nazwa użytkownika nie może zawierać znaku „%1”. Użyj liter alfabetu "
                                                 "łacińskiego (także polskich), cyfr lub znaków interpunkcyjnych.")
                                      .arg(p.code)});
            EXPECT_TRUE(wizard.isVisible());
            EXPECT_EQ(wizard.focusWidget(), wizard.Edit1);
            ASSERT_EQ(frmLogowanie->users.count(), 1);
            EXPECT_EQ(frmLogowanie->users.at(0).name, "Dawid");
            EXPECT_EQ(f.install.readFile("usr_v2.t"), list);
        }
    }
}
