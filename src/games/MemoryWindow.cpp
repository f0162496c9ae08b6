/*
 * Lays a MemoryBoard out as 30 card widgets, which are made once and then shown, moved and filled
 * per round. A click goes to board.turn(). A second card starts the single-shot pause, whose
 * timeout runs ResolveTurn(), which calls board.resolve(), lists a found pair and ends the round
 * when the board is finished. The board holds every rule, and the window only mirrors its state
 * through placeCards(), refreshCards() and refreshCounts(). A click on a found-word label plays
 * that word's recording.
 */
#include "games/MemoryWindow.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "controls/TakingInput.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"
#include "games/GameSound.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"
#include "sound/WordSound.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

TMemoryForm *MemoryForm = nullptr;

namespace {

constexpr int PanelLeft = 784;

// Places run row-major in six columns. For example, place 8 is column 1, row 1, so it lands at
// (40+118, 130+82) = (158, 212). Mode 1 shifts its 4 x 4 block by (120, 48), which moves that card
// to (278, 260).
QPoint placeOrigin(int place, int mode)
{
    const int column = (place - 1) % games::MemoryColumns, row = (place - 1) / games::MemoryColumns;
    QPoint p(TMemoryForm::BoardLeft + column * TMemoryForm::CardWidth, TMemoryForm::BoardTop + row * TMemoryForm::CardHeight);
    if (mode == 1)
        p += QPoint(TMemoryForm::SmallShiftX, TMemoryForm::SmallShiftY);
    return p;
}

} // namespace

TMemoryCard::TMemoryCard(int place, QWidget *parent) : QWidget(parent), m_place(place)
{
    setObjectName(QStringLiteral("back_%1").arg(place));
    setCursor(Qt::PointingHandCursor);
    resize(TMemoryForm::CardWidth, TMemoryForm::CardHeight);
}

void TMemoryCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const quint32 skinHandle = RoadHooks.skin.Handle;
    const QString picture = FaceUp ? QStringLiteral("MEMORY_FACE") : WordCard ? QStringLiteral("MEMORY_BACK1") : QStringLiteral("MEMORY_BACK2");
    // Without the skin picture, a plain face or back is filled inside a 2-pixel border.
    if (skin::HasPicture(skinHandle, picture))
        skin::Stretch(p, skinHandle, picture, 0, 0, width(), height());
    else
        p.fillRect(rect().adjusted(2, 2, -2, -2), FaceUp ? QColor(Qt::white) : QColor(31, 78, 121));
    if (!FaceUp)
        return;
    p.setRenderHint(QPainter::TextAntialiasing);
    const controls::FittedText fitted = Fitted();
    p.setFont(fitted.font);
    p.setPen(WordCard ? QColor(0x1f, 0x4e, 0x79) : QColor(0x1d, 0x5f, 0x58));
    const QRect area = textArea();
    // The wrapped height is measured first so that the lines can be centred vertically in the text
    // area.
    const int h = WideCalcTextRect(fitted.font, area, fitted.text, DT_CENTER | DT_WORDBREAK).height();
    QRect lines(area.left(), area.top() + (area.height() - h) / 2, area.width(), h);
    WideDrawText(p, lines, fitted.text, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
}

QRect TMemoryCard::textArea() const
{
    // Clear of the card's border, as a text in a window is of the window's edge.
    const int m = controls::TextMargin;
    return rect().adjusted(m, m, -m, -m);
}

controls::FittedText TMemoryCard::Fitted() const
{
    // The fit is cached against the text alone. m_fittedFor starts empty, so the first call always
    // computes.
    if (m_fittedFor == Text)
        return *m_fitted;
    const QSize room = textArea().size();
    const QFont bold = SkinFont(QStringLiteral("Verdana"), 11, true);
    QFont regular = bold;
    regular.setBold(false);
    // The condensed cut of the same face.
    const QFont condensed = SkinFont(QStringLiteral("Trebuchet MS"), 11);
    m_fitted = controls::FitWrapped(bold, Text, room);
    m_fittedFor = Text;
    // A long word (17 letters may be drawn) is too wide for a card in bold even at the smallest
    // readable size: a narrower face is taken where it shows the text whole, or keeps whole a
    // word the wider one broke; first the regular weight, then the condensed cut.
    for (const QFont &narrower : {regular, condensed}) {
        // Once the current fit shows the whole text, no narrower face is tried.
        if (m_fitted->text == Text)
            break;
        const controls::FittedText narrow = controls::FitWrapped(narrower, Text, room);
        // A narrower fit replaces the current one only when it shows everything, or when it avoids
        // breaking a word that the current fit breaks.
        if (narrow.text == Text || (m_fitted->brokenWord && !narrow.brokenWord))
            m_fitted = narrow;
    }
    return *m_fitted;
}

void TMemoryCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(m_place);
}

TMemoryForm::TMemoryForm(QWidget *parent)
    : TGameScreen(QStringLiteral("MemoryForm"), QStringLiteral("Memory"), QStringLiteral("bonus.html#memory"), parent)
{
    img_picture = new QLabel(this);
    img_picture->setObjectName(QStringLiteral("img_picture"));
    // The picture area covers the full 6 x 5 board.
    img_picture->setGeometry(BoardLeft, BoardTop, games::MemoryColumns * CardWidth, 5 * CardHeight);
    for (int place = 1; place <= games::MemoryPlaces; ++place) {
        back[place] = new TMemoryCard(place, this);
        // Cards start at their mode-3 positions and hidden. placeCards() moves and shows them for
        // the round's mode.
        back[place]->move(placeOrigin(place, 3));
        back[place]->hide();
        connect(back[place], &TMemoryCard::clicked, this, &TMemoryForm::CardClick);
    }

    const QFont text = SkinFont(QStringLiteral("Verdana"), 10, true);
    road::MakeLabel(this, QRect(BoardLeft, 70, 700, 28), SkinFont(QStringLiteral("Verdana"), 14, true),
                    QStringLiteral("Odkrywaj po dwie karty i znajdź słowa z ich znaczeniami."));
    road::MakeLabel(this, QRect(PanelLeft, BoardTop, 140, 20), text, QStringLiteral("Ruchy:"));
    lbl_proby = road::MakeLabel(this, QRect(PanelLeft + 150, BoardTop, 60, 20), text);
    road::MakeLabel(this, QRect(PanelLeft, BoardTop + 26, 140, 20), text, QStringLiteral("Znalezione pary:"));
    lbl_znaleziono = road::MakeLabel(this, QRect(PanelLeft + 150, BoardTop + 26, 60, 20), text);
    road::MakeLabel(this, QRect(PanelLeft, BoardTop + 66, 200, 20), text, QStringLiteral("Znalezione:"));
    // Labels 1..15 are used, and index 0 of AALabel stays empty.
    for (int i = 1; i <= 15; ++i) {
        AALabel[i] = road::MakeLabel(this, QRect(PanelLeft, BoardTop + 90 + (i - 1) * 22, 220, 20),
                                     SkinFont(QStringLiteral("Tahoma"), 9));
        AALabel[i]->setObjectName(QStringLiteral("AALabel%1").arg(i));
        AALabel[i]->setCursor(Qt::PointingHandCursor);
        AALabel[i]->hide();
        connect(AALabel[i], &TAALabel::clicked, this, [this, i] { FoundWordClick(i); });
    }
    btn_losuj = road::MakeButton(this, QStringLiteral("Jeszcze raz"), QRect(836, 646, 160, 32));
    btn_losuj->hide();
    // The pool keeps the marks of earlier rounds, so the next round draws other words.
    connect(btn_losuj, &TKvResButton::clicked, this, [this] { StartRound(board.mode()); });

    // Single-shot, so each second card resolves once, after PairPauseMs.
    m_pause.setSingleShot(true);
    m_pause.setInterval(PairPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &TMemoryForm::ResolveTurn);

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TMemoryForm::~TMemoryForm()
{
    // The global is cleared only when it still points to this window.
    if (MemoryForm == this)
        MemoryForm = nullptr;
}

void TMemoryForm::StartRound(int mode)
{
    // Stopping the pause keeps a pending resolve of the last round from acting on the new board.
    m_pause.stop();
    for (int i = 1; i <= 15; ++i)
        AALabel[i]->hide();
    // The leading 0 keeps index 0 unused, so found label i matches m_foundItems[i].
    m_foundItems = {0};
    btn_losuj->hide();
    // On failure the message is shown and the window is not shown, since ShowTakingInput is never
    // reached.
    if (!board.start(games::Pool, mode, dbparams::ForeignLanguage)) {
        core::messages().info(QStringLiteral("Za mało słówek..."));
        return;
    }

    // The picture under the cards shows where pairs have left the board.
    img_picture->clear();
    // One of five pictures is chosen. Only modes 1 and 3 load a picture and set a background. In
    // mode 2 the picture stays cleared and the background is left as it was.
    const int n = core::randomInt(5) + 1;
    if (mode == 1 || mode == 3) {
        const QString name = mode == 1 ? QStringLiteral("bonus\\memory\\small_%1.jpg") : QStringLiteral("bonus\\memory\\big_%1.jpg");
        const QString path = platform::joinPath(paths::BaseDir, name.arg(n));
        // A missing file leaves the label cleared, but it is still moved.
        if (QFileInfo(path).isFile()) {
            const QPixmap pix(path);
            img_picture->setPixmap(pix);
            img_picture->resize(pix.size());
        }
        img_picture->move(mode == 1 ? QPoint(BoardLeft + SmallShiftX, BoardTop + SmallShiftY) : QPoint(BoardLeft, BoardTop));
        setBackground(mode == 1 ? QStringLiteral("gfx\\Memory1_tlo.png") : QStringLiteral("gfx\\Memory2_tlo.png"));
    }
    placeCards();
    refreshCounts();
    controls::ShowTakingInput(this);
}

void TMemoryForm::placeCards()
{
    // All 30 places are walked so that places unused in this round are hidden. Their text index 0
    // gives an empty text.
    for (int place = 1; place <= games::MemoryPlaces; ++place) {
        TMemoryCard *card = back[place];
        const int t = board.textAt(place);
        card->setVisible(t != 0);
        card->move(placeOrigin(place, board.mode()));
        card->WordCard = board.isWordCard(place);
        card->Text = board.text(t);
        card->FaceUp = false;
        card->update();
    }
}

void TMemoryForm::refreshCards()
{
    // Only places in use are walked. A taken card, and every card once the round is finished, is
    // hidden so that the picture shows through.
    for (int place : board.places()) {
        TMemoryCard *card = back[place];
        card->FaceUp = board.faceUp(place);
        card->setVisible(!board.taken(place) && !board.finished());
        card->update();
    }
}

void TMemoryForm::refreshCounts()
{
    lbl_proby->setCaption(QString::number(board.moves()));
    lbl_znaleziono->setCaption(QString::number(board.pairsFound()));
}

void TMemoryForm::CardClick(int place)
{
    const auto turn = board.turn(place);
    // An ignored click changes nothing, so no redraw is needed.
    if (turn == games::MemoryBoard::Turn::Ignored)
        return;
    if (turn == games::MemoryBoard::Turn::First) {
        games::PlaySkinSound(QStringLiteral("d_m_1"));
    } else {
        if (board.turnedArePair())
            games::PlaySkinSound(QStringLiteral("d_m_2"));
        // The move count has just grown in turn(), and the pair count too if this was a pair.
        refreshCounts();
        m_pause.start();
    }
    refreshCards();
}

void TMemoryForm::ResolveTurn()
{
    // Stopping the timer covers a direct call while the pause is still running.
    m_pause.stop();
    const auto r = board.resolve();
    if (r.pair) {
        // The size of m_foundItems is the next free label. The first pair gets label 1.
        const int i = int(m_foundItems.size());
        const int item = board.itemOfPair(r.pairIndex);
        // Pairs beyond the fifteenth label are not listed.
        if (i <= 15) {
            m_foundItems.append(item);
            const QString found = board.text(r.pairIndex) + QStringLiteral(" - ") + board.text(r.pairIndex + board.pairCount());
            // The caption is cut to the label's width, and the full text goes to the hint.
            AALabel[i]->setCaption(QFontMetrics(AALabel[i]->font()).elidedText(found, Qt::ElideRight, AALabel[i]->width()));
            AALabel[i]->setHintW(found);
            AALabel[i]->show();
        }
    }
    refreshCards();
    refreshCounts();
    if (r.finished)
        finishRound();
}

void TMemoryForm::finishRound()
{
    // The restart button and the longer message appear only while more than 15 pool entries are
    // still usable.
    const bool more = games::Pool.Usable > 15;
    btn_losuj->setVisible(more);
    const QString message = games::MemoryBoard::ClosingMessage(board.mode(), board.moves(), more);
    games::PlaySkinSound(QStringLiteral("d_ok"));
    // Mode 2 has no closing message, so no box opens there. The sound plays in every mode.
    if (!message.isEmpty())
        core::messages().info(message);
}

void TMemoryForm::FoundWordClick(int i)
{
    const int item = foundItem(i);
    // Labels with no found item, including 0 and indexes past the list, do nothing.
    if (item <= 0)
        return;
    const QString code = QStringLiteral("%1").arg(wordbase::ItemCode[item], 5, 10, QLatin1Char('0'));
    const QString folder = platform::joinFolder(paths::SoundRoot, QStringLiteral("D_%1\\dd_%2\\").arg(code.left(2), code.left(3)));
    QString path = platform::joinPath(folder, QString(code + QStringLiteral(".ogg")));
    if (!QFileInfo(path).isFile())
        path = platform::joinPath(folder, QString(code + QStringLiteral(".wav")));
    // A sound hook, when set, is used in place of direct playback.
    if (RoadHooks.playSound)
        RoadHooks.playSound(path, false);
    else
        sound::PlaySoundFile(path, false);
}

void TMemoryForm::closeEvent(QCloseEvent *event)
{
    // Stopping the timer keeps ResolveTurn from running after the window is closed.
    m_pause.stop();
    for (int i = 1; i <= 15; ++i)
        AALabel[i]->hide();
    TGameScreen::closeEvent(event);
}
