/*
 * Drives the table-exercise window around a TableExerciseBoard. LoadTable records the exercise
 * key, then loadFile parses the file, shuffles the words into the board and builds one chip widget
 * per board chip, plus its status mark and the column headers. BonusDrag reports presses and
 * drops. chipReleased turns a drop point into a 1-based cell and moves the widget only where the
 * board accepts the move. The check button scores and freezes the board, shows marks and hints,
 * and switches to reloading. "Poprawne" moves the widgets to where showCorrect put their chips.
 */
#include "games/TableExerciseWindow.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/LoadRandomPng.h"
#include "controls/TakingInput.h"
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

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

TfrmTabelka *frmTabelka = nullptr;

namespace {
constexpr int W = 1024, H = 768;
// Bank slots are 150 pixels apart, so chips of this width keep a 5-pixel gap.
constexpr int ChipW = 145, ChipH = 24;
// cellHitRect, chipReleased and placeChipWidgets all share this top and row height, so a drop and
// a cell's outline always agree.
constexpr int TableTop = 318, RowH = 24;
const QColor Ink(0x1c, 0x2b, 0x39);
} // namespace

void TCellShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(0, 1, width(), height() - 1), Qt::AlignHCenter | Qt::AlignTop, Caption);
}

TCellAlphaFrame::TCellAlphaFrame(QWidget *parent, int index) : QWidget(parent), Index(index)
{
    setObjectName(QStringLiteral("slowo%1").arg(index));
    setFixedSize(ChipW, ChipH);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setFont(SkinFont(QStringLiteral("Tahoma"), 10));
}

void TCellAlphaFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(0, 0, Picture);
    p.setPen(Ink);
    p.setFont(font());
    p.drawText(QRect(0, 3, width(), height() - 3), Qt::AlignHCenter | Qt::AlignTop, Text);
}

TfrmTabelka::TfrmTabelka(QWidget *parent) : QWidget(parent)
{
    const bonus::FullScreenParts parts = bonus::SetUpBonusWindow(this, QStringLiteral("frmTabelka"), QStringLiteral("Tabelka"));
    m_background = parts.background;
    belka = parts.belka;
    setFont(SkinFont(QStringLiteral("Verdana"), 8, true));

    Tablica = new QLabel(this);
    Tablica->setObjectName(QStringLiteral("Tablica"));
    Tablica->hide();
    Polecenie = bonus::MakeLabel(this, QRect(40, 56, 940, 22), SkinFont(QStringLiteral("Verdana"), 10, true), Qt::white,
                                 QStringLiteral("Dopasuj słowa do odpowiedniej kolumny:"));
    Polecenie->setObjectName(QStringLiteral("Polecenie"));

    Panel_wynik = new TKvProgress(this);
    Panel_wynik->setObjectName(QStringLiteral("Panel_wynik"));
    Panel_wynik->move(30, 600);
    Panel_wynik->hide();

    btnWroc = bonus::MakeButton(this, QStringLiteral("Wróć"), QRect(30, 712, 110, 32));
    btnPopraw = bonus::MakeButton(this, QStringLiteral("Poprawne"), QRect(724, 712, 130, 32));
    btnPopraw->setObjectName(QStringLiteral("btnPopraw"));
    btnPopraw->hide();
    btn_Spr = bonus::MakeButton(this, QStringLiteral("Sprawdź"), QRect(864, 712, 130, 32));
    btn_Spr->setObjectName(QStringLiteral("btn_Spr"));
    btnPomoc = bonus::WireTitleBar(this, parts, [] { return QStringLiteral("cwiczenia.html"); }, true);
    m_drag = new BonusDrag(this);
    // A press is refused once the answers are checked, so no chip can be dragged after evaluation.
    m_drag->onPress = [this](QWidget *piece, const QPoint &at) { return chipPressed(static_cast<TCellAlphaFrame *>(piece), at); };
    m_drag->onDrop = [this](QWidget *piece, const QPoint &at) { chipReleased(static_cast<TCellAlphaFrame *>(piece), at); };
    // Hints appear only after the check, because EvaluateTable is what fills HintText.
    m_drag->onHover = [this](QWidget *piece, bool inside) {
        if (inside && m_board.evaluated())
            bonus::ShowHintAt(piece, static_cast<TCellAlphaFrame *>(piece)->HintText);
        else
            bonus::HideHint();
    };

    connect(btn_Spr, &TKvResButton::clicked, this, &TfrmTabelka::btn_SprClick);
    connect(btnPopraw, &TKvResButton::clicked, this, &TfrmTabelka::btnPoprawClick);
    connect(btnWroc, &TKvResButton::clicked, this, [this] { close(); });
    if (BonusHooks.skin.Handle)
        ApplySkinModule(this, BonusHooks.skin);
}

TfrmTabelka::~TfrmTabelka()
{
    // The global is cleared only while it still names this window, so a newer window stays
    // reachable.
    if (frmTabelka == this)
        frmTabelka = nullptr;
}

bool TfrmTabelka::LoadTable(const QString &Path)
{
    // The result belongs to the exercise that was started, whatever another window makes
    // current while this one is open.
    m_key = results::CurrentExerciseKey;
    m_type = results::CurrentExerciseType;
    m_path = Path;
    return loadFile();
}

bool TfrmTabelka::loadFile()
{
    const QString Path = m_path;
    // The previous chips, marks and headers are deleted and the board is reset before anything is
    // read, so a failed load leaves an empty window.
    ClearTable();
    const std::optional<QStringList> lines = bonus::ReadBonusLines(Path, false);
    const std::optional<bonus::TableData> data = lines ? bonus::ParseTableExercise(*lines) : std::nullopt;
    if (!data) {
        // No lines means the file could not be read, which shows the not-found message; lines that
        // fail to parse get the damaged-file message instead.
        bonus::ShowErrorBox(lines ? bonus::DamagedFileMessage(Path) : QStringLiteral("Nie można odnaleźć pliku: \"") + Path + QLatin1Char('"'));
        hide();
        return false;
    }
    m_data = *data;
    // A missing background leaves a null image, and paintBoard then keeps only its plain fill
    // colour.
    if (!LoadRandomPng(m_backgroundImage, platform::joinFolder(paths::ExeDir, u"gfx\\cw_bg")))
        m_backgroundImage = QImage();
    m_background->setPixmap(QPixmap::fromImage(m_backgroundImage));
    if (BonusHooks.fillHeaderBar)
        BonusHooks.fillHeaderBar(belka);
    if (!m_data.Instruction.isEmpty())
        Polecenie->setCaption(m_data.Instruction);

    const QFontMetrics fm(font());
    // Columns are at least 145 + 40 = 185 pixels wide, or wider to fit the widest header in this
    // window's font.
    int widest = 145;
    for (const QString &h : m_data.Headers)
        widest = qMax(widest, fm.horizontalAdvance(h));
    m_columnWidth = widest + 40;

    const int count = int(m_data.Words.size());
    // The permutation is read from index 1 with its values lowered by one, so chip i shows word
    // wordOrder[i]; the widgets below follow the board's chip order.
    const QVector<int> order = bonus::RandomPermutation(count);
    QList<int> wordOrder;
    for (int k = 1; k <= count; ++k)
        wordOrder.append(order[k] - 1);
    m_board.reset(m_data, wordOrder);

    // Both warnings let the load go on; a table with no cells simply has an empty drop rectangle.
    if (count == 0)
        bonus::ShowErrorBox(QStringLiteral("Nie ma żadnych słów ?!"));
    if (m_data.Rows * m_data.Columns == 0)
        bonus::ShowErrorBox(QStringLiteral("Nie ma żadnych wierszy ?!"));

    for (int i = 0; i < count; ++i) {
        auto *chip = new TCellAlphaFrame(this, i);
        chip->Picture = bonus::ChipPicture(ChipW, ChipH);
        chip->Text = m_board.chip(i).Text;
        m_drag->attach(chip);
        m_chips.append(chip);
        auto *status = new QLabel(this);
        status->setObjectName(QStringLiteral("Status%1").arg(i));
        status->setFixedSize(18, 18);
        status->hide();
        m_status.append(status);
    }
    for (int c = 0; c < m_data.Headers.size(); ++c) {
        auto *h = new TCellShape(this);
        h->setObjectName(QStringLiteral("Nag%1").arg(c));
        h->Caption = m_data.Headers[c];
        QFont georgia = SkinFont(QStringLiteral("Georgia"), 14);
        georgia.setItalic(true);
        h->setFont(georgia);
        QPalette pal = h->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        h->setPalette(pal);
        // Presses and drops pass through the header captions.
        h->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_headers.append(h);
    }
    placeChipWidgets();
    controls::ShowTakingInput(this);
    return true;
}

void TfrmTabelka::placeChipWidgets()
{
    // (1024 − 32) / 150 − 1 = 5 chips per bank row. bankWidth is 5·145 + 4·5 + 16 = 761 and
    // bankLeft is 412 − 380 = 32, so the k-th chip of a row sits at x 40 + (k − 1)·150 and bank
    // row r at y 83 + 29r.
    const int perRow = (W - 32) / 150 - 1;
    const int bankWidth = perRow * ChipW + (perRow - 1) * 5 + 16;
    const int bankLeft = (W - 200) / 2 - bankWidth / 2;
    for (int i = 0; i < m_chips.size(); ++i) {
        const int r = i / perRow, k = i % perRow + 1;
        m_chips[i]->Home = QPoint(bankLeft + 8 + (k - 1) * 150, 83 + r * 29);
        m_chips[i]->move(m_chips[i]->Home);
        m_chips[i]->show();
    }
    const int width = m_data.Columns * m_columnWidth;
    // For 3 columns of 185 the table is 555 wide and starts at x 407 − 277 + 20 = 150.
    m_x0 = (W - 210) / 2 - width / 2 + 20;
    // Every row of the table takes drops: the rectangle reaches the last row's bottom.
    m_tableRect = QRect(m_x0, TableTop, width, m_data.Rows * RowH);
    for (int c = 0; c < m_headers.size(); ++c) {
        m_headers[c]->setGeometry(m_x0 + 8 + m_columnWidth * c, 285, m_columnWidth, 28);
        m_headers[c]->show();
    }
    // Stacking order matters: the board image and the background go under everything, then the
    // headers, then the chips on top so they stay visible and draggable over the table.
    paintBoard();
    Tablica->lower();
    m_background->lower();
    for (TCellShape *h : m_headers)
        h->raise();
    for (TCellAlphaFrame *chip : m_chips)
        chip->raise();
}

void TfrmTabelka::paintBoard()
{
    const int width = m_data.Columns * m_columnWidth;
    // Deep enough that the last row stays above the board's chalk ledge.
    const QRect area(m_x0 - 30, 260, width + 75, m_data.Rows * RowH + 92);
    // The background is scaled to the window size and only the part under area is copied, so the
    // board image lines up with what lies around it.
    QImage board(area.size(), QImage::Format_ARGB32_Premultiplied);
    board.fill(QColor(0x6b, 0x97, 0xbd));
    QPainter p(&board);
    if (!m_backgroundImage.isNull())
        p.drawImage(QPoint(0, 0), m_backgroundImage.scaled(W, H), area);
    TKvGroupFrame frame;
    frame.setFrameType(TKvGroupFrame::ftTablica);
    frame.setSkinHandle(BonusHooks.skin.Handle);
    frame.DrawFrameTo(p, area.width(), area.height());
    // Column separators and the bar under the headers.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    for (int c = 1; c < qMin<int>(m_data.Columns, 4); ++c) {
        // Subtracting area.left() and area.top() turns window coordinates into image coordinates.
        // Each line runs from y 290 down to 24 pixels past the table's height.
        const int x = m_x0 + 8 + m_columnWidth * c - 1 - area.left();
        p.drawLine(x, 290 - area.top(), x, 290 - area.top() + m_tableRect.height() + 24);
    }
    p.drawLine(m_x0 + 15 - area.left(), 314 - area.top(), m_x0 + width - area.left(), 314 - area.top());
    p.end();
    Tablica->setGeometry(area);
    Tablica->setPixmap(QPixmap::fromImage(board));
    Tablica->show();
}

QRect TfrmTabelka::cellHitRect(int row, int col) const
{
    // Cells tile m_tableRect exactly, without the 8-pixel inset the headers use, so this rectangle
    // agrees with the division in chipReleased.
    return QRect(m_x0 + (col - 1) * m_columnWidth, TableTop + (row - 1) * RowH, m_columnWidth, RowH);
}

QPoint TfrmTabelka::chipPlaceInCell(int row, int col) const
{
    // With m_x0 150 and a column width of 185, cell (1,1) gives L 158, R 335 and top 660, so the
    // chip lands at (168, 318). Row 2 gives y 341, one pixel higher than a plain 24 step, and
    // column 2 gives x 354, one pixel more than 185 further.
    const QRect hit = cellHitRect(row, col);
    const int r = row - 1, c = col - 1;
    const int L = hit.left() + c + 8, R = hit.left() + hit.width();
    const int top = hit.top() + hit.top() + RowH;
    return QPoint(L + (R - 4 - L) / 2 - 4 - ChipW / 2, (top - 2 * r) / 2 - ChipH / 2);
}

bool TfrmTabelka::chipPressed(TCellAlphaFrame *chip, const QPoint &)
{
    if (m_board.evaluated())
        return false;
    // The start position is kept so a refused drop can send the chip back where it was, whether in
    // the bank or in a cell.
    m_dragStart = chip->pos();
    return true;
}

void TfrmTabelka::chipReleased(TCellAlphaFrame *chip, const QPoint &p)
{
    bonus::HideHint();
    const int i = chip->Index;
    if (m_tableRect.contains(p)) {
        // Integer division maps the point to a 1-based cell. With m_x0 150 and width 185, x 360
        // gives column 2; y 350 gives row 32 / 24 + 1 = 2.
        const int col = (p.x() - m_x0) / m_columnWidth + 1;
        const int row = (p.y() - TableTop) / RowH + 1;
        // place refuses a cell taken by another chip, and the board then stays unchanged while the
        // chip returns to m_dragStart.
        if (m_board.place(i, row, col))
            chip->move(chipPlaceInCell(row, col));
        else
            chip->move(m_dragStart);
        return;
    }
    // Any drop outside the table frees the chip's cell and sends the chip to its bank slot.
    m_board.toBank(i);
    chip->move(chip->Home);
}

void TfrmTabelka::EvaluateTable(int &Right, int &Wrong)
{
    // evaluate freezes the board first, so the marks and hints below describe the final placement.
    m_board.evaluate(Right, Wrong);
    for (int i = 0; i < m_chips.size(); ++i) {
        const bonus::TableChip &c = m_board.chip(i);
        TCellAlphaFrame *chip = m_chips[i];
        QLabel *status = m_status[i];
        // Each mark sits over the chip's right end, 3 pixels down.
        status->move(chip->x() + chip->width() - 20, chip->y() + 3);
        if (c.Row > 0 && c.Correct) {
            status->setPixmap(QPixmap::fromImage(bonus::StatusPicture(true)));
            status->show();
            chip->HintText = QLatin1Char('[') + bonus::HintSafe(c.Explanation) + QLatin1Char(']');
        } else {
            status->setPixmap(QPixmap::fromImage(bonus::StatusPicture(false)));
            // Wrong marks show only for chips lying in a cell; a bank chip gets no mark but a "no
            // answer" hint.
            status->setVisible(c.Row > 0);
            // The hint names the header of the column the chip lies in; value() gives an empty
            // name when that column has no header.
            const QString answer = c.Row > 0
                ? QStringLiteral("Twoja odpowiedź: <B>") + bonus::HintSafe(m_data.Headers.value(c.Col - 1)) + QStringLiteral("</B>")
                : QStringLiteral("<B>Brak odpowiedzi!</B>");
            chip->HintText = QLatin1Char('[') + bonus::HintSafe(c.Explanation) + QStringLiteral("] / ") + answer;
        }
        status->raise();
    }
}

void TfrmTabelka::btn_SprClick()
{
    if (m_state == 2) {
        // "Jeszcze raz": the same file again, recorded under the same exercise.
        loadFile();
        return;
    }
    // A load that produced no chips and no rows is not scored.
    if (m_chips.isEmpty() && m_board.rows() == 0)
        return;
    int right = 0, wrong = 0;
    EvaluateTable(right, wrong);
    // Bank chips count as wrong, so right + wrong equals the number of chips. "Poprawne" is
    // offered below only when the score is under 100.
    m_score = bonus::BonusScore(right, right + wrong);
    Panel_wynik->setWynik(m_score);
    Panel_wynik->show();
    Panel_wynik->raise();
    Polecenie->hide();
    bonus::PlaySkinSound(QStringLiteral("wynik"));
    bonus::RecordBonusResult(m_score, m_key, m_type);
    m_state = 2;
    btn_Spr->setCaption(QStringLiteral("Jeszcze raz"));
    btnPopraw->setVisible(m_score < 100);
}

void TfrmTabelka::ShowCorrectTable()
{
    for (QLabel *s : m_status)
        s->hide();
    // Correct chips are not moved. A chip still holding a Row goes over that cell (its new one, or
    // the one it gave up), and a chip with no row goes to its bank slot.
    m_board.showCorrect();
    for (int i = 0; i < m_chips.size(); ++i) {
        const bonus::TableChip &c = m_board.chip(i);
        if (c.Correct)
            continue;
        // Raised so a chip moved over a cell is drawn above any chip left lying there.
        m_chips[i]->raise();
        m_chips[i]->move(c.Row > 0 ? chipPlaceInCell(c.Row, c.Col) : m_chips[i]->Home);
    }
}

void TfrmTabelka::btnPoprawClick()
{
    ShowCorrectTable();
    btnPopraw->hide();
}

void TfrmTabelka::ClearTable()
{
    bonus::HideHint();
    // Widgets are deleted and their lists emptied together so no stale pointer remains, and
    // m_board is reset to a 0 x 0 table.
    qDeleteAll(m_chips);
    m_chips.clear();
    qDeleteAll(m_status);
    m_status.clear();
    qDeleteAll(m_headers);
    m_headers.clear();
    m_board.reset(bonus::TableData(), {});
    m_data = bonus::TableData();
    Tablica->clear();
    Tablica->hide();
    Panel_wynik->hide();
    Polecenie->setCaption(QStringLiteral("Dopasuj słowa do odpowiedniej kolumny:"));
    Polecenie->show();
    m_state = 0;
    // -1 means no score yet for lastScore().
    m_score = -1;
    btn_Spr->setCaption(QStringLiteral("Sprawdź"));
    btnPopraw->hide();
}

void TfrmTabelka::keyPressEvent(QKeyEvent *event)
{
    if (!bonus::HandleBonusKeys(this, event, QStringLiteral("cwiczenia.html")))
        QWidget::keyPressEvent(event);
}

void TfrmTabelka::closeEvent(QCloseEvent *event)
{
    // Closing clears the table so no chips or hints stay over for the next load.
    ClearTable();
    QWidget::closeEvent(event);
}
