// The small shared windows: yes/no box, exit box, wait window, information and error boxes.
#include "ShellTestSupport.h"


#include "controls/AALabel.h"
#include "controls/KvMsgBoxWindow.h"
#include "shell/MessageBoxBase.h"
#include "controls/TextFit.h"
#include "core/DatabaseParams.h"
#include "core/UnitFiles.h"
#include "core/Utf16File.h"
#include "core/WordBase.h"
#include "platform/Rounding.h"
#include "platform/SafeWrite.h"
#include "wordbase/QaImport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `action` as soon as the modal box is up.
template <typename F>
void whenShown(F action)
{
    QTimer::singleShot(0, action);
}

// The box's text keeps its room: the margin from the frame's edges, from the band above it and
// from the buttons under it; and what it draws lies within its label.
void expectTextRoom(const MessageBoxBase *box)
{
    using controls::TextMargin;
    const TAALabel *label = box->Label1;
    const QRect text = label->geometry();
    EXPECT_TRUE(box->rect().adjusted(TextMargin, TextMargin, -TextMargin, -TextMargin).contains(text));
    EXPECT_GE(text.top(), box->frame->BandHeight() + 1 + TextMargin);
    int buttons = 0;
    for (const TKvResButton *b : box->findChildren<TKvResButton *>())
        if (b->isVisible() && b->y() > box->frame->BandHeight()) {
            EXPECT_LE(text.bottom() + 1 + TextMargin, b->y()) << b->Caption().toStdString();
            ++buttons;
        }
    EXPECT_GE(buttons, 1);
    const controls::FittedText shown = label->Shown();
    EXPECT_TRUE(controls::FitsWrapped(shown.font, shown.text, label->size()));
}

} // namespace

TEST(YesNoBox, AnswersOfButtonsAndKeys)
{
    TForm29 box;
    struct Case { const char *what; std::function<void()> act; quint8 expected; };
    const Case cases[] = {
        {"Tak", [&] { clickButton(box.KvResButton1); }, 1},
        {"Nie", [&] { clickButton(box.btn_Anuluj); }, 0},
        {"close button", [&] { clickButton(box.B_ok); }, 0},
        {"Esc", [&] { QTest::keyClick(&box, Qt::Key_Escape); }, 0},
        {"Enter", [&] { QTest::keyClick(&box, Qt::Key_Return); }, 1},
    };
    for (const Case &c : cases) {
        YesNoResult = c.expected ? 0 : 1;
        whenShown(c.act);
        box.exec();
        EXPECT_EQ(YesNoResult, c.expected) << c.what;
        EXPECT_FALSE(box.isVisible()) << c.what;
    }
}

TEST(ExitBox, AnswersAndStandardTextsAfterABorrowedShowing)
{
    TForm24 box;
    EXPECT_FALSE(box.K_Wyloguj->isVisibleTo(&box));

    box.setFrameCaption("Pytanie");
    box.AALabel1->setCaption("Czy chcesz usunąć wybrany profil użytkownika?");
    ExitDialogResult = 0;
    whenShown([&] {
        EXPECT_EQ(box.frameCaption(), "Pytanie");
        clickButton(box.btn_Anuluj);
    });
    box.exec();
    EXPECT_EQ(ExitDialogResult, 1);
    EXPECT_EQ(box.AALabel1->Caption(), TForm24::StandardText);
    EXPECT_EQ(box.frameCaption(), TForm24::StandardCaption);

    ExitDialogResult = 1;
    whenShown([&] { QTest::keyClick(&box, Qt::Key_Escape); });
    box.exec();
    EXPECT_EQ(ExitDialogResult, 0);

    ExitDialogResult = 1;
    whenShown([&] { clickButton(box.btn_Utworz); });
    box.exec();
    EXPECT_EQ(ExitDialogResult, 0);
}

TEST(ProgressWindow, BarWidthFollowsPositionOverMax)
{
    TfrmProgress w;
    w.SetProgress(5); // before StartProgress: Max is 0
    EXPECT_EQ(w.barWidth(), 0);
    w.StartProgress(0, "Tworzę profil...");
    w.SetProgress(3);
    EXPECT_EQ(w.barWidth(), 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label1->text(), "Tworzę profil...");

    w.StartProgress(8, "Proszę czekać...");
    w.SetProgress(8);
    EXPECT_EQ(w.barWidth(), 200);
    w.SetProgress(4);
    EXPECT_EQ(w.barWidth(), 100);
    w.SetProgress(1); // 25
    EXPECT_EQ(w.barWidth(), 25);
    w.StartProgress(400, "x");
    w.SetProgress(1); // 0.5 rounds to the even 0
    EXPECT_EQ(w.barWidth(), 0);
    w.SetProgress(3); // 1.5 rounds to 2
    EXPECT_EQ(w.barWidth(), 2);
    EXPECT_EQ(w.size(), QSize(220, 50));
    saveShot(&w, "progress");

    // A full bar lies wholly inside the window, with the same margin on both sides.
    w.SetProgress(400);
    const QImage full = w.grab().toImage();
    const QColor barEnd = full.pixelColor(209, 37), pastEnd = full.pixelColor(210, 37), start = full.pixelColor(10, 37);
    EXPECT_GT(barEnd.green(), 150);
    EXPECT_GT(start.green(), 150);
    EXPECT_LT(pastEnd.green(), 150);
    EXPECT_LT(full.pixelColor(9, 37).green(), 150);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(ProgressWindow, RepaintsOnlyWhenTheDrawnBarChangesAndAtMostSixtyTimesASecond)
{
    TfrmProgress w;
    PaintCounter counter;
    w.installEventFilter(&counter);
    w.StartProgress(27000, "Zapisuję powtórki...");
    const int afterStart = counter.paints;
    ASSERT_GE(afterStart, 1);

    // A record per call, as the loaders do: the bar's width is always current, but a full
    // run of 27,000 records paints at most once per pixel and never twice within 16 ms.
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= 27000; ++i) {
        w.SetProgress(i);
        ASSERT_EQ(w.barWidth(), platform::roundHalfEven(i / 27000.0 * 200.0));
    }
    const int runPaints = counter.paints - afterStart;
    EXPECT_LE(runPaints, 200);
    EXPECT_LE(runPaints, 1 + clock.elapsed() / 16);

    // After a pause the last width is drawn; the same width again never paints; a new width
    // paints once, and another within 16 ms waits for a later repaint.
    QTest::qWait(20);
    w.SetProgress(27000);
    EXPECT_EQ(w.drawnBarWidth(), 200);
    QTest::qWait(20);
    const int before = counter.paints;
    w.SetProgress(27000);
    EXPECT_EQ(counter.paints, before);
    QElapsedTimer sincePaint;
    w.SetProgress(13500);
    sincePaint.start();
    EXPECT_EQ(counter.paints, before + 1);
    EXPECT_EQ(w.drawnBarWidth(), 100);
    w.SetProgress(6750);
    EXPECT_EQ(w.barWidth(), 50);
    if (sincePaint.elapsed() < 15) { // a machine this busy proves nothing either way
        EXPECT_EQ(counter.paints, before + 1);
        EXPECT_EQ(w.drawnBarWidth(), 100);
    }
}

TEST(ShellMessages, InformationQuestionAndErrorGoThroughTheirBoxes)
{
    Form20 = new TForm20();
    Form29 = new TForm29();
    ShellMessages sink;

    whenShown([] {
        saveShot(Form20, "info_box");
        EXPECT_TRUE(Form20->isVisible());
        EXPECT_EQ(Form20->Label1->Caption(), "Podane hasło jest nieprawidłowe!");
        QTest::keyClick(Form20, Qt::Key_Space);
    });
    sink.info("Podane hasło jest nieprawidłowe!");
    EXPECT_FALSE(Form20->isVisible());

    whenShown([] { clickButton(Form29->KvResButton1); });
    EXPECT_TRUE(sink.yesNo("Skasować WSZYSTKIE powtórki?"));
    whenShown([] { clickButton(Form29->B_ok); });
    EXPECT_FALSE(sink.yesNo("Skasować WSZYSTKIE powtórki?"));

    // An error: the standard box with the error icon, captioned "Błąd", not the information box.
    bool seen = false;
    whenShown([&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Błąd"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->text(), QStringLiteral("Błędnie wprowadzony zakres stron!"));
        EXPECT_FALSE(Form20->isVisible());
        box->accept();
    });
    sink.error(QStringLiteral("Błędnie wprowadzony zakres stron!"));
    EXPECT_TRUE(seen);

    delete Form29;
    Form29 = nullptr;
    delete Form20;
    Form20 = nullptr;
}

// The longest report of "Importuj QA" (every reason of a refused line, the longest of the two
// that end an import with a count of six digits) fits the question box whole, clear of its
// frame and its buttons: a message longer than the box holds at its size is set smaller, never
// below the readable size; a short one keeps the box's size and stands level with the icon.
TEST(ShellMessages, ALongMessageIsSetSmallerToFitTheBox)
{
    qaimport::ImportReport report;
    report.added = 26999;
    report.refusedFor.fill(1);
    report.refusedFor[size_t(qaimport::Refusal::BaseFull)] = 468000;
    report.refusedFor[size_t(qaimport::Refusal::NoFreeCode)] = 0;
    for (int n : report.refusedFor)
        report.refused += n;
    Form29 = new TForm29();
    ShellMessages sink;
    const auto shownFont = [&sink](const QString &text, const char *shot) {
        QFont font;
        whenShown([&] {
            const controls::FittedText shown = Form29->Label1->Shown();
            font = shown.font;
            EXPECT_EQ(Form29->Label1->Caption(), text);
            EXPECT_EQ(shown.text, text);
            expectTextRoom(Form29);
            saveShot(Form29, shot);
            clickButton(Form29->B_ok);
        });
        sink.yesNo(text);
        return font;
    };
    const QFont longest = shownFont(qaimport::ReportMessage(report), "yes_no_box_long_report");
    EXPECT_LT(longest.pixelSize(), MessageBoxBase::textFont().pixelSize());
    EXPECT_GE(longest.pixelSize(), controls::ReadablePixels);
    EXPECT_EQ(shownFont(QStringLiteral("Skasować WSZYSTKIE powtórki?"), "yes_no_box_short").pixelSize(),
              MessageBoxBase::textFont().pixelSize());
    const QRect icon(Form29->frame->MessageIconPos(), QSize(48, 48));
    const QRect text = Form29->Label1->geometry();
    EXPECT_LE(std::abs(text.center().y() - icon.center().y()), 1);
    delete Form29;
    Form29 = nullptr;
}

// The shell's messages, watched: the wait window's bar grabbed at the middle of a run.
class WatchedShell final : public core::UserMessages
{
public:
    ShellMessages shell;
    int max = 0;
    bool shownMidway = false;
    int widthMidway = 0;
    void info(const QString &text) override { shell.info(text); }
    bool yesNo(const QString &text) override { return shell.yesNo(text); }
    void startProgress(const QString &caption, int m) override
    {
        max = m;
        shell.startProgress(caption, m);
    }
    void setProgress(int position) override
    {
        shell.setProgress(position);
        if (position == max / 2) {
            shownMidway = frmProgress->isVisible();
            widthMidway = frmProgress->barWidth();
            saveShot(frmProgress, "progress_qa_import");
        }
    }
    void endProgress() override { shell.endProgress(); }
    void requestTerminate() override {}
};

// "Importuj QA" of a long file shows the program's wait window, its bar moving over the lines,
// painted only when the drawn bar changes; the window is gone before the box comes.
TEST(ShellMessages, AQaImportShowsTheWaitWindowOverTheFile)
{
    TempInstall inst;
    QDir().mkpath(inst.path() + QStringLiteral("db/kurs"));
    paths::ExeDir = inst.path();
    paths::SetBaseAndUser(QStringLiteral("kurs"), inst.path() + QStringLiteral("user/"));
    const int codeFrom = dbparams::UserCodeFrom, codeTo = dbparams::UserCodeTo;
    dbparams::UserCodeFrom = 40000;
    dbparams::UserCodeTo = 99000;
    wordbase::ClearWordBase();
    wordbase::InvalidateItemIndex();
    QStringList lines;
    for (int k = 1; k <= 2000; ++k)
        lines.append(QStringLiteral("Frage %1\tpytanie %1").arg(k));
    frmProgress = new TfrmProgress();
    PaintCounter counter;
    frmProgress->installEventFilter(&counter);
    WatchedShell sink;
    core::UserMessages *previous = core::setMessages(&sink);
    const qaimport::ImportReport report = qaimport::ImportQaLines(lines, 99);
    core::setMessages(previous);
    EXPECT_EQ(report.added, 2000);
    EXPECT_EQ(sink.max, 2000);
    EXPECT_TRUE(sink.shownMidway);
    EXPECT_EQ(sink.widthMidway, 100);
    EXPECT_EQ(frmProgress->Label1->text(), QStringLiteral("Importuję pytania..."));
    EXPECT_LE(counter.paints, 1 + 200);
    EXPECT_FALSE(frmProgress->isVisible());
    delete frmProgress;
    frmProgress = nullptr;
    wordbase::ClearWordBase();
    wordbase::InvalidateItemIndex();
    dbparams::UserCodeFrom = codeFrom;
    dbparams::UserCodeTo = codeTo;
    paths::SetBaseAndUser(QString(), QString());
    paths::ExeDir.clear();
}

// A damaged line of a course file, quoted in the information box with the file's name: the
// quote stays inside the box, its cut mark in view, whether the line has blanks or not; the
// file's name and the count of further damaged lines are not pushed out of it.
TEST(ShellMessages, ADamagedLineIsQuotedInsideTheInformationBox)
{
    Form20 = new TForm20();
    ShellMessages sink;
    core::UserMessages *previous = core::setMessages(&sink);
    QTemporaryDir home;
    QString words;
    while (words.size() < 400)
        words += QStringLiteral("zdanie przykładowe z uszkodzonej linii = ");
    struct Case {
        const char *name;
        QString line;
        const char *shot;
    };
    const Case cases[] = {
        {"a line of one long run", QStringLiteral("xx 100005 21 ") + QString(400, QChar(u'Ż')), "info_box_damaged_run"},
        {"a line of words", QStringLiteral("xx 100005 21 ") + words, "info_box_damaged_words"},
    };
    const QString folder = home.path() + QStringLiteral("/.local/share/skolitor/db/angielski/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("b_sb_u1.txt");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::writeFileAtomically(file, text::UnicodeFileBytes({c.line, c.line, c.line})).ok);
        bool seen = false;
        whenShown([&] {
            seen = true;
            saveShot(Form20, QLatin1String(c.shot));
            const TAALabel *label = Form20->Label1;
            const controls::FittedText shown = label->Shown();
            EXPECT_TRUE(label->Caption().contains(QStringLiteral("...    ") + file));
            // The label keeps its room in the box, and what it draws lies in the label.
            expectTextRoom(Form20);
            EXPECT_GE(shown.font.pixelSize(), controls::ReadablePixels);
            EXPECT_TRUE(shown.text.contains(QStringLiteral("...")));
            EXPECT_TRUE(shown.text.contains(QStringLiteral("b_sb_u1.txt")));
            EXPECT_TRUE(shown.text.endsWith(QStringLiteral("Pozostałe uszkodzone linie tego pliku: 2.")));
            QTest::keyClick(Form20, Qt::Key_Space);
        });
        wordbase::ClearWordBase();
        wordbase::LoadItemFile(file, false, 0);
        EXPECT_TRUE(seen);
    }
    wordbase::ClearWordBase();
    core::setMessages(previous);
    delete Form20;
    Form20 = nullptr;
}

TEST(Backdrop, BlackAndNeverTakesInput)
{
    TForm22 backdrop;
    backdrop.show();
    EXPECT_FALSE(backdrop.isEnabled());
    EXPECT_EQ(backdrop.geometry(), QRect(0, 0, 1024, 768));
    const QImage img = backdrop.grab().toImage();
    EXPECT_EQ(img.pixelColor(500, 400), QColor(Qt::black));
}
