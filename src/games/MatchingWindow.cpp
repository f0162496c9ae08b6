/*
 * Runs a matching exercise on screen around a MatchingBoard. StartExercise reads the file, deals
 * the board, builds one card pair and one ball pair of widgets for each dealt pair, and lays them
 * out. Presses on balls and cards reach the window through signals and change the board.
 * refreshBalls then hides the taken right balls and repaints the connector area, whose picture
 * AreaPicture rebuilds from the board each time. "Sprawdź" scores and records the result and
 * becomes "Jeszcze raz", which restarts the same file with a new deal.
 */
#include "games/MatchingWindow.h"

#include "controls/AALabel.h"
#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/LoadRandomPng.h"
#include "controls/SkinModule.h"
#include "controls/TakingInput.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/UserMessages.h"
#include "games/BonusFiles.h"
#include "games/BonusWindowHooks.h"
#include "games/ExerciseXml.h"
#include "games/GameSound.h"
#include "learning/ExerciseLauncher.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

// The window in use. The destructor clears it when it points to this window.
TfrmLaczenie *frmLaczenie = nullptr;

namespace {

constexpr int HeaderHeight = 50;
constexpr int CardHeight = 44;
constexpr int EndPiece = 35, TabWidth = 25;
// The text's lines keep this far from the card's top and bottom edges.
constexpr int CardTextTop = 3;
// Cards wider than this would push the columns off the screen; longer texts are shortened.
constexpr int MaxCardWidth = 363;

quint32 skinHandle()
{
    return RoadHooks.skin.Handle;
}

QFont cardFont(bool bold)
{
    return SkinFont(QStringLiteral("Trebuchet MS"), 14, bold);
}

int ballWidth()
{
    const QSize s = skin::HasPicture(skinHandle(), QStringLiteral("Kulka_Normal"))
                        ? skin::PictureSize(skinHandle(), QStringLiteral("Kulka_Normal"))
                        : QSize();
    // Without the normal ball picture the columns are laid out for a 14-pixel ball.
    return s.isValid() ? s.width() : 14;
}

QSize ballSize()
{
    const QSize s = skin::HasPicture(skinHandle(), QStringLiteral("Kulka_Click"))
                        ? skin::PictureSize(skinHandle(), QStringLiteral("Kulka_Click"))
                        : QSize();
    // The ball widgets take the size of the clicked picture, or 14 by 14 when it is missing.
    return s.isValid() ? s : QSize(14, 14);
}

QImage glyph(const char *name)
{
    // Gives a null image when the skin lacks the glyph.
    return skin::HasPicture(skinHandle(), QLatin1String(name)) ? skin::Picture(skinHandle(), QLatin1String(name)) : QImage();
}

} // namespace

// --- cards and balls ----------------------------------------------------------------------

TLaczenieAlphaFrame::TLaczenieAlphaFrame(bool left, int index, QWidget *parent)
    : QWidget(parent), m_left(left), m_index(index)
{
    // Names run L0, L1… and R0, R1… by card index, not by row.
    setObjectName(QStringLiteral("%1%2").arg(left ? u'L' : u'R').arg(index));
    if (!left)
        setCursor(Qt::PointingHandCursor);
}

void TLaczenieAlphaFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, Picture);
    const controls::FittedText shown = Fitted();
    p.setFont(shown.font);
    p.setPen(QColor(0x34, 0x34, 0x34));
    const QRect box = textBox();
    // The wrapped text's height is measured first, so the block can be centred vertically in the
    // box.
    const int h = WideCalcTextRect(shown.font, box, shown.text, DT_CENTER | DT_WORDBREAK).height();
    DrawAntiAliasTextRect(p, QRect(box.left(), box.top() + (box.height() - h) / 2, box.width(), h), 0, 0, shown.text,
                          DT_CENTER | DT_WORDBREAK);
}

QRect TLaczenieAlphaFrame::textBox() const
{
    // The paper beside the end piece, a margin in from its edges.
    const int left = m_left ? EndPiece + 6 : 6;
    // Example for a 200-pixel card: the box is 153 by 38. It starts at x 41 on a left card and at
    // x 6 on a right one, whose end piece sits at the right edge.
    return QRect(left, CardTextTop, std::max(1, width() - EndPiece - 12), CardHeight - 2 * CardTextTop);
}

controls::FittedText TLaczenieAlphaFrame::Fitted() const
{
    // A text too long for the widest card is set smaller and on two lines before it is cut.
    const QSize box = textBox().size();
    // The fit is cached and redone only when the text or the box size changes, so repaints do not
    // refit.
    if (!m_fitted || m_fittedFor != Text || m_fittedBox != box) {
        m_fitted = controls::FitWrapped(cardFont(false), Text, box);
        m_fittedFor = Text;
        m_fittedBox = box;
    }
    return *m_fitted;
}

void TLaczenieAlphaFrame::mousePressEvent(QMouseEvent *)
{
    // Left cards ignore presses; a connection starts only from a left ball.
    if (!m_left)
        emit pressed(m_index);
}

void TLaczenieAlphaFrame::enterEvent(QEnterEvent *)
{
    if (!m_left)
        emit entered(m_index);
}

TStateImage::TStateImage(bool left, int index, QWidget *parent) : QWidget(parent), m_left(left), m_index(index)
{
    setObjectName(QStringLiteral("%1%2").arg(left ? QStringLiteral("KL") : QStringLiteral("KR")).arg(index));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
}

void TStateImage::mousePressEvent(QMouseEvent *)
{
    emit pressed(m_index);
}

void TStateImage::mouseMoveEvent(QMouseEvent *)
{
    // Moving over a right ball snaps the band to it, as entering a right card does.
    if (!m_left)
        emit moved(m_index);
}

TObszar::TObszar(TfrmLaczenie *owner) : QWidget(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("Obszar"));
    setMouseTracking(true);
}

void TObszar::paintEvent(QPaintEvent *)
{
    QImage picture = m_owner->AreaPicture();
    if (picture.isNull())
        return;
    // The band follows the drag only until the board is scored. It is drawn on the copy, so the
    // area's picture stays without it.
    if (m_owner->Dragging && !m_owner->board.scored()) {
        TEZLine band;
        band.SetStyle(QColor(0, 0, 0), true, 3.0, 1.0, 0.0, false, TPenStyle::psSolid, TPenMode::pmCopy);
        band.Draw(m_owner->LineStart.x(), m_owner->LineStart.y(), m_owner->LineEnd.x(), m_owner->LineEnd.y(), &picture);
    }
    QPainter(this).drawImage(0, 0, picture);
}

void TObszar::mousePressEvent(QMouseEvent *event)
{
    // AreaPress ignores right-button presses; any other press drops the selection.
    m_owner->AreaPress(event->button());
}

void TObszar::mouseMoveEvent(QMouseEvent *event)
{
    m_owner->AreaMove(event->position().toPoint());
}

// --- the window ---------------------------------------------------------------------------

TfrmLaczenie::TfrmLaczenie(QWidget *parent)
    : TGameScreen(QStringLiteral("frmLaczenie"), QStringLiteral("Połącz w pary"), QStringLiteral("cwiczenia.html"), parent)
{
    // Image1 fills the screen below the 50-pixel header, and the background is scaled to the same
    // size.
    Image1->setGeometry(0, HeaderHeight, 1024, 768 - HeaderHeight);
    Polecenie = road::MakeLabel(this, QRect(40, 66, 944, 26), SkinFont(QStringLiteral("Verdana"), 12, true));
    Polecenie->setObjectName(QStringLiteral("Polecenie"));
    Obszar = new TObszar(this);
    Obszar->hide();
    Panel_wynik = new TKvProgress(this);
    Panel_wynik->setObjectName(QStringLiteral("Panel_wynik"));
    Panel_wynik->move(236, 672);
    Panel_wynik->setTekst(QStringLiteral("Twój wynik:"));
    btn_Spr = road::MakeButton(this, QStringLiteral("Sprawdź"), QRect(40, 686, 180, 32));
    btnPopraw = road::MakeButton(this, QStringLiteral("Poprawne"), QRect(40, 726, 180, 32));
    connect(btn_Spr, &TKvResButton::clicked, this, &TfrmLaczenie::btn_SprClick);
    connect(btnPopraw, &TKvResButton::clicked, this, &TfrmLaczenie::btnPoprawClick);
    m_line.SetStyle(QColor(0, 0, 0), true, 3.0, 1.0, 0.0, false, TPenStyle::psSolid, TPenMode::pmCopy);
    resetScreen();
    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
    // The launcher starts matching exercises through this hook, and the destructor clears it
    // again.
    exchoice::LaunchHooks.startMatching = [this](const QString &xmlPath) { StartExercise(xmlPath); };
}

TfrmLaczenie::~TfrmLaczenie()
{
    if (frmLaczenie == this)
        frmLaczenie = nullptr;
    exchoice::LaunchHooks.startMatching = nullptr;
}

void TfrmLaczenie::resetScreen()
{
    PairLines.clear();
    // Dealing an empty list leaves a board with no cards, so count is 0 until the next deal.
    board.deal({});
    Dragging = false;
    // -1 means no check yet; btn_SprClick sets 0..100.
    LastScore = -1;
    btnPopraw->hide();
    Panel_wynik->hide();
    Obszar->hide();
    btn_Spr->setGlyph(glyph("GLYPH_CHECK"));
    // Tag 0 means the button checks; tag 1 means it restarts.
    btn_Spr->setTag(0);
    btn_Spr->setCaption(QStringLiteral("Sprawdź"));
}

void TfrmLaczenie::freeCards()
{
    // The widgets are indexed like the board's cards, so they must go before a new deal changes
    // the count.
    qDeleteAll(LeftCards);
    qDeleteAll(RightCards);
    qDeleteAll(LeftBalls);
    qDeleteAll(RightBalls);
    LeftCards.clear();
    RightCards.clear();
    LeftBalls.clear();
    RightBalls.clear();
}

void TfrmLaczenie::StartExercise(const QString &fileName)
{
    // A missing path leaves the screen as it was.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    QImage bg;
    if (LoadRandomPng(bg, platform::joinFolder(paths::ExeDir, u"gfx\\cw_bg\\")))
        m_background = bg.scaled(1024, 768 - HeaderHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // When no PNG loads, the previous background stays; the plain colour is used only when there
    // is none yet.
    if (m_background.isNull()) {
        m_background = QImage(1024, 768 - HeaderHeight, QImage::Format_RGB32);
        m_background.fill(QColor(0x8f, 0xb5, 0xd3));
    }
    Image1->setPixmap(QPixmap::fromImage(m_background));
    // Order matters: the widgets are freed and the board emptied before reading, PairLines is
    // filled before BuildCards deals it, and BuildCards sets CardWidth before layOutCards uses it.
    freeCards();
    resetScreen();
    FileName = fileName;
    LoadExerciseXml();
    BuildCards();
    layOutCards();
    Obszar->show();
    controls::ShowTakingInput(this);
}

void TfrmLaczenie::LoadExerciseXml()
{
    // A fault ends the reading quietly; the exercise goes on with what came before it.
    exercisexml::TXMLCwiczenieType doc;
    if (!exercisexml::Getcwiczenie(FileName, doc) && QFileInfo(FileName).size() > exercisexml::MaxFileBytes)
        core::messages().info(bonus::OversizedExerciseFileMessage(FileName, exercisexml::MaxFileBytes)); // not a fault of its XML
    Multimedia = doc.config.multimedia;
    Polecenie->setCaption(exercisexml::Instruction(doc));
    // Pairs are kept in file order; deal draws and shuffles them.
    for (int i = 0; i < doc.body.pary.Count(); ++i)
        PairLines.append(doc.body.pary[i].text);
}

void TfrmLaczenie::BuildCards()
{
    board.deal(PairLines);
    const QFontMetrics metrics(cardFont(true));
    int widest = 0;
    const QSize ball = ballSize();
    for (int i = 0; i < board.count(); ++i) {
        auto *l = new TLaczenieAlphaFrame(true, i, this);
        l->Text = board.card(i).left;
        auto *r = new TLaczenieAlphaFrame(false, i, this);
        r->Text = board.card(i).right;
        connect(r, &TLaczenieAlphaFrame::pressed, this, &TfrmLaczenie::RightPress);
        connect(r, &TLaczenieAlphaFrame::entered, this, &TfrmLaczenie::BandTo);
        auto *kl = new TStateImage(true, i, this);
        auto *kr = new TStateImage(false, i, this);
        kl->resize(ball);
        kr->resize(ball);
        connect(kl, &TStateImage::pressed, this, &TfrmLaczenie::LeftBallPress);
        connect(kr, &TStateImage::pressed, this, &TfrmLaczenie::RightPress);
        connect(kr, &TStateImage::moved, this, &TfrmLaczenie::BandTo);
        LeftCards.append(l);
        RightCards.append(r);
        LeftBalls.append(kl);
        RightBalls.append(kr);
        widest = qMax(widest, qMax(metrics.horizontalAdvance(l->Text), metrics.horizontalAdvance(r->Text)));
    }
    // Example: a widest text of 400 pixels gives 455, which is cut to 363; Fitted then shrinks and
    // wraps the text.
    CardWidth = qMin(games::MatchingCardWidth(widest), MaxCardWidth);
}

void TfrmLaczenie::layOutCards()
{
    const int n = board.count();
    const int wb = ballWidth();
    games::MatchingLayout l = games::ComputeMatchingLayout(n, CardWidth, wb, height());
    // Keep the columns on the screen when the cards are wide.
    const int left0 = l.leftCards.isEmpty() ? 0 : l.leftCards[0].left() - 62;
    const int total = 2 * CardWidth + 254 + 2 * wb;
    // Example: w = 363 and wb = 14 give total 1008 and left0 = -144, so the shift is 152 and the
    // columns span 8 to 1016.
    const int shift = left0 < 8 ? 8 - left0 : left0 + total > 1016 ? 1016 - total - left0 : 0;
    l.area.translate(shift, 0);
    // With no pairs the area has no size, and AreaPicture then returns a null image that paints
    // nothing.
    Obszar->setGeometry(n > 0 ? l.area : QRect());
    for (int i = 0; i < n; ++i) {
        const int lr = board.leftRow(i), rr = board.rightRow(i);
        // Each widget goes to the row the board dealt it, so in each column the screen order
        // differs from the card order.
        LeftCards[i]->setGeometry(l.leftCards[lr].translated(shift, 0));
        LeftBalls[i]->move(l.leftBalls[lr] + QPoint(shift, 0));
        RightCards[i]->setGeometry(l.rightCards[rr].translated(shift, 0));
        RightBalls[i]->move(l.rightBalls[rr] + QPoint(shift, 0));
    }
    // Each face drawn once: the background under the card, then the paper pieces.
    for (TLaczenieAlphaFrame *card : LeftCards + RightCards) {
        QImage face(card->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&face);
        // m_background begins below the header, so the card's window geometry is moved up by
        // HeaderHeight to cut the matching slice.
        p.drawImage(0, 0, m_background.copy(card->geometry().translated(0, -HeaderHeight)));
        const int w = card->width();
        if (card->isLeft()) {
            skin::Draw(p, skinHandle(), QStringLiteral("KartkaL1"), 0, 0);
            // The left card's end piece is at x 0 and the paper stretches from EndPiece to the
            // right edge; the right card mirrors this.
            skin::Stretch(p, skinHandle(), QStringLiteral("KartkaL2"), EndPiece, 0, w, CardHeight);
        } else {
            skin::Stretch(p, skinHandle(), QStringLiteral("KartkaR3"), w - EndPiece, 0, w, CardHeight);
            skin::Stretch(p, skinHandle(), QStringLiteral("KartkaL2"), 0, 0, w - EndPiece, CardHeight);
        }
        p.end();
        card->Picture = face;
        card->show();
    }
    for (TStateImage *b : LeftBalls + RightBalls) {
        b->show();
        // The balls lie over the connector area, so they are raised above it and the cards to
        // receive the clicks.
        b->raise();
    }
    refreshBalls();
}

void TfrmLaczenie::refreshBalls()
{
    for (int j = 0; j < RightBalls.size(); ++j)
        RightBalls[j]->setVisible(!board.scored() && !board.rightTaken(j));
    Obszar->update();
}

QPoint TfrmLaczenie::BallCentre(bool left, int index) const
{
    const TStateImage *b = (left ? LeftBalls : RightBalls).value(index);
    if (!b)
        return {};
    // Centres are in the area's coordinates, because lines are drawn into its picture. An unknown
    // index gives (0, 0).
    return b->pos() + QPoint(b->width() / 2, b->height() / 2) - Obszar->pos();
}

QImage TfrmLaczenie::AreaPicture()
{
    if (Obszar->width() <= 0 || Obszar->height() <= 0)
        return {};
    QImage img(Obszar->size(), QImage::Format_RGB32);
    QPainter p(&img);
    // The slice is cut as for the card faces: the area's geometry moved up by HeaderHeight.
    p.drawImage(0, 0, m_background.copy(Obszar->geometry().translated(0, -HeaderHeight)));
    const int w = img.width();
    for (int row = 0; row < board.count(); ++row) {
        // The tabs repeat at the 52-pixel row pitch from the area's top, which lines up with the
        // cards' tops.
        skin::Stretch(p, skinHandle(), QStringLiteral("KartkaL3"), 0, 52 * row, TabWidth, 52 * row + CardHeight);
        skin::Stretch(p, skinHandle(), QStringLiteral("KartkaR1"), w - TabWidth, 52 * row, w, 52 * row + CardHeight);
    }
    p.end();
    for (int i = 0; i < board.count(); ++i) {
        const games::MatchingBall &b = board.ball(i);
        if (!b.connected)
            continue;
        // Wrong connections turn red only after scoring. Before that all lines are black, so the
        // verdict stays hidden.
        const bool red = board.scored() && !b.correct;
        m_line.SetStyle(red ? QColor(255, 0, 0) : QColor(0, 0, 0), true, 3.0, 1.0, 0.0, false, TPenStyle::psSolid,
                        TPenMode::pmCopy);
        const QPoint a = BallCentre(true, i), z = BallCentre(false, b.right);
        m_line.Draw(a.x(), a.y(), z.x(), z.y(), &img);
    }
    return img;
}

void TfrmLaczenie::LeftBallPress(int i)
{
    if (!board.pressLeft(i))
        return;
    // The band starts and ends at the ball until the mouse moves.
    LineStart = LineEnd = BallCentre(true, i);
    Dragging = true;
    refreshBalls();
}

void TfrmLaczenie::RightPress(int j)
{
    if (!board.pressRight(j))
        return;
    // Ends the drag. A refused press (no selection, or a taken card) returns early and keeps the
    // band.
    Dragging = false;
    refreshBalls();
}

void TfrmLaczenie::BandTo(int j)
{
    if (!Dragging || board.scored())
        return;
    LineEnd = BallCentre(false, j);
    Obszar->update();
}

void TfrmLaczenie::AreaPress(Qt::MouseButton button)
{
    // Right-button presses keep the selection and the band.
    if (button == Qt::RightButton)
        return;
    Dragging = false;
    board.clearSelection();
    refreshBalls();
}

void TfrmLaczenie::AreaMove(const QPoint &p)
{
    if (!Dragging || board.scored())
        return;
    LineEnd = p;
    Obszar->update();
}

void TfrmLaczenie::btn_SprClick()
{
    // With tag 1 the board is scored and the button reads "Jeszcze raz". It goes back to the check
    // state and restarts the file with a fresh deal.
    if (btn_Spr->Tag() == 1) {
        btn_Spr->setGlyph(glyph("GLYPH_CHECK"));
        btn_Spr->setTag(0);
        btn_Spr->setCaption(QStringLiteral("Sprawdź"));
        StartExercise(FileName);
        return;
    }
    Dragging = false;
    const games::MatchingBoard::Score score = board.check();
    refreshBalls();
    btn_Spr->setGlyph(glyph("GLYPH_AGAIN"));
    btn_Spr->setTag(1);
    btn_Spr->setCaption(QStringLiteral("Jeszcze raz"));
    Panel_wynik->show();
    games::PlaySkinSound(QStringLiteral("wynik"));
    // Without pairs the panel still shows 0.
    LastScore = score.valid ? score.percent : 0;
    Panel_wynik->setWynik(LastScore);
    // An exercise without pairs has nothing to score and records nothing.
    if (!score.valid)
        return;
    // Correction is offered only below a full score.
    btnPopraw->setVisible(score.percent < 100);
    results::RecordExerciseResult(score.percent, results::CurrentExerciseKey, quint8(results::CurrentExerciseType), 0, 0);
    results::SaveProfile(paths::BaseId);
}

void TfrmLaczenie::btnPoprawClick()
{
    btnPopraw->hide();
    // Balls already correct keep their connections, and the rest are reconnected as correct. The
    // right balls stay hidden because the board is scored.
    board.correct();
    refreshBalls();
}

void TfrmLaczenie::closeEvent(QCloseEvent *event)
{
    // Frees the card and ball widgets; StartExercise builds them again.
    freeCards();
    Obszar->hide();
    TGameScreen::closeEvent(event);
}

