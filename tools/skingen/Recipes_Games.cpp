// Pictures of the language games: warm paper cards and tabs with a blue ball socket for the
// matching exercise, soft letter tiles for the word search, and memory cards whose two backs
// tell word cards from meaning cards. Same palette and rounded look as the rest of the skin.
#include "Palette.h"
#include "Recipes.h"

#include <QPainterPath>

namespace {

QPainter &smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    return p;
}

const QColor CardTop(255, 253, 246), CardBottom(244, 236, 218), CardEdge(196, 178, 140);

// A card 44 high drawn across three pieces: each piece is cut from one model card so the
// pieces meet without seams.
QImage modelCard(int width)
{
    QImage img(width, 44, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);
    pal::GradientPlate(p, QRectF(0.5, 2.5, width - 1, 39), CardTop, CardBottom, CardEdge, 8);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawLine(QPointF(8, 3.5), QPointF(width - 8, 3.5));
    return img;
}

QImage matchCard(const SkinManifestEntry &e)
{
    const QImage model = modelCard(120);
    const QString part = Arg(e, "part");
    const int w = e.size.width();
    if (part == u"left")
        return model.copy(0, 0, w, 44);
    if (part == u"right")
        return model.copy(120 - w, 0, w, 44);
    return model.copy(50, 0, w, 44);
}

void drawBall(QPainter &p, const QRectF &r, bool lit)
{
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.75);
    g.setColorAt(0, lit ? QColor(255, 226, 170) : pal::Mix(pal::Accent, Qt::white, 0.6));
    g.setColorAt(1, lit ? QColor(238, 140, 40) : pal::AccentDark);
    p.setPen(QPen(lit ? QColor(190, 100, 20) : pal::AccentDeep, 1));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

QImage matchBall(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    drawBall(p, QRectF(0, 0, e.size.width(), e.size.height()), Arg(e, "kind") == u"click");
    return img;
}

// The tab that joins a card to the connector area, with the ball the learner presses.
QImage matchTab(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const bool left = Arg(e, "side") == u"left";
    const int w = e.size.width();
    QPainterPath tab;
    const QRectF body(left ? -10 : 0.5, 8.5, w + 9.5, 27);
    tab.addRoundedRect(body, 9, 9);
    p.setPen(QPen(CardEdge, 1));
    QLinearGradient g(0, 8, 0, 36);
    g.setColorAt(0, CardTop);
    g.setColorAt(1, CardBottom);
    p.setBrush(g);
    p.setClipRect(QRectF(0, 0, w, 44));
    p.drawPath(tab);
    const int bx = ArgInt(e, "ball", 5);
    drawBall(p, QRectF(bx, 15, 14, 14), false);
    return img;
}

// Top, bottom and edge of each tile face.
struct TileTones
{
    const char *kind;
    QColor top, bottom, edge;
};

const TileTones Tiles[] = {
    {"normal", QColor(255, 252, 240), QColor(240, 229, 200), QColor(205, 186, 145)},
    {"pressed", QColor(255, 236, 200), QColor(248, 196, 120), QColor(214, 140, 50)},
    {"wrong", QColor(255, 228, 224), QColor(240, 176, 168), QColor(200, 110, 100)},
    {"found", QColor(232, 250, 226), QColor(172, 222, 160), QColor(98, 160, 84)},
    {"filler", QColor(242, 242, 238), QColor(222, 222, 214), QColor(188, 188, 178)},
};

QImage letterTile(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QString kind = Arg(e, "kind");
    const TileTones *t = &Tiles[0];
    for (const TileTones &candidate : Tiles)
        if (kind == QLatin1String(candidate.kind))
            t = &candidate;
    pal::GradientPlate(p, QRectF(0.5, 0.5, e.size.width() - 1, e.size.height() - 1), t->top, t->bottom, t->edge, 5);
    return img;
}

QImage memoryCard(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QString kind = Arg(e, "kind");
    const QRectF r(2.5, 2.5, e.size.width() - 5, e.size.height() - 5);
    if (kind == u"face") {
        pal::GradientPlate(p, r, Qt::white, QColor(246, 244, 236), QColor(190, 180, 150), 9);
        return img;
    }
    const QColor base = kind == u"word" ? pal::AccentDark : QColor(42, 129, 119);
    pal::GradientPlate(p, r, pal::Mix(base, Qt::white, 0.25), base, pal::Mix(base, Qt::black, 0.3), 9);
    // A quiet lattice of rounded diamonds on the back.
    p.setClipRect(r.adjusted(5, 5, -5, -5));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int y = -10; y < e.size.height() + 10; y += 16)
        for (int x = (y / 16 % 2) * 8 - 10; x < e.size.width() + 10; x += 16) {
            QPolygonF d;
            d << QPointF(x, y - 6) << QPointF(x + 6, y) << QPointF(x, y + 6) << QPointF(x - 6, y);
            p.drawPolygon(d);
        }
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawRoundedRect(r.adjusted(5, 5, -5, -5), 6, 6);
    return img;
}

const SkinRecipe r1("match_card", PictureRecipe(matchCard));
const SkinRecipe r2("match_ball", PictureRecipe(matchBall));
const SkinRecipe r3("match_tab", PictureRecipe(matchTab));
const SkinRecipe r4("letter_tile", PictureRecipe(letterTile));
const SkinRecipe r5("memory_card", PictureRecipe(memoryCard));

} // namespace
