// The help pages are the program's own text: every button, box, window or mode that a page
// names in quotation marks is one that the screens made at the program's start (and the
// new-profile wizard of the login) show, caption for caption. A page that sends the learner to
// a window or a mode no screen offers fails here.
#include "ShellTestSupport.h"

#include "controls/KvDialogWindow.h"
#include "core/ExerciseKinds.h"
#include "controls/KvGroupFrame.h"
#include "controls/UniLabel.h"
#include "shell/MenuEntryArea.h"
#include "shell/ProgramStart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTimer>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {

// Every caption, title and list entry of the widgets that exist now, trimmed.
QSet<QString> shownTexts()
{
    QSet<QString> texts;
    const auto add = [&texts](const QString &text) {
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                texts.insert(line.trimmed());
    };
    for (QWidget *w : QApplication::allWidgets()) {
        add(w->windowTitle());
        add(w->toolTip());
        if (auto *b = qobject_cast<TKvResButton *>(w))
            add(b->Caption());
        else if (auto *l = qobject_cast<TAALabel *>(w))
            add(l->Caption());
        else if (auto *c = qobject_cast<TKVCheckBox *>(w))
            add(c->Caption());
        else if (auto *g = qobject_cast<TKvGroupFrame *>(w))
            add(g->Caption());
        else if (auto *d = qobject_cast<TKvDialogWindow *>(w))
            add(d->Caption());
        else if (auto *u = qobject_cast<TUniLabel *>(w))
            add(u->Caption());
        else if (auto *m = qobject_cast<MenuEntryArea *>(w))
            add(m->caption());
        else if (auto *q = qobject_cast<QLabel *>(w))
            add(q->text());
        else if (auto *a = qobject_cast<QAbstractButton *>(w))
            add(a->text());
        else if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                add(box->itemText(i));
        else if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                add(list->item(i)->text());
    }
    // The kinds of exercise, as the settings and the kinds dialog list them once opened.
    for (int kind = 1; kind <= 20; ++kind)
        add(text::ExerciseKindName(kind, 2));
    return texts;
}

// Quoted on the pages, though not a caption the screens show at the start: a caption a button
// takes after a click, a message, a pop-up's kind, a group of a course and a separator.
const QStringList NotCaptions = {
    QStringLiteral("Wersja obca"),       // the flashcard preview's side button, after one turn
    QStringLiteral("Kontynuuj"),         // the introduction's "Opcje" while it is paused
    QStringLiteral("Edytuj profil"),     // the hints of a login tile's icons
    QStringLiteral("Usuń profil"),
    QStringLiteral("Opcja dostępna tylko dla słówek."),
    QStringLiteral("Czy wiesz, że…"),
    QStringLiteral("Dom i mieszkanie"),
    QStringLiteral("/"),
};

} // namespace

TEST(HelpPages, NameOnlyWhatTheScreensShow)
{
    const QString pack = builtSkinPack();
    if (pack.isEmpty())
        GTEST_SKIP() << "the skin pack has not been built";
    ShellFixture fixture;
    ASSERT_TRUE(QFile::copy(pack, fixture.install.path() + "resource.dll"));
    const QDir pages(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/htm_s"));
    const QStringList files = pages.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(files.size(), 10);
    for (const QString &file : files) {
        QFile::remove(fixture.install.path() + "htm_s/" + file);
        ASSERT_TRUE(QFile::copy(pages.filePath(file), fixture.install.path() + "htm_s/" + file));
    }
    ASSERT_EQ(shell::CreateScreens(fixture.install.path() + "skolitor"), shell::CreateResult::Ok);
    {
        TfrmNewUser wizard(frmLogowanie, -1);
        const QSet<QString> texts = shownTexts();

        const QRegularExpression named(QStringLiteral("„([^”<]+)”"));
        int checked = 0;
        for (const QString &file : files) {
            QFile page(pages.filePath(file));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(page.readAll());
            for (const QRegularExpressionMatch &m : named.globalMatch(html)) {
                const QString name = QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().trimmed();
                EXPECT_TRUE(texts.contains(name) || NotCaptions.contains(name))
                    << file.toStdString() << ": „" << name.toStdString() << "”";
                ++checked;
            }
        }
        EXPECT_GE(checked, 50);

        // The pages as the learner reads them, for a person to look at.
        for (const char *topic : {"ustawienia.html", "jak.html#nowy_material", "wlasne_bazy.html"}) {
            HelpTopic = QString::fromLatin1(topic);
            QTimer::singleShot(0, [topic] {
                saveShot(Form28, QStringLiteral("help_") + QString::fromLatin1(topic).section(u'.', 0, 0));
                Form28->reject();
            });
            Form28->exec();
        }
    }
    shell::DestroyScreens();
}
