#include "shell/BaseLogo.h"

#include "core/Paths.h"
#include "platform/FilePath.h"

#include <QFileInfo>

QPixmap LoadBaseLogo()
{
    QPixmap logo;
    const QString baseLogo = platform::joinPath(paths::BaseDir, u"gfx/logo.png");
    const QString ownLogo = platform::joinPath(paths::ExeDir, u"gfx/logo.png");
    if (!paths::BaseDir.isEmpty() && QFileInfo(baseLogo).isFile())
        logo.load(baseLogo);
    else if (QFileInfo(ownLogo).isFile())
        logo.load(ownLogo);
    return logo;
}
