/*
 * Shows the arranging exercise full screen. TArrangingArea lays out and draws both columns of an
 * ArrangingBoard owned by TUstawianieForm, and turns presses into connections. A press on a left
 * text selects it, the line then follows the pointer, and a press on a right text connects the
 * two. The form loads and shuffles the file, checks the board, places a status picture beside each
 * left text and shows the score.
 */
#include "games/ArrangingWindow.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "games/BonusControls.h"
#include "games/BonusFileFields.h"
#include "games/BonusFiles.h"
#include "games/BonusShuffle.h"
#include "games/BonusWindowHooks.h"
#include "platform/FilePath.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// Cleared by the destructor only when it still points at the form being destroyed.
TUstawianieForm *UstawianieForm = nullptr;

namespace {
constexpr int W = 1024, H = 768;
const QColor LineColour(0x33, 0x99, 0xFF);

QFont areaFont()
{
    return SkinFont(QStringLiteral("Arial"), 12);
}
} // namespace

TArrangingArea::TArrangingArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    // Tracking lets the pending line follow the pointer between presses, with no button held.
    setMouseTracking(true);
    // Translucent, so the form's background picture shows through between the texts and lines.
    setAttribute(Qt::WA_TranslucentBackground);
}

void TArrangingArea::setBoard(bonus::ArrangingBoard *board)
{
    m_board = board;
    // The selection and the flash name items of the previous board, so they start over.
    m_selected = 0;
    m_flash = 0;
    relayout();
}

void TArrangingArea::relayout()
{
    const int n = m_board ? m_board->count() : 0;
    const QFontMetrics fm(areaFont());
    m_textHeight = fm.height();
    m_leftWidth = m_rightWidth = 0;
    for (int k = 1; k <= n; ++k) {
        m_leftWidth = qMax(m_leftWidth, fm.horizontalAdvance(bonus::ShownText(m_board->leftText(k))));
        m_rightWidth = qMax(m_rightWidth, fm.horizontalAdvance(bonus::ShownText(m_board->rightText(k))));
    }
    // With widest texts of 90 and 120 px, the columns are 100 and 135 wide, and the area is
    // 100+135+360 = 595.
    m_leftWidth += 10;
    m_rightWidth += 15;
    const int areaW = m_leftWidth + m_rightWidth + 360;
    resize(areaW, n * 24 + 260);
    m_leftBox = QList<QRect>(n + 1);
    m_rightBox = QList<QRect>(n + 1);
    m_leftText = QList<QPoint>(n + 1);
    m_rightText = QList<QPoint>(n + 1);
    for (int k = 1; k <= n; ++k) {
        const int top = 130 + (k - 1) * 24;
        m_leftText[k] = QPoint(130, top);
        m_leftBox[k] = QRect(QPoint(128, top - 2), QPoint(m_leftWidth + 143, top + m_textHeight + 2));
        // Both columns hold as many texts, so the right one needs no shift down.
        m_rightText[k] = QPoint(areaW + 5 - m_rightWidth - 125, top);
        // In the 595 px example, the right box spans x 318 to 598 and its text starts at 340.
        m_rightBox[k] = QRect(QPoint(areaW - m_rightWidth - 142, top - 3), QPoint(areaW + 3, top + m_textHeight + 3));
    }
    update();
}

QPoint TArrangingArea::lineStart(int k) const
{
    // The line leaves the left box 10 px inside its right edge, at m_leftWidth + 133, the same x
    // that moveTo clamps to.
    return QPoint(m_leftBox[k].right() - 10, m_leftBox[k].top() + 8);
}

QPoint TArrangingArea::lineEndAt(int r) const
{
    return QPoint(m_rightBox[r].left(), m_rightBox[r].top() + 9);
}

void TArrangingArea::pressAt(const QPoint &p)
{
    // Nothing can change once the board is checked.
    if (!m_board || m_board->checked())
        return;
    for (int k = 1; k <= m_board->count(); ++k)
        if (m_leftBox[k].contains(p)) {
            // A press on a left text drops its earlier connection and any other pending selection,
            // so it starts a fresh line of zero length.
            if (m_selected > 0)
                m_board->disconnect(m_selected);
            m_board->disconnect(k);
            m_selected = k;
            m_pendingEnd = lineStart(k);
            update();
            return;
        }
    if (m_selected == 0)
        return;
    for (int r = 1; r <= m_board->count(); ++r)
        if (m_rightBox[r].contains(p)) {
            m_board->connect(m_selected, r);
            m_selected = 0;
            // The connected right text is drawn orange for 100 ms. The timer is bound to the area,
            // so it does not fire after the area is gone.
            m_flash = r;
            QTimer::singleShot(100, this, [this] {
                m_flash = 0;
                update();
            });
            update();
            return;
        }
}

void TArrangingArea::moveTo(const QPoint &p)
{
    if (!m_board || m_selected == 0)
        return;
    const int n = m_board->count();
    QPoint end = p;
    for (int r = 1; r <= n; ++r)
        if (m_rightBox[r].adjusted(10, 0, 0, 0).contains(p)) {
            end = lineEndAt(r);
            break;
        }
    // The end's x stays in the gap between the columns: in the 595 px example, from 233 to 328.
    end.setX(qBound(m_leftWidth + 133, end.x(), width() - m_rightWidth - 132));
    // Below the last row the end is held up. For five rows: with the pointer below y 250, the end
    // is at most 242.
    if (p.y() > n * 24 + 130)
        end.setY(qMin(end.y(), n * 24 + 122));
    m_pendingEnd = end;
    update();
}

void TArrangingArea::cancelSelection()
{
    // Leaves the selected item unconnected. It runs when the pointer leaves the area and before
    // checking, so a half-drawn line never counts.
    if (m_selected > 0 && m_board)
        m_board->disconnect(m_selected);
    m_selected = 0;
    update();
}

void TArrangingArea::paintEvent(QPaintEvent *)
{
    if (!m_board)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(areaFont());
    const QFontMetrics fm(p.font());
    const QImage dot = bonus::DotPicture(false), dotOn = bonus::DotPicture(true);
    for (int k = 1; k <= m_board->count(); ++k) {
        p.setPen(Qt::white);
        // drawText takes a baseline, so the ascent is added to the text's top.
        p.drawText(m_leftText[k] + QPoint(0, fm.ascent()), bonus::ShownText(m_board->leftText(k)));
        p.drawImage(m_leftWidth + 127, m_leftText[k].y() + 1, k == m_selected ? dotOn : dot);
        p.setPen(k == m_flash ? QColor(0xf4, 0xa2, 0x61) : QColor(Qt::white));
        p.drawText(m_rightText[k] + QPoint(0, fm.ascent()), bonus::ShownText(m_board->rightText(k)));
        p.drawImage(width() - m_rightWidth - 137, m_rightText[k].y() + 1, dot);
    }
    for (int k = 1; k <= m_board->count(); ++k) {
        QPoint end;
        // For the selected item, the line ends at the pointer. After checking, a wrong or empty
        // answer is drawn to the right text that belongs to it, 5 px inside its box. Otherwise the
        // line goes to the chosen right text, and there is none when nothing was chosen.
        if (k == m_selected)
            end = m_pendingEnd;
        else if (m_board->checked() && m_board->mark(k) != 0)
            end = QPoint(m_rightBox[m_board->leftNumber(k)].left() + 5, m_rightBox[m_board->leftNumber(k)].top() + 9);
        else if (m_board->chosen(k) > 0)
            end = lineEndAt(m_board->chosen(k));
        else
            continue;
        // After checking, right answers are drawn 2 px wide and the rest 1 px.
        p.setPen(QPen(LineColour, m_board->checked() && m_board->mark(k) == 0 ? 2 : 1));
        p.drawLine(lineStart(k), end);
    }
}

void TArrangingArea::mousePressEvent(QMouseEvent *event)
{
    pressAt(event->position().toPoint());
}

void TArrangingArea::mouseMoveEvent(QMouseEvent *event)
{
    moveTo(event->position().toPoint());
}

void TArrangingArea::leaveEvent(QEvent *)
{
    cancelSelection();
}

TUstawianieForm::TUstawianieForm(QWidget *parent) : QWidget(parent)
{
    const bonus::FullScreenParts parts = bonus::SetUpBonusWindow(this, QStringLiteral("UstawianieForm"), QStringLiteral("Połącz w pary"));
    m_background = parts.background;
    belka = parts.belka;

    PaintBox1 = new TArrangingArea(this);
    lbl_polecenie = bonus::MakeLabel(this, QRect(40, 70, 940, 24), SkinFont(QStringLiteral("Arial"), 12, true), Qt::white);
    lbl_polecenie->setObjectName(QStringLiteral("lbl_polecenie"));
    // All 13 mark labels exist from the start, one per possible pair; wyk[k-1] serves left place
    // k, and the filter shows their hints.
    for (int k = 1; k <= bonus::MaxArrangingPairs; ++k) {
        auto *mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("wyk_%1").arg(k));
        mark->setFixedSize(18, 18);
        mark->hide();
        mark->installEventFilter(this);
        wyk.append(mark);
    }
    panel_wynik = new TKvProgress(this);
    panel_wynik->setObjectName(QStringLiteral("panel_wynik"));
    panel_wynik->move(735, 600);
    panel_wynik->hide();
    // Check and again share one place; only one of them is shown at a time.
    btn_sprawdz = bonus::MakeButton(this, QStringLiteral("Sprawdź"), QRect(864, 712, 130, 32));
    btn_jeszcze_raz = bonus::MakeButton(this, QStringLiteral("Jeszcze raz"), QRect(864, 712, 130, 32));
    btn_jeszcze_raz->hide();
    btnWroc = bonus::MakeButton(this, QStringLiteral("Wróć"), QRect(30, 712, 110, 32));
    bonus::WireTitleBar(this, parts, [] { return QStringLiteral("cwiczenia.html#cwicz_pary"); }, false);

    connect(btn_sprawdz, &TKvResButton::clicked, this, &TUstawianieForm::btn_sprawdzClick);
    connect(btn_jeszcze_raz, &TKvResButton::clicked, this, &TUstawianieForm::btn_jeszcze_razClick);
    connect(btnWroc, &TKvResButton::clicked, this, [this] { close(); });
    if (BonusHooks.skin.Handle)
        ApplySkinModule(this, BonusHooks.skin);
}

TUstawianieForm::~TUstawianieForm()
{
    if (UstawianieForm == this)
        UstawianieForm = nullptr;
}

void TUstawianieForm::clear()
{
    bonus::HideHint();
    for (QLabel *m : wyk)
        m->hide();
    m_data = bonus::ArrangingData();
    // An empty board: the area shrinks to no rows, and m_score of -1 stands for not checked.
    m_board.reset(m_data, {});
    PaintBox1->setBoard(&m_board);
    lbl_polecenie->setCaption(QString());
    panel_wynik->hide();
    btn_sprawdz->show();
    btn_jeszcze_raz->hide();
    m_score = -1;
}

bool TUstawianieForm::LoadArranging(const QString &EntryName)
{
    // One of the numbered backgrounds of the program folder, drawn among those present.
    QStringList backgrounds;
    // Takes the files 0.png to 9.png of the gfx folder that exist. When none does, the picture
    // stays as it was.
    for (int n = 0; n <= 9; ++n) {
        const QString f = platform::joinPath(paths::ExeDir, QStringLiteral("gfx\\%1.png").arg(n));
        if (QFileInfo(f).isFile())
            backgrounds.append(f);
    }
    if (!backgrounds.isEmpty())
        m_background->setPixmap(QPixmap(backgrounds[core::randomInt(int(backgrounds.size()))]));
    m_path = bonus::FileOfEntry(bonus::BonusKind::Arranging, EntryName);
    if (m_path.isEmpty()) {
        clear();
        hide();
        bonus::ShowErrorBox(QStringLiteral("Nie można odnaleźć pliku: \"") + EntryName.mid(4) + QLatin1Char('"'));
        return false;
    }
    return loadFile();
}

bool TUstawianieForm::loadFile()
{
    // Cleared first, so a file that fails leaves an empty board behind the error.
    clear();
    const std::optional<QStringList> lines = bonus::ReadBonusLines(m_path, false);
    const std::optional<bonus::ArrangingData> data = lines ? bonus::ParseArranging(*lines, dbparams::ForeignLanguage) : std::nullopt;
    if (!data) {
        hide();
        // No lines means the file could not be read; lines that fail parsing mean it is damaged.
        bonus::ShowErrorBox(lines ? bonus::DamagedFileMessage(m_path) : bonus::UnreadableBonusFileMessage(m_path));
        return false;
    }
    m_data = *data;
    if (BonusHooks.fillHeaderBar)
        BonusHooks.fillHeaderBar(belka);
    lbl_polecenie->setCaption(m_data.Instruction);
    const int n = int(m_data.Pairs.size());
    // Left places take the order ShuffledOrder gives; the right column stays in file order.
    m_board.reset(m_data, bonus::ShuffledOrder(n, n));
    PaintBox1->setBoard(&m_board);
    // The area is centred across the 1024 px form and then lowered, and the background is lowered
    // after it. The background ends up bottom-most, the area just above it, and every label and
    // button over both.
    PaintBox1->move((W - PaintBox1->width()) / 2, 0);
    PaintBox1->lower();
    m_background->lower();
    return true;
}

QString TUstawianieForm::markHint(int k) const
{
    // No hint for a right item or before checking; eventFilter shows nothing for an empty hint.
    if (!m_board.checked() || m_board.mark(k) == 0)
        return QString();
    const int chosen = m_board.chosen(k);
    return chosen > 0 ? QStringLiteral("Your answer: ") + bonus::HintSafe(bonus::ShownText(m_board.rightText(chosen)))
                      : QStringLiteral("There was no answer.");
}

void TUstawianieForm::btn_sprawdzClick()
{
    if (m_board.checked() || m_board.count() == 0)
        return;
    PaintBox1->cancelSelection();
    int right = 0;
    m_score = m_board.check(right);
    for (int k = 1; k <= m_board.count(); ++k) {
        QLabel *mark = wyk[k - 1];
        const QRect box = PaintBox1->leftBox(k);
        mark->setPixmap(QPixmap::fromImage(bonus::StatusPicture(m_board.mark(k) == 0)));
        // Marks sit 20 px left of each left box; adding the area's position turns area coordinates
        // into form ones.
        mark->move(PaintBox1->x() + box.left() - 20, PaintBox1->y() + box.top() + 4);
        mark->show();
        mark->raise();
    }
    btn_sprawdz->hide();
    btn_jeszcze_raz->show();
    PaintBox1->update();
    panel_wynik->setWynik(m_score);
    panel_wynik->show();
    panel_wynik->raise();
}

void TUstawianieForm::btn_jeszcze_razClick()
{
    // Rereading the file also reshuffles it, hides the marks and the score, and brings back the
    // check button.
    loadFile();
}

bool TUstawianieForm::eventFilter(QObject *watched, QEvent *event)
{
    // indexOf gives -1 for any object that is not a mark, so k is 0 and the event is ignored.
    // Every event still goes on to QWidget.
    const int k = int(wyk.indexOf(qobject_cast<QLabel *>(watched))) + 1;
    if (k >= 1) {
        if (event->type() == QEvent::Enter && !markHint(k).isEmpty())
            bonus::ShowHintAt(wyk[k - 1], markHint(k));
        else if (event->type() == QEvent::Leave)
            bonus::HideHint();
    }
    return QWidget::eventFilter(watched, event);
}

void TUstawianieForm::keyPressEvent(QKeyEvent *event)
{
    if (!bonus::HandleBonusKeys(this, event, QStringLiteral("cwiczenia.html#cwicz_pary")))
        QWidget::keyPressEvent(event);
}
