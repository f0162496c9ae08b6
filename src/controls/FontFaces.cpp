#include "controls/FontFaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

struct FaceMap
{
    const char *face;
    const char *family;
    bool condensed;
};

const FaceMap faces[] = {
    {"Tahoma", "Tahoma", false},
    {"MS Sans Serif", "MS Sans Serif", false},
    {"Arial", "Liberation Sans", false},
    {"Arial CE", "Liberation Sans", false},
    {"Verdana", "DejaVu Sans", false},
    {"Trebuchet MS", "DejaVu Sans Condensed", true},
    {"Georgia", "DejaVu Serif", false},
};

bool registered = false;

} // namespace

void RegisterSkinFonts()
{
    if (registered || !qGuiApp)
        return;
    registered = true;
    // Wine's tahomabd.ttf is left out on purpose: its letters are only spaced wider, their
    // stems as thin as the regular face's, so every bold caption looked weaker than the text
    // beside it. Without it bold Tahoma is the regular face emboldened, on screen and in
    // printed PDF files alike.
    static const char *const files[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                        "/usr/share/wine/fonts/ms_sans_serif.ttf"};
    for (const char *f : files)
        if (QFile::exists(QLatin1String(f)))
            QFontDatabase::addApplicationFont(QLatin1String(f));
}

QString MapFontFace(const QString &face)
{
    for (const FaceMap &m : faces)
        if (face.compare(QLatin1String(m.face), Qt::CaseInsensitive) == 0)
            return QLatin1String(m.family);
    return face;
}

void SetFontPointSize(QFont &font, int pointSize)
{
    // Windows gives a font of N points at 96 dpi a character height of MulDiv(N, 96, 72).
    const int px = (qAbs(pointSize) * 96 + 36) / 72;
    font.setPixelSize(qMax(1, px));
}

int FontPointSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return (font.pixelSize() * 72 + 48) / 96;
    return font.pointSize() > 0 ? font.pointSize() : 0;
}

QFont SkinFont(const QString &face, int pointSize, bool bold)
{
    RegisterSkinFonts();
    QFont f(MapFontFace(face));
    for (const FaceMap &m : faces)
        if (face.compare(QLatin1String(m.face), Qt::CaseInsensitive) == 0 && m.condensed)
            f.setStretch(QFont::SemiCondensed);
    SetFontPointSize(f, pointSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
