#pragma once
// Helpers of the skinned-control tests: the built packs and rendering a widget to an image.
#include "controls/SkinManifest.h"
#include "controls/SkinModule.h"

#include <QImage>
#include <QWidget>

inline const QString RealSkinPack = QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll");
inline const QString FlatSkinPack = QStringLiteral(SKOLITOR_BINARY_DIR "/skin_flat/resource.dll");

// Loads a pack for the life of the object.
class LoadedSkin
{
public:
    explicit LoadedSkin(const QString &path) { LoadSkinModule(path, module); }
    ~LoadedSkin() { FreeSkinModule(nullptr, module); }
    LoadedSkin(const LoadedSkin &) = delete;
    LoadedSkin &operator=(const LoadedSkin &) = delete;
    TSkinModule module;
};

// The widget painted onto a background of one colour.
inline QImage renderOn(QWidget &w, const QColor &bg = QColor(255, 255, 255))
{
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(bg);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

inline QColor flat(const char *name)
{
    return FlatSkinColour(QString::fromLatin1(name));
}
