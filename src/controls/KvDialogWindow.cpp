/*
 * Paints a skinned dialog frame and title band from the module's picture sizes, and lets the
 * learner drag the window by the band. Without a module handle it draws two outlines and the band
 * line instead. Caption and icon positions are recomputed on each call from BandHeight,
 * Dial01Width and the icon picture, so paintEvent and the public CaptionX, CaptionY and IconPos
 * agree. Subclasses add their content through paintExtra, which is called last on both paths.
 */
#include "controls/KvDialogWindow.h"

#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/SkinFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

TKvDialogWindow::TKvDialogWindow(QWidget *parent) : QWidget(parent)
{
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    if (parent) {
        // Filled to the parent, and kept so when the parent is resized.
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
}

bool TKvDialogWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TKvDialogWindow::setCaption(const QString &v) { m_caption = v; update(); }
void TKvDialogWindow::setBelkaSize(TBelkaSize v) { m_belkaSize = v; update(); }
void TKvDialogWindow::setIconIndex(int v) { m_iconIndex = v; update(); }
void TKvDialogWindow::setDialogStyle(TDialogStyle v) { m_dialogStyle = v; update(); }

void TKvDialogWindow::setSkinModuleWords(const QByteArray &words)
{
    // Only a byte array exactly the size of TSkinModule is copied in, byte for byte. Any other
    // size leaves the module as it was, and no repaint is asked for.
    if (words.size() == int(sizeof(TSkinModule)))
        memcpy(&m_module, words.constData(), sizeof(TSkinModule));
}

QFont TKvDialogWindow::captionFont() const
{
    return SkinFont(QStringLiteral("Tahoma"), m_belkaSize == bs60 ? 18 : 12);
}

QPoint TKvDialogWindow::IconPos() const
{
    const int b = BandHeight();
    const QSize icon = skin::PictureSize(m_module.Handle, QStringLiteral("DIAL_ICO_%1").arg(m_iconIndex));
    // The icon is centred vertically on (Dial01Width + band) / 2 + 2. For example, a width of 10,
    // a band of 39 and a 20-pixel icon give 49 / 2 + 2 - 10 = 16.
    return QPoint(int(m_module.Dial01Width) + 17, (int(m_module.Dial01Width) + b) / 2 + 2 - icon.height() / 2);
}

int TKvDialogWindow::CaptionX() const
{
    int x = int(m_module.Dial01Width) + 17;
    // With an icon, the caption moves right by the icon's width plus 14. For example, a 32-pixel
    // icon and a Dial01Width of 10 put it at 10 + 17 + 32 + 14 = 73.
    if (m_iconIndex > -1)
        x += skin::PictureSize(m_module.Handle, QStringLiteral("DIAL_ICO_%1").arg(m_iconIndex)).width() + 14;
    return x;
}

int TKvDialogWindow::CaptionY() const
{
    // The caption is centred on the band by the text's own height, using integer halves.
    return BandHeight() / 2 - WideTextHeight(captionFont(), m_caption) / 2;
}

void TKvDialogWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int W = width(), H = height();
    const quint32 h = m_module.Handle;
    if (h == 0) {
        p.setPen(Qt::black);
        p.drawRect(0, 0, W - 1, H - 1);
        p.drawRect(2, 2, W - 5, H - 5);
        const int y = m_belkaSize == bs60 ? 60 : 40;
        p.drawLine(0, y, W, y);
        paintExtra(p);
        return;
    }
    const int d1w = int(m_module.Dial01Width), d1h = int(m_module.Dial01Height);
    const int d3w = int(m_module.Dial03Width), d3h = int(m_module.Dial03Height);
    const int d7w = int(m_module.Dial07Width), d7h = int(m_module.Dial07Height);
    const int d9w = int(m_module.Dial09Width), d9h = int(m_module.Dial09Height);
    const QString x = styleSuffix();
    skin::DrawNinePieceFrame(p, h, [&](int i) { return QStringLiteral("DIAL0%1").arg(i) + x; }, W, H,
                             {QSize(d1w, d1h), QSize(d3w, d3h), QSize(d7w, d7h), QSize(d9w, d9h)});

    const int b = BandHeight();
    skin::Stretch(p, h, QStringLiteral("DIAL_BELKA") + x, d1w, d1h, W - d3w, d1h + b);
    if (m_iconIndex > -1) {
        const QPoint ip = IconPos();
        skin::Draw(p, h, QStringLiteral("DIAL_ICO_%1").arg(m_iconIndex), ip.x(), ip.y());
    }
    p.setFont(captionFont());
    p.setPen(m_dialogStyle == dsWhite ? QColor(0x4F, 0x4F, 0x4F) : QColor(0x02, 0xAD, 0xE4));
    DrawAntiAliasText(p, CaptionX(), CaptionY(), m_caption);
    p.setFont(font());
    paintExtra(p);
}

void TKvDialogWindow::mousePressEvent(QMouseEvent *e)
{
    // The grab zone is 40 or 60 pixels tall, one more than BandHeight.
    const int band = m_belkaSize == bs60 ? 60 : 40;
    const QPoint pos = e->position().toPoint();
    if (e->button() != Qt::LeftButton || !QRect(0, 0, width(), band).contains(pos))
        return;
    // When the window system takes the move, no drag of our own starts. Otherwise mouseMoveEvent
    // moves the window by hand.
    if (m_allowMoveWindow && window()->windowHandle() && window()->windowHandle()->startSystemMove())
        return;   // the window system moves the window (also under Wayland)
    m_dragging = true;
    m_grab = pos;
}

void TKvDialogWindow::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragging || !m_allowMoveWindow)
        return;
    // m_grab is in this widget's coordinates, which move with the window, so the offset from it is
    // the step to move by on every event.
    const QPoint delta = e->position().toPoint() - m_grab;
    window()->move(window()->pos() + delta);
}

void TKvDialogWindow::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_dragging = false;
}
