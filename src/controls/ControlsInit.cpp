/*
 * Installs the hint window first, then the application-wide click-through guard.
 */
#include "controls/ControlsInit.h"

#include "controls/ClickThroughGuard.h"
#include "controls/RW_Hint.h"

namespace controls {

void InitializeControls()
{
    installHintWindow();
    installClickThroughGuard();
}

} // namespace controls
