#pragma once
// Pictures of the scroll bars, check boxes, image button, repeating image, result gauge and
// panels, keyboard, answer list, anti-aliased lines, calendar and hint window, drawn from the
// given skin into PNG files of `outDir`. Returns the number of files written.
#include "controls/SkinModule.h"

#include <QString>

int GalleryControls2(const QString &outDir, const TSkinModule &skin);
