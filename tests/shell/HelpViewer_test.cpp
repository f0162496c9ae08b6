// The help window on the pages of the fixture: topics, fallback, links, history, printing.
#include "ShellTestSupport.h"
#include "ScopedEnv.h"

#include "core/LearnerChange.h"

#include "controls/KeptPicture.h"


#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct HelpFixture : ShellFixture
{
    HelpFixture() { Form28 = new TForm28(); }
    ~HelpFixture()
    {
        delete Form28;
        Form28 = nullptr;
    }
    // Shows the viewer for a topic and runs `inside` while it is up, then closes it.
    void open(const QString &topic, const std::function<void()> &inside)
    {
        HelpTopic = topic;
        QTimer::singleShot(0, [this, inside] {
            inside();
            if (Form28->isVisible())
                clickButton(Form28->KvResButton4);
        });
        Form28->exec();
    }
    QString page(const QString &name) const { return install.path() + "htm_s/" + name; }
};

} // namespace

TEST(HelpViewer, TopicWithAnchorOpensThePageAtItsTop)
{
    HelpFixture f;
    f.open("ustawienia.html#ust_inne", [&] {
        EXPECT_EQ(Form28->currentFile(), f.page("ustawienia.html"));
        EXPECT_EQ(Form28->scrollPosition(), 0);
        EXPECT_TRUE(Form28->btn_spis->isVisible());
        saveShot(Form28, "help_ustawienia");
    });
}

TEST(HelpViewer, MissingOrUnsafeTopicFallsBackToTheContents)
{
    HelpFixture f;
    for (const QString &topic : {QString("brak.html"), QString("../sv60.ini"), QString("/etc/passwd"), QString()}) {
        f.open(topic, [&] {
            EXPECT_EQ(Form28->currentFile(), f.page("index.html")) << topic.toStdString();
            EXPECT_FALSE(Form28->btn_spis->isVisible());
        });
    }
}

TEST(HelpViewer, LinksAnchorsAndBack)
{
    HelpFixture f;
    f.open("index.html", [&] {
        const QString index = f.page("index.html");
        Form28->followLink(QUrl::fromLocalFile(f.page("logowanie.html")));
        EXPECT_EQ(Form28->currentFile(), f.page("logowanie.html"));
        EXPECT_EQ(Form28->history().index(), 2);
        EXPECT_TRUE(Form28->btn_spis->isVisible());

        // An anchor of the same page is a step of the history on the same file.
        QUrl anchor = QUrl::fromLocalFile(f.page("logowanie.html"));
        anchor.setFragment("dol");
        Form28->followLink(anchor);
        EXPECT_EQ(Form28->history().current().page, f.page("logowanie.html") + "#dol");
        EXPECT_GT(Form28->scrollPosition(), 0);

        // Links that leave the folder or name a web address go nowhere.
        Form28->followLink(QUrl::fromLocalFile(f.install.path() + "sv60.ini"));
        Form28->followLink(QUrl("http://example.invalid/"));
        EXPECT_EQ(Form28->history().index(), 3);

        Form28->goBack();
        EXPECT_EQ(Form28->currentFile(), f.page("logowanie.html"));
        EXPECT_EQ(Form28->scrollPosition(), 0);
        Form28->goBack();
        EXPECT_EQ(Form28->currentFile(), index);
        EXPECT_TRUE(Form28->isVisible());
        Form28->goBack(); // back on the first page closes the window
        EXPECT_FALSE(Form28->isVisible());
    });
}

TEST(HelpViewer, HistoryWrapsAfter50StepsAndBackThenCycles)
{
    HelpFixture f;
    f.open(QString(), [&] {
        for (int i = 0; i < 25; ++i) {
            Form28->followLink(QUrl::fromLocalFile(f.page("logowanie.html")));
            Form28->showContents();
        }
        EXPECT_EQ(Form28->history().index(), 1); // 51st place
        EXPECT_TRUE(Form28->history().wrapped());
        for (int i = 0; i < 60; ++i)
            Form28->goBack();
        EXPECT_TRUE(Form28->isVisible());
    });
}

// Without a printer "Drukuj" prints to a PDF file named in the file dialog, as the flashcards
// do: cancelled, nothing is written; chosen, the page is in the file; a file that cannot be
// written is reported, not taken as printed.
TEST(HelpViewer, PrintingWithoutAPrinterGoesToAPdfFileTheLearnerNames)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    HelpFixture f;
    struct Case
    {
        const char *what;
        QString file; // empty: the learner cancels the file dialog
        bool written;
        bool reported; // "Nie można zapisać pliku: " and the file
    };
    const QString good = f.install.path() + "pomoc z programu.pdf";
    const QString unwritable = f.install.path() + "brak/katalogu/pomoc.pdf";
    const Case cases[] = {
        {"cancelled", QString(), false, false},
        {"chosen", good, true, false},
        {"unwritable", unwritable, false, true},
    };
    for (const Case &c : cases) {
        f.messages.infos.clear();
        bool asked = false;
        f.open("logowanie.html", [&] {
            QTimer::singleShot(0, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                ASSERT_TRUE(dialog) << c.what;
                asked = true;
                if (c.file.isEmpty()) {
                    QMetaObject::invokeMethod(dialog, "reject");
                    return;
                }
                dialog->selectFile(c.file);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            clickButton(Form28->k_drukuj);
        });
        EXPECT_TRUE(asked) << c.what;
        ASSERT_EQ(f.messages.infos.size(), c.reported ? 1 : 0) << c.what;
        if (c.reported) {
            EXPECT_TRUE(f.messages.infos[0].startsWith("Nie można zapisać pliku: ")) << f.messages.infos[0].toStdString();
            EXPECT_TRUE(f.messages.infos[0].endsWith("pomoc.pdf")) << f.messages.infos[0].toStdString();
        }
        if (!c.file.isEmpty())
            EXPECT_EQ(QFileInfo(c.file).size() > 1000, c.written) << c.what;
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {good, QStringLiteral("-")});
    if (text.waitForFinished(30000) && text.exitCode() == 0)
        EXPECT_FALSE(QString::fromUtf8(text.readAllStandardOutput()).trimmed().isEmpty());
}

// The PDF of "Drukuj" is offered in the learner's documents folder (home when there is none),
// never in the program's hidden data folder; the folder chosen once is offered again, to the
// same learner only.
TEST(HelpViewer, APdfIsOfferedInTheDocumentsFolderThenWhereTheLearnerSavedOne)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    HelpFixture f;
    paths::UserDir = f.install.path() + "1/";
    const QString documents = f.install.path() + "Dokumenty";
    const QString elsewhere = f.install.path() + "wydruki";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    f.install.writeFile("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    ScopedEnv config("XDG_CONFIG_HOME", f.install.path() + "config");
    session::LearnerLoggingIn(f.install.path() + "1/");
    struct Case
    {
        const char *what;
        std::function<void()> before;
        QString offered; // the folder the file dialog opens in
        QString save;    // the file then chosen; empty: cancelled
    };
    const Case cases[] = {
        {"no documents folder", [] {}, QDir::homePath(), QString()},
        {"documents folder", [&] { ASSERT_TRUE(QDir().mkpath(documents)); }, documents, elsewhere + "/pomoc.pdf"},
        {"the folder chosen before", [] {}, elsewhere, QString()},
        {"another learner", [&] { session::LearnerLoggingIn(f.install.path() + "2/"); }, documents, QString()},
    };
    for (const Case &c : cases) {
        c.before();
        QString folder, name;
        f.open("logowanie.html", [&] {
            QTimer::singleShot(0, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                ASSERT_TRUE(dialog) << c.what;
                folder = dialog->directory().absolutePath();
                name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                if (c.save.isEmpty()) {
                    QMetaObject::invokeMethod(dialog, "reject");
                    return;
                }
                dialog->selectFile(c.save);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            clickButton(Form28->k_drukuj);
        });
        EXPECT_EQ(folder, QDir(c.offered).absolutePath()) << c.what;
        EXPECT_FALSE(folder.startsWith(QDir(paths::UserDir).absolutePath())) << c.what;
        EXPECT_EQ(name, "pomoc.pdf") << c.what;
        if (!c.save.isEmpty())
            EXPECT_TRUE(QFileInfo(c.save).size() > 1000) << c.what;
    }
}

// The printer path: the document goes whole to the printer it is given.
TEST(HelpViewer, PrintsTheShownPageToAGivenPrinter)
{
    HelpFixture f;
    f.open("logowanie.html", [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(f.install.path() + "help.pdf");
        Form28->printTo(printer);
    });
    EXPECT_GT(QFileInfo(f.install.path() + "help.pdf").size(), 1000);
}

TEST(HelpViewer, FromTheLoginAndTheWizardWithoutTheMinimiseButton)
{
    HelpFixture f;
    bool hiddenInside = false, hiddenPlain = true;
    QTimer::singleShot(0, [&] {
        hiddenInside = !Form28->btnHelp->isVisible();
        EXPECT_EQ(Form28->currentFile(), f.page("logowanie.html"));
        clickButton(Form28->KvResButton4);
    });
    ShowHelpViewer("logowanie.html", true);
    EXPECT_TRUE(hiddenInside);
    QTimer::singleShot(0, [&] {
        hiddenPlain = !Form28->btnHelp->isVisible();
        QTest::keyClick(Form28, Qt::Key_Escape);
    });
    ShowHelpViewer(QString());
    EXPECT_FALSE(hiddenPlain);
    EXPECT_TRUE(HelpTopic.isEmpty());
}

// Creating the viewer decodes nothing; its background is decoded at the first showing and the
// same picture is used at the next one. A picture changed on disk is read again.
TEST(HelpViewer, BackgroundIsDecodedAtTheFirstShowingAndKept)
{
    HelpFixture f;
    QImage bg(1024, 718, QImage::Format_RGB32);
    bg.fill(QColor(10, 120, 200));
    ASSERT_TRUE(QDir().mkpath(f.install.path() + "gfx"));
    ASSERT_TRUE(bg.save(f.install.path() + "gfx/bg.png"));
    controls::ForgetKeptPictures();
    delete Form28;
    Form28 = new TForm28();
    EXPECT_TRUE(Form28->Image1->pixmap().isNull());

    qint64 first = 0;
    f.open("", [&] { first = Form28->Image1->pixmap().cacheKey(); });
    EXPECT_NE(first, 0);
    EXPECT_EQ(Form28->Image1->pixmap().toImage().pixelColor(5, 5), QColor(10, 120, 200));
    qint64 second = 0;
    f.open("", [&] { second = Form28->Image1->pixmap().cacheKey(); });
    EXPECT_EQ(second, first);

    QImage other(1024, 700, QImage::Format_RGB32);
    other.fill(QColor(200, 20, 20));
    ASSERT_TRUE(other.save(f.install.path() + "gfx/bg.png"));
    f.open("", [] {});
    EXPECT_EQ(Form28->Image1->pixmap().toImage().pixelColor(5, 5), QColor(200, 20, 20));
}
