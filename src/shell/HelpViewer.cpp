/*
 * Shows the help pages full screen as a modal dialog. ShowHelpViewer stores HelpTopic and runs
 * Form28. showEvent paints the background, fills the header bar, opens the topic or index.html,
 * and starts the history. The browser never navigates by itself: followLink confines each clicked
 * link to htm_s, records it in HelpHistory and loads it, and goBack walks the history, closing the
 * dialog when it runs out. Each way of closing in this file shows btnHelp again, because
 * ShowHelpViewer may have hidden it.
 */
#include "shell/HelpViewer.h"

#include "controls/KeptPicture.h"
#include "controls/SkinButton.h"

#include "core/Paths.h"
#include "platform/FilePath.h"
#include "shell/ExitBox.h"
#include "shell/HeaderBar.h"
#include "shell/MainWindow.h"
#include "shell/ProgramWindowGroup.h"
#include "shell/ShellMessages.h"
#include "controls/KvBelka.h"
#include "controls/KvResButton.h"
#include "controls/PdfFileDialog.h"
#include "controls/ScreenPlacement.h"
#include "shell/ShellControls.h"
#include "wordbase/FlashcardPrinting.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

QString HelpTopic;
TForm28 *Form28 = nullptr;

namespace {

// Splits at the first '#': "a.html#x" gives "a.html", a reference with no '#' is returned whole,
// and "#x" gives an empty file.
QString fileOf(const QString &reference)
{
    const qsizetype hash = reference.indexOf(u'#');
    return hash < 0 ? reference : reference.left(hash);
}

// "a.html#x" gives "x"; without '#' the anchor is empty, which load treats as no anchor.
QString anchorOf(const QString &reference)
{
    const qsizetype hash = reference.indexOf(u'#');
    return hash < 0 ? QString() : reference.mid(hash + 1);
}

} // namespace

TForm28::TForm28(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form28"));
    setFixedSize(1024, 768);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 50, 1024, 718);
    // The background is decoded when the viewer is first shown (showBackground).
    Belka = new TKvBelka(this);
    Belka->setGeometry(0, 0, 1024, 50);

    KvResButton4 = MakeBarButton(this, QStringLiteral("Wróć"), QRect(1024 - 200, 9, 110, 32));
    btnHelp = controls::NewMinimiseButton(this);
    btn_exit = controls::NewCloseButton(this, controls::WindowBand::FullScreen);
    KvResButton1 = MakeButton(this, QStringLiteral("Wyjście"), QRect(1024 - 150, 722, 120, 32));

    // "Spis treści" comes last: it is hidden on the contents page and leaves no gap there.
    k_wroc = MakeButton(this, QStringLiteral("Wstecz"), QRect(30, 62, 110, 32));
    k_drukuj = MakeButton(this, QStringLiteral("Drukuj"), QRect(150, 62, 110, 32));
    btn_spis = MakeButton(this, QStringLiteral("Spis treści"), QRect(270, 62, 120, 32));

    HTMLViewer1 = new QTextBrowser(this);
    HTMLViewer1->setGeometry(30, 102, 964, 608);
    // With link opening off, every click arrives at followLink through anchorClicked, so each step
    // is checked and recorded in the history.
    HTMLViewer1->setOpenLinks(false);
    HTMLViewer1->setOpenExternalLinks(false);
    HTMLViewer1->setStyleSheet(QStringLiteral("QTextBrowser{background:white;border:1px solid #8aa4b8;}"));

    connect(HTMLViewer1, &QTextBrowser::anchorClicked, this, &TForm28::followLink);
    connect(HTMLViewer1, &QTextBrowser::sourceChanged, this, [this] { updateContentsButton(); });
    connect(k_wroc, &TKvResButton::clicked, this, &TForm28::goBack);
    connect(btn_spis, &TKvResButton::clicked, this, &TForm28::showContents);
    connect(k_drukuj, &TKvResButton::clicked, this, &TForm28::print);
    // "Wróć" closes with accept, showing the minimise button again first.
    connect(KvResButton4, &TKvResButton::clicked, this, [this] {
        btnHelp->show();
        accept();
    });
    connect(btnHelp, &TKvResButton::clicked, this, [] { shell::MinimizeApplication(); });
    connect(btn_exit, &TKvResButton::clicked, this, &TForm28::askExit);
    connect(KvResButton1, &TKvResButton::clicked, this, &TForm28::askExit);
}

QString TForm28::pagesFolder()
{
    return platform::joinFolder(paths::ExeDir, u"htm_s");
}

QString TForm28::currentFile() const
{
    return HTMLViewer1->source().toLocalFile();
}

int TForm28::scrollPosition() const
{
    return HTMLViewer1->verticalScrollBar()->value();
}

void TForm28::showEvent(QShowEvent *event)
{
    // The background is read on each showing; when the picture cannot be read, a gradient takes
    // its place.
    controls::MoveToScreenTopLeft(this);
    const QPixmap bg = controls::KeptPicture(platform::joinPath(paths::ExeDir, u"gfx/bg.png"));
    if (!bg.isNull()) {
        Image1->setStyleSheet(QString());
        Image1->setPixmap(bg);
    } else {
        Image1->setStyleSheet(QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,"
                                             "stop:0 #dfe9f2,stop:1 #b7cde0);"));
    }
    FillHeaderBar(Belka);
    openTopic();
    QDialog::showEvent(event);
}

void TForm28::openTopic()
{
    const QString folder = pagesFolder();
    QString page = platform::joinPath(folder, u"index.html");
    // Only the file part of HelpTopic is used here, and the page opens at the top.
    const QString topic = fileOf(HelpTopic);
    if (!topic.isEmpty()) {
        // An empty result or a path that is not a file leaves the contents page.
        const QString wanted = platform::confinedRelativePath(folder, topic);
        if (!wanted.isEmpty() && QFileInfo(wanted).isFile())
            page = wanted;
    }
    load(page, 0);
    // The history starts from the file actually shown, so its entries compare equal to
    // currentFile() later on.
    m_history.start(currentFile(), scrollPosition());
    updateContentsButton();
}

void TForm28::load(const QString &reference, int scroll)
{
    const QString file = fileOf(reference);
    const QString anchor = anchorOf(reference);
    if (QFileInfo(file).isFile()) {
        // Only a different file is set as the source, so a jump within the shown page just
        // scrolls.
        if (currentFile() != file)
            HTMLViewer1->setSource(QUrl::fromLocalFile(file));
    } else {
        HTMLViewer1->setHtml(QStringLiteral("<p>Brak strony pomocy.</p>"));
    }
    // A stored non-zero scroll, as goBack passes it, wins over the anchor, so returning puts the
    // learner where he was.
    if (!anchor.isEmpty() && scroll == 0)
        HTMLViewer1->scrollToAnchor(anchor);
    else
        HTMLViewer1->verticalScrollBar()->setValue(scroll);
}

void TForm28::followLink(const QUrl &link)
{
    // Links arrive resolved against the page shown; a bare "#anchor" stays one too.
    if (!link.scheme().isEmpty() && link.scheme() != QLatin1String("file"))
        return; // the help pages open no web addresses
    QString reference;
    const QString path = link.isLocalFile() ? link.toLocalFile() : link.path();
    // A link to the page already shown adds a history step only when it carries a fragment;
    // otherwise nothing happens.
    if (path.isEmpty() || path == currentFile()) {
        if (!link.hasFragment())
            return;
        reference = currentFile() + u'#' + link.fragment();
    } else {
        // Absolute paths are made relative to the pages folder before confining. An empty result
        // refuses the link without touching the history.
        const QString relative = QFileInfo(path).isAbsolute() ? QDir(pagesFolder()).relativeFilePath(path) : path;
        const QString file = platform::confinedRelativePath(pagesFolder(), relative);
        if (file.isEmpty())
            return;
        reference = link.hasFragment() ? file + u'#' + link.fragment() : file;
    }
    // The history advances before loading, so scrollPosition() still belongs to the page being
    // left.
    m_history.advance(reference, scrollPosition());
    load(reference, 0);
    updateContentsButton();
}

void TForm28::goBack()
{
    const auto entry = m_history.back();
    // No entry means the learner went back past the first place of an unwrapped history, and the
    // viewer closes as "Wróć" does.
    if (!entry) {
        btnHelp->show();
        accept();
        return;
    }
    load(entry->page, entry->scroll);
    updateContentsButton();
}

void TForm28::showContents()
{
    const QString index = platform::joinPath(pagesFolder(), u"index.html");
    m_history.advance(index, scrollPosition());
    load(index, 0);
    updateContentsButton();
}

void TForm28::updateContentsButton()
{
    // Hidden whenever the file name contains "index.html" in any case, e.g. also "INDEX.HTML".
    btn_spis->setVisible(!QFileInfo(currentFile()).fileName().contains(QLatin1String("index.html"),
                                                                        Qt::CaseInsensitive));
}

void TForm28::print()
{
    // As the flashcards do: the default printer, and without one a PDF file the learner names.
    flashcards::PrintTarget target;
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // A printer is used only when the installed list is non-empty and a default exists. Otherwise
    // the learner names a PDF file, and cancelling that prints nothing.
    if (!flashcards::InstalledPrinters().isEmpty() && !printer.isNull()) {
        target.printerName = printer.printerName();
    } else {
        target.pdfFile = controls::AskPdfFile(this, controls::SuggestedPdfPath(QStringLiteral("pomoc.pdf")));
        if (target.pdfFile.isEmpty())
            return;
    }
    // The callback reports failure when the printer ends in its error state.
    flashcards::PrintDocument(target, QStringLiteral("Pomoc"), [this](QPrinter &printer) {
        printTo(printer);
        return printer.printerState() != QPrinter::Error;
    });
}

void TForm28::printTo(QPrinter &printer)
{
    printer.setPrintRange(QPrinter::PageRange);
    // Fixes the range at pages 1 to 999, whatever the printer held before.
    printer.setFromTo(1, 999);
    HTMLViewer1->document()->print(&printer);
}

void TForm28::askExit()
{
    // The viewer closes only when the exit box answers yes.
    if (RunExitBox()) {
        btnHelp->show();
        reject();
    }
}

void TForm28::keyPressEvent(QKeyEvent *event)
{
    // Esc is handled here rather than in QDialog, whose own Esc would reject without showing
    // btnHelp again.
    if (event->key() == Qt::Key_Escape) {
        btnHelp->show();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowHelpViewer(const QString &topic, bool hideMinimise)
{
    HelpTopic = topic;
    // HelpTopic is stored even without a viewer, so a later showing still opens it.
    if (!Form28)
        return;
    if (hideMinimise)
        Form28->btnHelp->hide();
    Form28->exec();
    // exec() blocks until the viewer closes, and then the minimise button is shown whatever hid
    // it.
    Form28->btnHelp->show();
}
