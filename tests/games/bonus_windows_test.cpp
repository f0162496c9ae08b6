// The four bonus windows driven as a learner drives them: dragging with the mouse, typing,
// clicking, checking, "Poprawne" and "Jeszcze raz"; each records under the exercise it was
// started for. One screenshot per window goes to the build folder.
#include "DictionaryText.h"
#include "BonusTestSupport.h"
#include "controls/KvKostkaPrezentacja.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/RW_Hint.h"
#include "controls/SkinModule.h"
#include "controls/FontFaces.h"
#include "controls/TextFit.h"
#include "games/ArrangingWindow.h"
#include "controls/KvBelka.h"
#include "controls/KvKlawiaturka.h"
#include "games/BonusControls.h"
#include "games/BonusFiles.h"
#include "games/BonusForm.h"
#include "games/BonusWindowHooks.h"
#include "games/DefinitionsWindow.h"
#include "games/PresentationWindow.h"
#include "games/TableExerciseWindow.h"
#include "core/ThematicGroups.h"
#include "learning/ExerciseChoice.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses on `w` at `grab`, moves it and lets go with the pointer at `to` (parent's coordinates).
void dragTo(QWidget *w, const QPoint &grab, const QPoint &to)
{
    sendMouse(w, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, to - w->pos(), Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, to - w->pos(), Qt::NoButton);
}

void click(QWidget *w, const QPoint &at)
{
    sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void clickButton(TKvResButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
}

QString shot(QWidget *w, const QString &name)
{
    const QString dir = QStringLiteral(SKOLITOR_BINARY_DIR "/screenshots/games");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    w->grab().save(path);
    return path;
}

// Registered entries, a background for the exercises and the one bonus form.
struct WindowsFixture : BonusInstall
{
    WindowsFixture()
    {
        qputenv("SKOLITOR_AUDIO", "null");
        // The real skin pack when the build made it, so the screenshots show the program.
        static TSkinModule skin;
        const QString pack = QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll");
        if (!skin.Handle && QFileInfo::exists(pack))
            LoadSkinModule(pack, skin);
        BonusHooks.skin = skin;
        BonusHooks.fillHeaderBar = [](TKvBelka *bar) {
            bar->setZalogowany(QStringLiteral("Ania"));
            bar->setPlec(QLatin1Char('K'));
        };
        QImage bg(1024, 768, QImage::Format_RGB32);
        QPainter p(&bg);
        QLinearGradient g(0, 0, 0, 768);
        g.setColorAt(0, QColor(0x8f, 0xb5, 0xd3));
        g.setColorAt(1, QColor(0x6b, 0x97, 0xbd));
        p.fillRect(bg.rect(), g);
        p.end();
        QDir().mkpath(install.path() + "gfx/cw_bg");
        bg.save(install.path() + "gfx/cw_bg/tlo1.png");
        bg.save(install.path() + "gfx/0.png");
        bg.save(install.path() + "gfx/prezentacja_tlo.png");
        QImage scene(640, 480, QImage::Format_RGB32);
        scene.fill(QColor(0xcf, 0xe8, 0xfa));
        QDir().mkpath(install.path() + "db/kurs/bonus/prezentacje");
        scene.save(install.path() + "db/kurs/bonus/prezentacje/dom.png");
        writeBonus("prezentacje", "dom.pre", bonustest::presentationLines(), true);
        writeBonus("tabele", "owoce.tab", bonustest::tableLines());
        writeBonus("definicje", "ludzie.def", bonustest::definitionLines());
        writeBonus("ustaw", "zwroty.ust", bonustest::arrangingLines());
        bonus::CreateBonusProfile();
        form = new TBonusForm;
        BonusForm = form;
    }
    ~WindowsFixture()
    {
        delete form;
        BonusHooks = BonusWindowHooks();
        results::CurrentExerciseKey.clear();
        results::CurrentExerciseType = 1;
    }
    const results::TCwInfo *result(const QString &name, int kind) const
    {
        for (int i = 1; i <= results::CwInfoCount; ++i)
            if (results::cw_info[i].Name == name && results::cw_info[i].Kind == kind && results::cw_info[i].TimesDone > 0)
                return &results::cw_info[i];
        return nullptr;
    }
    TBonusForm *form = nullptr;
};

} // namespace

TEST(TableExerciseWindow, ChipsDraggedIntoTheirColumnsScoreAndRecordUnderTheStartedExercise)
{
    WindowsFixture f;
    TfrmTabelka window;
    frmTabelka = &window;
    ASSERT_TRUE(StartBonusEntry("tab_owoce.tab", 42));
    ASSERT_TRUE(window.isVisible());
    ASSERT_EQ(window.chips().size(), 4);
    // Another window makes another exercise current meanwhile.
    results::CurrentExerciseKey = "0_inne";
    results::CurrentExerciseType = 7;

    // Chip 0 into row 1 of its column, then a second chip onto the same cell: it comes back.
    const auto cellCentre = [&](int row, int col) { return window.cellHitRect(row, col).center(); };
    TCellAlphaFrame *c0 = window.chips()[0];
    dragTo(c0, QPoint(10, 10), cellCentre(1, window.board().chip(0).RightCol));
    EXPECT_EQ(window.board().chip(0).Row, 1);
    EXPECT_EQ(c0->pos(), window.chipPlaceInCell(1, window.board().chip(0).RightCol));
    TCellAlphaFrame *c1 = window.chips()[1];
    const QPoint home1 = c1->pos();
    dragTo(c1, QPoint(10, 10), cellCentre(1, window.board().chip(0).RightCol));
    EXPECT_EQ(window.board().chip(1).Row, 0);
    EXPECT_EQ(c1->pos(), home1);
    // The last row of the table takes drops too.
    dragTo(c1, QPoint(10, 10), cellCentre(3, window.board().chip(1).RightCol));
    EXPECT_EQ(window.board().chip(1).Row, 3);
    // A chip let go outside the table goes home.
    dragTo(c1, QPoint(10, 10), QPoint(900, 700));
    EXPECT_EQ(c1->pos(), c1->Home);
    dragTo(c1, QPoint(10, 10), cellCentre(2, window.board().chip(1).RightCol));
    TCellAlphaFrame *c2 = window.chips()[2];
    dragTo(c2, QPoint(10, 10), cellCentre(3, 3 - window.board().chip(2).RightCol)); // wrong column
    shot(&window, "table_before_check");

    clickButton(window.btn_Spr);
    EXPECT_EQ(window.lastScore(), 50); // 2 right, one wrong, one in the bank
    EXPECT_TRUE(window.Panel_wynik->isVisible());
    EXPECT_EQ(window.Panel_wynik->Wynik(), 50);
    EXPECT_TRUE(window.btnPopraw->isVisible());
    EXPECT_EQ(window.btn_Spr->Caption(), "Jeszcze raz");
    EXPECT_TRUE(c2->HintText.contains("Twoja odpowiedź: <B>"));
    EXPECT_TRUE(window.chips()[3]->HintText.endsWith("<B>Brak odpowiedzi!</B>"));
    const results::TCwInfo *r = f.result("tab_owoce.tab", 42);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Score, 50);
    EXPECT_FALSE(f.result("0_inne", 7));
    EXPECT_TRUE(QFileInfo::exists(paths::UserDir + paths::BaseId));

    // After the check nothing moves; "Poprawne" puts every chip in its column.
    const QPoint before = c2->pos();
    dragTo(c2, QPoint(10, 10), QPoint(600, 700));
    EXPECT_EQ(c2->pos(), before);
    clickButton(window.btnPopraw);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window.board().chip(i).Col, window.board().chip(i).RightCol);
    EXPECT_FALSE(window.btnPopraw->isVisible());
    shot(&window, "table");

    // "Jeszcze raz" deals the chips again; the next check still counts for the table.
    clickButton(window.btn_Spr);
    EXPECT_EQ(window.btn_Spr->Caption(), "Sprawdź");
    int used[3] = {0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const int col = window.board().chip(i).RightCol;
        dragTo(window.chips()[i], QPoint(10, 10), cellCentre(++used[col], col));
    }
    clickButton(window.btn_Spr);
    EXPECT_EQ(window.lastScore(), 100);
    EXPECT_FALSE(window.btnPopraw->isVisible());
    EXPECT_EQ(f.result("tab_owoce.tab", 42)->TimesDone, 2);
    frmTabelka = nullptr;
}

TEST(TableExerciseWindow, PoprawneLeavesAChipWhoseColumnIsFullWhereItLies)
{
    // One row: the second word of "Fruit" has no cell of its own column to go to.
    WindowsFixture f;
    f.writeBonus("tabele", "pelna.tab",
                 {"Tyt: Pelna", "Grupa=3", "Poziom=1", "Polecenie=Dopasuj:=", "Kolumny=2=", "Wiersze=0=",
                  "Naglowki=Fruit=Vegetables=", "Slowa=apple*1*jabłko=pear*1*gruszka=carrot*2*marchew="});
    TfrmTabelka window;
    frmTabelka = &window;
    ASSERT_TRUE(window.LoadTable(f.bonusPath("tabele", "pelna.tab")));
    ASSERT_EQ(window.board().rows(), 1);
    QList<int> fruit;
    int vegetable = -1;
    for (int i = 0; i < 3; ++i) {
        if (window.board().chip(i).RightCol == 1)
            fruit.append(i);
        else
            vegetable = i;
    }
    ASSERT_EQ(fruit.size(), 2);
    TCellAlphaFrame *wrong = window.chips()[fruit[0]];
    TCellAlphaFrame *carrot = window.chips()[vegetable];
    const QPoint carrotHome = carrot->pos();
    dragTo(wrong, QPoint(10, 10), window.cellHitRect(1, 2).center());
    dragTo(window.chips()[fruit[1]], QPoint(10, 10), window.cellHitRect(1, 1).center());
    const QPoint wrongPlace = wrong->pos();
    ASSERT_EQ(wrongPlace, window.chipPlaceInCell(1, 2));
    clickButton(window.btn_Spr);
    ASSERT_EQ(window.lastScore(), 33);

    clickButton(window.btnPopraw);
    // The fruit in the wrong column stays; the carrot takes the cell it gave up, in front.
    EXPECT_EQ(wrong->pos(), wrongPlace);
    EXPECT_EQ(carrot->pos(), window.chipPlaceInCell(1, 2));
    EXPECT_NE(carrot->pos(), carrotHome);
    EXPECT_GT(window.children().indexOf(carrot), window.children().indexOf(wrong));
    shot(&window, "table_poprawne_full_column");
    frmTabelka = nullptr;
}

TEST(TableExerciseWindow, AMissingFileClearsTheBoardInsteadOfShowingIt)
{
    WindowsFixture f;
    TfrmTabelka window;
    frmTabelka = &window;
    StartBonusEntry("tab_owoce.tab", 42);
    ASSERT_EQ(window.chips().size(), 4);
    StartBonusEntry("tab_brak.tab", 42);
    EXPECT_TRUE(window.chips().isEmpty());
    EXPECT_FALSE(window.isVisible());
    ASSERT_FALSE(f.messages.infos.isEmpty());
    EXPECT_TRUE(f.messages.infos.last().startsWith("Nie można odnaleźć pliku: \""));
    frmTabelka = nullptr;
}

// A bonus file over the size any bonus file has is told as such by every window (the table's
// said "Nie można odnaleźć pliku" of a file that was there).
TEST(BonusWindows, AnOversizedFileIsToldAsTooLarge)
{
    WindowsFixture f;
    TfrmTabelka table;
    TC_DefForm definitions;
    TUstawianieForm arranging;
    TPrezentacje_Form presentation;
    frmTabelka = &table;
    C_DefForm = &definitions;
    UstawianieForm = &arranging;
    Prezentacje_Form = &presentation;
    struct Case
    {
        QString folder, entry;
        int kind;
        QWidget *window;
    };
    const Case cases[] = {
        {"tabele", "tab_duzy.tab", 42, &table},
        {"definicje", "def_duzy.def", 100, &definitions},
        {"ustaw", "ust_duzy.ust", 99, &arranging},
        {"prezentacje", "pre_duzy.pre", 60, &presentation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        const QString name = c.entry.mid(4);
        QFile file(f.bonusPath(c.folder, name));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(bonus::MaxBonusFileBytes + 1));
        file.close();
        f.messages.infos.clear();
        StartBonusEntry(c.entry, c.kind);
        EXPECT_EQ(f.messages.infos, QStringList{"Plik ćwiczenia " + name
                                                + " jest za duży (1025 KB): plik ćwiczenia ma najwyżej 1024 KB."});
        EXPECT_FALSE(c.window->isVisible());
    }
    EXPECT_TRUE(table.chips().isEmpty());
    EXPECT_TRUE(definitions.tiles().isEmpty());
    frmTabelka = nullptr;
    C_DefForm = nullptr;
    UstawianieForm = nullptr;
    Prezentacje_Form = nullptr;
}

TEST(DefinitionsWindow, TilesDraggedOntoTheirDefinitionsScoreAndCorrect)
{
    WindowsFixture f;
    TC_DefForm window;
    C_DefForm = &window;
    ASSERT_TRUE(StartBonusEntry("def_ludzie.def", 100));
    results::CurrentExerciseKey = "0_inne";
    ASSERT_TRUE(window.isVisible());
    ASSERT_EQ(window.tiles().size(), 3);
    // The bank: tiles from (10, 100), each the next one's width less its knob further on.
    int x = 10;
    for (TDefTile *t : window.tiles()) {
        EXPECT_EQ(t->pos(), QPoint(x, 100));
        EXPECT_GE(t->width(), 50);
        x += t->width() - 12;
    }
    shot(&window, "definitions_bank");
    const auto rowOf = [&](int word) {
        for (int r = 1; r <= 3; ++r)
            if (window.board().rowWord(r) == word)
                return r;
        return 0;
    };
    TDefTile *t1 = window.tiles()[0];
    dragTo(t1, QPoint(8, 8), window.rowRect(rowOf(1)).center());
    EXPECT_EQ(window.board().tileRow(1), rowOf(1));
    // Onto a taken row: back where the drag began.
    TDefTile *t2 = window.tiles()[1];
    const QPoint start2 = t2->pos();
    dragTo(t2, QPoint(8, 8), window.rowRect(rowOf(1)).center());
    EXPECT_EQ(t2->pos(), start2);
    EXPECT_EQ(window.board().tileRow(2), 0);
    dragTo(t2, QPoint(8, 8), window.rowRect(rowOf(3)).center()); // word 2 on word 3's row
    shot(&window, "definitions_before_check");
    clickButton(window.btnSprawdz);
    EXPECT_EQ(window.lastScore(), 33);
    EXPECT_EQ(f.result("def_ludzie.def", 100)->Score, 33);
    EXPECT_TRUE(window.btnPoprawne->isVisible());
    EXPECT_TRUE(window.btnJeszczeRaz->isVisible());
    EXPECT_FALSE(window.btnSprawdz->isVisible());
    EXPECT_TRUE(window.findChild<QLabel *>("imo1"));
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("imb%1").arg(rowOf(3))));
    clickButton(window.btnPoprawne);
    for (int w = 1; w <= 3; ++w)
        EXPECT_EQ(window.tiles()[w - 1]->pos(), window.rowRect(rowOf(w)).topLeft() + QPoint(-10, 2));
    shot(&window, "definitions");
    clickButton(window.btnJeszczeRaz);
    EXPECT_TRUE(window.btnSprawdz->isVisible());
    EXPECT_EQ(window.board().tileRow(1), 0);
    C_DefForm = nullptr;
}

// A long definition stands on its row in two lines of one font, broken between words: neither
// line made smaller than the other, none below the readable size, none past the board's text
// room; a definition too long for two lines even at the readable size ends in "…". Checked in
// the drawn board too: each line's ink is as wide as the line in that font.
TEST(DefinitionsWindow, BothLinesOfALongDefinitionShareOneReadableFont)
{
    WindowsFixture f;
    const QString daughter = QStringLiteral("девочка или женщина для своих мамы и папы, которые её любят");
    const QString student = QStringLiteral("a person who studies at a school or university, especially one who is learning");
    const QString endless = testsupport::DictionaryText(QStringLiteral("something said at great length and without any end "), 300);
    const struct { QString word, definition; bool cut; } items[] = {
        {QStringLiteral("дочь"), daughter, false},
        {QStringLiteral("student"), student, false},
        {QStringLiteral("сын"), QStringLiteral("мальчик"), false},
        {QStringLiteral("talk"), endless, true},
    };
    for (int withEndless = 0; withEndless < 2; ++withEndless) {
        SCOPED_TRACE(withEndless);
        QString line = QStringLiteral("Hasla: ");
        for (int i = 0; i < 3 + withEndless; ++i)
            line += items[i].word + u'*' + items[i].definition + QStringLiteral("*x=");
        ASSERT_TRUE(f.writeBonus("definicje", "rodzina.def",
                                 {QStringLiteral("Tyt: Rodzina"), QStringLiteral("Grupa=7"), QStringLiteral("Poziom=2"),
                                  QStringLiteral("Polecenie:Przeciągnij słowo na definicję.="), line}));
        TC_DefForm window;
        C_DefForm = &window;
        ASSERT_TRUE(StartBonusEntry("def_rodzina.def", 100));
        ASSERT_EQ(window.tiles().size(), 3 + withEndless);
        shot(&window, withEndless ? QStringLiteral("definitions_endless") : QStringLiteral("definitions_long"));

        const QFont font = window.definitionFont();
        const int own = SkinFont(QStringLiteral("Trebuchet MS"), 10).pixelSize();
        EXPECT_EQ(font.pixelSize(), withEndless ? controls::ReadablePixels : own);
        const QRect board = window.IMG_Plansza->geometry();
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(board));
        EXPECT_LT(board.right(), window.btnSprawdz->x());
        EXPECT_LT(board.right(), window.Panel_wynik->x());

        // The ink of each line, found in the drawn board: brown (no blue in it) on the light rows.
        const QImage drawn = window.IMG_Plansza->pixmap().toImage();
        const auto inkWidth = [&](int top, int height) {
            int left = drawn.width(), right = -1;
            for (int y = top; y < top + height; ++y)
                for (int x = 190; x < drawn.width(); ++x) {
                    if (drawn.pixelColor(x, y).blue() < 150) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
                }
            return right < 0 ? 0 : right - left + 1;
        };
        const QFontMetrics fm(font);
        for (int r = 1; r <= window.tiles().size(); ++r) {
            const auto &item = items[window.board().rowWord(r) - 1];
            SCOPED_TRACE(item.word.toStdString());
            const QStringList lines = window.definitionLines(item.definition);
            ASSERT_GE(lines.size(), 1);
            ASSERT_LE(lines.size(), TC_DefForm::RowLines);
            EXPECT_EQ(lines.join(u' ') == item.definition, !item.cut);
            if (item.cut) {
                EXPECT_TRUE(lines.last().endsWith(controls::CutMark));
            } else if (lines.size() == 2) {
                EXPECT_TRUE(item.definition.startsWith(lines[0] + u' '));  // broken between words
            }
            // The row's band of 40 pixels; two lines share it half and half.
            const int band = (r - 1) * 40 + 30;
            const int share = 40 / int(lines.size());
            for (int i = 0; i < lines.size(); ++i) {
                EXPECT_LE(fm.horizontalAdvance(lines[i]), window.definitionRoom());
                EXPECT_NEAR(inkWidth(band + i * share, share), fm.tightBoundingRect(lines[i]).width(), 3) << "line " << i + 1;
            }
        }
        C_DefForm = nullptr;
    }
}

TEST(ArrangingWindow, LinesDrawnBetweenDotsAreCheckedAgainstTheFile)
{
    WindowsFixture f;
    TUstawianieForm window;
    UstawianieForm = &window;
    StartBonusEntry("ust_zwroty.ust", 99);
    ASSERT_TRUE(window.isVisible());
    TArrangingArea *area = window.PaintBox1;
    const bonus::ArrangingBoard &b = window.board();
    ASSERT_EQ(b.count(), 3);
    // Select a left item, then choose a second one before a right one: the first line goes.
    click(area, area->leftBox(1).center());
    click(area, area->leftBox(2).center());
    EXPECT_EQ(area->selected(), 2);
    click(area, area->rightBox(b.leftNumber(2)).center());
    EXPECT_EQ(b.chosen(2), b.leftNumber(2));
    EXPECT_EQ(b.chosen(1), -1);
    // Leaving the drawing area drops a line being drawn.
    click(area, area->leftBox(3).center());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(area, &leave);
    EXPECT_EQ(area->selected(), 0);
    click(area, area->leftBox(1).center());
    click(area, area->rightBox(b.leftNumber(1)).center());
    // Item 3 stays unconnected.
    shot(&window, "arranging_before_check");
    clickButton(window.btn_sprawdz);
    EXPECT_EQ(window.lastScore(), 67);
    EXPECT_EQ(window.markHint(3), "There was no answer.");
    EXPECT_TRUE(window.markHint(1).isEmpty());
    EXPECT_TRUE(window.wyk[2]->isVisible());
    EXPECT_FALSE(window.wyk[3]->isVisible());
    EXPECT_TRUE(window.btn_jeszcze_raz->isVisible());
    shot(&window, "arranging");
    clickButton(window.btn_jeszcze_raz);
    EXPECT_FALSE(window.board().checked());
    UstawianieForm = nullptr;
}

TEST(PresentationWindow, MatchingTypingAndRecognitionScoreUnderTheirModes)
{
    WindowsFixture f;
    TPrezentacje_Form window;
    Prezentacje_Form = &window;
    StartBonusEntry("pre_dom.pre", 60);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.attempt().mode(), bonus::ModePresentation);
    EXPECT_TRUE(window.wordTile(1)->isVisible());
    // Pointing at a word shows its translation; a click in a word's area plays its sound.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window.wordTile(1), &enter);
    EXPECT_TRUE(window.Karteczka->isVisible());
    shot(&window, "presentation_mode1");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window.wordTile(1), &leave);
    EXPECT_FALSE(window.Karteczka->isVisible());
    click(window.img_cwicz, QPoint(280, 260));
    ASSERT_FALSE(f.messages.infos.isEmpty());
    EXPECT_TRUE(f.messages.infos.last().endsWith("bonus/wav/door.ogg")) << f.messages.infos.last().toStdString();
    results::CurrentExerciseKey = "0_inne";

    // Matching: drag "door" onto its area; a miss returns the tile and counts wrong.
    window.ModeButtons[2]->onClick();
    ASSERT_EQ(window.attempt().mode(), bonus::ModeMatching);
    const QPoint origin = window.pictureOrigin();
    int door = 0;
    for (int w = 1; w <= 4; ++w)
        if (window.data().Words[w - 1].Word == "door")
            door = w;
    ASSERT_GT(door, 0);
    TKvKostkaPrezentacja *tile = window.wordTile(door);
    const QPoint listPlace = tile->pos();
    dragTo(tile, QPoint(20, 10), origin + QPoint(5, 470));
    EXPECT_EQ(tile->pos(), listPlace);
    EXPECT_EQ(window.attempt().wrong(), 1);
    const bonus::PresentationWord &w = window.data().Words[door - 1];
    dragTo(tile, QPoint(20, 10), origin + QPoint(w.AreaLeft + 5, w.AreaTop + 5));
    EXPECT_TRUE(window.attempt().answered(door));
    EXPECT_EQ(tile->pos(), origin + QPoint(w.X, w.Y));
    // A matched tile cannot be dragged and counted again.
    dragTo(tile, QPoint(20, 10), origin + QPoint(w.AreaLeft + 5, w.AreaTop + 5));
    EXPECT_EQ(window.attempt().right(), 1);
    for (int k = 1; k <= 4; ++k) {
        const bonus::PresentationWord &x = window.data().Words[k - 1];
        if (k != door)
            dragTo(window.wordTile(k), QPoint(20, 10), origin + QPoint(x.AreaLeft + 2, x.AreaTop + 2));
    }
    EXPECT_TRUE(window.attempt().scored());
    EXPECT_EQ(window.lastScore(), 80); // 4 of 4 + 1 wrong
    EXPECT_EQ(f.result("pre_dom.pre", 61)->Score, 80);
    EXPECT_EQ(window.btnSprawdz->Caption(), "Jeszcze raz");
    shot(&window, "presentation_matching");

    // Typing: the comparison is exact; checking early scores what was right.
    window.ModeButtons[3]->onClick();
    ASSERT_EQ(window.attempt().mode(), bonus::ModeTyping);
    ASSERT_TRUE(window.Edit1->isVisible());
    const int first = window.currentTypingWord();
    QTest::keyClicks(window.Edit1, window.data().Words[first - 1].Word.toUpper());
    QTest::keyClick(window.Edit1, Qt::Key_Return);
    EXPECT_EQ(window.attempt().wrong(), 1);
    QTest::keyClicks(window.Edit1, window.data().Words[first - 1].Word);
    QTest::keyClick(window.Edit1, Qt::Key_Return);
    EXPECT_TRUE(window.attempt().answered(first));
    EXPECT_NE(window.currentTypingWord(), first);
    shot(&window, "presentation_typing");
    const int asked = window.currentTypingWord();
    clickButton(window.btnSprawdz);
    EXPECT_EQ(window.lastScore(), 20); // 1 / (4 + 1)
    // Every word left open keeps its marker, the one that was being asked included.
    EXPECT_FALSE(window.Edit1->isVisible());
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(window.marker(k)->isVisible(), !window.attempt().answered(k)) << k << " asked " << asked;
    shot(&window, "presentation_typing_checked");
    EXPECT_EQ(f.result("pre_dom.pre", 62)->Score, 20);

    // Recognition: the spot of the word being read.
    window.ModeButtons[1]->onClick();
    ASSERT_EQ(window.attempt().mode(), bonus::ModeRecognition);
    clickButton(window.Sluch_start);
    for (int n = 0; n < 4; ++n) {
        const int current = window.attempt().currentWord();
        ASSERT_GT(current, 0);
        click(window.marker(current), QPoint(5, 5));
    }
    EXPECT_EQ(window.lastScore(), 100);
    EXPECT_EQ(f.result("pre_dom.pre", 63)->Score, 100);
    EXPECT_FALSE(f.result("pre_dom.pre", 60));
    Prezentacje_Form = nullptr;
}

TEST(PresentationWindow, LeavingAnUnfinishedAttemptRecordsItButTheShowModeNever)
{
    WindowsFixture f;
    TPrezentacje_Form window;
    Prezentacje_Form = &window;
    StartBonusEntry("pre_dom.pre", 60);
    window.close();
    EXPECT_FALSE(f.result("pre_dom.pre", 60));
    StartBonusEntry("pre_dom.pre", 60);
    window.ModeButtons[3]->onClick();
    QTest::keyClicks(window.Edit1, "x");
    QTest::keyClick(window.Edit1, Qt::Key_Return);
    window.close();
    ASSERT_TRUE(f.result("pre_dom.pre", 62));
    EXPECT_EQ(f.result("pre_dom.pre", 62)->Score, 0);
    Prezentacje_Form = nullptr;
}

TEST(BonusForm, PlaysSoundsFromTheBonusFolderOnlyAndSaysWhichIsMissing)
{
    WindowsFixture f;
    EXPECT_FALSE(f.form->PlayBonusSound("xdoor"));
    ASSERT_FALSE(f.messages.infos.isEmpty());
    EXPECT_EQ(f.messages.infos.last(), "Nie ma pliku: " + f.install.path() + "db/kurs/bonus/wav/door.ogg");
    EXPECT_FALSE(f.form->PlayBonusSound("x../../../secret"));
    // Reading a word list without its sounds ends at once.
    f.form->WordSoundName = [](int) { return QStringLiteral("xnone"); };
    f.form->ReadWordsAloud(3);
    EXPECT_TRUE(f.form->BonusPlayMode.isEmpty());
}

// The words of a presentation read aloud one after another: each tile blue while its word
// plays, black again after it, and the reading ends after the last word.
TEST(BonusForm, ReadsAWordListAloudWordAfterWord)
{
    const QString wav = QStringLiteral(SKOLITOR_BINARY_DIR "/app/db/angielski/bonus/wav/");
    if (!QFileInfo::exists(wav + "door.ogg") || !QFileInfo::exists(wav + "Ok.wav"))
        GTEST_SKIP() << "the build made no recordings";
    WindowsFixture f;
    ASSERT_TRUE(f.install.copyFrom(wav + "door.ogg", "db/kurs/bonus/wav/door.ogg"));
    ASSERT_TRUE(f.install.copyFrom(wav + "Ok.wav", "db/kurs/bonus/wav/ok.wav"));
    QStringList colours;
    f.form->WordSoundName = [](int n) { return n == 1 ? QStringLiteral("xdoor") : QStringLiteral("xok"); };
    f.form->ColourWord = [&](int n, const QColor &c) { colours.append(QStringLiteral("%1%2").arg(n).arg(c == Qt::blue ? "b" : "k")); };
    f.form->ReadWordsAloud(2);
    EXPECT_EQ(f.form->BonusPlayMode, "Wyrazy");
    QTRY_VERIFY_WITH_TIMEOUT(f.form->BonusPlayMode.isEmpty(), 30000);
    EXPECT_EQ(colours, (QStringList{"1b", "1k", "2b", "2k"}));
    EXPECT_TRUE(f.messages.infos.isEmpty());
}

// Typing offers the keyboard of national letters only where the base asks for it; its keys
// write into the typing box.
TEST(PresentationWindow, TypingOffersTheNationalLetterKeyboardOfTheBase)
{
    WindowsFixture f;
    dbparams::ForeignLanguage = 2;
    dbparams::UseCharKeyboard = true;
    f.writeBonus("prezentacje", "dom.pre", bonustest::presentationLines());
    TPrezentacje_Form window;
    Prezentacje_Form = &window;
    StartBonusEntry("pre_dom.pre", 60);
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(window.btnKlawiaturka->isVisible());
    window.ModeButtons[3]->onClick();
    ASSERT_TRUE(window.btnKlawiaturka->isVisible());
    clickButton(window.btnKlawiaturka);
    ASSERT_TRUE(window.klawiaturka->isVisible());
    const QString letters = window.klawiaturka->Symbole();
    ASSERT_FALSE(letters.isEmpty());
    emit window.klawiaturka->buttonClick(1);
    EXPECT_EQ(window.Edit1->text(), QString(letters.at(0)));
    window.ModeButtons[1]->onClick();
    EXPECT_FALSE(window.btnKlawiaturka->isVisible());
    dbparams::UseCharKeyboard = false;
    Prezentacje_Form = nullptr;
}


namespace {

// A left click as the window system delivers it: to the window, which passes it to the widget
// under the pointer only when no modal window keeps it from it.
void windowClick(QWidget *target)
{
    QWidget *window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
}

} // namespace

// The exercise list runs modally; a bonus exercise started from it takes the learner's clicks
// (a mode button or "Sprawdź", then "Wróć"), and afterwards the list takes them again.
TEST(BonusWindowsFromTheList, TakeClicksWhileTheModalExerciseListRuns)
{
    struct Case
    {
        const char *entry;
        std::function<QWidget *()> window;
        std::function<QWidget *()> actOn;    // what the learner clicks first
        std::function<bool()> reacted;       // what that click changed
        std::function<QWidget *()> back;     // "Wróć"
    };
    WindowsFixture f;
    TPrezentacje_Form presentation;
    TfrmTabelka table;
    TC_DefForm definitions;
    Prezentacje_Form = &presentation;
    frmTabelka = &table;
    C_DefForm = &definitions;
    const Case cases[] = {
        {"pre_dom.pre", [&] { return &presentation; }, [&] { return presentation.ModeButtons[2]; },
         [&] { return presentation.ModeButtons[2]->Highlighted; }, [&] { return presentation.KvResButton4; }},
        {"tab_owoce.tab", [&] { return &table; }, [&] { return table.btn_Spr; },
         [&] { return table.btn_Spr->Caption() == u"Jeszcze raz"; }, [&] { return table.btnWroc; }},
        {"def_ludzie.def", [&] { return &definitions; }, [&] { return definitions.btnSprawdz; },
         [&] { return definitions.btnJeszczeRaz->isVisible(); }, [&] { return definitions.btnWroc; }},
    };
    // The sections the bonus files name, so that the list shows each under its section.
    const int sections[] = {1, 3, 7};
    wordbase::GroupCount = 3;
    for (int g = 1; g <= 3; ++g) {
        wordbase::GroupCodes[g] = sections[g - 1];
        wordbase::GroupNames[g] = QStringLiteral("Dział %1").arg(g);
    }
    frmWyborCwiczenia = new TfrmWyborCwiczenia();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        bool started = false, modal = false, reacted = false, closed = false, listAgain = false;
        QTimer::singleShot(0, [&] {
            const QList<exchoice::TDrzewoNode *> &rows = frmWyborCwiczenia->rows();
            int row = -1;
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i]->Name == QLatin1String(c.entry))
                    row = i;
            if (row >= 0) {
                QTest::mouseClick(frmWyborCwiczenia->Lista, Qt::LeftButton, {},
                                  QPoint(100, row * TfrmWyborCwiczenia::RowHeight + 12));
                started = c.window()->isVisible();
                modal = QApplication::activeModalWidget() == c.window();
                windowClick(c.actOn());
                reacted = c.reacted();
                windowClick(c.back());
                closed = !c.window()->isVisible();
                listAgain = QApplication::activeModalWidget() == frmWyborCwiczenia;
            }
            frmWyborCwiczenia->reject();
        });
        OpenExerciseChoice();
        EXPECT_TRUE(started);
        EXPECT_TRUE(modal);
        EXPECT_TRUE(reacted);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(listAgain);
    }
    // Started with no modal window up, the exercise is an ordinary window again.
    ASSERT_TRUE(StartBonusEntry("tab_owoce.tab", 42));
    EXPECT_EQ(table.windowModality(), Qt::NonModal);
    table.close();
    delete frmWyborCwiczenia;
    frmWyborCwiczenia = nullptr;
    wordbase::GroupCount = 0;
    Prezentacje_Form = nullptr;
    frmTabelka = nullptr;
    C_DefForm = nullptr;
}

// After checking, pointing at a chip of the table or a tile of the definitions shows its hint
// at once, above the exercise's own window, and the hint stays while the pointer rests there
// (the pause that asks widgets for their own tool tips must not take it away).
TEST(BonusWindowsHints, AfterCheckingAPieceShowsItsHintAboveItsWindow)
{
    WindowsFixture f;
    controls::installHintWindow();
    TMyHint *hint = controls::hintWindow();
    ASSERT_TRUE(hint);
    TfrmTabelka table;
    TC_DefForm definitions;
    frmTabelka = &table;
    C_DefForm = &definitions;
    struct Case
    {
        const char *entry;
        int kind;
        QWidget *window;
        std::function<void()> check;
        std::function<QWidget *()> piece;
        std::function<QString()> expected;
    };
    const Case cases[] = {
        {"tab_owoce.tab", 42, &table, [&] { clickButton(table.btn_Spr); }, [&] { return table.chips()[0]; },
         [&] { return table.chips()[0]->HintText; }},
        {"def_ludzie.def", 100, &definitions, [&] { clickButton(definitions.btnSprawdz); },
         [&] { return definitions.tiles()[0]; }, [&] { return bonus::HintSafe(definitions.tiles()[0]->Hint); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(StartBonusEntry(c.entry, c.kind));
        QWidget *piece = c.piece();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), piece->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(piece, &enter);
        EXPECT_FALSE(hint->isVisible()); // nothing before checking
        c.check();
        QApplication::sendEvent(piece, &enter);
        ASSERT_FALSE(c.expected().isEmpty());
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(hint->shownText(), c.expected());
        ASSERT_TRUE(hint->windowHandle());
        EXPECT_EQ(hint->windowHandle()->transientParent(), c.window->windowHandle());
        QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), piece->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(piece, &rest);
        EXPECT_TRUE(hint->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(piece, &leave);
        EXPECT_FALSE(hint->isVisible());
        c.window->close();
    }
    frmTabelka = nullptr;
    C_DefForm = nullptr;
}

namespace {

// The result gauge is a plate with rounded corners: where its picture is see-through, the
// window must show what lies under the gauge, as it does with the gauge hidden.
void expectGaugeCornersShowTheWindow(QWidget *window, TKvProgress *gauge)
{
    ASSERT_TRUE(gauge->isVisible());
    const QImage plate = skin::Picture(gauge->SkinHandle(), QStringLiteral("WYKRES_BG"));
    ASSERT_FALSE(plate.isNull());
    const QPoint corners[] = {{0, 0}, {gauge->width() - 1, 0}, {0, gauge->height() - 1},
                              {gauge->width() - 1, gauge->height() - 1}};
    const QImage shown = window->grab().toImage();
    gauge->hide();
    const QImage hidden = window->grab().toImage();
    gauge->show();
    for (const QPoint &c : corners) {
        ASSERT_EQ(qAlpha(plate.pixel(c)), 0) << "the plate's corner is drawn at " << c.x() << "," << c.y();
        const QPoint at = gauge->mapTo(window, c);
        EXPECT_EQ(shown.pixelColor(at).name(QColor::HexArgb).toStdString(), hidden.pixelColor(at).name(QColor::HexArgb).toStdString()) << "corner " << c.x() << "," << c.y();
    }
}

} // namespace

// Every bonus window that shows the result gauge: its corners show the window's own
// background, never black.
TEST(BonusWindowsResult, TheGaugeCornersShowTheWindowUnderThem)
{
    WindowsFixture f;
    if (!BonusHooks.skin.Handle)
        GTEST_SKIP() << "the build made no skin pack";
    TfrmTabelka table;
    TC_DefForm definitions;
    TUstawianieForm arranging;
    TPrezentacje_Form presentation;
    frmTabelka = &table;
    C_DefForm = &definitions;
    UstawianieForm = &arranging;
    Prezentacje_Form = &presentation;
    struct Case
    {
        const char *entry;
        int kind;
        QWidget *window;
        TKvProgress *gauge;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"tab_owoce.tab", 42, &table, table.Panel_wynik, [&] { clickButton(table.btn_Spr); }},
        {"def_ludzie.def", 100, &definitions, definitions.Panel_wynik, [&] { clickButton(definitions.btnSprawdz); }},
        {"ust_zwroty.ust", 99, &arranging, arranging.panel_wynik, [&] { clickButton(arranging.btn_sprawdz); }},
        {"pre_dom.pre", 60, &presentation, presentation.Panel_wynik,
         [&] {
             presentation.ModeButtons[3]->onClick();
             QTest::keyClicks(presentation.Edit1, "x");
             QTest::keyClick(presentation.Edit1, Qt::Key_Return);
             clickButton(presentation.btnSprawdz);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(StartBonusEntry(c.entry, c.kind));
        c.check();
        expectGaugeCornersShowTheWindow(c.window, c.gauge);
        shot(c.window, QStringLiteral("gauge_%1").arg(QLatin1String(c.entry).left(3)));
        c.window->close();
    }
    frmTabelka = nullptr;
    C_DefForm = nullptr;
    UstawianieForm = nullptr;
    Prezentacje_Form = nullptr;
}

// After "Sprawdź" the result gauge takes a place of its own in every scored mode: it covers
// none of the controls the mode leaves on the screen, the national-letter keyboard included.
TEST(PresentationWindow, TheResultGaugeCoversNoControlOfAnyMode)
{
    WindowsFixture f;
    dbparams::ForeignLanguage = 2;
    dbparams::UseCharKeyboard = true;
    f.writeBonus("prezentacje", "dom.pre", bonustest::presentationLines());
    TPrezentacje_Form window;
    Prezentacje_Form = &window;
    ASSERT_TRUE(StartBonusEntry("pre_dom.pre", 60));
    struct Case
    {
        const char *name;
        int button;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"Rozpoznawanie", 1, [&] { clickButton(window.Sluch_start); }},
        {"Dopasowywanie", 2,
         [&] { dragTo(window.wordTile(1), QPoint(20, 10), window.pictureOrigin() + QPoint(5, 470)); }},
        {"Wpisywanie", 3,
         [&] {
             clickButton(window.btnKlawiaturka);
             QTest::keyClicks(window.Edit1, "x");
             QTest::keyClick(window.Edit1, Qt::Key_Return);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window.ModeButtons[c.button]->onClick();
        c.play();
        clickButton(window.btnSprawdz);
        ASSERT_TRUE(window.Panel_wynik->isVisible());
        const QRect gauge = window.Panel_wynik->geometry();
        EXPECT_TRUE(window.rect().contains(gauge));
        int checked = 0;
        for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The background under everything is the one widget meant to lie beneath the gauge.
            if (child == window.Panel_wynik || !child->isVisible() || child->geometry() == window.rect())
                continue;
            ++checked;
            EXPECT_FALSE(child->geometry().intersects(gauge))
                << child->objectName().toStdString() << " " << child->metaObject()->className() << " at "
                << child->x() << "," << child->y() << " " << child->width() << "x" << child->height();
        }
        EXPECT_GT(checked, 5);
        if (c.button == 3)
            EXPECT_TRUE(window.klawiaturka->isVisible());
        shot(&window, QStringLiteral("presentation_result_%1").arg(c.button));
    }
    dbparams::UseCharKeyboard = false;
    Prezentacje_Form = nullptr;
}
