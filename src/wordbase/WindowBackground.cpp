#include "wordbase/WindowBackground.h"

#include "core/Paths.h"
#include "platform/FilePath.h"

#include <QFileInfo>
#include <QLabel>

void LoadWindowBackground(QLabel *image, const QString &relativePath)
{
    const QString file = platform::resolveCase(platform::joinPath(paths::ExeDir, relativePath));
    if (QFileInfo::exists(file))
        image->setPixmap(QPixmap(file));
}
