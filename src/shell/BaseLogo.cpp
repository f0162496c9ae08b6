/*
 * Chooses the logo file, the base's gfx/logo.png when BaseDir is set and that file exists, else
 * the program's own, and loads it through KeptPicture.
 */
#include "shell/BaseLogo.h"

#include "controls/KeptPicture.h"
#include "core/Paths.h"
#include "platform/FilePath.h"

#include <QFileInfo>

QString BaseLogoPath()
{
    const QString baseLogo = platform::joinPath(paths::BaseDir, u"gfx/logo.png");
    if (!paths::BaseDir.isEmpty() && QFileInfo(baseLogo).isFile())
        return baseLogo;
    return platform::joinPath(paths::ExeDir, u"gfx/logo.png");
}

QPixmap LoadBaseLogo()
{
    return controls::KeptPicture(BaseLogoPath());
}
