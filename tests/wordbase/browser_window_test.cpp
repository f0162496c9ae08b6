// The browser as the learner uses it: tabs, filter boxes and the search field by clicks and
// keys, the description, the working folder, the clipboard, the exercise saved through the
// name dialog, and the trash kept after a restart whichever way the browser is left.
#include "DictionaryText.h"
#include "StoredUnits.h"
#include "WidgetInput.h"
#include "WordbaseFixture.h"

#include "controls/AALabel.h"
#include "controls/GdiText.h"
#include "controls/KvCheckBox.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvResButton.h"
#include "controls/TextFit.h"
#include "core/DatabaseParams.h"
#include "core/RepetitionFile.h"
#include "core/LessonLists.h"
#include "core/Results.h"
#include "core/UnitFiles.h"
#include "core/Utf16File.h"
#include "learning/CommentDialog.h"
#include "learning/EditItemDialog.h"
#include "learning/ExerciseLauncher.h"
#include "core/UserSettings.h"
#include "learning/LessonRoadHooks.h"
#include "learning/ExerciseLauncher.h"
#include "wordbase//Browser.h"
#include "wordbase/BrowserList.h"
#include "wordbase/ExerciseNameDialog.h"
#include "wordbase/SearchDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

class BrowserWindow : public wbtest::WordbaseTest
{
protected:
    void SetUp() override
    {
        WordbaseTest::SetUp();
        savedHooks = RoadHooks;
        RoadHooks = {};
        results::ClearCwInfo();
        settings::ResetUserSettings();
        // The dialogs the browser opens, as the program makes them at its start.
        Form15 = new TForm15();
        Form27 = new TForm27();
        form = std::make_unique<TForm2>();
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form.reset();
        delete Form15;
        Form15 = nullptr;
        delete Form27;
        Form27 = nullptr;
        RoadHooks = savedHooks;
        WordbaseTest::TearDown();
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    void chooseRow(int row)
    {
        const QModelIndex index = form->Grid1->model()->index(row, 0);
        form->Grid1->setCurrentIndex(index);
        QTest::mouseClick(form->Grid1->viewport(), Qt::LeftButton, {}, form->Grid1->visualRect(index).center());
    }
    int rowOf(int item) const
    {
        return int(std::find(form->GridItems.begin(), form->GridItems.end(), item) - form->GridItems.begin());
    }
    void choose(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    std::unique_ptr<TForm2> form;
    LessonRoadHooks savedHooks;
};

TEST_F(BrowserWindow, TabsFiltersAndSearchByTheLearnersHand)
{
    EXPECT_EQ(form->GridItems.size(), size_t(wbtest::UnitCount));
    EXPECT_EQ(form->L_Ile_Wybrano->Caption(), QStringLiteral("9 jednostek  "));
    EXPECT_TRUE(form->lblIntro->isVisible());
    EXPECT_EQ(form->CB_Gr_Tem->count(), 4);

    click(form->K_Filtr);
    EXPECT_TRUE(form->CB_Poziom->isVisible());
    EXPECT_EQ(form->K_Filtr->y(), 75);
    EXPECT_EQ(form->K_wszystkie->y(), 73);
    choose(form->CB_Poziom, 1);
    choose(form->CB_Uczone, 1);
    EXPECT_EQ(form->GridItems, (std::vector<int>{1, 3}));
    choose(form->CB_Gr_Tem, 2); // "Ruch", code 11
    EXPECT_EQ(form->GridItems, (std::vector<int>{3}));

    click(form->K_Szukaj);
    EXPECT_EQ(form->GridItems, (std::vector<int>{3})) << "the search tab leaves the list as it is";
    ASSERT_TRUE(form->CH_Jak_duze->Checked()) << "the settings' default";
    click(form->CH_Jak_duze);
    click(form->Edit1);
    QTest::keyClicks(form->Edit1, QStringLiteral(" house "));
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(form->GridItems, (std::vector<int>{1, 5}));
    form->grab().save(wbtest::OutputFolder() + QStringLiteral("browser_search.png"));
    // The search is kept for the run: its text trimmed, and whether it was one phrase.
    EXPECT_EQ(searchdialog::SearchText, QStringLiteral("house"));
    EXPECT_FALSE(searchdialog::OptSearchWholePhrase);
    click(form->cbWszystkieInOne);
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_TRUE(searchdialog::OptSearchWholePhrase);
    click(form->cbWszystkieInOne);

    form->Edit1->clear();
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_TRUE(form->GridItems.empty());
    EXPECT_FALSE(form->Grid1->isVisible());

    QTest::keyClick(form.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(form->ActiveTab, 1);
    EXPECT_EQ(form->GridItems.size(), size_t(wbtest::UnitCount));
}

// The "Filtr" tab names each of its six boxes by a caption standing over that box: the
// caption's text lies within the box's width (its middle too), just above it. One caption line
// spaced out with blanks stood "Typ jedn:" over "Typ" and left the sixth box unnamed.
TEST_F(BrowserWindow, EachFilterBoxHasItsCaptionOverIt)
{
    click(form->K_Filtr);
    struct Case
    {
        QComboBox *box;
        const char *caption;
    };
    const Case cases[] = {{form->CB_Gr_Tem, "Grupa tematyczna:"}, {form->CB_Poziom, "Poziom:"},
                          {form->CB_Rodzaj, "Typ:"},              {form->CB_Jakie_Cw, "Typ jedn:"},
                          {form->CB_Uczone, "Uczysz się:"},       {form->CB_Filtr_2, "Inne:"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(c.box->isVisible());
        std::vector<const TAALabel *> labels;
        for (const TAALabel *l : form->findChildren<TAALabel *>())
            if (l->isVisible() && l->Caption() == QString::fromUtf8(c.caption))
                labels.push_back(l);
        ASSERT_EQ(labels.size(), 1u);
        const TAALabel *label = labels.front();
        const int width = WideTextWidth(label->font(), label->Caption());
        const int left = label->Alignment() == TAALabel::taRightJustify ? label->geometry().right() + 1 - width
                         : label->Alignment() == TAALabel::taCenter     ? label->x() + label->width() / 2 - width / 2
                                                                        : label->x();
        const QRect box = c.box->geometry();
        EXPECT_GE(left, box.left());
        EXPECT_LE(left + width - 1, box.right());
        const int middle = left + width / 2;
        EXPECT_TRUE(middle >= box.left() && middle <= box.right()) << middle << " over " << box.left() << ".." << box.right();
        EXPECT_LE(label->geometry().bottom(), box.top());
        EXPECT_GE(label->geometry().bottom(), box.top() - 8);
    }
    form->grab().save(wbtest::OutputFolder() + QStringLiteral("browser_filter.png"));
}

TEST_F(BrowserWindow, DescriptionAndTheUnitButtonsFollowTheChosenRow)
{
    chooseRow(rowOf(2));
    EXPECT_TRUE(form->L_opis->Caption().startsWith(QStringLiteral("duży\nPrzymiotnik, typ: Słówka, poziom: 2")));
    EXPECT_TRUE(form->K_Zeruj->isVisible());
    EXPECT_TRUE(form->K_Przywroc->isVisible());
    EXPECT_FALSE(form->K_Do_Kosza->isVisible());
    EXPECT_TRUE(form->K_Edycja->isVisible());
    EXPECT_FALSE(form->K_Usun_jedn->isVisible()) << "only the learner's own units are deleted";

    chooseRow(rowOf(4));
    EXPECT_FALSE(form->K_Zeruj->isVisible());
    EXPECT_FALSE(form->K_Przywroc->isVisible());
    EXPECT_FALSE(form->K_Do_Kosza->isVisible()) << "a unit never learned has no record to hold the trash";

    chooseRow(rowOf(1));
    ASSERT_TRUE(form->K_Do_Kosza->isVisible());
    click(form->K_Do_Kosza);
    EXPECT_EQ(messages.infos.last(), QStringLiteral("Przeniesiono do kosza."));
    EXPECT_TRUE(form->L_opis->Caption().contains(QStringLiteral("[Kosz]")));
    EXPECT_TRUE(form->K_Przywroc->isVisible());
}

// A unit of a real dictionary: a 450-character meaning and a 420-character comment leave the
// lines of part of speech, code and group, and of the repetitions, in view; what is cut is
// marked. The working folder cuts a long text at its edge with "…", never scrolls it away.
TEST_F(BrowserWindow, LongMeaningAndCommentKeepTheDescriptionsLinesInView)
{
    using testsupport::DictionaryText;
    wordbase::ItemMeaning[2] = DictionaryText(QStringLiteral("duży, wielki, obszerny, pokaźny, znaczny; "), 450);
    wordbase::ItemComment[2] = DictionaryText(QStringLiteral("używane głównie w mowie potocznej, rzadziej w piśmie; "), 420);
    wordbase::ItemText[2] = QStringLiteral("außerordentlich umfangreich und ungewöhnlich groß, gewaltig, riesig");
    chooseRow(rowOf(2));
    const QString caption = form->L_opis->Caption();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("duży, wielki")));
    EXPECT_TRUE(caption.contains(QStringLiteral("\nPrzymiotnik, typ: Słówka, poziom: 2")));
    EXPECT_TRUE(caption.contains(QStringLiteral("\nPowtórki: ")));
    EXPECT_TRUE(caption.contains(QStringLiteral("używane głównie")));
    EXPECT_TRUE(caption.endsWith(QStringLiteral("…")));
    EXPECT_GE(form->L_opis->font().pixelSize(), controls::ReadablePixels);
    EXPECT_TRUE(controls::FitsWrapped(form->L_opis->font(), caption, form->L_opis->size()));

    form->Grid1->selectionModel()->select(form->Grid1->model()->index(rowOf(2), 0), QItemSelectionModel::Select);
    click(form->KvResButton2);
    ASSERT_TRUE(form->Folder.contains(2));
    QApplication::processEvents();
    EXPECT_EQ(form->ListBox1->horizontalScrollBar()->maximum(), 0);
    const QListWidgetItem *row = form->ListBox1->item(form->ListBox1->count() - 1);
    EXPECT_LE(form->ListBox1->visualItemRect(row).width(), form->ListBox1->viewport()->width());
    form->grab().save(wbtest::OutputFolder() + QStringLiteral("browser_long_texts.png"));
}

TEST_F(BrowserWindow, WorkingFolderClipboardAndDeletedUnit)
{
    EXPECT_FALSE(form->ListBox1->isVisible());
    form->Grid1->selectionModel()->select(form->Grid1->model()->index(0, 0), QItemSelectionModel::Select);
    form->Grid1->selectionModel()->select(form->Grid1->model()->index(7, 0), QItemSelectionModel::Select);
    form->Grid1->selectionModel()->select(form->Grid1->model()->index(8, 0), QItemSelectionModel::Select);
    click(form->KvResButton2);
    click(form->KvResButton2);
    EXPECT_EQ(form->Folder.items(), (QList<int>{1, 8, 9}));
    EXPECT_EQ(form->btnTeczka->Caption(), QStringLiteral("Teczka podręczna (3)"));
    EXPECT_TRUE(form->K_Nauka->isVisible());
    EXPECT_FALSE(form->K_usun->isEnabled());

    click(form->K_do_schowka);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("House = dom\r\nкнига = książka\r\nmy word = moje słowo\r\n\r\n"));
    EXPECT_EQ(messages.infos.last(), QStringLiteral("Wybrane słowa skopiowano do schowka."));

    click(form->K_Fiszki);
    EXPECT_EQ(messages.infos.last(), QStringLiteral("Brak materiału do druku flashcards!"));

    // A unit deleted from the base leaves the folder too.
    messages.answer = true;
    chooseRow(8);
    ASSERT_TRUE(form->K_Usun_jedn->isVisible());
    click(form->K_Usun_jedn);
    EXPECT_EQ(form->Folder.items(), (QList<int>{1, 8}));
    EXPECT_EQ(wordbase::ItemCode[9], 0);

    // Delete in the folder drops the entry under the cursor and keeps the place.
    form->ListBox1->setCurrentRow(0);
    QTest::keyClick(form->ListBox1, Qt::Key_Delete);
    EXPECT_EQ(form->Folder.items(), (QList<int>{8}));
    EXPECT_EQ(form->ListBox1->currentRow(), 0);

    click(form->K_Nauka);
    EXPECT_EQ(messages.infos.last(),
              QStringLiteral("Uruchomienie nauki nie jest możliwe (wprowadzono mniej niż 10 jednostek)!"));
}

TEST_F(BrowserWindow, SaveAsThroughTheNameDialog)
{
    form->Grid1->selectAll();
    click(form->KvResButton2);
    ASSERT_EQ(form->Folder.count(), 9);
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(Form15 && Form15->isVisible());
        EXPECT_FALSE(Form15->K_OK->isVisible());
        Form15->E_Nazwa->setText(QStringLiteral("Moje słówka"));
        Form15->CB_Gr_Tem->setCurrentIndex(1);
        Form15->CB_Poziom->setCurrentIndex(2);
        QTest::mouseClick(Form15->K_OK, Qt::LeftButton);
    });
    click(form->K_zapisz_jako);
    const QStringList lines = readUnicode("db/tb/cwa_su_u.txt");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("9=211-3-0001=Moje słówka=00101=00102")));
    EXPECT_EQ(messages.infos.last(), QStringLiteral("Ćwiczenie \"Moje słówka\" zapisano."));

    // Closing the name dialog refuses the save.
    QTimer::singleShot(0, [] {
        QTest::keyClicks(Form15->E_Nazwa, QStringLiteral("Inne"));
        QTest::keyClick(Form15, Qt::Key_Escape);
    });
    const int infos = int(messages.infos.size());
    click(form->K_zapisz_jako);
    EXPECT_EQ(readUnicode("db/tb/cwa_su_u.txt").size(), 1);
    EXPECT_EQ(messages.infos.size(), infos);
}

// A name pasted with a line break or a tab is refused in the name dialog, which stays open
// with it, and cwa_su_u.txt is not written: the name stands on one line there, which a CR or
// LF would split (the exercise then loaded none of its units and was no longer found).
TEST_F(BrowserWindow, NamesPastedWithLineBreaksOrTabsAreRefusedAndNothingIsSaved)
{
    form->Grid1->selectAll();
    click(form->KvResButton2);
    QTimer::singleShot(0, [] {
        Form15->E_Nazwa->setText(QStringLiteral("Pierwsze"));
        QTest::mouseClick(Form15->K_OK, Qt::LeftButton);
    });
    click(form->K_zapisz_jako);
    const QByteArray file = inst.readFile("db/tb/cwa_su_u.txt");
    ASSERT_EQ(text::ReadUnicodeLines(file).size(), 1);
    messages.infos.clear();

    const struct { QString name, code; } pasted[] = {
        {QStringLiteral("Moje\r\nsłówka"), QStringLiteral("U+000D")},
        {QStringLiteral("Moje\nsłówka"), QStringLiteral("U+000A")},
        {QStringLiteral("Moje\rsłówka"), QStringLiteral("U+000D")},
        {QStringLiteral("Moje\tsłówka"), QStringLiteral("U+0009")},
    };
    QStringList kept, names, expected;
    QTimer::singleShot(0, [&] {
        for (const auto &p : pasted) {
            wbtest::pasteText(Form15->E_Nazwa, p.name);
            QTest::mouseClick(Form15->K_OK, Qt::LeftButton);
            if (Form15->isVisible())
                kept << Form15->E_Nazwa->text();
        }
        QTest::keyClick(Form15, Qt::Key_Escape);
    });
    click(form->K_zapisz_jako);
    for (const auto &p : pasted) {
        names << p.name;
        expected << QStringLiteral("Nazwa ćwiczenia nie może zawierać znaku „%1”. Użyj liter alfabetu łacińskiego "
                                   "(także polskich), cyfr lub znaków interpunkcyjnych.")
                        .arg(p.code);
    }
    EXPECT_EQ(kept, names) << "the paste brought the character into the name, and the dialog stayed";
    EXPECT_EQ(messages.infos, expected);
    EXPECT_EQ(inst.readFile("db/tb/cwa_su_u.txt"), file);
}

// Ctrl+K comments the unit under the cursor; a Cyrillic comment reaches the learner's file.
TEST_F(BrowserWindow, CommentInAnyScriptIsSavedWhenTheBrowserCloses)
{
    chooseRow(rowOf(8));
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(Form27 && Form27->isVisible());
        Form27->Edit1->setText(QStringLiteral("кот = кошка"));
        QTest::mouseClick(Form27->K_Dodaj, Qt::LeftButton);
    });
    QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(wordbase::ItemComment[8], QStringLiteral("кот # кошка"));
    EXPECT_EQ(wordbase::ItemChanged[8], 1);
    click(form->K_Wroc);
    EXPECT_EQ(wordbase::CommentsChanged, 0);

    wbtest::fillBase();
    wordbase::LoadItemFile(paths::UserDir + QStringLiteral("sb_z_u.tb"), true, 1);
    EXPECT_EQ(wordbase::ItemComment[8], QStringLiteral("кот # кошка"));
}

// Comments (Ctrl+K) and the edit dialog's fields ("Edycja") pasted with line breaks, tabs or
// other controls are taken as one line: each run of controls one space, the ends trimmed. After
// "Wróć" has written the learner's units and the changed ones and the base is loaded again,
// every unit is as it was stored, field for field, the untouched ones too. A line break used to
// split the own unit's line of sbusr_u.txt, and a backspace became a CR in the changed units'
// file, so the unit read back lost the fields behind it.
TEST_F(BrowserWindow, CommentsAndEditsPastedWithLineBreaksComeBackAsStored)
{
    ASSERT_TRUE(testsupport::PutBaseOnDiskAndLoadIt());
    auto editWindow = std::make_unique<TForm36>();
    Form36 = editWindow.get();
    form->hide();
    form->show();
    const QStringList &breaks = wbtest::PastedBreaks;

    // A comment with each kind of break, on course units of every kind and on the own unit.
    const int commented[] = {1, 2, 6, 9, 7, 3};
    ASSERT_EQ(std::size(commented), size_t(breaks.size()));
    for (int k = 0; k < breaks.size(); ++k) {
        const int item = commented[k];
        SCOPED_TRACE(item);
        chooseRow(rowOf(item));
        QString pasted;
        QTimer::singleShot(0, [&] {
            wbtest::pasteText(Form27->Edit1, wbtest::withBreaks(QStringLiteral("Uwaga"), breaks[k]));
            pasted = Form27->Edit1->text();
            QTest::mouseClick(Form27->K_Dodaj, Qt::LeftButton);
            if (Form27->isVisible())
                Form27->reject();
        });
        QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(pasted, wbtest::withBreaks(QStringLiteral("Uwaga"), breaks[k])) << "the paste brought the controls";
        EXPECT_EQ(wordbase::ItemComment[item], QStringLiteral("Uwaga 2"));
    }

    // Every field of the edit dialog, for a word and a sentence, each with another break.
    for (const int item : {4, 5}) {
        SCOPED_TRACE(item);
        chooseRow(rowOf(item));
        QStringList pasted, typed;
        QTimer::singleShot(0, [&] {
            QLineEdit *last = item == 5 ? Form36->E_Zdanie : Form36->E_podpowiedz_W;
            const QList<QLineEdit *> fields = {Form36->E_Ang,        Form36->E_Pol,          Form36->E_Synonimy,
                                               Form36->E_Komentarz,  Form36->E_podpowiedz_R, last};
            for (int k = 0; k < fields.size(); ++k) {
                const QString text = wbtest::withBreaks(fields[k]->objectName(), breaks[(k + item) % breaks.size()]);
                wbtest::pasteText(fields[k], text);
                pasted << fields[k]->text();
                typed << text;
            }
            QTest::mouseClick(Form36->K_Akceptuj, Qt::LeftButton);
            if (Form36->isVisible())
                Form36->reject();
        });
        click(form->K_Edycja);
        EXPECT_EQ(pasted, typed) << "the paste brought the controls";
        using namespace wordbase;
        const bool sentence = item == 5;
        EXPECT_EQ((QStringList{ItemText[item], ItemMeaning[item], ItemSynonyms[item], ItemComment[item],
                               sentence ? ItemSentHint[item] : ItemHintR[item],
                               sentence ? ItemSentSynonyms[item] : ItemHintW[item]}),
                  (QStringList{QStringLiteral("E_Ang 2"), QStringLiteral("E_Pol 2"), QStringLiteral("E_Synonimy 2"),
                               QStringLiteral("E_Komentarz 2"), QStringLiteral("E_podpowiedz_R 2"),
                               sentence ? QStringLiteral("E_Zdanie 2") : QStringLiteral("E_podpowiedz_W 2")}));
    }

    const QMap<int, QStringList> stored = testsupport::UnitsByCode();
    messages.infos.clear();
    click(form->K_Wroc);
    EXPECT_TRUE(messages.infos.isEmpty()) << qPrintable(messages.infos.join(u'\n'));
    Form36 = nullptr;
    wordbase::LoadDatabase();
    EXPECT_EQ(wordbase::ItemCount, wbtest::UnitCount);
    EXPECT_EQ(testsupport::UnitsByCode(), stored);
}

TEST_F(BrowserWindow, LoadedExerciseFillsTheFolder)
{
    EXPECT_FALSE(form->K_wczytaj->isVisible()) << "no exercise list to load from";
    results::CwInfoCount = 1;
    BrowserWindowHooks.loadOwnExercise = [] {
        // What the exercise list leaves: the exercise's units, resolved.
        EXPECT_TRUE(exchoice::WordBaseBrowserOpen);
        lessonlists::SessionCount = 3;
        lessonlists::LessonItems[1] = 6;
        lessonlists::LessonItems[2] = 0;
        lessonlists::LessonItems[3] = 2;
    };
    form->hide();
    form->show();
    ASSERT_TRUE(form->K_wczytaj->isVisible());
    click(form->K_wczytaj);
    EXPECT_EQ(form->Folder.items(), (QList<int>{6, 2}));
    EXPECT_EQ(form->btnTeczka->Caption(), QStringLiteral("Teczka podręczna (2)"));
    BrowserWindowHooks = {};
    results::CwInfoCount = 0;
}

// However the browser is left, the trash and the reset reach the repetition file.
TEST_F(BrowserWindow, TrashIsKeptAfterARestartWhicheverWayTheBrowserIsLeft)
{
    const char *ways[] = {"Wróć", "Esc", "close button"};
    for (const char *way : ways) {
        wbtest::fillBase();
        form->hide();
        form->show();
        chooseRow(rowOf(1));
        click(form->K_Do_Kosza);
        chooseRow(rowOf(3));
        click(form->K_Zeruj);
        const QString w = QString::fromUtf8(way);
        if (w == "Wróć") {
            click(form->K_Wroc);
        } else if (w == "Esc") {
            QTest::keyClick(form.get(), Qt::Key_Escape);
        } else {
            RoadHooks.askExit = [] { return true; };
            click(form->K_Zamknij);
        }
        EXPECT_FALSE(form->isVisible()) << way;
        EXPECT_FALSE(exchoice::WordBaseBrowserOpen);

        repetitions::ClearRepetitions();
        repetitions::LoadUserRepetitions();
        EXPECT_EQ(repetitions::Repetitions[1].InTrash(), 1) << way;
        EXPECT_EQ(repetitions::Repetitions[3].Code, 0) << way;
        QFile::remove(paths::UserDir + QStringLiteral("tb.p"));
    }
}

} // namespace

// A question-answer unit's second recording is named by the unit's own text: played only from
// the base's "wav" folder. A name that climbs out of it, or an absolute one, is never played
// (".." and "\\" in the text led to /etc/passwd); a plain name still is.
TEST_F(BrowserWindow, AnswerRecordingIsPlayedOnlyFromTheBasesWavFolder)
{
    QStringList played;
    RoadHooks.playSound = [&](const QString &file, bool) {
        if (!file.isEmpty())
            played << file;
    };
    RoadHooks.soundPath = [](int) { return QString(); };
    if (!form->cb_graj->Checked())
        click(form->cb_graj);
    ASSERT_TRUE(form->cb_graj->Checked());
    const int qa = 6;
    ASSERT_EQ(wordbase::ItemType[qa], wordbase::TypeQuestionAnswer);
    const struct { QString name; QStringList played; } cases[] = {
        {QStringLiteral("..\\..\\..\\..\\..\\etc\\passwd"), {}},
        {QStringLiteral("../../../../../etc/passwd"), {}},
        {QStringLiteral("/etc/passwd"), {}},
        {QStringLiteral("odpowiedz.wav"), {paths::BaseDir + QStringLiteral("wav/odpowiedz.wav")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        wordbase::ItemSound2[qa] = c.name;
        chooseRow(rowOf(1));
        played.clear();
        chooseRow(rowOf(qa));
        EXPECT_EQ(played, c.played);
    }
}

// "Edycja" and the other unit buttons wait for a row the learner has chosen: the row the list
// makes current when it takes the focus is not chosen, and "Edycja" must not edit it.
TEST_F(BrowserWindow, UnitButtonsWaitForAChosenRow)
{
    QApplication::setActiveWindow(form.get());
    form->Grid1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(form->Grid1->currentIndex().isValid());
    EXPECT_FALSE(form->K_Edycja->isVisible());
    EXPECT_FALSE(form->K_Do_Kosza->isVisible());
    EXPECT_EQ(form->Grid1->currentUnit(), 0);

    chooseRow(rowOf(2));
    EXPECT_TRUE(form->K_Edycja->isVisible());
    EXPECT_EQ(form->Grid1->currentUnit(), 2);
    // Ctrl+click on the chosen row takes the choice back.
    const QModelIndex index = form->Grid1->model()->index(rowOf(2), 0);
    QTest::mouseClick(form->Grid1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      form->Grid1->visualRect(index).center());
    EXPECT_FALSE(form->K_Edycja->isVisible());
    EXPECT_EQ(form->Grid1->currentUnit(), 0);
}

// The search tab offers "Klawiatura" only on courses whose letters the key panel has; it then
// opens with those letters, never as an empty panel over the list.
TEST_F(BrowserWindow, KeyPanelOnlyForCoursesWithNationalLetters)
{
    const int saved = dbparams::ForeignLanguage;
    const struct
    {
        int language;
        bool offered;
    } cases[] = {{1, false}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}, {7, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        dbparams::ForeignLanguage = c.language;
        click(form->K_wszystkie);
        click(form->K_Szukaj);
        EXPECT_EQ(form->b_Klawiaturka->isVisible(), c.offered);
        if (c.offered) {
            click(form->b_Klawiaturka);
            EXPECT_TRUE(form->Klawiaturka->isVisible());
            EXPECT_FALSE(form->Klawiaturka->Symbole().isEmpty());
        }
    }
    // Open on a course with letters, the panel goes when the search tab shows on one without.
    dbparams::ForeignLanguage = 6;
    click(form->K_Szukaj);
    EXPECT_FALSE(form->Klawiaturka->isVisible());
    dbparams::ForeignLanguage = saved;
}

// A chosen row keeps its pictures: the level icon of a first-level unit shows its four bars on
// the chosen row's blue as clearly as on the white of the others, not only the one bar of its
// level.
TEST_F(BrowserWindow, AChosenRowKeepsItsLevelIcon)
{
    ASSERT_EQ(wordbase::ItemLevel[1], 1);
    ASSERT_EQ(wordbase::ItemLevel[3], 1);
    chooseRow(rowOf(1));
    QApplication::processEvents();
    const QImage list = form->Grid1->viewport()->grab().toImage();
    list.save(wbtest::OutputFolder() + QStringLiteral("browser_chosen_row.png"));
    // Columns of clear ink across the bars' common foot, between the kind icon and the text
    // (the background taken in the gap after the last bar).
    const auto barColumns = [&](int row) {
        const QRect r = form->Grid1->visualRect(form->Grid1->model()->index(row, 0));
        const int y = r.center().y() + 6;
        const QColor background = list.pixelColor(54, y);
        int columns = 0;
        for (int x = 39; x < 56; ++x) {
            const QColor c = list.pixelColor(x, y);
            const int difference = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                                   + std::abs(c.blue() - background.blue());
            columns += difference >= 100;
        }
        return columns;
    };
    EXPECT_EQ(barColumns(rowOf(3)), 8) << "four bars of two columns on an unchosen row";
    EXPECT_EQ(barColumns(rowOf(1)), 8) << "and on the chosen row";
}
