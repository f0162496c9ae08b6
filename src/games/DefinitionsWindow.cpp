#include "games/DefinitionsWindow.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/LoadRandomPng.h"
#include "controls/TakingInput.h"
#include "controls/TextFit.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "games/BonusShuffle.h"
#include "games/BonusControls.h"
#include "games/BonusDrag.h"
#include "games/BonusFileFields.h"
#include "games/BonusFiles.h"
#include "games/BonusResult.h"
#include "games/BonusScore.h"
#include "games/BonusWindowHooks.h"
#include "platform/FilePath.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

TC_DefForm *C_DefForm = nullptr;

namespace {
constexpr int W = 1024, H = 768;
constexpr int TileH = 36;
// A tile is 50 pixels wide unless its word needs more; the next tile of the bank lies 12
// pixels into it, its socket over the knob.
constexpr int TileW = 50, TileKnob = 12, TileMaxW = 170;
constexpr int TilePadding = 6;
const QColor Brown(0x54, 0x35, 0x00);
// A definition line starts 195 pixels into the board and keeps 56 clear at its right. The
// puzzle frame is drawn at most 556 pixels wide, the width the file's longest definitions ask
// for.
constexpr int TextLeft = 195, TextRightMargin = 56, MaxBoardWidth = 556, LinePitch = 16;
constexpr int BoardCentre = 375;

QFont tileFont()
{
    return SkinFont(QStringLiteral("Trebuchet MS"), 10);
}
} // namespace

TDefTile::TDefTile(QWidget *parent, int word, const QString &text) : QWidget(parent), Word(word), Text(text)
{
    setObjectName(word == 1 ? QStringLiteral("S1") : QStringLiteral("s%1").arg(word));
    // The word stands between the socket and the knob; a word too long for the widest tile
    // is drawn smaller rather than cut.
    QFont f = tileFont();
    const int room = TileMaxW - 2 * (TileKnob + TilePadding);
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPixelSize(f.pixelSize() - 1);
    setFont(f);
    const int width = qBound(TileW, QFontMetrics(f).horizontalAdvance(text) + 2 * (TileKnob + TilePadding), TileMaxW);
    setFixedSize(width, TileH);
    m_face = bonus::TilePicture(width, TileH, TileKnob);
    // The socket belongs to the tile underneath, for the eye and for the mouse.
    setMask(QRegion(bonus::TileOutline(width, TileH, TileKnob).toFillPolygon().toPolygon()));
    setCursor(Qt::PointingHandCursor);
}

void TDefTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(0, 0, m_face);
    p.setPen(Brown);
    p.setFont(font());
    const QFontMetrics fm(font());
    p.drawText(QRect(0, 18 - fm.ascent() + 4, width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop, Text);
}

TC_DefForm::TC_DefForm(QWidget *parent) : QWidget(parent)
{
    const bonus::FullScreenParts parts = bonus::SetUpBonusWindow(this, QStringLiteral("C_DefForm"), QStringLiteral("Definicje"));
    m_background = parts.background;
    belka = parts.belka;

    lbl_polecenie = bonus::MakeLabel(this, QRect(12, 60, 760, 24), SkinFont(QStringLiteral("Trebuchet MS"), 11, true),
                                     Qt::white);
    lbl_polecenie->setObjectName(QStringLiteral("lbl_polecenie"));
    IMG_Plansza = new QLabel(this);
    IMG_Plansza->setObjectName(QStringLiteral("IMG_Plansza"));
    IMG_Plansza->hide();

    Panel_wynik = new TKvProgress(this);
    Panel_wynik->setObjectName(QStringLiteral("Panel_wynik"));
    Panel_wynik->move(750, 470);
    Panel_wynik->hide();

    btnSprawdz = bonus::MakeButton(this, QStringLiteral("Sprawdź"), QRect(864, 580, 130, 32));
    btnJeszczeRaz = bonus::MakeButton(this, QStringLiteral("Jeszcze raz"), QRect(864, 580, 130, 32));
    btnJeszczeRaz->hide();
    btnPoprawne = bonus::MakeButton(this, QStringLiteral("Poprawne"), QRect(864, 620, 130, 32));
    btnPoprawne->hide();
    auto *pomoc = bonus::MakeButton(this, QStringLiteral("Pomoc"), QRect(864, 670, 130, 32));
    btnWroc = bonus::MakeButton(this, QStringLiteral("Wróć"), QRect(864, 712, 130, 32));
    btnPomoc = bonus::WireTitleBar(this, parts, [] { return QStringLiteral("cwiczenia.html"); }, true);
    m_drag = new BonusDrag(this);
    m_drag->onPress = [this](QWidget *piece, const QPoint &at) { return tilePressed(static_cast<TDefTile *>(piece), at); };
    m_drag->onDrop = [this](QWidget *piece, const QPoint &at) { tileReleased(static_cast<TDefTile *>(piece), at); };
    m_drag->onHover = [this](QWidget *piece, bool inside) {
        if (inside && m_board.checked())
            bonus::ShowHintAt(piece, bonus::HintSafe(static_cast<TDefTile *>(piece)->Hint));
        else
            bonus::HideHint();
    };

    const auto help = [] { bonus::ShowBonusHelp(QStringLiteral("cwiczenia.html")); };
    connect(btnSprawdz, &TKvResButton::clicked, this, &TC_DefForm::EvaluateDefinitions);
    connect(btnPoprawne, &TKvResButton::clicked, this, &TC_DefForm::btnPoprawneClick);
    connect(btnJeszczeRaz, &TKvResButton::clicked, this, &TC_DefForm::btnJeszczeRazClick);
    connect(btnWroc, &TKvResButton::clicked, this, [this] { close(); });
    connect(pomoc, &TKvResButton::clicked, this, help);
    if (BonusHooks.skin.Handle)
        ApplySkinModule(this, BonusHooks.skin);
}

TC_DefForm::~TC_DefForm()
{
    if (C_DefForm == this)
        C_DefForm = nullptr;
}

bool TC_DefForm::LoadDefinitions(const QString &EntryName)
{
    m_key = results::CurrentExerciseKey;
    m_type = results::CurrentExerciseType;
    m_path = bonus::FileOfEntry(bonus::BonusKind::Definitions, EntryName);
    if (m_path.isEmpty()) {
        clearBoard();
        hide();
        bonus::ShowErrorBox(QStringLiteral("Nie można odnaleźć pliku: \"") + EntryName.mid(4) + QLatin1Char('"'));
        return false;
    }
    return loadFile();
}

void TC_DefForm::clearBoard()
{
    bonus::HideHint();
    qDeleteAll(m_tiles);
    m_tiles.clear();
    qDeleteAll(m_marks);
    m_marks.clear();
    m_board.reset(QVector<int>(1, 0));
    m_data = bonus::DefinitionsData();
    m_score = -1;
    IMG_Plansza->clear();
    IMG_Plansza->hide();
    lbl_polecenie->setCaption(QString());
    Panel_wynik->hide();
    btnJeszczeRaz->hide();
    btnPoprawne->hide();
    btnSprawdz->show();
}

bool TC_DefForm::loadFile()
{
    clearBoard();
    const std::optional<QStringList> lines = bonus::ReadBonusLines(m_path, false);
    const std::optional<bonus::DefinitionsData> data = lines ? bonus::ParseDefinitions(*lines) : std::nullopt;
    if (!data) {
        hide();
        bonus::ShowErrorBox(lines ? bonus::DamagedFileMessage(m_path) : bonus::UnreadableBonusFileMessage(m_path));
        return false;
    }
    m_data = *data;
    lbl_polecenie->setCaption(m_data.Instruction);
    if (!LoadRandomPng(m_backgroundImage, platform::joinFolder(paths::ExeDir, u"gfx\\cw_bg")))
        m_backgroundImage = QImage();
    m_background->setPixmap(QPixmap::fromImage(m_backgroundImage));
    if (BonusHooks.fillHeaderBar)
        BonusHooks.fillHeaderBar(belka);

    const int count = int(m_data.Items.size());
    // Each word's definition goes to a row drawn at random among the rows still empty.
    const QVector<int> rows = bonus::RandomPermutation(count);
    m_board.reset(rows);
    m_longest = 0;
    for (const bonus::DefinitionItem &item : m_data.Items)
        m_longest = qMax(m_longest, qMin<int>(int(item.Definition.size()), 56));

    int x = 10, y = 100;
    for (int i = 1; i <= count; ++i) {
        auto *tile = new TDefTile(this, i, m_data.Items[i - 1].Word);
        tile->Hint = m_data.Items[i - 1].Hint;
        m_drag->attach(tile);
        if (x > 750) {
            x = 10;
            y += 40;
        }
        tile->move(x, y);
        tile->show();
        x += tile->width() - TileKnob;
        m_tiles.append(tile);
    }
    // A row holds its definition in one or two lines, broken between words, every line of the
    // board in one font: the tiles' own where the definitions fit it, else stepped down, never
    // below the readable size; a definition still too long ends its second line in "…". The
    // board is as wide as a definition needs to stand on one line, up to the frame's widest.
    int widest = 0;
    for (const bonus::DefinitionItem &item : m_data.Items)
        widest = qMax(widest, QFontMetrics(tileFont()).horizontalAdvance(item.Definition));
    const int boardWidth = qMax(m_longest * 4 + 332, qMin(TextLeft + widest + 1 + TextRightMargin, MaxBoardWidth));
    const int room = boardWidth - TextLeft - TextRightMargin;
    m_lineFont = controls::StepFontDown(tileFont(), [&](const QFont &f) {
        for (const bonus::DefinitionItem &item : m_data.Items)
            if (controls::WrapLines(f, item.Definition, room - 1).size() > RowLines)
                return false;
        return true;
    });
    // As high as the puzzle frame draws itself (60 pixels of edges and 40 a row): 10 pixels
    // less would let its bottom edge cover the last row's band.
    const int boardHeight = count * 40 + 60;
    IMG_Plansza->setGeometry(BoardCentre - boardWidth / 2, y + 90, boardWidth, boardHeight);
    paintBoard();
    IMG_Plansza->show();
    IMG_Plansza->lower();
    m_background->lower();
    return true;
}

void TC_DefForm::paintBoard()
{
    const QRect area = IMG_Plansza->geometry();
    QImage board(area.size(), QImage::Format_ARGB32_Premultiplied);
    board.fill(QColor(0x5f, 0x9f, 0x95));
    QPainter p(&board);
    if (!m_backgroundImage.isNull())
        p.drawImage(QPoint(0, 0), m_backgroundImage.scaled(W, H), area);
    TKvGroupFrame frame;
    frame.setFrameType(TKvGroupFrame::ftPuzzle);
    frame.setSkinHandle(BonusHooks.skin.Handle);
    frame.setPuzzleWiersze(m_board.count());
    frame.resize(area.size());
    frame.DrawPuzzleTo(p);
    if (!BonusHooks.skin.Handle) {
        // Without the skin the rows still need their drop places.
        p.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DashLine));
        for (int r = 1; r <= m_board.count(); ++r)
            p.drawRoundedRect(QRect(35, (r - 1) * 40 + 30, 150, 40).adjusted(0, 2, 0, -2), 6, 6);
    }
    p.setPen(Brown);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(m_lineFont);
    const QFontMetrics fm(m_lineFont);
    // The lines 16 pixels apart, the block centred on the row's band of 40 pixels.
    for (int r = 1; r <= m_board.count(); ++r) {
        const QStringList lines = definitionLines(m_data.Items.value(m_board.rowWord(r) - 1).Definition);
        const int block = (int(lines.size()) - 1) * LinePitch + fm.height();
        const int top = (r - 1) * 40 + 30 + (40 - block) / 2;
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(TextLeft, top + i * LinePitch + fm.ascent(), lines[i]);
    }
    p.end();
    IMG_Plansza->setPixmap(QPixmap::fromImage(board));
}

int TC_DefForm::definitionRoom() const
{
    return IMG_Plansza->width() - TextLeft - TextRightMargin;
}

QStringList TC_DefForm::definitionLines(const QString &definition) const
{
    const int room = definitionRoom();
    const QStringList lines = controls::WrapLines(m_lineFont, definition, room - 1);
    if (lines.size() <= RowLines)
        return lines;
    return controls::KeepLines(m_lineFont, definition, room, RowLines).text.split(QLatin1Char('\n'));
}

QRect TC_DefForm::rowRect(int row) const
{
    return QRect(IMG_Plansza->x() + 35, IMG_Plansza->y() + (row - 1) * 40 + 30, 150, 40);
}

QPoint TC_DefForm::tilePlaceInRow(int row) const
{
    // The tile is 4 pixels lower than a row: it sits centred on the row's band.
    return rowRect(row).topLeft() + QPoint(-10, 2);
}

bool TC_DefForm::tilePressed(TDefTile *tile, const QPoint &)
{
    if (m_board.checked())
        return false;
    m_dragStart = tile->pos();
    m_dragRow = m_board.tileRow(tile->Word);
    m_board.lift(tile->Word);
    return true;
}

void TC_DefForm::tileReleased(TDefTile *tile, const QPoint &p)
{
    for (int r = 1; r <= m_board.count(); ++r) {
        if (!rowRect(r).contains(p))
            continue;
        if (m_board.drop(tile->Word, r)) {
            tile->move(tilePlaceInRow(r));
        } else {
            tile->move(m_dragStart);
            m_board.restore(tile->Word, m_dragRow);
        }
        return;
    }
    // Outside every row the tile stays where it was let go, in no row.
}

void TC_DefForm::EvaluateDefinitions()
{
    if (m_board.checked() || m_tiles.isEmpty())
        return;
    int right = 0, wrong = 0;
    m_board.evaluate(right, wrong);
    const QImage ok = bonus::StatusPicture(true), bad = bonus::StatusPicture(false);
    const auto mark = [&](const QString &name, const QImage &picture, int row) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        l->setPixmap(QPixmap::fromImage(picture));
        l->setGeometry(IMG_Plansza->x() + 1, IMG_Plansza->y() + (row - 1) * 40 + 30 + 9, 18, 18);
        l->show();
        l->raise();
        m_marks.append(l);
    };
    for (TDefTile *tile : m_tiles) {
        const int row = m_board.tileRow(tile->Word);
        if (row > 0 && m_board.rowWord(row) == tile->Word)
            mark(QStringLiteral("imo%1").arg(tile->Word), ok, row);
    }
    for (int r = 1; r <= m_board.count(); ++r)
        if (!m_board.rowFree(r) && !m_board.rowCorrect(r))
            mark(QStringLiteral("imb%1").arg(r), bad, r);
    m_score = bonus::BonusScore(right, right + wrong);
    Panel_wynik->setWynik(m_score);
    Panel_wynik->show();
    Panel_wynik->raise();
    bonus::PlaySkinSound(QStringLiteral("wynik"));
    bonus::RecordBonusResult(m_score, m_key, m_type);
    btnPoprawne->setVisible(m_score < 100);
    btnSprawdz->hide();
    btnJeszczeRaz->show();
}

void TC_DefForm::btnPoprawneClick()
{
    qDeleteAll(m_marks);
    m_marks.clear();
    m_board.showCorrect();
    for (int r = 1; r <= m_board.count(); ++r) {
        const int word = m_board.rowWord(r);
        if (word >= 1 && word <= m_tiles.size())
            m_tiles[word - 1]->move(tilePlaceInRow(r));
    }
    btnPoprawne->hide();
}

void TC_DefForm::btnJeszczeRazClick()
{
    if (loadFile())
        controls::ShowTakingInput(this);
}

void TC_DefForm::keyPressEvent(QKeyEvent *event)
{
    if (!bonus::HandleBonusKeys(this, event, QStringLiteral("cwiczenia.html")))
        QWidget::keyPressEvent(event);
}
