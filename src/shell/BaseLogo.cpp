#include "shell/BaseLogo.h"

#include "controls/KeptPicture.h"
#include "core/Paths.h"
#include "platform/FilePath.h"

#include <QFileInfo>

QPixmap LoadBaseLogo()
{
    const QString baseLogo = platform::joinPath(paths::BaseDir, u"gfx/logo.png");
    const QString ownLogo = platform::joinPath(paths::ExeDir, u"gfx/logo.png");
    if (!paths::BaseDir.isEmpty() && QFileInfo(baseLogo).isFile())
        return controls::KeptPicture(baseLogo);
    return controls::KeptPicture(ownLogo);
}
