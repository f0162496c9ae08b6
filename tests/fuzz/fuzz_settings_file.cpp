// The learner's settings file (<BaseId>.ustaw): what was read, saved and read again gives the
// same settings, but for the login counter, which every reading moves on.
#include "FuzzSupport.h"

#include "core/UserSettings.h"

#include <QStringList>

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    fuzz::WriteFile(QStringLiteral("1/fz.ustaw"), fuzz::Bytes(data, size));
    settings::ResetUserSettings();
    settings::LoadUserSettings();
    // Every login counts itself (line 56); everything else comes back as it was.
    QStringList first = settings::UserSettingsLines();
    const int counter = settings::SessionCounter;
    FUZZ_CHECK(settings::SaveUserSettings().ok);
    settings::ResetUserSettings();
    settings::LoadUserSettings();
    QStringList again = settings::UserSettingsLines();
    FUZZ_CHECK(settings::SessionCounter == counter + (counter < std::numeric_limits<int>::max() ? 1 : 0));
    first.removeAt(55);
    again.removeAt(55);
    FUZZ_CHECK(again == first);
    return 0;
}
