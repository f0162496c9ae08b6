/*
 * Plays a named sound of the loaded skin without waiting, and stays silent when no skin is loaded.
 */
#include "games/GameSound.h"

#include "controls/SkinModule.h"
#include "learning/LessonRoadHooks.h"
#include "sound/SkinSound.h"

namespace games {

void PlaySkinSound(const QString &name)
{
    if (RoadHooks.skin.Handle)
        sound::PlayWavAsync(skin::Sound(RoadHooks.skin.Handle, name));
}

} // namespace games
