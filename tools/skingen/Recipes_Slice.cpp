// Nine- and three-piece pictures cut from one model picture, so the pieces of a frame or a
// button always meet without a seam. The piece number is the first "0n" in the name
// (DIAL04_B, G07_N_9_1, RAMKA1_03, TAB_N_02) unless given as piece=n.
//   slice9 model=<recipe> l= t= r= b=   thickness of the left, top, right and bottom pieces
//   slice3 model=<recipe> l= r=         three pieces side by side, each the full height
#include "Recipes.h"

#include <QRegularExpression>

namespace {

int pieceOf(const SkinManifestEntry &e)
{
    const int given = ArgInt(e, "piece", 0);
    if (given > 0)
        return given;
    static const QRegularExpression re(QStringLiteral("0([1-9])"));
    const auto m = re.match(e.name);
    return m.hasMatch() ? m.captured(1).toInt() : 5;
}

QImage renderModel(const SkinManifestEntry &e, QSize size)
{
    const PictureRecipe *model = FindPictureRecipe(Arg(e, "model"));
    if (!model)
        return {};
    SkinManifestEntry m = e;
    m.size = size;
    return (*model)(m);
}

// Along one direction the model has a first part, a middle and a last part (part 0, 1, 2).
// The middle is as long as the middle piece (at least 8), or 16 when cutting an end piece.
int middleLength(int part, int pieceLength)
{
    return part == 1 ? qMax(pieceLength, 8) : 16;
}

// Where a piece starts in the model: at its start, centred in the middle, or at its end.
int pieceStart(int part, int first, int middle, int modelLength, int pieceLength)
{
    return part == 0 ? 0 : part == 1 ? first + (middle - pieceLength) / 2 : modelLength - pieceLength;
}

QImage slice9(const SkinManifestEntry &e)
{
    const int piece = pieceOf(e);
    const int col = (piece - 1) % 3, row = (piece - 1) / 3;
    const int l = ArgInt(e, "l", 4), t = ArgInt(e, "t", 4), r = ArgInt(e, "r", l), b = ArgInt(e, "b", t);
    const int midW = middleLength(col, e.size.width());
    const int midH = middleLength(row, e.size.height());
    const QSize full(l + midW + r, t + midH + b);
    const QImage model = renderModel(e, full);
    if (model.isNull())
        return {};
    const int x = pieceStart(col, l, midW, full.width(), e.size.width());
    const int y = pieceStart(row, t, midH, full.height(), e.size.height());
    return model.copy(x, y, e.size.width(), e.size.height());
}

QImage slice3(const SkinManifestEntry &e)
{
    const int col = (pieceOf(e) - 1) % 3;
    const int l = ArgInt(e, "l", 4), r = ArgInt(e, "r", l);
    const int midW = middleLength(col, e.size.width());
    const QSize full(l + midW + r, e.size.height());
    const QImage model = renderModel(e, full);
    if (model.isNull())
        return {};
    const int x = pieceStart(col, l, midW, full.width(), e.size.width());
    return model.copy(x, 0, e.size.width(), e.size.height());
}

const SkinRecipe r9("slice9", PictureRecipe(slice9));
const SkinRecipe r3("slice3", PictureRecipe(slice3));

} // namespace
