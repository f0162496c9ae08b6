/*
 * Shared steps of the gallery pages: one builds a host widget filled with one colour and sized for
 * a control plus its margin, and the others write either a skinned widget's grab or a finished
 * image as <name>.png in the output folder.
 */
#include "GalleryOutput.h"

#include <QDir>
#include <QPalette>
#include <QWidget>

#include <cstdio>

QWidget *NewGalleryHost(const QSize &inner, const QColor &bg, int margin)
{
    auto *h = new QWidget;
    // The margin is added on both sides: an inner size of 20 x 200 with margin 12 gives a 44 x 224
    // host.
    h->resize(inner + QSize(2 * margin, 2 * margin));
    QPalette pl = h->palette();
    pl.setColor(QPalette::Window, bg);
    h->setPalette(pl);
    h->setAutoFillBackground(true);
    return h;
}

bool SaveGalleryGrab(QWidget *w, const TSkinModule &skin, const QString &dir, const QString &name)
{
    // The skin goes on before polishing and grabbing, so the picture shows the skinned look.
    ApplySkinModule(w, skin);
    w->ensurePolished();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (w->grab().save(path))
        return true;
    std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
    return false;
}

bool SaveGalleryImage(const QImage &img, const QString &dir, const QString &name)
{
    // Unlike SaveGalleryGrab, a failed write is only returned and not reported on stderr.
    return img.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
