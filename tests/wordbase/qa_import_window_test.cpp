// "Importuj QA" as the learner uses it in the browser: the file chosen, the group chosen (a new
// one added there), the information box, the new units in the list and the working folder;
// a refused file or group adds nothing; and the units' file is the one the item editor
// writes when the same questions are typed into it.
#include "WordbaseFixture.h"
#include "WidgetInput.h"

#include "controls/AALabel.h"
#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "core/DatabaseParams.h"
#include "core/Results.h"
#include "core/UserSettings.h"
#include "core/Utf16File.h"
#include "learning/CommentDialog.h"
#include "learning/LessonRoadHooks.h"
#include "platform/Cp1250.h"
#include "wordbase/Browser.h"
#include "wordbase/BrowserList.h"
#include "wordbase/ItemEditor.h"
#include "wordbase/QaImportDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using namespace wordbase;

using wbtest::click;
using wbtest::typeKeys;

namespace {

// Fixture for the browser tests: each test gets a freshly shown TForm2 and the import, group and
// editor dialogs as globals, all with the shared skin. Every global the fixture changes (road
// hooks and three database parameters) is saved first and restored in TearDown.
class QaImportWindow : public wbtest::WordbaseTest
{
protected:
    // Runs once for the whole suite. The sound is sent to "null" through the environment before
    // any window is built. The skin module loaded here is shared by every test and freed only in
    // TearDownTestSuite.
    static void SetUpTestSuite()
    {
        qputenv("SKOLITOR_AUDIO", "null");
        LoadSkinModule(QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll"), skinModule);
    }
    static void TearDownTestSuite() { FreeSkinModule(nullptr, skinModule); }

    // The base fixture runs first. The road hooks are then saved and replaced by empty ones that
    // carry only the skin. The three database parameters are saved before they are overwritten, so
    // every test starts from an editable base with the same user code range (40000 to 99000).
    void SetUp() override
    {
        WordbaseTest::SetUp();
        savedHooks = RoadHooks;
        RoadHooks = {};
        RoadHooks.skin = skinModule;
        results::ClearCwInfo();
        settings::ResetUserSettings();
        saved = {dbparams::BaseEditable, dbparams::UserCodeFrom, dbparams::UserCodeTo};
        dbparams::BaseEditable = true;
        dbparams::UserCodeFrom = 40000;
        dbparams::UserCodeTo = 99000;
        // The dialogs the import and the editor open, as the program makes them at its start.
        Form27 = new TForm27();
        frmImportQa = new TfrmImportQa();
        Form13 = new TForm13();
        // The editor's free-space query always answers 4 GiB (1 << 32 bytes), so the space left on
        // the test machine cannot change what the editor does.
        Form13->freeBytes = [](const QString &) -> qint64 { return 1LL << 32; };
        for (QWidget *w : std::initializer_list<QWidget *>{Form27, frmImportQa, Form13})
            ApplySkinModule(w, skinModule);
        // The browser is shown and pending events are handled, so its widgets are laid out and
        // visible before a test clicks them.
        form = std::make_unique<TForm2>();
        form->show();
        QApplication::processEvents();
    }
    // Undoes SetUp in reverse order: the browser first, then the dialogs. Their global pointers
    // are reset to null so no later test reaches a deleted widget. The parameters and hooks are
    // restored last, before the base fixture ends.
    void TearDown() override
    {
        form.reset();
        for (QWidget *w : std::initializer_list<QWidget *>{Form27, frmImportQa, Form13})
            delete w;
        Form27 = nullptr, frmImportQa = nullptr, Form13 = nullptr;
        dbparams::BaseEditable = saved.editable;
        dbparams::UserCodeFrom = saved.codeFrom;
        dbparams::UserCodeTo = saved.codeTo;
        RoadHooks = savedHooks;
        WordbaseTest::TearDown();
    }
    // Writes the bytes into the fixture's installation folder and returns the full path;
    // inst.path() is joined to the name directly.
    QString fileWith(const QString &name, const QByteArray &bytes)
    {
        inst.writeFile(name, bytes);
        return inst.path() + name;
    }
    // Replaces the browser's file chooser with a lambda that returns path, then presses "Importuj
    // QA". An empty path plays a file dialog closed without a choice.
    void importFile(const QString &path)
    {
        form->chooseQaFile = [path] { return path; };
        click(form->K_Importuj_QA);
    }
    // The grid row of a unit is its position in GridItems. The row is scrolled into view, made
    // current and clicked at its centre, so the browser reacts as it does to a real click.
    void chooseRow(int item)
    {
        const int row = int(std::find(form->GridItems.begin(), form->GridItems.end(), item) - form->GridItems.begin());
        const QModelIndex index = form->Grid1->model()->index(row, 0);
        form->Grid1->scrollTo(index);
        form->Grid1->setCurrentIndex(index);
        QTest::mouseClick(form->Grid1->viewport(), Qt::LeftButton, {}, form->Grid1->visualRect(index).center());
    }
    // The units' file that both the importer and the item editor write; the tests compare it or
    // check that it is absent.
    QByteArray ownUnitsFile() const { return inst.readFile(QStringLiteral("db/tb/sbusr_u.txt")); }

    static inline TSkinModule skinModule;
    std::unique_ptr<TForm2> form;
    LessonRoadHooks savedHooks;
    // Values of the three database parameters from before SetUp, put back in TearDown.
    struct
    {
        bool editable;
        int codeFrom, codeTo;
    } saved{};
};

TEST_F(QaImportWindow, ImportsIntoANewGroupAndTheUnitsJoinTheListAndTheFolder)
{
    EXPECT_TRUE(form->K_Importuj_QA->isVisible());
    EXPECT_EQ(form->K_Importuj_QA->Caption(), QStringLiteral("Importuj QA"));
    form->grab().save(wbtest::OutputFolder() + QStringLiteral("browser_importuj_qa.png"));
    const QString path = fileWith(QStringLiteral("pytania.txt"),
                                  platform::toCp1250(QStringLiteral("# lekcja 5\r\n"
                                                                    "Kto to jest?\tTo jest Paweł.\r\n"
                                                                    "bez separatora\r\n"
                                                                    "Gdzie jest kot? = Kot jest w ogrodzie.\r\n")));
    bool asked = false;
    // The import dialog runs its own event loop while importFile waits, so its checks run from a
    // zero-delay timer that fires inside that loop. "asked" shows that the timer really ran. The
    // inner timer answers the group dialog that K_Dodaj_Grupe opens in the same way.
    QTimer::singleShot(0, [&asked] {
        asked = true;
        TfrmImportQa *d = frmImportQa;
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(d->L_Plik->Caption(), QStringLiteral("Plik: pytania.txt"));
        EXPECT_EQ(d->CB_Gr_Tem->count(), 3);
        EXPECT_EQ(d->chosenGroupCode(), 10);
        ASSERT_TRUE(d->K_Dodaj_Grupe->isVisible());
        QTimer::singleShot(0, [] {
            typeKeys(Form27->Edit1, QStringLiteral("Pytania"));
            click(Form27->K_Dodaj);
        });
        click(d->K_Dodaj_Grupe);
        // Once the group dialog closes, the combo has one more entry and the new group is the one
        // chosen.
        EXPECT_EQ(d->CB_Gr_Tem->count(), 4);
        EXPECT_EQ(d->CB_Gr_Tem->currentText(), QStringLiteral("Pytania"));
        d->grab().save(wbtest::OutputFolder() + QStringLiteral("import_qa_group.png"));
        click(d->K_OK);
    });
    // The learner takes the list of refused lines.
    messages.answer = true;
    QGuiApplication::clipboard()->clear();
    importFile(path);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(frmImportQa->isVisible());
    EXPECT_TRUE(messages.infos.isEmpty());
    // The box and the list name the reason in the same words.
    EXPECT_EQ(messages.questions, QStringList{QStringLiteral("Dodano jednostek: 2, odrzucono wierszy: 1. Brak "
                                                             "tabulatora lub „=”! (1).\nSkopiować ich "
                                                             "listę do schowka?")});
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Odrzucone wiersze: 1. Brak tabulatora lub „=”! (1).\n\nWiersz 3: „bez "
                             "separatora” – Brak tabulatora lub „=”!\n"));
    EXPECT_EQ(messages.progressCaptions, QStringList{QStringLiteral("Importuję pytania...")});
    EXPECT_EQ(messages.progressEnds, 1);

    // The new units take the numbers that follow the fixture's UnitCount, in file order. Items and
    // groups are read as 1-based here: the new group is the last one, at GroupCount.
    ASSERT_EQ(ItemCount, wbtest::UnitCount + 2);
    const int first = wbtest::UnitCount + 1, second = wbtest::UnitCount + 2;
    EXPECT_EQ(ItemText[first], QStringLiteral("Kto to jest?"));
    EXPECT_EQ(ItemMeaning[second], QStringLiteral("Kot jest w ogrodzie."));
    EXPECT_EQ(ItemGroup[first], GroupCodes[GroupCount]);
    EXPECT_EQ(GroupNames[GroupCount], QStringLiteral("Pytania"));
    EXPECT_EQ(form->GridItems.size(), size_t(wbtest::UnitCount + 2));
    EXPECT_EQ(form->L_Ile_Wybrano->Caption(), QStringLiteral("11 jednostek  "));
    // Each question appears on exactly one line of the units' file, so each imported unit is
    // written once.
    const QStringList written = text::ReadUnicodeLines(ownUnitsFile());
    EXPECT_EQ(written.filter(QStringLiteral("Kto to jest?")).size(), 1);
    EXPECT_EQ(written.filter(QStringLiteral("Gdzie jest kot?")).size(), 1);

    // Into the working folder as any own unit.
    for (int item : {first, second}) {
        chooseRow(item);
        EXPECT_TRUE(form->K_Usun_jedn->isVisible()) << "an own unit";
        click(form->KvResButton2);
    }
    // The folder keeps units in the order they were added, so ListBox1 row 1 holds the second
    // question.
    EXPECT_EQ(form->Folder.items(), (QList<int>{first, second}));
    EXPECT_EQ(form->btnTeczka->Caption(), QStringLiteral("Teczka podręczna (2)"));
    EXPECT_EQ(form->ListBox1->item(1)->text(), QStringLiteral("Gdzie jest kot?"));
    form->grab().save(wbtest::OutputFolder() + QStringLiteral("browser_after_import_qa.png"));
}

// A group added in "Importuj QA" is in the browser's group filter at once, as the units are in
// the list: the group the filter shows stays chosen, and the new one lists the imported units.
TEST_F(QaImportWindow, TheNewGroupJoinsTheBrowsersGroupFilterAtOnce)
{
    // The filter's combo starts with 4 entries. Two Down presses from the current entry reach
    // "Ruch", whose units in the fixture's base are 3 and 4.
    click(form->K_Filtr);
    QComboBox *groups = form->CB_Gr_Tem;
    ASSERT_TRUE(groups->isVisible());
    ASSERT_EQ(groups->count(), 4);
    groups->setFocus();
    QTest::keyClick(groups, Qt::Key_Down);
    QTest::keyClick(groups, Qt::Key_Down);
    ASSERT_EQ(groups->currentText(), QStringLiteral("Ruch"));
    EXPECT_EQ(form->GridItems, (std::vector<int>{3, 4}));

    const QString path = fileWith(QStringLiteral("pytania.txt"),
                                  platform::toCp1250(QStringLiteral("Kto to jest?\tTo jest Paweł.\r\n"
                                                                    "Gdzie jest kot?\tW ogrodzie.\r\n")));
    // Two nested zero-delay timers: the outer one runs inside the import dialog's loop, and the
    // inner one runs inside the loop of the group dialog that K_Dodaj_Grupe opens.
    QTimer::singleShot(0, [] {
        QTimer::singleShot(0, [] {
            typeKeys(Form27->Edit1, QStringLiteral("Pytania"));
            click(Form27->K_Dodaj);
        });
        click(frmImportQa->K_Dodaj_Grupe);
        click(frmImportQa->K_OK);
    });
    importFile(path);
    ASSERT_EQ(ItemCount, wbtest::UnitCount + 2);
    // The new group becomes the combo's fifth entry without moving the current choice, so the grid
    // still lists units 3 and 4.
    ASSERT_EQ(groups->count(), 5);
    EXPECT_EQ(groups->itemText(4), QStringLiteral("Pytania"));
    EXPECT_EQ(groups->currentText(), QStringLiteral("Ruch"));
    EXPECT_EQ(form->GridItems, (std::vector<int>{3, 4}));

    groups->setFocus();
    // End selects the last entry, the new group, and the grid then lists exactly the two imported
    // units.
    QTest::keyClick(groups, Qt::Key_End);
    EXPECT_EQ(groups->currentText(), QStringLiteral("Pytania"));
    EXPECT_EQ(form->GridItems, (std::vector<int>{wbtest::UnitCount + 1, wbtest::UnitCount + 2}));
    form->grab().save(wbtest::OutputFolder() + QStringLiteral("browser_filter_after_import_qa.png"));
}

TEST_F(QaImportWindow, NothingIsAddedWhenTheFileOrTheGroupIsRefused)
{
    // A file that is no text is told before any group is asked.
    const QByteArray png = QByteArray::fromHex("89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF61");
    // If the group dialog opens anyway, the timer records a failure and rejects the dialog, so the
    // test does not hang inside the dialog's loop.
    QTimer::singleShot(0, [] {
        if (frmImportQa->isVisible()) {
            ADD_FAILURE() << "the group was asked for a file that is no text";
            frmImportQa->reject();
        }
    });
    importFile(fileWith(QStringLiteral("obraz.png"), png));
    // Lets the zero-delay timer fire now when no dialog opened, so it cannot fire during the next
    // step.
    QApplication::processEvents();
    EXPECT_EQ(messages.infos,
              QStringList{QStringLiteral("Plik obraz.png nie jest plikiem tekstowym. Nie dodano żadnej jednostki.")});
    EXPECT_EQ(ItemCount, wbtest::UnitCount);

    // The learner leaves the group dialog: nothing is added and nothing said.
    messages.infos.clear();
    QTimer::singleShot(0, [] { click(frmImportQa->K_Anuluj); });
    // "eins=jeden" would make one unit. After Anuluj, not even the units' file may exist.
    importFile(fileWith(QStringLiteral("qa.txt"), QByteArray("eins=jeden\n")));
    EXPECT_TRUE(messages.infos.isEmpty());
    EXPECT_EQ(ItemCount, wbtest::UnitCount);
    EXPECT_FALSE(QFileInfo::exists(inst.path() + QStringLiteral("db/tb/sbusr_u.txt")));

    // The file dialog closed without a file.
    form->chooseQaFile = [] { return QString(); };
    click(form->K_Importuj_QA);
    EXPECT_TRUE(messages.infos.isEmpty());
}

// The same questions typed into the item editor as a question-answer unit and imported from a
// file give the same units' file, byte for byte.
TEST_F(QaImportWindow, ImportWritesWhatTheEditorWritesForTheSameQuestions)
{
    const QList<std::pair<QString, QString>> pairs = {
        {QStringLiteral("Wie heißt du?"), QStringLiteral("Jak się nazywasz?")},
        {QStringLiteral("Wo wohnst du?"), QStringLiteral("Gdzie mieszkasz?")},
    };
    // Runs inside Form13's loop, which K_Nowe opens. For each pair, Typ3 is clicked and checked,
    // the question goes into E_Ang and the answer into E_Pol, and K_Dodaj saves the unit. K_Anuluj
    // closes the editor at the end.
    QTimer::singleShot(0, [&pairs] {
        TForm13 *f = Form13;
        ASSERT_TRUE(f->isVisible());
        for (const auto &[question, answer] : pairs) {
            click(f->Typ3);
            ASSERT_TRUE(f->Typ3->Checked());
            click(f->E_Ang);
            typeKeys(f->E_Ang, question);
            click(f->E_Pol);
            typeKeys(f->E_Pol, answer);
            click(f->K_Dodaj);
            EXPECT_EQ(f->L_Status->Caption(), QStringLiteral("Zapisano!"));
        }
        click(f->K_Anuluj);
    });
    click(form->K_Nowe);
    ASSERT_EQ(ItemCount, wbtest::UnitCount + 2);
    const QByteArray edited = ownUnitsFile();
    ASSERT_FALSE(edited.isEmpty());

    // The base as it was before the editor, and no units' file.
    form.reset();
    wbtest::fillBase();
    ASSERT_TRUE(QFile::remove(inst.path() + QStringLiteral("db/tb/sbusr_u.txt")));
    form = std::make_unique<TForm2>();
    form->show();
    QApplication::processEvents();

    QByteArray bytes;
    // The pairs are written in UTF-8, unlike the cp1250 file of the first test, with a tab between
    // question and answer and CRLF at each line end.
    for (const auto &[question, answer] : pairs)
        bytes += (question + u'\t' + answer + QStringLiteral("\r\n")).toUtf8();
    QTimer::singleShot(0, [] { click(frmImportQa->K_OK); });  // the first group, as the editor's box
    importFile(fileWith(QStringLiteral("qa.txt"), bytes));
    ASSERT_EQ(ItemCount, wbtest::UnitCount + 2);
    EXPECT_EQ(ownUnitsFile(), edited);
}

} // namespace
