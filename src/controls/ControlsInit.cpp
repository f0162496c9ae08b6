#include "controls/ControlsInit.h"

#include "controls/ClickThroughGuard.h"
#include "controls/NationalLetterFilter.h"
#include "controls/RW_Hint.h"

namespace controls {

void InitializeControls()
{
    installHintWindow();
    installNationalLetterInput();
    installClickThroughGuard();
}

} // namespace controls
