/*
 * Draws a skinned push button and tracks its mouse state. Three fields hold that state: m_state (0
 * normal, 1 hover, 2 pressed), m_inside and m_pressed. The mouse events set them, and stateSuffix
 * and currentGlyph read them. pieces() turns the size family, the state suffix, the slicing and
 * the picture set into skin picture names with target rectangles. paintEvent draws those pieces,
 * then the glyph and the caption. Both of these are placed by captionX, the same function
 * CaptionPosition uses. Signals report entering, leaving, any press and completed left clicks.
 */
#include "controls/KvResButton.h"

#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/SkinModule.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The geometry of one size family. Height and width are the sizes setRozmiar applies. c is the
// corner and end size, and m is the height of the middle row of a nine-piece face.
struct Family
{
    int height;   // 0: height unchanged
    int width;    // 0: width unchanged
    int c;
    // For the nine-piece families, 2c + m equals the height: roz22 is 4 + 14 + 4 = 22, and roz100
    // is 8 + 84 + 8 = 100.
    int m;
};

Family familyOf(TKvResButton::TRozmiar r)
{
    switch (r) {
    case TKvResButton::roz22: return {22, 0, 4, 14};
    case TKvResButton::roz32: return {32, 0, 4, 24};
    case TKvResButton::roz50: return {50, 0, 8, 34};
    case TKvResButton::roz64: return {64, 0, 8, 48};
    case TKvResButton::roz70: return {70, 0, 8, 54};
    case TKvResButton::roz80: return {80, 0, 8, 64};
    case TKvResButton::roz100: return {100, 0, 8, 84};
    case TKvResButton::rozBelka: return {48, 0, 4, 40};
    case TKvResButton::rozTabka: return {23, 0, 11, 0};
    case TKvResButton::rozTabka_Rozum: return {42, 59, 0, 0};
    case TKvResButton::rozPaczkaNaviPrev:
    case TKvResButton::rozPaczkaNaviNext:
    case TKvResButton::rozPaczkaNaviZawartosc: return {32, 32, 0, 0};
    case TKvResButton::rozUndefined: return {0, 0, 0, 0};
    case TKvResButton::rozTabka_DuzyKurs: return {50, 70, 0, 0};
    case TKvResButton::rozWyborJezyka: return {70, 0, 8, 54};
    }
    // Reached only for a value outside the enum. All zeros leave the size unchanged.
    return {0, 0, 0, 0};
}

// Returns a reference to one of its arguments, so the result lives only as long as the images
// passed in; here these are members.
const QImage &orElse(const QImage &a, const QImage &b)
{
    return a.isNull() ? b : a;
}

} // namespace

TKvResButton::TKvResButton(QWidget *parent) : QWidget(parent)
{
    // The starting height of 22 matches the default roz22 family.
    resize(120, 22);
    setCursor(Qt::PointingHandCursor);
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    // Needed so mouseMoveEvent also runs while no button is held. The handler still acts only
    // during a press.
    setMouseTracking(true);
}

// Defines set<Name> taking the member's own type, storing the value and scheduling a repaint.
#define KV_SETTER(Name, member)                                                                   \
    void TKvResButton::set##Name(decltype(member) v)                                             \
    {                                                                                             \
        member = v;                                                                               \
        update();                                                                                 \
    }

void TKvResButton::setCaption(const QString &v) { m_caption = v; update(); }
KV_SETTER(Alignment, m_alignment)
KV_SETTER(Skladowe, m_skladowe)
KV_SETTER(GrafikaIndex, m_grafikaIndex)
KV_SETTER(ShowCaption, m_showCaption)
KV_SETTER(Flat, m_flat)
KV_SETTER(Down, m_down)
KV_SETTER(Spacing, m_spacing)
KV_SETTER(Korekta, m_korekta)
KV_SETTER(KorektaCaption, m_korektaCaption)
KV_SETTER(KorektaCaptionY, m_korektaCaptionY)
KV_SETTER(FixedTekstX, m_fixedTekstX)
KV_SETTER(FixedGlyphX, m_fixedGlyphX)
KV_SETTER(Tag, m_tag)
#undef KV_SETTER

void TKvResButton::setFontColor(const QColor &v) { m_fontColor = v; update(); }
void TKvResButton::setGlyph(const QImage &v) { m_glyph = v; update(); }
void TKvResButton::setGlyphHot(const QImage &v) { m_glyphHot = v; update(); }
void TKvResButton::setGlyphDisabled(const QImage &v) { m_glyphDisabled = v; update(); }
void TKvResButton::setGlyphDown(const QImage &v) { m_glyphDown = v; update(); }

void TKvResButton::setRozmiar(TRozmiar v)
{
    // Setting the same family again returns early, so a size changed by hand is not reset.
    if (v == m_rozmiar)
        return;
    m_rozmiar = v;
    const Family f = familyOf(v);
    // The Belka face exists only in three pieces, so this family forces el3 slicing.
    if (v == rozBelka)
        m_skladowe = el3;
    // Only the sizes the family gives are applied. roz50 sets the height to 50 and keeps the
    // width. rozTabka_Rozum sets 59 x 42. rozUndefined changes nothing.
    if (f.width > 0 || f.height > 0)
        resize(f.width > 0 ? f.width : width(), f.height > 0 ? f.height : height());
    update();
}

void TKvResButton::setAutoSize(bool v)
{
    m_autoSize = v;
    // Resizes only at this call. A glyph set later does not resize the button.
    if (v && m_rozmiar == rozUndefined && !m_glyph.isNull())
        resize(m_glyph.size());
    update();
}

// Order of precedence: disabled, then Down or pressed, then hover. So a disabled Down button still
// shows "_D".
QString TKvResButton::stateSuffix() const
{
    if (!isEnabled())
        return QStringLiteral("_D");
    if (m_down || m_state == 2)
        return QStringLiteral("_P");
    return m_state == 1 ? QStringLiteral("_H") : QStringLiteral("_N");
}

const QImage &TKvResButton::currentGlyph() const
{
    if (!isEnabled())
        return orElse(m_glyphDisabled, m_glyph);
    // Only a real press (state 2) picks the down glyph. Down alone does not.
    if (m_state == 2)
        return orElse(m_glyphDown, m_glyph);
    // A Down button keeps its normal glyph while hovered, as it does when the mouse is away.
    if (m_state == 1 && !m_down)
        return orElse(m_glyphHot, m_glyph);
    return m_glyph;
}

QList<TKvResButton::Piece> TKvResButton::pieces() const
{
    QList<Piece> out;
    const QString s = stateSuffix();
    const Family f = familyOf(m_rozmiar);
    const int w = width(), h = height(), c = f.c, m = f.m;
    auto g = [&](int n, const QString &t) {
        // The arg calls fill the lowest free placeholder first. For number 1, hover, three pieces
        // and set 1 the result is "G01_H_3_1".
        return QStringLiteral("G%1%2%3_%4").arg(n, 2, 10, QLatin1Char('0')).arg(s, t).arg(m_grafikaIndex);
    };
    // Left end c wide, middle stretched, right end c wide. For roz22 at width 120 these are x
    // 0..4, 4..116 and 116..120, all 22 high.
    auto threeG = [&] {
        out << Piece{g(1, QStringLiteral("_3")), QRect(0, 0, c, h)}
            << Piece{g(2, QStringLiteral("_3")), QRect(c, 0, w - 2 * c, h)}
            << Piece{g(3, QStringLiteral("_3")), QRect(w - c, 0, c, h)};
    };
    // Nine-piece slicing takes precedence over every size family's own pictures.
    if (m_skladowe == el9) {
        // A flat nine-piece face is left out only in the normal state. Hover, pressed and disabled
        // still draw it.
        if (s == QLatin1String("_N") && m_flat)
            return out;
        const QString t = QStringLiteral("_9");
        const int xs[] = {0, c, w - c}, ws[] = {c, w - 2 * c, c};
        const int ys[] = {0, c, c + m}, hs[] = {c, m, c};
        // Fills the grid row by row, so the pieces go G01..G03 on top and G07..G09 at the bottom.
        // For roz22 the rows start at y 0, 4 and 18 with heights 4, 14 and 4.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                out << Piece{g(row * 3 + col + 1, t), QRect(xs[col], ys[row], ws[col], hs[row])};
        return out;
    }
    // Three-piece flat faces are hidden in both the normal and the disabled state.
    const bool flatHidden = m_flat && (s == QLatin1String("_N") || s == QLatin1String("_D"));
    switch (m_rozmiar) {
    case rozBelka:
        // A Belka face has no normal picture at all: it appears only on hover, press or disable.
        if (s == QLatin1String("_N"))
            return out;
        out << Piece{QStringLiteral("BB01") + s, QRect(0, 0, c, h)}
            << Piece{QStringLiteral("BB02") + s, QRect(c, 0, w - 2 * c, h)}
            << Piece{QStringLiteral("BB03") + s, QRect(w - c, 0, c, h)};
        break;
    case rozTabka:
        // Here the state is placed before the piece number, for example "TAB_N_01".
        out << Piece{QStringLiteral("TAB%1_01").arg(s), QRect(0, 0, c, h)}
            << Piece{QStringLiteral("TAB%1_02").arg(s), QRect(c, 0, w - 2 * c, h)}
            << Piece{QStringLiteral("TAB%1_03").arg(s), QRect(w - c, 0, c, h)};
        break;
    case rozTabka_Rozum:
        out << Piece{QStringLiteral("TAB_ROZUM") + s, QRect(0, 0, 0, 0)};
        break;
    case rozPaczkaNaviPrev:
        out << Piece{QStringLiteral("PACZKA_NAVI_PREV") + s, QRect(0, 0, 0, 0)};
        break;
    case rozPaczkaNaviNext:
        out << Piece{QStringLiteral("PACZKA_NAVI_NEXT") + s, QRect(0, 0, 0, 0)};
        break;
    case rozPaczkaNaviZawartosc:
        out << Piece{QStringLiteral("PACZKA_NAVI_ZAWARTOSC") + s, QRect(0, 0, 0, 0)};
        break;
    case rozTabka_DuzyKurs:
        // Tag 3 in the normal state gives "TAB_ROZUM_N_3".
        out << Piece{QStringLiteral("TAB_ROZUM%1_%2").arg(s).arg(m_tag), QRect(0, 0, 0, 0)};
        break;
    case rozWyborJezyka:
        if (flatHidden)
            return out;
        threeG();
        // The arrow has no state suffix and is drawn at its natural size at x 200 on top of the
        // face.
        out << Piece{QStringLiteral("BLUE_ARROW"), QRect(200, 0, 0, 0)};
        break;
    // Covers roz22 .. roz100 and rozUndefined. Because rozUndefined has c = 0, its ends have no
    // width and the middle fills the whole button.
    default:
        if (flatHidden)
            return out;
        threeG();
        break;
    }
    return out;
}

QStringList TKvResButton::PieceNames() const
{
    QStringList names;
    // Without a skin, paintEvent draws no face, so the list is empty to match.
    if (m_skin == 0)
        return names;
    for (const Piece &p : pieces())
        names << p.name;
    return names;
}

void TKvResButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width(), h = height();
    if (m_skin != 0) {
        for (const Piece &piece : pieces()) {
            // A zero-size rectangle means the picture is drawn at its natural size. Any other
            // rectangle is passed as left, top and the edges one past it (left + width), which is
            // not QRect::right().
            if (piece.rect.width() == 0 && piece.rect.height() == 0)
                skin::Draw(p, m_skin, piece.name, piece.rect.x(), piece.rect.y());
            else
                skin::Stretch(p, m_skin, piece.name, piece.rect.left(), piece.rect.top(),
                              piece.rect.left() + piece.rect.width(), piece.rect.top() + piece.rect.height());
        }
    }
    p.setFont(font());
    const QImage &glyph = currentGlyph();
    // The glyph's width plus a gap of 4. With no glyph this is just the 4.
    const int gw = glyph.width() + 4;
    // The caption width comes from m_captionWidth, which measures again only when the font or
    // caption changed. This matters because each hover change repaints.
    const int x = captionX(m_captionWidth.of(p.font(), m_caption), gw);
    if (!glyph.isNull()) {
        // Centred vertically: a 16-pixel glyph on a 22-pixel button goes at y 11 - 8 = 3.
        const int gy = h / 2 - glyph.height() / 2;
        // By default the glyph sits just left of the caption, within its gap.
        int gx = x - gw;
        if (m_alignment == taLeftFixed)
            gx = m_fixedGlyphX;
        else if (m_alignment == taRightJustify)
            gx = w - m_spacing - gw;
        else if (m_alignment == taCenter && !m_showCaption)
            gx = w / 2 - glyph.width() / 2;
        p.drawImage(gx, gy, glyph);
    }
    // Disabled buttons ignore FontColor and draw in light grey.
    p.setPen(isEnabled() ? m_fontColor : QColor(0xC0, 0xC0, 0xC0));
    if (m_showCaption) {
        const QPoint at = CaptionPosition();
        DrawAntiAliasText(p, at.x(), at.y(), m_caption);
    }
}

int TKvResButton::captionX(int tw, int gw) const
{
    const int w = width();
    switch (m_alignment) {
    // Spacing 4 and a 20-pixel glyph put the caption at 24 and the glyph at 4.
    case taLeftJustify: return m_spacing + gw;
    case taLeftFixed: return m_fixedGlyphX;
    case taRightJustify: return m_spacing + w - gw - (tw + m_korekta);
    // Centres glyph and caption as one block. With width 120, gw 20 and text 60 the caption starts
    // at 60 + 10 - 30 = 40 and the glyph at 20, which fills 20..100. Korekta counts as extra text
    // width, so raising it moves the caption left by half its value.
    case taCenter: return w / 2 + gw / 2 - (tw + m_korekta) / 2;
    }
    return 0;
}

QPoint TKvResButton::CaptionPosition() const
{
    // Centred on the height of a line of text, not on the caption's own glyphs, so captions with
    // and without descenders line up.
    const int ty = height() / 2 - WideTextHeight(font(), QStringLiteral("XX")) / 2 + m_korektaCaptionY;
    // The fixed position ignores the glyph and KorektaCaption.
    if (m_alignment == taLeftFixed)
        return {m_fixedTekstX, ty};
    const int gw = currentGlyph().width() + 4;
    // Uses font() and the same cache as paintEvent, so the reported point matches the drawn one
    // without measuring again.
    return {captionX(m_captionWidth.of(font(), m_caption), gw) + m_korektaCaption, ty};
}

void TKvResButton::doEnter()
{
    // The m_inside guard makes the window's enter and the press tracking in mouseMoveEvent give
    // one signal between them. Disabled buttons neither change nor signal.
    if (!isEnabled() || m_inside)
        return;
    // Becomes hover even during a press, so re-entering while held shows the hover look.
    m_state = 1;
    m_inside = true;
    update();
    emit mouseEntered();
}

void TKvResButton::doLeave()
{
    if (!isEnabled() || !m_inside)
        return;
    m_state = 0;
    m_inside = false;
    update();
    emit mouseLeft();
}

void TKvResButton::enterEvent(QEnterEvent *)
{
    doEnter();
}

void TKvResButton::leaveEvent(QEvent *)
{
    doLeave();
}

void TKvResButton::mouseMoveEvent(QMouseEvent *e)
{
    // While the button holds the mouse the window system sends no enter or leave: follow the
    // pointer so that a release outside ends in the normal state.
    if (m_pressed) {
        const bool in = rect().contains(e->position().toPoint());
        if (in && !m_inside)
            doEnter();
        else if (!in && m_inside)
            doLeave();
    }
}

void TKvResButton::mousePressEvent(QMouseEvent *e)
{
    // Sent for every button, before the left-button check.
    emit mouseDown(e->button(), e->position().toPoint());
    if (e->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_state = 2;
    update();
}

void TKvResButton::mouseReleaseEvent(QMouseEvent *e)
{
    // Other buttons do not end a press.
    if (e->button() != Qt::LeftButton)
        return;
    // A release counts as a click only if the press began on this button. The flag is read, then
    // cleared, before anything is signalled.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    const bool over = rect().contains(e->position().toPoint());
    // A release inside goes back to hover, and a release outside goes back to normal.
    m_state = m_inside ? 1 : 0;
    update();
    if (wasPressed && over && isEnabled())
        emit clicked();
}

// A button whose screen goes (hidden, minimised, replaced by the next one) gets no leave from
// the window system, so it would come back looking hovered wherever the pointer then is: the
// hover look is dropped when the button goes. Coming back under the pointer, the toolkit's own
// enter on show gives it again.
void TKvResButton::hideEvent(QHideEvent *e)
{
    // Read before the fields are reset, so mouseLeft is sent only when a hover was actually shown.
    const bool wasInside = m_inside;
    // Clearing the press means a release after the button comes back cannot count as a click.
    m_pressed = false;
    m_state = 0;
    m_inside = false;
    update();
    if (wasInside)
        emit mouseLeft();
    QWidget::hideEvent(e);
}

void TKvResButton::changeEvent(QEvent *e)
{
    // Enabling or disabling changes the state suffix, the glyph and the text colour, so the button
    // must repaint.
    if (e->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(e);
}
