// The games as a learner plays them on the sample courses: the launcher from "Gry językowe",
// the word search and the memory game to their ends, the matching exercise from its file, with
// a picture of each window in build/test-output/games/.
#include "GamesWindowFixture.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/TextFit.h"
#include "controls/KvCheckBox.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "core/Results.h"
#include "core/WordBase.h"
#include "games/BonusWindowHooks.h"
#include "games/ExerciseXml.h"
#include "games/MatchingBoard.h"
#include "learning/ExerciseLauncher.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

using namespace gamestest;

namespace {

// What the exercise list does for a matching entry (type 99).
void startMatchingEntry(const QString &name)
{
    exchoice::LaunchExercise({name, QString(), 99, 0}, exchoice::Chooser::ExerciseList);
}

// Runs the launcher modally and, inside it, `drive`; returns when it has closed.
void runLauncher(const std::function<void()> &drive)
{
    QTimer::singleShot(0, [drive] {
        drive();
        if (Form35->isVisible())
            Form35->reject();
    });
    OpenGamesLauncher();
}

// The bound only ends a wait that would never end; a busy machine may take many times the
// pause it waits out.
void waitWhile(const std::function<bool()> &busy, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (busy() && t.elapsed() < ms)
        QTest::qWait(20);
}

// Marks every word of the round by its two ends (the last letter first for odd ones).
void findEveryWord(TPseudo_Form *f)
{
    const auto words = f->board.words();
    for (int w = 0; w < words.size(); ++w) {
        const QPoint a = words[w].cell(0), z = words[w].cell(words[w].length() - 1);
        click(f->Tiles[(w % 2 ? z : a).x()][(w % 2 ? z : a).y()]);
        click(f->Tiles[(w % 2 ? a : z).x()][(w % 2 ? a : z).y()]);
        f->EvaluateMark();
    }
}

// Plays a memory round to its end: every pair found at the first try.
void playMemory(TMemoryForm *f)
{
    const int n = f->board.pairCount();
    for (int p = 1; p <= n; ++p) {
        int a = 0, b = 0;
        for (int place : f->board.places()) {
            if (f->board.textAt(place) == p)
                a = place;
            if (f->board.textAt(place) == p + n)
                b = place;
        }
        click(f->back[b]);
        click(f->back[a]);
        f->ResolveTurn();
    }
}

} // namespace

TEST_F(GamesWindows, LauncherBuildsThePoolAndTheWordSearchTakesInput)
{
    openCourse(QStringLiteral("angielski"));
    bool seen = false;
    runLauncher([&] {
        seen = true;
        EXPECT_GT(Form35->cbGrupa->count(), 2);
        EXPECT_EQ(Form35->cbGrupa->itemText(0), u"(wszystkie)");
        EXPECT_TRUE(Form35->btnRozpocznij->isEnabled());
        EXPECT_TRUE(Form35->L_Ile_wybrano->Caption().endsWith(u" słówek..."));
        shot(Form35, QStringLiteral("launcher"));

        // "Trudne": nothing repeated yet; the lists are locked until the first mode again.
        click(Form35->f[5]);
        EXPECT_FALSE(Form35->cbGrupa->isEnabled());
        EXPECT_EQ(Form35->L_Ile_wybrano->Caption(), u"Za mało słówek...");
        EXPECT_FALSE(Form35->btnRozpocznij->isEnabled());
        click(Form35->f[1]);
        EXPECT_TRUE(Form35->cbGrupa->isEnabled());

        // One group only, then back to all.
        Form35->cbGrupa->setCurrentIndex(1);
        Form35->BuildPoolByFilters();
        for (int k = 1; k <= games::Pool.Count; ++k)
            EXPECT_EQ(wordbase::ItemGroup[games::Pool.Entries[k]], Form35->GroupMap[0]);
        Form35->cbGrupa->setCurrentIndex(0);
        Form35->BuildPoolByFilters();
        click(Form35->Gra3);
        click(Form35->btnRozpocznij);

        // The game opens over the launcher, which stays open beneath it, and takes input.
        EXPECT_TRUE(Form35->isVisible());
        ASSERT_TRUE(Pseudo_Form->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), Pseudo_Form);
        EXPECT_EQ(Pseudo_Form->board.placedCount(), 15);

        // The tile takes the press; the mark is judged once the 800 ms are over.
        const games::HiddenWordEntry w = Pseudo_Form->board.words()[0];
        click(Pseudo_Form->Tiles[w.column][w.row]);
        EXPECT_EQ(Pseudo_Form->board.selectionStart(), QPoint(w.column, w.row));
        EXPECT_EQ(Pseudo_Form->Tiles[w.column][w.row]->Face, games::FacePressed);
        const QPoint last = w.cell(w.length() - 1);
        click(Pseudo_Form->Tiles[last.x()][last.y()]);
        EXPECT_TRUE(Pseudo_Form->evaluationPending());
        EXPECT_EQ(Pseudo_Form->lbl_proby->Caption(), u"1");
        waitWhile([] { return Pseudo_Form->evaluationPending(); });
        EXPECT_EQ(Pseudo_Form->board.foundCount(), 1);
        EXPECT_TRUE(Pseudo_Form->tlum[1]->isVisible());
        EXPECT_EQ(Pseudo_Form->lbl_znaleziono->Caption(), u"14");
        shot(Pseudo_Form, QStringLiteral("word_search_english"));

        // "Wróć" leaves the game for the launcher, which takes input again: memory next.
        click(Pseudo_Form->btnWroc);
        EXPECT_FALSE(Pseudo_Form->isVisible());
        EXPECT_TRUE(Form35->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), Form35);
        click(Form35->Gra1);
        click(Form35->btnRozpocznij);
        EXPECT_TRUE(MemoryForm->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), MemoryForm);
        QTest::keyClick(MemoryForm, Qt::Key_Escape);
        EXPECT_FALSE(MemoryForm->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), Form35);
    });
    ASSERT_TRUE(seen);
    EXPECT_FALSE(Form35->isVisible());
}

TEST_F(GamesWindows, WordSearchPlayedToItsEndThenRevealedRound)
{
    openCourse(QStringLiteral("angielski"));
    games::BuildPoolByFilters(games::Pool, 0, 0);
    games::PreparePool(games::Pool, games::PoolGame::WordSearch);
    Pseudo_Form->NewRound();
    findEveryWord(Pseudo_Form);
    EXPECT_TRUE(Pseudo_Form->board.finished());
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_EQ(messages.infos[0],
              u"Gratulacje! Świetny wynik! Wybierz przycisk \"losuj\" i spróbuj z nowym zestawem słów!");
    EXPECT_TRUE(Pseudo_Form->btn_losuj->isVisible());
    EXPECT_FALSE(Pseudo_Form->btn_ok->isVisible());
    click(Pseudo_Form->btn_tlum);
    EXPECT_TRUE(Pseudo_Form->pb_tlum->isVisible());
    shot(Pseudo_Form, QStringLiteral("word_search_english_end"));
    // The panel of all meanings stands inside the light frame of the background (30..994 x
    // 90..740), clear of everything else shown, and each of its lines fits it.
    const QRect panel = Pseudo_Form->pb_tlum->geometry();
    EXPECT_TRUE(QRect(QPoint(30, 90), QPoint(993, 739)).adjusted(4, 4, -4, -4).contains(panel)) << panel.right();
    for (QWidget *w : Pseudo_Form->findChildren<QWidget *>()) {
        if (w == Pseudo_Form->pb_tlum || w->parentWidget() != Pseudo_Form || !w->isVisible()
            || w == Pseudo_Form->Image1 || w->geometry().contains(QRect(0, 0, 1024, 768)))
            continue;
        EXPECT_FALSE(w->geometry().intersects(panel)) << w->objectName().toStdString();
    }
    const QFontMetrics meaningFont(SkinFont(QStringLiteral("Verdana"), 10));
    ASSERT_EQ(Pseudo_Form->pb_tlum->lines().size(), Pseudo_Form->board.placedCount());
    for (const QString &line : Pseudo_Form->pb_tlum->lines())
        EXPECT_LE(meaningFont.horizontalAdvance(line), Pseudo_Form->pb_tlum->textRoom().width()) << line.toStdString();

    // "Jeszcze raz": other words; a mark or two, then "Sprawdź" shows the rest.
    const QStringList before = [&] {
        QStringList l;
        for (const auto &w : Pseudo_Form->board.words())
            l << w.word;
        return l;
    }();
    click(Pseudo_Form->btn_losuj);
    for (const auto &w : Pseudo_Form->board.words())
        EXPECT_FALSE(before.contains(w.word)) << w.word.toStdString();
    const games::HiddenWordEntry w = Pseudo_Form->board.words()[2];
    click(Pseudo_Form->Tiles[w.column][w.row]);
    click(Pseudo_Form->Tiles[w.cell(w.length() - 1).x()][w.cell(w.length() - 1).y()]);
    Pseudo_Form->EvaluateMark();
    click(Pseudo_Form->btn_ok);
    EXPECT_TRUE(Pseudo_Form->lbl_Nieznaleziono->isVisible());
    EXPECT_EQ(Pseudo_Form->meaningLabelsUsed(), Pseudo_Form->board.placedCount() + 1);
    const games::HiddenWordEntry other = Pseudo_Form->board.words()[0];
    EXPECT_EQ(Pseudo_Form->Tiles[other.column][other.row]->Face, games::FaceWrong);
    Pseudo_Form->TileHover(other.column, other.row);
    EXPECT_TRUE(Pseudo_Form->pb->isVisible());
    EXPECT_EQ(Pseudo_Form->Tiles[other.column][other.row]->toolTip(), other.meaning);
    shot(Pseudo_Form, QStringLiteral("word_search_english_revealed"));

    QTest::keyClick(Pseudo_Form, Qt::Key_F1);
    EXPECT_EQ(helpPages.value(0), u"bonus.html#znajdz");
}

namespace {

// The pixels of a tile that its letter changes: the tile drawn with and without it.
QImage letterInk(TKostka *tile)
{
    const QImage with = tile->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QChar letter = tile->Znak;
    tile->Znak = u' ';
    const QImage without = tile->grab().toImage().convertToFormat(QImage::Format_RGB32);
    tile->Znak = letter;
    QImage ink(with.size(), QImage::Format_Mono);
    ink.fill(0);
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
            if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 40)
                ink.setPixel(x, y, 1);
        }
    return ink;
}

QRect inkBox(const QImage &ink)
{
    QRect box;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (ink.pixelIndex(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}


// A round of the course's `words` only: every letter on the tiles as the base writes it, its
// accent and its tail inside the tile, never cut at an edge; `accented` stands higher than
// `plain`.
void expectAccentsOnTiles(const QStringList &words, QChar accented, QChar plain)
{
    games::Pool = games::GamesPool();
    for (int i = 1; i <= wordbase::ItemCount; ++i)
        if (words.contains(wordbase::ItemText[i]))
            games::Pool.add(i);
    ASSERT_EQ(games::Pool.Count, words.size());
    games::PreparePool(games::Pool, games::PoolGame::WordSearch);
    Pseudo_Form->NewRound();
    ASSERT_EQ(Pseudo_Form->board.placedCount(), words.size());
    EXPECT_GE(Pseudo_Form->lettering().font.pixelSize(), controls::ReadablePixels);
    for (const games::HiddenWordEntry &w : Pseudo_Form->board.words()) {
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&w](const QString &t) { return t.toUpper() == w.word; }))
            << w.word.toStdString();
        for (int i = 0; i < w.length(); ++i) {
            TKostka *tile = Pseudo_Form->Tiles[w.cell(i).x()][w.cell(i).y()];
            ASSERT_EQ(tile->Znak, w.word[i]);
            if (tile->Znak == u' ')
                continue;
            SCOPED_TRACE(QString(tile->Znak).toStdString());
            const QRect ink = inkBox(letterInk(tile));
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.top(), 1);
            EXPECT_LE(ink.bottom(), tile->height() - 2);
            EXPECT_GE(ink.left(), 1);
            EXPECT_LE(ink.right(), tile->width() - 2);
        }
    }
    const auto topOf = [](QChar letter) {
        TKostka *tile = Pseudo_Form->Tiles[1][1];
        const QChar kept = tile->Znak;
        tile->Znak = letter;
        const int top = inkBox(letterInk(tile)).top();
        tile->Znak = kept;
        return top;
    };
    EXPECT_LT(topOf(accented) + 2, topOf(plain));
}

} // namespace

// German and Russian capitals keep their accents on the tiles ("FRÜHSTÜCK", "ХОРОШИЙ").
TEST_F(GamesWindows, WordSearchTilesShowTheAccentsOfGermanCapitals)
{
    openCourse(QStringLiteral("niemiecki"));
    expectAccentsOnTiles({QStringLiteral("das Frühstück"), QStringLiteral("die Schülerin")}, u'Ü', u'U');
    shot(Pseudo_Form, QStringLiteral("word_search_german_accents"));
}

TEST_F(GamesWindows, WordSearchTilesShowTheAccentsOfRussianCapitals)
{
    openCourse(QStringLiteral("rosyjski"));
    expectAccentsOnTiles({QStringLiteral("хороший"), QStringLiteral("маленький")}, u'Й', u'И');
    shot(Pseudo_Form, QStringLiteral("word_search_russian_accents"));
}

TEST_F(GamesWindows, RussianWordSearchHidesCyrillicWords)
{
    openCourse(QStringLiteral("rosyjski"));
    games::BuildPoolByFilters(games::Pool, 0, 0);
    games::PreparePool(games::Pool, games::PoolGame::WordSearch);
    Pseudo_Form->NewRound();
    ASSERT_GE(Pseudo_Form->board.placedCount(), 10);
    for (const auto &w : Pseudo_Form->board.words())
        EXPECT_GE(w.word[0].unicode(), 0x0400) << w.word.toStdString();
    const QChar corner = Pseudo_Form->Tiles[15][15]->Znak;
    EXPECT_TRUE(corner == u' ' || (corner.unicode() >= 0x0410 && corner.unicode() <= 0x042F));
    shot(Pseudo_Form, QStringLiteral("word_search_russian"));
    // A hole of the grid takes a press like a tile: hole to hole is a miss.
    QPoint hole;
    for (int c = 1; c <= games::GridSize && hole.isNull(); ++c)
        for (int r = 1; r <= games::GridSize && hole.isNull(); ++r)
            if (Pseudo_Form->board.isBlank(c, r))
                hole = QPoint(c, r);
    ASSERT_FALSE(hole.isNull());
    const QPoint inFrame(TGridFrame::Margin + (hole.x() - 1) * TPseudo_Form::CellWidth + 5,
                         TGridFrame::Margin + (hole.y() - 1) * TPseudo_Form::CellHeight + 5);
    QTest::mouseClick(Pseudo_Form->DxRamka, Qt::LeftButton, Qt::NoModifier, inFrame);
    EXPECT_EQ(Pseudo_Form->board.selectionStart(), hole);
    QTest::mouseClick(Pseudo_Form->DxRamka, Qt::LeftButton, Qt::NoModifier, inFrame);
    EXPECT_EQ(Pseudo_Form->evaluationDelay(), TPseudo_Form::FrameEvaluationDelayMs);
    Pseudo_Form->EvaluateMark();
    EXPECT_EQ(Pseudo_Form->board.misses(), 1);
    findEveryWord(Pseudo_Form);
    EXPECT_TRUE(Pseudo_Form->board.finished());
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_TRUE(messages.infos[0].startsWith(u"Całkiem nieźle!")) << messages.infos[0].toStdString();
    shot(Pseudo_Form, QStringLiteral("word_search_russian_end"));
}

TEST_F(GamesWindows, AMarkOnTheGridFrameIsJudgedSoonerAndFramesTheWordFound)
{
    openCourse(QStringLiteral("angielski"));
    games::BuildPoolByFilters(games::Pool, 0, 0);
    games::PreparePool(games::Pool, games::PoolGame::WordSearch);
    Pseudo_Form->NewRound();
    ASSERT_GE(Pseudo_Form->board.placedCount(), 2);

    // On the tiles the mark waits 800 ms.
    const games::HiddenWordEntry first = Pseudo_Form->board.words()[0];
    click(Pseudo_Form->Tiles[first.column][first.row]);
    click(Pseudo_Form->Tiles[first.cell(first.length() - 1).x()][first.cell(first.length() - 1).y()]);
    EXPECT_EQ(Pseudo_Form->evaluationDelay(), TPseudo_Form::EvaluationDelayMs);
    Pseudo_Form->EvaluateMark();
    EXPECT_EQ(Pseudo_Form->foundFramesUsed(), 0);

    // The frame's cells (what shows of it in play are the holes): 400 ms, then the word is
    // framed over its run, across or down.
    for (int i = 1; i < Pseudo_Form->board.placedCount() && i <= 2; ++i) {
        const games::HiddenWordEntry w = Pseudo_Form->board.words()[i];
        const QPoint z = w.cell(w.length() - 1);
        Pseudo_Form->FramePress(z.x(), z.y());
        Pseudo_Form->FramePress(w.column, w.row);
        EXPECT_EQ(Pseudo_Form->evaluationDelay(), TPseudo_Form::FrameEvaluationDelayMs);
        QElapsedTimer t;
        t.start();
        waitWhile([] { return Pseudo_Form->evaluationPending(); });
        EXPECT_GE(t.elapsed(), 350);
        EXPECT_TRUE(Pseudo_Form->board.words()[i].found);
        ASSERT_EQ(Pseudo_Form->foundFramesUsed(), i);
        const QRect expected(TPseudo_Form::GridLeft + (w.column - 1) * TPseudo_Form::CellWidth,
                             TPseudo_Form::GridTop + (w.row - 1) * TPseudo_Form::CellHeight,
                             w.down ? TPseudo_Form::CellWidth : w.length() * TPseudo_Form::CellWidth,
                             w.down ? w.length() * TPseudo_Form::CellHeight : TPseudo_Form::CellHeight);
        EXPECT_TRUE(Pseudo_Form->FoundFrames[i]->isVisible());
        EXPECT_EQ(Pseudo_Form->FoundFrames[i]->geometry(), expected);
    }
    // The same word marked again on the frame is a miss.
    const int misses = Pseudo_Form->board.misses();
    const games::HiddenWordEntry again = Pseudo_Form->board.words()[1];
    Pseudo_Form->FramePress(again.column, again.row);
    Pseudo_Form->FramePress(again.cell(again.length() - 1).x(), again.cell(again.length() - 1).y());
    Pseudo_Form->EvaluateMark();
    EXPECT_EQ(Pseudo_Form->board.misses(), misses + 1);
    shot(Pseudo_Form, QStringLiteral("word_search_frame_marks"));

    // A new round takes the frames away.
    Pseudo_Form->NewRound();
    EXPECT_EQ(Pseudo_Form->foundFramesUsed(), 0);
    EXPECT_FALSE(Pseudo_Form->FoundFrames[1]->isVisible());
}

TEST_F(GamesWindows, MemoryBothSizesToTheirEnds)
{
    openCourse(QStringLiteral("angielski"));
    games::BuildPoolByFilters(games::Pool, 0, 0);
    games::PreparePool(games::Pool, games::PoolGame::Memory);
    MemoryForm->StartRound(1);
    ASSERT_TRUE(MemoryForm->isVisible());
    EXPECT_EQ(MemoryForm->board.cardCount(), 16);
    EXPECT_FALSE(MemoryForm->img_picture->pixmap().isNull());
    EXPECT_EQ(MemoryForm->img_picture->pos(), QPoint(TMemoryForm::BoardLeft + 120, TMemoryForm::BoardTop + 48));

    // A wrong pair turns back after the pause; clicks in the pause do nothing.
    const int n = MemoryForm->board.pairCount();
    int w1 = 0, w2 = 0, m1 = 0;
    for (int place : MemoryForm->board.places()) {
        const int t = MemoryForm->board.textAt(place);
        if (t == 1)
            w1 = place;
        if (t == 2)
            w2 = place;
        if (t == 1 + n)
            m1 = place;
    }
    click(MemoryForm->back[w1]);
    click(MemoryForm->back[w2]);
    EXPECT_TRUE(MemoryForm->pausing());
    shot(MemoryForm, QStringLiteral("memory_small_turned"));
    click(MemoryForm->back[m1]);
    EXPECT_FALSE(MemoryForm->board.faceUp(m1));
    waitWhile([] { return MemoryForm->pausing(); });
    EXPECT_FALSE(MemoryForm->board.faceUp(w1));
    EXPECT_EQ(MemoryForm->lbl_proby->Caption(), u"1");

    playMemory(MemoryForm);
    EXPECT_TRUE(MemoryForm->board.finished());
    EXPECT_EQ(MemoryForm->board.moves(), 9);
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_EQ(messages.infos[0], u"Gratulacje! Świetny wynik! Wybierz przycisk \"losuj\" i spróbuj z nowym zestawem słów!");
    EXPECT_TRUE(MemoryForm->btn_losuj->isVisible());
    EXPECT_TRUE(MemoryForm->AALabel[8]->isVisible());
    shot(MemoryForm, QStringLiteral("memory_small_end"));

    // A found word plays its recording.
    click(MemoryForm->AALabel[1]);
    ASSERT_EQ(played.size(), 1);
    const QString code = QStringLiteral("%1").arg(wordbase::ItemCode[MemoryForm->foundItem(1)], 5, 10, QLatin1Char('0'));
    EXPECT_TRUE(played[0].endsWith(code + ".ogg") || played[0].endsWith(code + ".wav")) << played[0].toStdString();

    MemoryForm->StartRound(3);
    EXPECT_EQ(MemoryForm->board.cardCount(), 30);
    EXPECT_EQ(MemoryForm->img_picture->pos(), QPoint(TMemoryForm::BoardLeft, TMemoryForm::BoardTop));
    shot(MemoryForm, QStringLiteral("memory_big"));
    playMemory(MemoryForm);
    EXPECT_EQ(messages.infos.value(1),
              u"Gratulacje! Świetny wynik! Wybierz przycisk \"losuj\" i spróbuj z nowym zestawem słów!");
}

// Cards with a real dictionary's texts: a long single word and a meaning of several lines
// show whole on their card, stepped down to a readable size where they must be; a text too
// long for any readable size shows the lines that fit, marked as cut.
TEST_F(GamesWindows, MemoryCardsShowLongTextsWhole)
{
    openCourse(QStringLiteral("angielski"));
    games::BuildPoolByFilters(games::Pool, 0, 0);
    games::PreparePool(games::Pool, games::PoolGame::Memory);
    MemoryForm->StartRound(3);
    QString meaning;
    while (meaning.size() < 450)
        meaning += QStringLiteral("przypuszczalny, domniemany, prawdopodobny; ");
    // "charakterystyczna," is wider than the card in bold at the smallest readable size, not in
    // the regular weight.
    QString typical;
    while (typical.size() < 450)
        typical += QStringLiteral("cecha charakterystyczna, typowa właściwość; znamienny, wyróżniający; ");
    struct Case {
        QString text;
        bool cut;
        bool bold;  // given up only where the narrower regular weight shows the text whole, or
                    // keeps whole a word that bold would break
    };
    // Inside the margin a word of 15 letters ("przypuszczalnie", "prawdopodobnie,") is wider
    // than the card in bold at the smallest readable size; of 17 letters, even in the regular
    // weight, where the condensed cut keeps it whole.
    const Case cases[] = {
        {QStringLiteral("dom"), false, true},
        {QStringLiteral("przypuszczalnie"), false, false},
        {QStringLiteral("garden30 (n)"), false, true},
        {QStringLiteral("воскресенье"), false, true},
        {QStringLiteral("Geschwindigkeiten"), false, false},
        {QStringLiteral("Krankenhausbetten"), false, false},
        {QStringLiteral("das Krankenhaus (n)"), false, true},
        {QStringLiteral("prawdopodobnie, zapewne, chyba"), false, false},
        {QStringLiteral("prawdopodobnie, przypuszczalnie, zapewne, najpewniej, chyba"), false, false},
        {meaning.left(450), true, false},
        {typical.left(450), true, false},
    };
    const QFont full = SkinFont(QStringLiteral("Verdana"), 11, true);
    int k = 0;
    for (int place : MemoryForm->board.places()) {
        const Case &c = cases[k++ % std::size(cases)];
        SCOPED_TRACE(c.text.toStdString());
        TMemoryCard *card = MemoryForm->back[place];
        card->Text = c.text;
        card->FaceUp = true;
        card->WordCard = k % 2;
        card->update();
        const controls::FittedText fit = card->Fitted();
        const int m = controls::TextMargin;
        const QRect area = card->rect().adjusted(m, m, -m, -m);
        EXPECT_TRUE(controls::FitsWrapped(fit.font, fit.text, area.size()));
        EXPECT_GE(fit.font.pixelSize(), controls::ReadablePixels);
        EXPECT_EQ(fit.cut, c.cut);
        EXPECT_EQ(fit.text.endsWith(QStringLiteral("…")), c.cut);
        if (!c.cut) {
            EXPECT_EQ(fit.text, c.text);
        }
        if (c.text.size() <= 3) {
            EXPECT_EQ(fit.font, full);
        }
        EXPECT_EQ(fit.font.bold(), c.bold);
        // Lines break between words: every word shown is a word of the text, but the last one
        // of a cut text, which ends in the cut mark.
        QStringList shownWords = fit.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (c.cut)
            shownWords.removeLast();
        const QStringList words = c.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString &w : shownWords)
            EXPECT_TRUE(words.contains(w)) << qPrintable(w);
        // No letter comes within the margin of the card's edge, where the old layout cut
        // "przypuszczalnie" and later touched the border with "garden30 (n)" and the top with
        // a long meaning.
        const QImage face = card->grab().toImage();
        card->Text.clear();
        const QImage blank = card->grab().toImage();
        card->Text = c.text;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                if (area.contains(x, y))
                    continue;
                ASSERT_EQ(face.pixelColor(x, y), blank.pixelColor(x, y)) << x << "," << y;
            }
        }
    }
    shot(MemoryForm, QStringLiteral("memory_long_texts"));
}

TEST_F(GamesWindows, RussianMemoryUntilThePoolRunsOut)
{
    openCourse(QStringLiteral("rosyjski"));
    games::BuildPoolByFilters(games::Pool, 0, 0);
    games::PreparePool(games::Pool, games::PoolGame::Memory);
    MemoryForm->StartRound(3);
    shot(MemoryForm, QStringLiteral("memory_big_russian"));
    for (int rounds = 1;; ++rounds) {
        ASSERT_LT(rounds, 20);
        playMemory(MemoryForm);
        if (!MemoryForm->btn_losuj->isVisible())
            break;
        click(MemoryForm->btn_losuj);
    }
    // The last round ends with the short message and no further round.
    EXPECT_FALSE(MemoryForm->btn_losuj->isVisible());
    EXPECT_EQ(messages.infos.last(), u"Gratulacje! Świetny wynik!");
    EXPECT_LE(games::Pool.Usable, 15);
}

TEST_F(GamesWindows, MatchingExerciseFromTheExerciseListEntry)
{
    openCourse(QStringLiteral("angielski"));
    startMatchingEntry(QStringLiteral("ust_nie_ma.ust"));
    EXPECT_FALSE(frmLaczenie->isVisible());

    // The entry of the exercise list under which the result is kept.
    results::TCwInfo &entry = results::cw_info[++results::CwInfoCount];
    entry.Name = QStringLiteral("ust_zwroty.ust");
    entry.Title = QStringLiteral("Zwroty na co dzień");
    entry.Kind = 99;
    startMatchingEntry(QStringLiteral("ust_zwroty.ust"));
    ASSERT_TRUE(frmLaczenie->isVisible());
    EXPECT_EQ(frmLaczenie->Polecenie->Caption(), u"Połącz zwrot angielski z jego polskim znaczeniem.");
    const int n = frmLaczenie->board.count();
    ASSERT_EQ(n, 8);
    for (int i = 0; i < n; ++i) {
        EXPECT_GE(frmLaczenie->LeftCards[i]->x(), 0);
        EXPECT_LE(frmLaczenie->RightCards[i]->geometry().right(), 1023);
    }

    // Six right, the last two crossed.
    for (int i = 0; i < n; ++i) {
        click(frmLaczenie->LeftBalls[i]);
        if (i == n - 2)
            shot(frmLaczenie, QStringLiteral("matching_connecting"));
        if (i < n - 2)
            click(frmLaczenie->RightBalls[i]);
        else
            click(frmLaczenie->RightCards[i == n - 2 ? n - 1 : n - 2]);
    }
    EXPECT_FALSE(frmLaczenie->RightBalls[0]->isVisible());
    // A card already taken cannot be connected twice; pressing a connected ball again frees
    // its card.
    click(frmLaczenie->LeftBalls[0]);
    EXPECT_TRUE(frmLaczenie->RightBalls[0]->isVisible());
    click(frmLaczenie->RightCards[1]);
    EXPECT_NE(frmLaczenie->board.ball(0).right, 1);
    click(frmLaczenie->RightBalls[0]);

    click(frmLaczenie->btn_Spr);
    EXPECT_EQ(frmLaczenie->LastScore, 75);
    EXPECT_EQ(frmLaczenie->Panel_wynik->Wynik(), 75);
    EXPECT_TRUE(frmLaczenie->btnPopraw->isVisible());
    EXPECT_EQ(frmLaczenie->btn_Spr->Caption(), u"Jeszcze raz");
    shot(frmLaczenie, QStringLiteral("matching_checked"));
    // Red lines for the two wrong connections.
    const QImage area = frmLaczenie->AreaPicture();
    bool red = false;
    for (int y = 0; y < area.height() && !red; ++y)
        for (int x = 0; x < area.width() && !red; ++x)
            red = area.pixelColor(x, y).red() > 200 && area.pixelColor(x, y).green() < 60;
    EXPECT_TRUE(red);

    int recorded = -1;
    for (int k = 1; k <= results::CwInfoCount; ++k)
        if (results::cw_info[k].Name == u"ust_zwroty.ust")
            recorded = results::cw_info[k].Score;
    EXPECT_EQ(recorded, 75);
    EXPECT_TRUE(QFileInfo::exists(paths::UserDir + paths::BaseId));

    click(frmLaczenie->btnPopraw);
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(frmLaczenie->board.ball(i).correct);
    shot(frmLaczenie, QStringLiteral("matching_corrected"));

    click(frmLaczenie->btn_Spr); // "Jeszcze raz"
    EXPECT_EQ(frmLaczenie->btn_Spr->Caption(), u"Sprawdź");
    EXPECT_FALSE(frmLaczenie->Panel_wynik->isVisible());
    EXPECT_EQ(frmLaczenie->board.count(), 8);
    EXPECT_FALSE(frmLaczenie->board.ball(0).connected);
    click(frmLaczenie->btnWroc);
    EXPECT_FALSE(frmLaczenie->isVisible());
    EXPECT_TRUE(frmLaczenie->LeftCards.isEmpty());

    // Started from a modal exercise list, the exercise is the modal window then, so the list
    // does not keep the learner's presses from it.
    QDialog list;
    bool onTop = false;
    QTimer::singleShot(0, [&] {
        startMatchingEntry(QStringLiteral("ust_zwroty.ust"));
        onTop = QApplication::activeModalWidget() == frmLaczenie;
        click(frmLaczenie->btnWroc);
        list.reject();
    });
    list.exec();
    EXPECT_TRUE(onTop);
    startMatchingEntry(QStringLiteral("ust_zwroty.ust"));
    EXPECT_EQ(frmLaczenie->windowModality(), Qt::NonModal);
}

TEST_F(GamesWindows, MatchingExerciseOfABrokenFileShowsWhatWasRead)
{
    openCourse(QStringLiteral("rosyjski"));
    const QString good = install.path() + "db/rosyjski/bonus/ustaw/slowa.xml";
    QByteArray bytes = readFileBytes(good);
    ASSERT_FALSE(bytes.isEmpty());
    // Broken after the third pair.
    int cut = -1;
    for (int k = 0; k < 4; ++k)
        cut = int(bytes.indexOf("</para>", cut + 1));
    bytes = bytes.left(cut) + "</par></pary></body></cwiczenie>";
    ASSERT_TRUE(install.writeFile("db/rosyjski/bonus/ustaw/zepsute.xml", bytes));
    startMatchingEntry(QStringLiteral("ust_zepsute.ust"));
    ASSERT_TRUE(frmLaczenie->isVisible());
    EXPECT_EQ(frmLaczenie->board.count(), 3);
    EXPECT_FALSE(frmLaczenie->Polecenie->Caption().isEmpty());
    shot(frmLaczenie, QStringLiteral("matching_russian_broken"));

    // A file without pairs shows its instruction; its check scores nothing and records nothing.
    ASSERT_TRUE(install.writeFile("db/rosyjski/bonus/ustaw/puste.xml",
                                  "<cwiczenie><config/><body><polecenie id=\"0\">Brak par</polecenie><pary/></body></cwiczenie>"));
    startMatchingEntry(QStringLiteral("ust_puste.ust"));
    EXPECT_EQ(frmLaczenie->board.count(), 0);
    EXPECT_EQ(frmLaczenie->Polecenie->Caption(), u"Brak par");
    click(frmLaczenie->btn_Spr);
    EXPECT_EQ(frmLaczenie->LastScore, 0);
    EXPECT_FALSE(frmLaczenie->btnPopraw->isVisible());
    frmLaczenie->grab();

    startMatchingEntry(QStringLiteral("ust_slowa.ust"));
    const int n = frmLaczenie->board.count();
    ASSERT_GE(n, 4);
    for (int i = 0; i < n; ++i) {
        click(frmLaczenie->LeftBalls[i]);
        click(frmLaczenie->RightBalls[i]);
    }
    click(frmLaczenie->btn_Spr);
    EXPECT_EQ(frmLaczenie->LastScore, 100);
    EXPECT_FALSE(frmLaczenie->btnPopraw->isVisible());
    shot(frmLaczenie, QStringLiteral("matching_russian_all_right"));
}

// A file of many pairs shows as many as the screen holds, every card on it; a file over the
// size cap is told, not dropped without a word.
TEST_F(GamesWindows, MatchingExerciseShowsWhatTheScreenHoldsAndTellsAnOversizedFile)
{
    openCourse(QStringLiteral("angielski"));
    QByteArray many = "<cwiczenie><config/><body><polecenie id=\"0\">Dużo par</polecenie><pary>";
    for (int i = 0; i < 2000; ++i)
        many += "<para id=\"" + QByteArray::number(i) + "\">w" + QByteArray::number(i) + "=s" + QByteArray::number(i) + "</para>";
    many += "</pary></body></cwiczenie>";
    ASSERT_TRUE(install.writeFile("db/angielski/bonus/ustaw/duzo.xml", many));
    startMatchingEntry(QStringLiteral("ust_duzo.ust"));
    ASSERT_TRUE(frmLaczenie->isVisible());
    EXPECT_EQ(frmLaczenie->board.count(), games::MaxMatchingPairs);
    EXPECT_EQ(frmLaczenie->LeftCards.size(), games::MaxMatchingPairs);
    for (auto *card : frmLaczenie->LeftCards + frmLaczenie->RightCards) {
        EXPECT_GE(card->y(), 50);
        EXPECT_FALSE(card->geometry().intersects(frmLaczenie->btn_Spr->geometry()));
        EXPECT_FALSE(card->geometry().intersects(frmLaczenie->btnPopraw->geometry()));
    }
    shot(frmLaczenie, QStringLiteral("matching_many_pairs"));

    QByteArray huge = "<cwiczenie><config/><body><pary><para id=\"1\">a=b</para></pary></body></cwiczenie>";
    huge += QByteArray(int(exercisexml::MaxFileBytes) + 1 - int(huge.size()), ' ');
    ASSERT_TRUE(install.writeFile("db/angielski/bonus/ustaw/gigant.xml", huge));
    messages.infos.clear();
    // Told in the program's own message box, as every other message, not in the error box of
    // the windowing system.
    QStringList errorBoxes;
    const auto keptErrorBox = BonusHooks.errorBox;
    BonusHooks.errorBox = [&errorBoxes](const QString &text) { errorBoxes << text; };
    startMatchingEntry(QStringLiteral("ust_gigant.ust"));
    BonusHooks.errorBox = keptErrorBox;
    EXPECT_EQ(messages.infos, QStringList{"Plik ćwiczenia gigant.xml jest za duży (4097 KB): plik ćwiczenia ma "
                                          "najwyżej 4096 KB."});
    EXPECT_TRUE(errorBoxes.isEmpty());
    EXPECT_EQ(frmLaczenie->board.count(), 0);
}

// Pairs of a real dictionary: a meaning too long for one line of the widest card takes two at
// a readable size and shows whole; one longer still shows the two lines that fit, marked as
// cut. No line runs past the card's paper.
TEST_F(GamesWindows, MatchingCardsShowLongTextsOnTwoLines)
{
    openCourse(QStringLiteral("angielski"));
    QString meaning;
    while (meaning.size() < 450)
        meaning += QStringLiteral("przypuszczalny, domniemany, prawdopodobny; ");
    meaning = meaning.left(450).trimmed();
    const QString twoLines = QStringLiteral("coś, co jest typowe i charakterystyczne dla danej osoby, rzeczy lub miejsca");
    QByteArray xml = "<cwiczenie><config/><body><polecenie id=\"0\">Połącz</polecenie><pary>";
    const QStringList rights{QStringLiteral("dom"), twoLines, meaning};
    for (int i = 0; i < rights.size(); ++i)
        xml += "<para id=\"" + QByteArray::number(i) + "\">w" + QByteArray::number(i) + "=" + rights[i].toUtf8() + "</para>";
    xml += "</pary></body></cwiczenie>";
    ASSERT_TRUE(install.writeFile("db/angielski/bonus/ustaw/dlugie.xml", xml));
    startMatchingEntry(QStringLiteral("ust_dlugie.ust"));
    ASSERT_TRUE(frmLaczenie->isVisible());
    ASSERT_EQ(frmLaczenie->board.count(), 3);
    shot(frmLaczenie, QStringLiteral("matching_long_texts"));
    struct Case {
        QString text;
        int lines;
        bool cut;
    };
    const Case cases[] = {{rights[0], 1, false}, {twoLines, 2, false}, {meaning, 2, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TLaczenieAlphaFrame *card = nullptr;
        for (TLaczenieAlphaFrame *r : frmLaczenie->RightCards)
            if (r->Text == c.text)
                card = r;
        ASSERT_NE(card, nullptr);
        const controls::FittedText shown = card->Fitted();
        EXPECT_EQ(shown.cut, c.cut);
        EXPECT_EQ(shown.text.endsWith(controls::CutMark), c.cut);
        if (!c.cut) {
            EXPECT_EQ(shown.text, c.text);
        }
        EXPECT_GE(shown.font.pixelSize(), controls::ReadablePixels);
        // The paper of a right card: from its rounded end in to the piece the line joins.
        const QRect paper(6, 3, card->width() - 35 - 12, card->height() - 6);
        EXPECT_TRUE(controls::FitsWrapped(shown.font, shown.text, paper.size()));
        EXPECT_EQ(WideCalcTextRect(shown.font, paper, shown.text, DT_WORDBREAK).height(),
                  c.lines * WideTextHeight(shown.font, shown.text));
        // Ink on the card only where its text is: the text drawn, none of it past the paper.
        const QImage face = card->grab().toImage();
        const QString kept = card->Text;
        card->Text.clear();
        const QImage blank = card->grab().toImage();
        card->Text = kept;
        QRect ink;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixel(x, y) != blank.pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
        EXPECT_FALSE(ink.isEmpty());
        EXPECT_TRUE(paper.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        EXPECT_GE(ink.height(), (c.lines - 1) * WideTextHeight(shown.font, shown.text));
    }
}

TEST_F(GamesWindows, WordSearchWithNothingToHideDoesNotOpen)
{
    openCourse(QStringLiteral("angielski"));
    games::Pool.clear();
    for (int i = 1; i <= wordbase::ItemCount && games::Pool.Count < 20; ++i)
        if (games::IsGameUnit(i) && wordbase::ItemText[i].size() == 3)
            games::Pool.add(i);
    ASSERT_EQ(games::Pool.Count, 20);
    games::PreparePool(games::Pool, games::PoolGame::WordSearch);
    Pseudo_Form->NewRound();
    EXPECT_FALSE(Pseudo_Form->isVisible());
    EXPECT_EQ(messages.infos, QStringList{"Za mało słówek..."});
}
