/*
 * Keeps one lazily made TMciPlayer for skin sounds and routes each play and stop through it.
 */
#include "sound/SkinSound.h"

#include "sound/MciPlayer.h"
#include "sound/SoundErrors.h"
#include "sound/WordSound.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

namespace sound {

namespace {

// A QPointer turns null when the player is deleted, so skinPlayer makes a new one on next use.
QPointer<TMciPlayer> g_skinPlayer;

TMciPlayer &skinPlayer()
{
    if (!g_skinPlayer) {
        ReleaseSharedPlayersAtExit();
        g_skinPlayer = new TMciPlayer(QCoreApplication::instance());
    }
    return *g_skinPlayer;
}

} // namespace

bool PlayWavAsync(const QByteArray &wav)
{
    TMciPlayer &player = skinPlayer();
    // Closing first makes a new sound stop the old one; empty bytes end there with success.
    player.Close();
    if (wav.isEmpty())
        return true;
    if (!player.OpenBytes(wav))
        return false;
    try {
        // With Wait off, Play returns at once.
        player.Wait = false;
        return player.Play();
    } catch (...) {
        reportCurrentException(QStringLiteral("Unknown error of the sound layer"));
    }
    return false;
}

bool PlayWavResourceAsync(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return false;
    return PlayWavAsync(bytes);
}

void StopSkinSound()
{
    skinPlayer().Close();
}

bool SkinSoundPlaying()
{
    return skinPlayer().Mode() == TMPModes::mpPlaying;
}

void ReleaseSkinSoundPlayer()
{
    // Deleting a null pointer does nothing, so this is a no-op when no player exists.
    delete g_skinPlayer.data();
}

} // namespace sound
