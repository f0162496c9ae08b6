/*
 * Paints simple widgets in place of the skinned button, title bar and dialog frame. The button
 * takes one full style sheet for each Look. The title bar paints a gradient, then, when it shows
 * the login, the learner's figure from the skin (or a drawn figure) and two lines of text. The
 * dialog frame paints a rounded frame, a caption band and an optional round icon, and pressing the
 * band moves the window. Their public fields are read only while painting, so a change shows at
 * the next repaint.
 */
#include "shell/StandInControls.h"

#include "controls/SkinModule.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

StandInButton::StandInButton(const QString &caption, QWidget *parent, Look look)
    : QPushButton(caption, parent)
{
    setCursor(Qt::PointingHandCursor);
    // Without focus and with default and autoDefault off, Enter in a dialog never presses one of
    // these buttons.
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setDefault(false);
    switch (look) {
    case Look::Normal:
        setStyleSheet(QStringLiteral(
            "QPushButton{color:white;font:bold 9pt 'Tahoma';border:1px solid #0b3d66;border-radius:4px;"
            "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #3f9be0,stop:1 #1565a8);padding:2px 8px;}"
            "QPushButton:hover{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #5cb2f0,stop:1 #1f78c0);}"
            "QPushButton:pressed{background:#0f4f86;}"
            "QPushButton:disabled{color:#c8d4de;background:#8aa4b8;border-color:#6d8596;}"));
        break;
    case Look::Small:
        setStyleSheet(QStringLiteral(
            "QPushButton{color:white;font:bold 9pt 'Tahoma';border:1px solid #7a1d1d;border-radius:3px;"
            "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #e76b5f,stop:1 #b8322a);}"
            "QPushButton:hover{background:#f07a6e;}"));
        break;
    case Look::TitleBar:
        setStyleSheet(QStringLiteral(
            "QPushButton{color:#e8eef4;font:bold 9pt 'Tahoma';border:1px solid #3a3a3a;border-radius:4px;"
            "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #5a5a5a,stop:1 #2e2e2e);padding:2px 8px;}"
            "QPushButton:hover{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #6e6e6e,stop:1 #3c3c3c);}"));
        break;
    }
}

StandInTitleBar::StandInTitleBar(QWidget *parent)
    : QWidget(parent)
{
    // The paint code places everything inside these 50 pixels: figure from y 5, text rows at y
    // 6–20 and 20–44.
    setFixedHeight(50);
}

void StandInTitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x4a, 0x4a, 0x4a));
    g.setColorAt(1, QColor(0x1e, 0x1e, 0x1e));
    p.fillRect(rect(), g);
    p.setPen(QColor(0x10, 0x10, 0x10));
    // The last pixel row is height() - 1; drawing at height() would fall outside the widget.
    p.drawLine(0, height() - 1, width(), height() - 1);
    // With the login hidden, only the background and the bottom line are drawn.
    if (!PokazZalogowanie)
        return;
    int textX = 20;
    // A zero sex character means no figure, and the text then starts at x 20.
    if (Plec != QChar(0)) {
        // Sex 'K' with index 3 gives the picture name BELKA_LUDZIK_K_3.
        const QString figure = QStringLiteral("BELKA_LUDZIK_%1_%2").arg(Plec).arg(LudzikIndex);
        QSize drawn;
        if (skinHandle && skin::HasPicture(skinHandle, figure))
            drawn = skin::Draw(p, skinHandle, figure, 15, 5);
        // The size stays empty when there is no skin handle or picture, or when Draw returns an
        // empty size.
        if (drawn.isEmpty()) {
            // A simple figure: head and shoulders in the learner's colour.
            static const QColor colours[] = {QColor(0x3f, 0x9b, 0xe0), QColor(0xe0, 0x5a, 0x4f),
                                             QColor(0x5c, 0xb8, 0x5c), QColor(0xf0, 0xad, 0x4e),
                                             QColor(0x9b, 0x59, 0xb6), QColor(0x1a, 0xbc, 0x9c)};
            // qBound keeps the index in 1..6: an index of 9 becomes 6 and picks the sixth colour,
            // and 0 picks the first.
            const QColor c = colours[qBound(1, LudzikIndex, 6) - 1];
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(QRectF(24, 8, 14, 14));
            p.drawRoundedRect(QRectF(19, 24, 24, 20), 8, 8);
            drawn = QSize(40, 40);
        }
        // The text starts 19 pixels right of the figure; the 40-pixel drawn figure gives 15 + 40 +
        // 19 = 74.
        textX = 15 + drawn.width() + 19;
    }
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    p.setFont(f);
    p.setPen(QColor(0x9d, 0x9d, 0x9d));
    p.drawText(QRect(textX, 6, 400, 14), Qt::AlignLeft | Qt::AlignVCenter, TekstBelki);
    f.setPointSize(12);
    p.setFont(f);
    p.setPen(QColor(0xb8, 0xb8, 0xb8));
    p.drawText(QRect(textX, 20, 400, 24), Qt::AlignLeft | Qt::AlignVCenter, Zalogowany);
}

StandInDialogFrame::StandInDialogFrame(QWidget *parent)
    : QWidget(parent)
{
}

void StandInDialogFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the outline stays inside the
    // widget.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(0x0b, 0x3d, 0x66));
    p.setBrush(QColor(0xf4, 0xf7, 0xfa));
    p.drawRoundedRect(outer, 6, 6);
    QLinearGradient band(0, 0, 0, 40);
    band.setColorAt(0, QColor(0x2a, 0x7f, 0xc4));
    band.setColorAt(1, QColor(0x0f, 0x55, 0x92));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    QPainterPath path;
    // The band is drawn 46 high with round corners, and cutting away y 40 to 50 leaves round top
    // corners and a straight bottom edge at y 40.
    path.addRoundedRect(QRectF(1, 1, width() - 2, 46), 6, 6);
    QPainterPath cut;
    cut.addRect(QRectF(1, 40, width() - 2, 10));
    p.drawPath(path.subtracted(cut));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x02, 0xad, 0xe4));
    p.setPen(QColor(0xff, 0xd8, 0x6b));
    p.drawText(QRect(17, 0, width() - 34, 40), Qt::AlignLeft | Qt::AlignVCenter, Caption);
    if (icon != Icon::None) {
        const QRectF circle(25, 65, 48, 48);
        // Information and Question keep this blue; Question changes only the glyph.
        QColor c = QColor(0x2a, 0x7f, 0xc4);
        QString glyph = QStringLiteral("i");
        if (icon == Icon::Error) {
            c = QColor(0xc9, 0x30, 0x2c);
            glyph = QStringLiteral("×");
        } else if (icon == Icon::Question) {
            glyph = QStringLiteral("?");
        } else if (icon == Icon::Exclamation) {
            c = QColor(0xf0, 0xa0, 0x20);
            glyph = QStringLiteral("!");
        }
        p.setBrush(c);
        p.drawEllipse(circle);
        f.setPointSize(20);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(circle, Qt::AlignCenter, glyph);
    }
}

void StandInDialogFrame::mousePressEvent(QMouseEvent *event)
{
    // Only a left press in the top 40 pixels, the band, starts a move; startSystemMove hands the
    // drag to the window system.
    if (event->button() == Qt::LeftButton && event->position().y() < 40) {
        // windowHandle is null until the window has a native window, and the press is then
        // ignored.
        if (QWindow *w = window()->windowHandle())
            w->startSystemMove();
    }
}
