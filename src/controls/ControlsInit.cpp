#include "controls/ControlsInit.h"

#include "controls/NationalLetterFilter.h"
#include "controls/RW_Hint.h"

namespace controls {

void InitializeControls()
{
    installHintWindow();
    installNationalLetterInput();
}

} // namespace controls
