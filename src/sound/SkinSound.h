#pragma once
// Short sounds of the skin pack ("wynik", "d_s_1", "d_ok", ...) played asynchronously, in
// place of the system's PlaySound: a new sound stops the one still playing. The caller hands
// over the WAV bytes or a resource path (":/..." of the registered skin pack), so this layer
// needs nothing of the skin loader.
#include <QByteArray>
#include <QString>

namespace sound {

// Starts the sound and returns at once; false when the bytes are no sound file. Empty bytes
// stop the current sound.
bool PlayWavAsync(const QByteArray &wav);
// Reads the file or resource and plays it as above; false when it cannot be read.
bool PlayWavResourceAsync(const QString &resourcePath);
void StopSkinSound();
bool SkinSoundPlaying();
// Frees the player of the skin sounds (see ReleaseSharedPlayers).
void ReleaseSkinSoundPlayer();

} // namespace sound
