/*
 * Runs the word search's window over a WordSearchBoard that it owns. NewRound builds the board,
 * fits one letter font to the round's letters and shows the tiles. Presses from a tile or from the
 * grid frame go to the board; the second press of a mark starts a single-shot timer whose timeout
 * judges the mark and lists the meaning found. "Sprawdź" ends the round and lists the meanings
 * still unfound below a heading. After the end, hovering a tile frames the word whose run holds
 * that cell.
 */
#include "games/WordSearchWindow.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvResButton.h"
#include "controls/PadInt3.h"
#include "controls/SkinModule.h"
#include "controls/TextFit.h"
#include "controls/TakingInput.h"
#include "core/DatabaseParams.h"
#include "core/UserMessages.h"
#include "games/GameSound.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/BgrQColor.h"

#include <QFontMetrics>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

TPseudo_Form *Pseudo_Form = nullptr;

namespace {

constexpr int PanelLeft = 520;
constexpr int MeaningsTop = 210, MeaningPitch = 20;
// The right column: the found meanings at PanelLeft, the panel of all meanings beside them,
// 8 pixels inside the light frame of the background picture (which ends at x 994).
constexpr int FrameRight = 994;
constexpr int MeaningsPanelWidth = 186;
// 994 - 8 - 186 gives 800, and the labels' width below gives 800 - 8 - 520 = 272, so a found
// meaning's label stops 8 pixels short of the panel of all meanings.
constexpr int MeaningsPanelLeft = FrameRight - 8 - MeaningsPanelWidth;
constexpr int MeaningLabelWidth = MeaningsPanelLeft - 8 - PanelLeft;

// A meaning of 37 characters or more is cut to 36 and followed by "...".
QString listed(const QString &meaning, int keep)
{
    // Only text longer than keep is cut: with keep 36, a 36-character meaning stays whole and a
    // 40-character one becomes its first 36 plus "...".
    return meaning.size() > keep ? meaning.left(keep) + QStringLiteral("...") : meaning;
}

QFont letterFont()
{
    return SkinFont(QStringLiteral("Trebuchet MS"), 18, true);
}

QColor letterColour(const TKostka *t)
{
    using platform::toQColor;
    if (t->Wrong)
        return toQColor(0x00104A);
    if (t->NotUsed)
        return toQColor(0x225119);
    if (t->Selected || t->Face == games::FaceFound)
        return toQColor(0x004435);
    return toQColor(0x0C3E55);
}

} // namespace

TileLettering FitTileLetters(const QString &letters, const QSize &tile)
{
    // A pixel of the face's edge is kept clear on every side.
    const QSize room = tile - QSize(2, 2);
    // Each letter's tight box is shifted to start at x 0, so the union is as wide as the widest
    // single glyph and as tall as the span from the highest ink to the lowest; spaces (blank
    // cells) add nothing.
    const auto inkOf = [&letters](const QFont &f) {
        const QFontMetrics fm(f);
        QRect ink;
        for (const QChar ch : letters)
            if (!ch.isSpace())
                ink |= fm.tightBoundingRect(QString(ch)).translated(-fm.tightBoundingRect(QString(ch)).left(), 0);
        return ink;
    };
    TileLettering out;
    // StepFontDown is handed the fit test: a font passes once the union of ink fits the tile less
    // one pixel per side, 27 x 24 for a 29 x 26 tile.
    out.font = controls::StepFontDown(letterFont(), [&](const QFont &f) {
        const QRect ink = inkOf(f);
        return ink.height() <= room.height() && ink.width() <= room.width();
    });
    // The letters' ink (from the top of the highest accent to the end of the lowest tail)
    // centred in the tile.
    const QRect ink = inkOf(out.font);
    // The ink's top is negative (above the baseline), so the baseline is the top margin plus that
    // height: a tile 26 high with ink 18 high and top -14 gives (26 - 18) / 2 + 14 = 18. With no
    // ink at all (every cell blank) the font's ascent is used.
    out.baseline = ink.isEmpty() ? QFontMetrics(out.font).ascent()
                                 : (tile.height() - ink.height()) / 2 - ink.top();
    return out;
}

TKostka::TKostka(int column, int row, QWidget *parent) : QWidget(parent), m_column(column), m_row(row)
{
    // The name carries the 0-based column and row, each passed through PadInt3.
    setObjectName(QStringLiteral("K%1x%2").arg(PadInt3(column - 1), PadInt3(row - 1)));
    setCursor(Qt::PointingHandCursor);
    resize(TPseudo_Form::CellWidth, TPseudo_Form::CellHeight);
}

void TKostka::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QString picture = QStringLiteral("KOSTKA%1").arg(int(Face));
    // The skin's picture for the face ("KOSTKA1" to "KOSTKA5", from the TileFace value) is
    // stretched over the tile; without it a plain light fill is drawn one pixel inside the edge.
    if (skin::HasPicture(RoadHooks.skin.Handle, picture))
        skin::Stretch(p, RoadHooks.skin.Handle, picture, 0, 0, width(), height());
    else
        p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(250, 244, 226));
    p.setRenderHint(QPainter::TextAntialiasing);
    // Until NewRound has set the lettering, a tile shows only its face.
    if (!lettering)
        return;
    p.setFont(lettering->font);
    p.setPen(letterColour(this));
    const QString letter(Znak);
    // The letter is centred by its advance width and set on the shared baseline, so every tile of
    // the round draws its letter at the same height.
    p.drawText((width() - QFontMetrics(lettering->font).horizontalAdvance(letter)) / 2, lettering->baseline, letter);
}

void TKostka::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(m_column, m_row);
}

void TKostka::enterEvent(QEnterEvent *)
{
    emit hovered(m_column, m_row);
}

void TGridFrame::paintEvent(QPaintEvent *event)
{
    // The frame draws its style-sheet background first; the letters come on top of it.
    QFrame::paintEvent(event);
    if (!board)
        return;
    if (!lettering)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(lettering->font);
    const QFontMetrics fm(lettering->font);
    const QPoint start = board->selectionStart(), end = board->selectionEnd();
    for (int c = 1; c <= games::GridSize; ++c)
        for (int r = 1; r <= games::GridSize; ++r) {
            const QPoint cell(c, r);
            // The two ends of the current mark are drawn in a different colour, so a mark is
            // visible in the holes as well as on tiles.
            p.setPen(cell == start || cell == end ? platform::toQColor(0x003FFF) : QColor(Qt::black));
            const QString letter(board->letter(c, r));
            // The frame stands Margin pixels up and left of the first tile, so adding Margin puts
            // each letter exactly under its tile's cell.
            p.drawText(Margin + (c - 1) * TPseudo_Form::CellWidth + (TPseudo_Form::CellWidth - fm.horizontalAdvance(letter)) / 2,
                       Margin + (r - 1) * TPseudo_Form::CellHeight + lettering->baseline, letter);
        }
}

void TGridFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press at x 64 is 58 past the margin, and 58 / 29 + 1 gives column 3; presses on the left
    // or top margin give a negative offset and are dropped.
    const QPoint p = event->position().toPoint() - QPoint(Margin, Margin);
    if (p.x() >= 0 && p.y() >= 0)
        emit cellPressed(p.x() / TPseudo_Form::CellWidth + 1, p.y() / TPseudo_Form::CellHeight + 1);
}

QRect TMeaningsPanel::textRoom() const
{
    // Lines start 8 pixels from the left and 4 from the top, with 4 pixels kept free on the right.
    return QRect(8, 4, width() - 12, height() - 4);
}

QStringList TMeaningsPanel::lines() const
{
    QStringList out;
    if (board)
        for (const games::HiddenWordEntry &w : board->words())
            out << listed(w.meaning, 20);
    return out;
}

void TMeaningsPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x8a, 0xa4, 0xbd));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    if (!board)
        return;
    p.setFont(SkinFont(QStringLiteral("Verdana"), 10));
    const QFontMetrics fm(p.font());
    const QRect room = textRoom();
    int y = room.top();
    for (const games::HiddenWordEntry &w : board->words()) {
        // Found words are listed in the colour of the mark's ends, the rest in black.
        p.setPen(w.found ? platform::toQColor(0x003FFF) : QColor(Qt::black));
        // Cut at 20 letters; a line of wide letters that still does not fit ends in "…"
        // rather than at the panel's edge.
        p.drawText(QRect(room.left(), y, room.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(listed(w.meaning, 20), Qt::ElideRight, room.width()));
        // Rows are 18 pixels apart; the panel is made 15 * 18 + 8 high, room for the most words a
        // round can hold.
        y += 18;
    }
}

TPseudo_Form::TPseudo_Form(QWidget *parent)
    : TGameScreen(QStringLiteral("Pseudo_Form"), QStringLiteral("Znajdź słowa"), QStringLiteral("bonus.html#znajdz"), parent)
{
    const QFont title = SkinFont(QStringLiteral("Verdana"), 14, true);
    const QFont text = SkinFont(QStringLiteral("Verdana"), 10, true);
    road::MakeLabel(this, QRect(GridLeft, 66, 700, 28), title, QStringLiteral("Znajdź wyrazy pośród rozsypanych literek:"));

    // The grid frame is created before the tiles, so as an earlier sibling it lies beneath them
    // and shows only where a tile is hidden.
    DxRamka = new TGridFrame(this);
    DxRamka->setObjectName(QStringLiteral("DxRamka"));
    DxRamka->setGeometry(GridLeft - TGridFrame::Margin, GridTop - TGridFrame::Margin,
                         games::GridSize * CellWidth + 2 * TGridFrame::Margin, games::GridSize * CellHeight + 2 * TGridFrame::Margin);
    DxRamka->board = &board;
    DxRamka->lettering = &m_lettering;
    connect(DxRamka, &TGridFrame::cellPressed, this, &TPseudo_Form::FramePress);
    DxRamka->setStyleSheet(QStringLiteral("#DxRamka { background: rgba(255,255,255,150); border: 1px solid #b9a37a; border-radius: 8px; }"));
    for (int c = 1; c <= games::GridSize; ++c)
        for (int r = 1; r <= games::GridSize; ++r) {
            auto *t = new TKostka(c, r, this);
            t->lettering = &m_lettering;
            t->move(GridLeft + (c - 1) * CellWidth, GridTop + (r - 1) * CellHeight);
            // Tiles stay hidden until refreshTiles shows each cell that is not blank.
            t->hide();
            connect(t, &TKostka::pressed, this, &TPseudo_Form::TilePress);
            connect(t, &TKostka::hovered, this, &TPseudo_Form::TileHover);
            Tiles[c][r] = t;
        }

    road::MakeLabel(this, QRect(PanelLeft, GridTop, 240, 20), text, QStringLiteral("Wyrazów do odnalezienia:"));
    lbl_znaleziono = road::MakeLabel(this, QRect(PanelLeft + 250, GridTop, 80, 20), text);
    road::MakeLabel(this, QRect(PanelLeft, GridTop + 26, 240, 20), text, QStringLiteral("Próby:"));
    lbl_proby = road::MakeLabel(this, QRect(PanelLeft + 250, GridTop + 26, 80, 20), text);
    lbl_Znalezione = road::MakeLabel(this, QRect(PanelLeft, MeaningsTop - 26, 240, 20), text, QStringLiteral("Znalezione:"));
    lbl_Nieznaleziono = road::MakeLabel(this, QRect(PanelLeft, MeaningsTop, 240, 20), text, QStringLiteral("Nie znalezione:"));
    lbl_Nieznaleziono->setFontColor(platform::toQColor(0x00104A));
    // Twice the word count of label slots: found meanings, the "Nie znalezione:" heading, then the
    // meanings not found, each taking the next slot down.
    for (int i = 1; i <= games::MaxHiddenWords * 2; ++i) {
        tlum[i] = road::MakeLabel(this, QRect(PanelLeft, MeaningsTop + (i - 1) * MeaningPitch, MeaningLabelWidth, 20),
                                  SkinFont(QStringLiteral("Tahoma"), 9));
        tlum[i]->setObjectName(QStringLiteral("tlum%1").arg(i));
    }

    pb = new QFrame(this);
    pb->setStyleSheet(QStringLiteral("border: 3px solid #ff3f00; border-radius: 6px; background: transparent;"));
    // The hover frame and the found-word frames let the mouse through, so presses and hovers still
    // reach the tiles beneath them.
    pb->setAttribute(Qt::WA_TransparentForMouseEvents);
    pb->hide();
    for (int i = 1; i <= games::MaxHiddenWords; ++i) {
        FoundFrames[i] = new QFrame(this);
        FoundFrames[i]->setStyleSheet(QStringLiteral("border: 2px solid #004435; border-radius: 6px; background: transparent;"));
        FoundFrames[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        FoundFrames[i]->hide();
    }
    pb_tlum = new TMeaningsPanel(this);
    pb_tlum->board = &board;
    pb_tlum->setGeometry(MeaningsPanelLeft, MeaningsTop - 26, MeaningsPanelWidth, games::MaxHiddenWords * 18 + 8);
    pb_tlum->hide();

    btn_ok = road::MakeButton(this, QStringLiteral("Sprawdź"), QRect(PanelLeft, 560, 150, 32));
    btn_losuj = road::MakeButton(this, QStringLiteral("Jeszcze raz"), QRect(PanelLeft + 160, 560, 150, 32));
    btn_tlum = road::MakeButton(this, QStringLiteral("Pokaż tłumaczenia"), QRect(PanelLeft, 600, 310, 32));
    connect(btn_ok, &TKvResButton::clicked, this, &TPseudo_Form::btn_okClick);
    connect(btn_losuj, &TKvResButton::clicked, this, &TPseudo_Form::NewRound);
    connect(btn_tlum, &TKvResButton::clicked, this, &TPseudo_Form::btn_tlumClick);

    // Single-shot: each second press restarts the one wait, and EvaluateMark runs once per mark.
    m_evaluate.setSingleShot(true);
    connect(&m_evaluate, &QTimer::timeout, this, &TPseudo_Form::EvaluateMark);

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TPseudo_Form::~TPseudo_Form()
{
    // The global pointer is cleared only when it still names this window, so another window
    // assigned to it is left alone.
    if (Pseudo_Form == this)
        Pseudo_Form = nullptr;
}

void TPseudo_Form::NewRound()
{
    // A mark left from the last round must not be judged against the new board.
    m_evaluate.stop();
    for (int i = 1; i <= games::MaxHiddenWords * 2; ++i) {
        tlum[i]->setCaption(QString());
        // Each label returns to its own slot and is emptied, ready for addMeaningLabel to fill the
        // slots from the first one.
        tlum[i]->move(PanelLeft, MeaningsTop + (i - 1) * MeaningPitch);
        tlum[i]->hide();
    }
    m_labelsUsed = 0;
    for (int i = 1; i <= games::MaxHiddenWords; ++i)
        FoundFrames[i]->hide();
    m_framesUsed = 0;
    lbl_Nieznaleziono->hide();
    pb->hide();
    board.build(games::Pool, dbparams::ForeignLanguage);
    if (board.placedCount() == 0) {
        // Nothing left that could be hidden: no empty grid to search.
        core::messages().info(QStringLiteral("Za mało słówek..."));
        return;
    }
    QString letters;
    // All 225 letters, blanks included, so the font chosen fits every letter of this round; blanks
    // add no ink.
    for (int c = 1; c <= games::GridSize; ++c)
        for (int r = 1; r <= games::GridSize; ++r)
            letters += board.letter(c, r);
    m_lettering = FitTileLetters(letters, QSize(CellWidth, CellHeight));
    setBackground(QStringLiteral("gfx\\krzyzowka_tlo.png"));
    refreshTiles();
    refreshCounts();
    btn_tlum->show();
    btn_ok->show();
    pb_tlum->hide();
    btn_losuj->hide();
    controls::ShowTakingInput(this);
}

void TPseudo_Form::refreshTiles()
{
    // Mark ends are highlighted only while the round is still being played.
    const bool finished = board.finished();
    for (int c = 1; c <= games::GridSize; ++c)
        for (int r = 1; r <= games::GridSize; ++r) {
            TKostka *t = Tiles[c][r];
            t->Znak = board.letter(c, r);
            t->Face = board.face(c, r);
            const QPoint p(c, r);
            t->Selected = !finished && (board.selectionStart() == p || board.selectionEnd() == p);
            // Wrong and NotUsed follow the face and choose the letter's colour in letterColour.
            t->Wrong = t->Face == games::FaceWrong;
            t->NotUsed = t->Face == games::FaceFiller;
            // A blank cell's tile is hidden, letting the grid frame show through that hole.
            t->setVisible(!board.isBlank(c, r));
            t->update();
        }
}

void TPseudo_Form::refreshCounts()
{
    // Shows the words still to find, placed minus found: 12 placed with 5 found shows 7.
    lbl_znaleziono->setCaption(QString::number(board.placedCount() - board.foundCount()));
    lbl_proby->setCaption(QString::number(board.attempts()));
}

void TPseudo_Form::TilePress(int column, int row)
{
    press(column, row, false);
}

void TPseudo_Form::FramePress(int column, int row)
{
    press(column, row, true);
}

void TPseudo_Form::press(int column, int row, bool onFrame)
{
    const auto pressed = board.press(column, row);
    // A press the board ignores (a mark still waiting for evaluation) gives no sound and no
    // redraw.
    if (pressed == games::WordSearchBoard::Press::Ignored)
        return;
    games::PlaySkinSound(QStringLiteral("d_s_2"));
    refreshTiles();
    DxRamka->update();
    if (pressed == games::WordSearchBoard::Press::Second) {
        // The counts are refreshed here too, before the mark is judged.
        refreshCounts();
        // Remembered for EvaluateMark, which frames a found word only for a mark made on the grid
        // frame.
        m_markOnFrame = onFrame;
        // A mark made on a tile waits 800 ms, one made on the frame 400 ms.
        m_evaluate.start(onFrame ? FrameEvaluationDelayMs : EvaluationDelayMs);
    }
}

void TPseudo_Form::EvaluateMark()
{
    // Stopped because this is also called directly, not only from the timer.
    m_evaluate.stop();
    // Without a pending mark there is nothing to judge, so nothing changes.
    if (!board.markPending())
        return;
    const auto result = board.evaluate();
    if (result.word >= 0) {
        games::PlaySkinSound(QStringLiteral("d_s_1"));
        addMeaningLabel(board.words()[result.word].meaning);
        if (m_markOnFrame && m_framesUsed < games::MaxHiddenWords) {
            const games::HiddenWordEntry &w = board.words()[result.word];
            QFrame *frame = FoundFrames[++m_framesUsed];
            // A word across from column 3, row 5, four letters long, gets x 48 + 2 * 29 = 106, y
            // 112 + 4 * 26 = 216, 116 wide and 26 high.
            frame->setGeometry(GridLeft + (w.column - 1) * CellWidth, GridTop + (w.row - 1) * CellHeight,
                               w.down ? CellWidth : w.length() * CellWidth, w.down ? w.length() * CellHeight : CellHeight);
            frame->show();
            frame->raise();
        }
    }
    refreshTiles();
    DxRamka->update();
    refreshCounts();
    // The end is handled only after the last found word has been drawn and counted.
    if (result.roundFinished)
        finishRound();
}

void TPseudo_Form::addMeaningLabel(const QString &meaning)
{
    // Once all 30 slots are filled, further meanings are not listed.
    if (m_labelsUsed >= games::MaxHiddenWords * 2)
        return;
    TAALabel *l = tlum[++m_labelsUsed];
    // Slots are 1-based: the first meaning takes tlum[1]; meanings are cut at 36 characters.
    l->setCaption(listed(meaning, 36));
    l->show();
}

void TPseudo_Form::finishRound()
{
    btn_ok->hide();
    const int usable = games::Pool.Usable;
    // "Jeszcze raz" is offered only while the pool holds at least 20 usable entries.
    btn_losuj->setVisible(usable >= 20);
    core::messages().info(board.closingMessage(usable));
}

void TPseudo_Form::btn_okClick()
{
    // A second click after the end would list the unfound words again.
    if (board.finished())
        return;
    m_evaluate.stop();
    board.reveal();
    refreshTiles();
    btn_ok->hide();
    btn_losuj->setVisible(games::Pool.Usable >= 20);
    bool first = true;
    for (const games::HiddenWordEntry &w : board.words()) {
        if (w.found)
            continue;
        if (first) {
            // The heading takes the place of the next label.
            lbl_Nieznaleziono->move(PanelLeft, MeaningsTop + m_labelsUsed * MeaningPitch);
            lbl_Nieznaleziono->show();
            ++m_labelsUsed;
            first = false;
        }
        addMeaningLabel(w.meaning);
    }
}

void TPseudo_Form::btn_tlumClick()
{
    btn_tlum->hide();
    pb_tlum->show();
    pb_tlum->raise();
    pb_tlum->update();
}

void TPseudo_Form::TileHover(int column, int row)
{
    // Hovering frames words only after the round has ended; while playing it does nothing.
    if (!board.finished())
        return;
    const int w = board.wordOfCell(column, row);
    if (w < 0) {
        pb->hide();
        return;
    }
    const games::HiddenWordEntry &e = board.words()[w];
    const QPoint last = e.cell(e.length() - 1);
    const int left = GridLeft + (e.column - 1) * CellWidth, top = GridTop + (e.row - 1) * CellHeight;
    // Cells are 1-based, so the last cell's column times CellWidth is that cell's right edge: a
    // run ending at column 6 gives right = 48 + 174 = 222.
    const int right = GridLeft + last.x() * CellWidth, bottom = GridTop + last.y() * CellHeight;
    // The frame stands 2 pixels outside the run on every side.
    pb->setGeometry(left - 2, top - 2, right - left + 4, bottom - top + 4);
    pb->show();
    pb->raise();
    // The meaning becomes the hovered tile's tooltip.
    Tiles[column][row]->setToolTip(e.meaning);
}

void TPseudo_Form::closeEvent(QCloseEvent *event)
{
    // A mark left pending would otherwise be judged after the window had closed.
    m_evaluate.stop();
    for (int c = 1; c <= games::GridSize; ++c)
        for (int r = 1; r <= games::GridSize; ++r)
            Tiles[c][r]->hide();
    TGameScreen::closeEvent(event);
}
