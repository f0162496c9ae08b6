/*
 * Shows a page of example sentences built by examples::TokenizePage from the hidden Label1's
 * caption or from a search. TExamplesPage wraps the tokens itself: layout walks them from the
 * start on every call, carrying the bold and italic state, and gives each word or icon a position;
 * lineCount, hotSpots and paintEvent all rebuild from it, with m_firstLine as the scroll offset in
 * lines. Hovering an icon marks it and a left click emits iconClicked. TInformacjaForm keeps its
 * scroll bar (1-based) and arrow buttons in step with the page, plays an item's recording for a
 * sound icon, shows a translation in Label2 for a translation icon, and steps through the page's
 * recordings with Right or G.
 */
#include "ExamplesBrowser.h"

#include "ExamplesSearch.h"
#include "ItemRecording.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "controls/WOwnrScrllBar.h"
#include "controls/WheelScrolling.h"
#include "core/DatabaseParams.h"
#include "core/LearnerChange.h"
#include "core/WordBase.h"
#include "sound/WordSound.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using examples::PageToken;
using examples::TokenKind;

TInformacjaForm *InformacjaForm = nullptr;

// ---- the page -----------------------------------------------------------------------------

TExamplesPage::TExamplesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Pb1"));
    // Mouse tracking makes mouseMoveEvent arrive without a pressed button, which the hover mark
    // and hand cursor rely on.
    setMouseTracking(true);
}

QImage TExamplesPage::SoundIcon()
{
    // Drawn once on first use and kept for the program's run; layout also takes the width of every
    // icon from this image.
    static const QImage img = [] {
        QImage i(16, 16, QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf7, 0xd8, 0x3d));
        QPainterPath s;
        s.moveTo(1.5, 6);
        s.lineTo(5, 6);
        s.lineTo(9, 2.5);
        s.lineTo(9, 13.5);
        s.lineTo(5, 10);
        s.lineTo(1.5, 10);
        s.closeSubpath();
        p.drawPath(s);
        p.setPen(QPen(QColor(0xf7, 0xd8, 0x3d), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: each arc starts at -60° and spans 120°, the
        // two sound waves right of the speaker.
        p.drawArc(QRectF(7, 5, 5, 6), -60 * 16, 120 * 16);
        p.drawArc(QRectF(7, 2.5, 8, 11), -60 * 16, 120 * 16);
        return i;
    }();
    return img;
}

QImage TExamplesPage::TranslationIcon()
{
    static const QImage img = [] {
        QImage i(16, 16, QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x9f, 0xd4, 0xff), 1.2));
        p.setBrush(QColor(0x2f, 0x6f, 0xaa));
        QPainterPath b;
        b.addRoundedRect(QRectF(1, 1.5, 14, 10), 3, 3);
        b.moveTo(4, 11.5);
        b.lineTo(4, 15);
        b.lineTo(8, 11.5);
        // simplified() merges the rounded box and the tail into one outline, so no seam is stroked
        // between them.
        p.drawPath(b.simplified());
        p.setPen(Qt::white);
        QFont f = SkinFont(QStringLiteral("Tahoma"), 5, true);
        // The pixel size overrides the point size given to SkinFont, fixing the label at 7 px
        // inside the 16 px icon.
        f.setPixelSize(7);
        p.setFont(f);
        p.drawText(QRectF(1, 1.5, 14, 10), Qt::AlignCenter, QStringLiteral("PL"));
        return i;
    }();
    return img;
}

void TExamplesPage::setTokens(const QList<PageToken> &tokens)
{
    // A new page starts at its first line with nothing hovered.
    m_tokens = tokens;
    m_firstLine = 0;
    m_hovered = -1;
    unsetCursor();
    update();
}

void TExamplesPage::setFirstLine(int line)
{
    // Example: 15 laid-out lines with 8 visible give a last first line of 7; any larger or
    // negative request is clamped into 0..7.
    const int last = std::max(0, lineCount() - visibleLines());
    m_firstLine = std::clamp(line, 0, last);
    // The hover index points into the visible hot spot list, which scrolling changes, so it is
    // dropped here.
    m_hovered = -1;
    update();
}

QFont TExamplesPage::pageFont(bool bold, bool italic) const
{
    QFont f = SkinFont(QStringLiteral("Verdana"), 10, bold);
    f.setItalic(italic);
    return f;
}

QList<TExamplesPage::Placed> TExamplesPage::layout(int *lines) const
{
    QList<Placed> out;
    const int right = width();
    const int left = 1;
    int x = left;
    int y = 1;
    bool bold = false;
    bool italic = false;
    for (int i = 0; i < m_tokens.size(); ++i) {
        const PageToken &t = m_tokens[i];
        // The metrics follow the current bold and italic state, so word widths and the blank
        // between tokens match the face they are drawn in.
        const QFontMetrics fm(pageFont(bold, italic));
        const int blank = fm.horizontalAdvance(u' ');
        switch (t.kind) {
        case TokenKind::NewLine:
            y += LineHeight;
            x = left;
            break;
        case TokenKind::BoldOn: bold = true; break;
        case TokenKind::BoldOff: bold = false; break;
        case TokenKind::ItalicOn: italic = true; break;
        case TokenKind::ItalicOff: italic = false; break;
        case TokenKind::Sound:
        case TokenKind::Translation:
        case TokenKind::Word: {
            // Both icon kinds are measured by the sound icon's width; both images are 16 px wide.
            const int w = t.kind == TokenKind::Word ? fm.horizontalAdvance(t.text) : SoundIcon().width();
            // Wrapping happens only when something is already on the line, so a word wider than
            // the whole page still starts a line alone and overruns it.
            if (x > left && x + w > right) {
                y += LineHeight;
                x = left;
            }
            out.append(Placed{i, QPoint(x, y), bold, italic});
            x += w + blank;
            break;
        }
        }
    }
    if (lines)
        *lines = (y - 1) / LineHeight + (x > left ? 1 : 0);
    return out;
}

int TExamplesPage::lineCount() const
{
    int lines = 0;
    // Runs the whole layout just for the count, so every call costs a full pass over the tokens.
    layout(&lines);
    return lines;
}

QList<TExamplesPage::HotSpot> TExamplesPage::hotSpots() const
{
    QList<HotSpot> spots;
    const int shift = LineHeight * m_firstLine;
    const QSize icon = SoundIcon().size();
    for (const Placed &p : layout()) {
        const PageToken &t = m_tokens[p.index];
        if (t.kind != TokenKind::Sound && t.kind != TokenKind::Translation)
            continue;
        // Rectangles are in page coordinates shifted by the scroll, and only those overlapping the
        // visible height are kept, so hot spot indices are relative to the current view.
        const QRect r(QPoint(p.pos.x(), p.pos.y() - shift), icon);
        if (r.bottom() >= 0 && r.top() < height())
            spots.append(HotSpot{r, t});
    }
    return spots;
}

void TExamplesPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1d, 0x3f, 0x63));
    g.setColorAt(1, QColor(0x12, 0x2a, 0x45));
    p.setPen(QColor(0x3d, 0x6f, 0xa3));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // Mouse positions are shifted back by the same (4, 2) in mouseMoveEvent so hit tests match
    // what is drawn.
    p.translate(4, 2);  // a small margin inside the panel
    const int shift = LineHeight * m_firstLine;
    const QList<HotSpot> spots = hotSpots();
    for (const Placed &pl : layout()) {
        const int y = pl.pos.y() - shift;
        // Tokens whose line lies wholly above or below the widget are skipped.
        if (y + LineHeight < 0 || y > height())
            continue;
        const PageToken &t = m_tokens[pl.index];
        if (t.kind == TokenKind::Word) {
            const QFont f = pageFont(pl.bold, pl.italic);
            p.setFont(f);
            p.setPen(Qt::white);
            // drawText takes a baseline, so the ascent is added to put the top of the text at the
            // line's y.
            p.drawText(pl.pos.x(), y + QFontMetrics(f).ascent(), t.text);
        } else {
            const QImage &img = t.kind == TokenKind::Sound ? SoundIcon() : TranslationIcon();
            p.drawImage(pl.pos.x(), y, img);
        }
    }
    // The index is checked against the freshly built list, since a resize or a new page can leave
    // fewer spots than before.
    if (m_hovered >= 0 && m_hovered < spots.size()) {
        p.setPen(QColor(0xf7, 0xd8, 0x3d, 160));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(spots[m_hovered].rect).adjusted(-1.5, -1.5, 1.5, 1.5), 2, 2);
    }
}

void TExamplesPage::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint() - QPoint(4, 2);
    const QList<HotSpot> spots = hotSpots();
    int hit = -1;
    for (int i = 0; i < spots.size(); ++i)
        if (spots[i].rect.contains(pos)) {
            hit = i;
            break;
        }
    // Repaints and cursor changes happen only when the hovered icon changes, not on every move.
    if (hit != m_hovered) {
        m_hovered = hit;
        if (hit >= 0)
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
        update();
    }
}

void TExamplesPage::mousePressEvent(QMouseEvent *e)
{
    // The move logic runs first so a press that no move came before still finds the icon under it.
    mouseMoveEvent(e);
    const QList<HotSpot> spots = hotSpots();
    if (e->button() == Qt::LeftButton && m_hovered >= 0 && m_hovered < spots.size())
        emit iconClicked(spots[m_hovered].token);
}

void TExamplesPage::leaveEvent(QEvent *)
{
    // Leaving the page drops the hover mark and the hand cursor.
    if (m_hovered != -1) {
        m_hovered = -1;
        unsetCursor();
        update();
    }
}

// ---- the window ---------------------------------------------------------------------------

TInformacjaForm::TInformacjaForm(QWidget *parent)
    : TExDialog(QSize(540, 291), QStringLiteral("Przykłady"), QStringLiteral("Przykłady"), parent)
{
    setObjectName(QStringLiteral("InformacjaForm"));
    // Never shown: its caption carries the page text that showEvent displays each time the window
    // opens.
    Label1 = itemdialogs::MakeDialogLabel(this, QString(), QRect(0, 0, 1, 1));
    Label1->hide();
    Pb1 = new TExamplesPage(this);
    Pb1->setGeometry(14, 46, 488, 188);
    btn_up_ = controls::NewSmallButton(this, QStringLiteral("▲"), QPoint(508, 46));
    btn_dn_ = controls::NewSmallButton(this, QStringLiteral("▼"), QPoint(508, 212));
    SB = new TWOwnrScrllBar(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setGeometry(510, 70, 18, 140);
    // The bar is 1-based: position p shows first line p - 1 (see the changed handler below).
    SB->setMin(1);
    SB->setMax(1);
    SB->SetNewPosition(1);
    Label2 = itemdialogs::MakeDialogLabel(this, QString(), QRect(14, 236, 512, 18), 9, false, QColor(0x1f, 0x5f, 0x9a));
    k_szukaj = itemdialogs::MakeDialogButton(this, QStringLiteral("Szukaj"), 14, 254, 90);
    L_Szukaj = itemdialogs::MakeDialogLabel(this, QStringLiteral("Szukaj: "), QRect(112, 262, 54, 18));
    E_Szukaj = itemdialogs::MakeDialogEdit(this, QStringLiteral("E_Szukaj"), QRect(166, 258, 230, 24));
    K_Pokaz = itemdialogs::MakeDialogButton(this, QStringLiteral("Zastosuj"), 404, 254, 100);
    previewKeysOf(E_Szukaj);

    connect(Pb1, &TExamplesPage::iconClicked, this, &TInformacjaForm::iconClicked);
    connect(btn_up_, &TKvResButton::clicked, this, [this] { scrollBy(-1); });
    connect(btn_dn_, &TKvResButton::clicked, this, [this] { scrollBy(1); });
    connect(SB, &TWOwnrScrllBar::changed, this, [this] { Pb1->setFirstLine(SB->Position() - 1); });
    controls::ScrollWithWheel(Pb1, SB);
    // The search row stays hidden until "Szukaj" is pressed; the button then gives its place to
    // the field.
    connect(k_szukaj, &TKvResButton::clicked, this, [this] {
        L_Szukaj->show();
        E_Szukaj->show();
        K_Pokaz->show();
        k_szukaj->hide();
        E_Szukaj->setFocus();
    });
    connect(K_Pokaz, &TKvResButton::clicked, this, &TInformacjaForm::search);
    // The search text is cleared when the learner changes, so one learner's query is not offered
    // to the next.
    session::WhenLearnerChanges(this, [this] { E_Szukaj->clear(); });
}

void TInformacjaForm::showEvent(QShowEvent *event)
{
    // Each opening plays from the first recording again and shows the search button, not the
    // search row.
    m_nextSound = 0;
    L_Szukaj->hide();
    E_Szukaj->hide();
    K_Pokaz->hide();
    k_szukaj->show();
    Label2->setCaption(QString());
    showPage(Label1->Caption());
    TExDialog::showEvent(event);
}

void TInformacjaForm::showPage(const QString &page)
{
    Pb1->setTokens(examples::TokenizePage(page));
    m_nextSound = 0;
    updateScrollBar();
}

void TInformacjaForm::updateScrollBar()
{
    // Example: 12 lines with 8 visible give 4 hidden lines, so the bar runs 1..5 and is disabled
    // when nothing is hidden.
    const int hidden = std::max(0, Pb1->lineCount() - Pb1->visibleLines());
    SB->setMin(1);
    SB->setMax(1 + hidden);
    SB->SetNewPosition(1 + Pb1->firstLine());
    SB->setEnabled(hidden > 0);
}

void TInformacjaForm::scrollBy(int lines)
{
    // setFirstLine clamps the request, so the bar is set from the clamped line rather than the
    // requested one.
    Pb1->setFirstLine(Pb1->firstLine() + lines);
    SB->SetNewPosition(1 + Pb1->firstLine());
}

void TInformacjaForm::search()
{
    const QString page = examples::SearchExamplesPage(E_Szukaj->text());
    // An empty result leaves the current page and its scroll position as they were.
    if (page.isEmpty())
        return;
    showPage(page);
    Label2->setCaption(QString());
}

// Collects the page's sound items in page order and plays the next one, going back to the first
// after the last; example: with 3 sounds and m_nextSound at 3 it plays the first. Returns the item
// played, or 0 for a page without sounds.
int TInformacjaForm::playNext()
{
    QList<int> sounds;
    for (const PageToken &t : Pb1->tokens())
        if (t.kind == TokenKind::Sound)
            sounds.append(t.item);
    if (sounds.isEmpty())
        return 0;
    if (m_nextSound >= sounds.size() || m_nextSound < 0)
        m_nextSound = 0;
    const int item = sounds[m_nextSound++];
    // Goes through iconClicked so the item range check and the recording lookup are the same as
    // for a click.
    iconClicked(PageToken{TokenKind::Sound, {}, item});
    return item;
}

void TInformacjaForm::iconClicked(const PageToken &token)
{
    // Tokens with an item outside 1..ItemCount are ignored.
    if (token.item < 1 || token.item > wordbase::ItemCount)
        return;
    if (token.kind == TokenKind::Sound) {
        const QString path = ItemRecordingPath(token.item);
        // An item with no recording path plays nothing, but playNext still moves past it.
        if (!path.isEmpty())
            sound::PlaySoundFile(path, false);
    } else if (token.kind == TokenKind::Translation) {
        Label2->setCaption(examples::SentenceTranslation(token.item));
    }
}

bool TInformacjaForm::previewKey(QKeyEvent *event)
{
    // Keys typed in the search field keep their usual meaning, except Enter, which searches.
    const bool inSearch = keySource() == E_Szukaj;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (inSearch) {
            search();
            return true;
        }
        // Not consumed, so outside the search field Enter goes on to the rest of the dialog's
        // handling.
        return false;
    // Right and G play the next recording only outside the search field; in it they move the caret
    // or type.
    case Qt::Key_Right:
        if (inSearch)
            return false;
        playNext();
        return true;
    case Qt::Key_G:
        if (inSearch)
            return false;
        playNext();
        return true;
    // Up and Down scroll the page even while the search field has focus.
    case Qt::Key_Up:
        scrollBy(-1);
        return true;
    case Qt::Key_Down:
        scrollBy(1);
        return true;
    default:
        return TExDialog::previewKey(event);
    }
}
