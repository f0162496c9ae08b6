/*
 * Shows a row of letter keys inside a skinned nine-piece frame, with a close button in the
 * top-right corner that hides the panel. SetSymbole (or a preset from setZestawZnakow) sets the
 * letters, resizes the panel to fit them and moves the close button to the new right edge.
 * SymbolAt maps a point to a 1-based key number, which drives both the hover cursor and the
 * buttonClick signal. Nothing but the plain outline is painted until setInstancja supplies a skin.
 */
#include "controls/KvKlawiaturka.h"

#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/KeyboardLayout.h"
#include "controls/KvResButton.h"
#include "controls/SkinFrame.h"
#include "controls/SkinModule.h"

#include <QMouseEvent>
#include <QPainter>

using namespace controls;

TKvKlawiaturka::TKvKlawiaturka(QWidget *parent) : QWidget(parent), m_close(new TKvResButton(this))
{
    setMouseTracking(true);
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    m_close->setObjectName(QStringLiteral("btnZamknij"));
    m_close->setRozmiar(TKvResButton::rozUndefined);
    m_close->setShowCaption(false);
    m_close->setCaption(QString());
    m_close->resize(26, 14);
    // The panel is resized first so that width() already holds the new size when the close button
    // is placed 4 pixels in from the right edge.
    resize(150, 22);
    m_close->move(width() - m_close->width() - 4, 0);
    connect(m_close, &TKvResButton::clicked, this, &QWidget::hide);
}

void TKvKlawiaturka::SetSymbole(const QString &v)
{
    m_symbole = trimSymbols(v);
    const int n = int(m_symbole.size());
    // Every letter is put in one row, so ButtonsInRow always follows the letter count.
    m_buttonsInRow = n;
    resize(keyboardSize(n, m_byttonSize));
    // The width has just changed, so the close button is moved again; raise keeps it above the
    // keys.
    m_close->move(width() - m_close->width() - 4, 0);
    m_close->raise();
    update();
}

void TKvKlawiaturka::setZestawZnakow(TZestaw v)
{
    m_zestaw = v;
    if (v != TZestaw::zInny)
        SetSymbole(symbolsOfSet(v));
}

void TKvKlawiaturka::setInstancja(quint32 handle)
{
    // A zero handle is ignored, so the skin and the close-button pictures set earlier stay in use.
    if (handle == 0)
        return;
    m_skin = handle;
    m_close->setGlyph(skin::Picture(handle, QStringLiteral("KLAW_X_N")));
    m_close->setGlyphDown(skin::Picture(handle, QStringLiteral("KLAW_X_D")));
    m_close->setGlyphHot(skin::Picture(handle, QStringLiteral("KLAW_X_H")));
    update();
}

int TKvKlawiaturka::SymbolAt(const QPoint &p) const
{
    return symbolAt(p, int(m_symbole.size()));
}

void TKvKlawiaturka::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Without a skin only an outline is drawn.
    if (m_skin == 0) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    QFont f = font();
    f.setFamily(MapFontFace(QStringLiteral("Tahoma")));
    p.setFont(f);
    const int W = width();
    const int H = height();
    // The frame pieces are looked up by number through the "KLAW_0<i>" names.
    skin::DrawNinePieceFrame(p, m_skin, [](int i) { return QStringLiteral("KLAW_0%1").arg(i); }, W, H,
                             {QSize(12, 23), QSize(12, 23), QSize(12, 8), QSize(12, 8)});
    p.setPen(m_fontColor);
    // Keys are numbered from 1, the same as SymbolAt and buttonClick; letter k is character k-1 of
    // the symbols.
    for (int k = 1; k <= m_symbole.size(); ++k) {
        const QRect cell = keyCell(k);
        skin::Draw(p, m_skin, QStringLiteral("KLAW_B_N"), cell.left(), cell.top());
        QRect letter = keyLetterRect(k);
        WideDrawText(p, letter, QString(m_symbole.at(k - 1)), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void TKvKlawiaturka::mouseMoveEvent(QMouseEvent *e)
{
    setCursor(SymbolAt(e->position().toPoint()) > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TKvKlawiaturka::mouseReleaseEvent(QMouseEvent *e)
{
    // A release is not matched to a press, so a left press made elsewhere and released over a key
    // still counts as a click on that key.
    if (e->button() != Qt::LeftButton)
        return;
    const int k = SymbolAt(e->position().toPoint());
    if (k > 0)
        emit buttonClick(k);
}
