// Group frames (models for slice9): blue frame, white frame, background panel and the board
// ("tablica") with its chalk tray; and the puzzle board of the definitions exercise, cut from
// one model board 558 pixels wide at the places where the control draws each piece.
#include "Palette.h"
#include "Recipes.h"

#include <QPainterPath>

namespace {

QImage frameModel(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QString kind = Arg(e, "kind");
    const qreal w = e.size.width(), h = e.size.height();
    if (kind == QLatin1String("board")) {
        // Wooden frame, dark green board, tray at the bottom.
        const QRectF outer(0.5, 0.5, w - 1, h - 1);
        QLinearGradient wood(0, 0, 0, h);
        wood.setColorAt(0, QColor(196, 150, 96));
        wood.setColorAt(1, QColor(150, 106, 60));
        p.setPen(QPen(QColor(112, 76, 40), 1));
        p.setBrush(wood);
        p.drawRoundedRect(outer, 5, 5);
        const QRectF board(8, 8, w - 16, h - 8 - 27);
        QLinearGradient slate(board.topLeft(), board.bottomLeft());
        slate.setColorAt(0, QColor(52, 86, 74));
        slate.setColorAt(1, QColor(38, 66, 57));
        p.setPen(QPen(QColor(28, 46, 40), 1));
        p.setBrush(slate);
        p.drawRect(board.adjusted(0.5, 0.5, -0.5, -0.5));
        // Tray ledge.
        const QRectF tray(4, h - 22, w - 8, 10);
        QLinearGradient t(tray.topLeft(), tray.bottomLeft());
        t.setColorAt(0, QColor(214, 172, 118));
        t.setColorAt(1, QColor(160, 114, 66));
        p.setPen(QPen(QColor(112, 76, 40), 1));
        p.setBrush(t);
        p.drawRoundedRect(tray.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        return img;
    }
    QColor fill = Qt::white, border = pal::Line, inner = QColor(255, 255, 255, 0);
    qreal radius = 4;
    if (kind == QLatin1String("blue")) {
        border = pal::Mix(pal::Accent, Qt::white, 0.25);
        inner = pal::Mix(pal::Accent, Qt::white, 0.85);
        radius = 5;
    } else if (kind == QLatin1String("background")) {
        fill = pal::PaperShade;
        border = QColor(220, 227, 234);
        inner = QColor(255, 255, 255, 160);
        radius = 5;
    } else {
        border = QColor(214, 220, 226);
        radius = 3.5;
    }
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    if (inner.alpha() > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(inner, 1));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
    return img;
}

// The model board: a tinted left column where the word tiles are dropped, the middle where
// the definitions are written (two halves and a 14-pixel joint, cut so the board takes any
// width), rows 40 pixels high, 30-pixel head and foot, a 53-pixel right edge.
QImage puzzleModel()
{
    const int W = 558, rows = 3, H = rows * 40 + 60;
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, W - 1, H - 1);
    p.setPen(QPen(pal::Mix(pal::Accent, Qt::white, 0.25), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(outer, 8, 8);
    // Left column tint and head band.
    QPainterPath clip;
    clip.addRoundedRect(outer.adjusted(1, 1, -1, -1), 7, 7);
    p.setClipPath(clip);
    p.fillRect(QRectF(0, 0, 188, H), pal::AccentLight);
    // Head and foot bands stop at the right edge column: its pieces are stacked at other
    // offsets than the rows, so that column stays plain.
    pal::FillGradient(p, QRectF(0, 0, W - 53, 30), QColor(255, 255, 255), pal::Mix(pal::Accent, Qt::white, 0.82));
    pal::FillGradient(p, QRectF(0, H - 30, W - 53, 30), pal::Mix(pal::Accent, Qt::white, 0.9), pal::Mix(pal::Accent, Qt::white, 0.8));
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pal::Mix(pal::Accent, Qt::white, 0.6));
    p.drawLine(188, 1, 188, H - 2);
    for (int i = 0; i <= rows; ++i)
        p.drawLine(1, 30 + i * 40, W - 54, 30 + i * 40);
    p.drawLine(W - 53, 1, W - 53, H - 2);
    // The definitions are written across both halves of the middle, over the joint at
    // x = 339: the joint pieces continue the rows without a seam or a mark of their own.
    return img;
}

QImage puzzlePiece(const SkinManifestEntry &e)
{
    static const QImage model = puzzleModel();
    QImage piece = model.copy(ArgInt(e, "x", 0), ArgInt(e, "y", 0), e.size.width(), e.size.height());
    // A piece drawn over the one above it may leave its top rows open.
    const int clear = ArgInt(e, "clear_top", 0);
    if (clear > 0) {
        QPainter p(&piece);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(0, 0, piece.width(), clear, Qt::transparent);
    }
    return piece;
}

const SkinRecipe r1("frame", PictureRecipe(frameModel));
const SkinRecipe r2("puzzle", PictureRecipe(puzzlePiece));

} // namespace
