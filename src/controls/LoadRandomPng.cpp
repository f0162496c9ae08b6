/*
 * Picks a random readable PNG file in a folder and loads it. The label overload uses the image
 * overload and puts the result into the label as a pixmap.
 */
#include "controls/LoadRandomPng.h"

#include "core/Random.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>

bool LoadRandomPng(QImage &Image, const QString &Folder)
{
    const QDir dir(Folder);
    // Name filters ignore letter case; only readable files count, never folders named *.png.
    const QStringList unique = dir.entryList({QStringLiteral("*.png")}, QDir::Files | QDir::Readable, QDir::Name);
    if (unique.isEmpty())
        return false;
    const int i = core::randomInt(int(unique.size()));
    QImage img;
    if (!img.load(dir.filePath(unique[i])))
        return false;
    Image = img;
    return true;
}

bool LoadRandomPng(QLabel *Image, const QString &Folder)
{
    // A null label returns false without reading the folder.
    if (!Image)
        return false;
    QImage img;
    if (!LoadRandomPng(img, Folder))
        return false;
    Image->setPixmap(QPixmap::fromImage(img));
    return true;
}
