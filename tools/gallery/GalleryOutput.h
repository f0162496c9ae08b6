#pragma once
// What every gallery page does: puts a control on a plain host of one colour and writes the
// grab, or a drawn sheet, as <name>.png into the output folder.
#include "controls/SkinModule.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class QWidget;

// A host of the given colour with room for a control of `inner` size and a margin around.
// The caller owns it.
QWidget *NewGalleryHost(const QSize &inner, const QColor &bg, int margin = 12);

// Applies the skin to w and its children and writes its grab; a failure is told on stderr.
// Returns whether the file was written.
bool SaveGalleryGrab(QWidget *w, const TSkinModule &skin, const QString &dir, const QString &name);

// Writes a drawn picture; returns whether it was written.
bool SaveGalleryImage(const QImage &img, const QString &dir, const QString &name);
