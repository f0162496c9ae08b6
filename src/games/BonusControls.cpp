/*
 * Builds the parts that every bonus exercise window shares, and the small pictures those windows
 * draw. SetUpBonusWindow makes the fixed 1024 x 768 frameless window with its background, title
 * bar, minimise button and close button. WireTitleBar must run after it, because it places the "?"
 * button from the minimise button's position and connects all three buttons to the shell's
 * BonusHooks. Hints pass through the shared controls::HintTextW and the program's hint window.
 * Each picture is painted anti-aliased into a transparent premultiplied ARGB image, so it can lie
 * over any background.
 */
#include "games/BonusControls.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/RW_Hint.h"
#include "controls/SkinButton.h"
#include "games/BonusWindowHooks.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QWidget>

namespace bonus {

TKvResButton *MakeButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    auto *b = new TKvResButton(parent);
    b->setRozmiar(TKvResButton::roz32);
    b->setSkladowe(TKvResButton::el3);
    b->setGrafikaIndex(1);
    b->setCaption(caption);
    b->setFontColor(QColor(0x10, 0x30, 0x4a));
    b->setFont(SkinFont(QStringLiteral("Tahoma"), 9, true));
    // Only the x, y and width of `geometry` are used: the height stays the one the button took
    // from its roz32 size, whatever height the caller passed.
    b->setGeometry(geometry.x(), geometry.y(), geometry.width(), b->height());
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

TAALabel *MakeLabel(QWidget *parent, const QRect &geometry, const QFont &font, const QColor &colour,
                    const QString &caption)
{
    auto *l = new TAALabel(parent);
    l->setGeometry(geometry);
    l->setTransparent(true);
    l->setFont(font);
    l->setFontColor(colour);
    l->setCaption(caption);
    return l;
}

FullScreenParts SetUpBonusWindow(QWidget *window, const QString &objectName, const QString &title)
{
    constexpr int W = 1024, H = 768;
    window->setObjectName(objectName);
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window->setFixedSize(W, H);
    window->setWindowTitle(title);
    window->setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xF8));
    window->setPalette(pal);

    FullScreenParts parts;
    // The background is made before the title bar and its buttons; later siblings stack above
    // earlier ones, so it stays beneath every part.
    parts.background = new QLabel(window);
    parts.background->setGeometry(0, 0, W, H);
    parts.background->setScaledContents(true);
    parts.belka = new TKvBelka(window);
    parts.belka->setGeometry(0, 0, W, 50);
    parts.minimise = controls::NewMinimiseButton(window);
    parts.exit = controls::NewCloseButton(window, controls::WindowBand::FullScreen);
    return parts;
}

void ShowBonusHelp(const QString &page)
{
    if (BonusHooks.showHelp)
        BonusHooks.showHelp(page);
}

TKvResButton *WireTitleBar(QWidget *window, const FullScreenParts &parts, std::function<QString()> helpPage,
                           bool askExit)
{
    // The help button sits 26 pixels left of the minimise button, so `parts` must come from
    // SetUpBonusWindow with that button already positioned.
    auto *help = controls::NewSmallButton(window, QStringLiteral("?"), parts.minimise->pos() - QPoint(26, 0));
    // The page is asked for at each click, so the help follows the exercise's state at that
    // moment.
    QObject::connect(help, &TKvResButton::clicked, window, [helpPage] { ShowBonusHelp(helpPage()); });
    QObject::connect(parts.minimise, &TKvResButton::clicked, window, [] {
        if (BonusHooks.minimise)
            BonusHooks.minimise();
    });
    QObject::connect(parts.exit, &TKvResButton::clicked, window, [window, askExit] {
        // With `askExit` the window closes only when the askExit hook is set and returns true;
        // with no hook it stays open.
        if (!askExit || (BonusHooks.askExit && BonusHooks.askExit()))
            window->close();
    });
    return help;
}

bool HandleBonusKeys(QWidget *window, QKeyEvent *event, const QString &helpPage)
{
    // Returning true lets the caller's keyPressEvent stop there; any other key is left to the
    // caller.
    if (event->key() == Qt::Key_F1) {
        ShowBonusHelp(helpPage);
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        window->close();
        return true;
    }
    return false;
}

void ShowHintAt(QWidget *over, const QString &markup)
{
    // The text is stored even when there is no hint window, so code that reads HintTextW always
    // sees the current hint.
    controls::HintTextW = markup;
    // The hint is anchored by an 8 x 20 screen rectangle whose corner sits at the widget's
    // horizontal middle, 4 pixels below its bottom edge.
    if (TMyHint *hint = controls::hintWindow())
        hint->ActivateHint(QRect(over->mapToGlobal(QPoint(over->width() / 2, over->height() + 4)), QSize(8, 20)), markup,
                           over);
}

void HideHint()
{
    controls::HintTextW.clear();
    if (TMyHint *hint = controls::hintWindow())
        hint->hide();
}

QString HintSafe(const QString &fileText)
{
    // Matches opening, closing and self-closing b and br tags with any spacing and in any case:
    // "<B>a< /b><br/>" becomes "a". All other markup is kept.
    static const QRegularExpression tag(QStringLiteral(R"(<\s*/?\s*(b|br)\s*/?\s*>)"), QRegularExpression::CaseInsensitiveOption);
    QString out = fileText;
    out.remove(tag);
    return out;
}

QImage StatusPicture(bool ok)
{
    QImage img(18, 18, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = ok ? QColor(0x2a, 0x9d, 0x8f) : QColor(0xd6, 0x45, 0x45);
    p.setPen(QPen(fill.darker(130), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 16, 16));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (ok) {
        p.drawPolyline(QPolygonF({QPointF(5, 9.5), QPointF(8, 12.5), QPointF(13, 6)}));
    } else {
        p.drawLine(QPointF(6, 6), QPointF(12, 12));
        p.drawLine(QPointF(12, 6), QPointF(6, 12));
    }
    return img;
}

namespace {

QImage roundedFace(int width, int height, const QColor &top, const QColor &bottom, const QColor &edge, qreal radius)
{
    // qMax keeps the image at least 1 x 1, so a zero or negative size still gives an image that
    // can be painted.
    QImage img(qMax(width, 1), qMax(height, 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    // The half-pixel offset puts the 1-pixel edge on whole pixels, so it is drawn sharp rather
    // than spread over two pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1));
    p.drawLine(QPointF(radius, 1.5), QPointF(width - radius, 1.5));
    return img;
}

} // namespace

QImage ChipPicture(int width, int height)
{
    return roundedFace(width, height, QColor(0xff, 0xfd, 0xf6), QColor(0xee, 0xdc, 0xbf), QColor(0x9c, 0x7a, 0x4c), 6);
}

QPainterPath TileOutline(int width, int height, int knob)
{
    // A jigsaw piece: the body ends `knob` pixels before the right edge; a round knob stands
    // out there at half height, and the left side has the socket of the same shape, so that
    // pieces laid `knob` pixels into one another fit together.
    const qreal r = knob * 0.6, mid = height / 2.0, centre = knob / 2.0 - 1;
    // Example: width 100, height 40 and knob 20 give r = 12, mid = 20 and centre = 9. The body
    // spans x 0.5 to 79.5, the knob circle is centred at (89, 20) and the socket at (9, 20), both
    // with radius 12.
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 0.5, width - knob - 1, height - 1), 6, 6);
    QPainterPath knobShape;
    knobShape.addEllipse(QPointF(width - knob + centre, mid), r, r);
    QPainterPath socket;
    socket.addEllipse(QPointF(centre, mid), r, r);
    // The knob is joined to the body before the socket is cut, so the socket removes whatever lies
    // under it at the left.
    return body.united(knobShape).subtracted(socket);
}

QImage TilePicture(int width, int height, int knob)
{
    QImage img(qMax(width, 1), qMax(height, 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0xff, 0xe8, 0xb0));
    g.setColorAt(1, QColor(0xf4, 0xa2, 0x61));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x22), 1));
    p.setBrush(g);
    p.drawPath(TileOutline(width, height, knob));
    p.setPen(QPen(QColor(255, 255, 255, 140), 1));
    p.drawLine(QPointF(knob + 4, 1.5), QPointF(width - knob - 6, 1.5));
    return img;
}

QImage DotPicture(bool highlighted)
{
    QImage img(14, 14, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(5, 5), 8);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, highlighted ? QColor(0xf4, 0xa2, 0x61) : QColor(0x33, 0x99, 0xff));
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, 12, 12));
    return img;
}

QImage NotePicture(int width, int height)
{
    return roundedFace(width, height, QColor(0xff, 0xfb, 0xd6), QColor(0xff, 0xf0, 0xa8), QColor(0xb8, 0x9b, 0x3c), 4);
}

} // namespace bonus
