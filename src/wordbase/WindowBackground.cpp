#include "wordbase/WindowBackground.h"

#include "controls/KeptPicture.h"
#include "core/Paths.h"
#include "platform/FilePath.h"

#include <QLabel>

void LoadWindowBackground(QLabel *image, const QString &relativePath)
{
    // Decoded once and kept for every window that shows it; only a changed file is read again.
    const QPixmap picture =
        controls::KeptPicture(platform::resolveCase(platform::joinPath(paths::ExeDir, relativePath)));
    if (!picture.isNull() && picture.cacheKey() != image->pixmap().cacheKey())
        image->setPixmap(picture);
}
