/*
 * Holds the shell's single set of hooks and two helpers that fall back when a hook is unset.
 */
#include "games/BonusWindowHooks.h"

#include "core/UserMessages.h"
#include "sound/SkinSound.h"

BonusWindowHooks BonusHooks;

namespace bonus {

void ShowErrorBox(const QString &text)
{
    if (BonusHooks.errorBox)
        BonusHooks.errorBox(text);
    else
        core::messages().info(text);
}

void PlaySkinSound(const QString &name)
{
    // With no skin handle, no sound plays.
    if (BonusHooks.skin.Handle)
        sound::PlayWavAsync(skin::Sound(BonusHooks.skin.Handle, name));
}

} // namespace bonus
