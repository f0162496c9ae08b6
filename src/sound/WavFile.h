#pragma once
// WAV files of the learner's recordings: 16-bit PCM written with libsndfile into memory and
// then saved all at once, so a failed save leaves the earlier file as it was.
#include "sound/AudioDevice.h"

#include <QByteArray>
#include <QString>

namespace sound {

// A complete WAV file holding `pcm` (interleaved 16-bit little-endian samples).
QByteArray EncodeWav16(const QByteArray &pcm, const PcmFormat &format);

// Saves a WAV file whole or not at all. With ownerOnly the file is readable by its owner
// only. Returns false (with a reason) when nothing was written.
bool SaveWavFile(const QString &path, const QByteArray &pcm, const PcmFormat &format,
                 bool ownerOnly = false, QString *error = nullptr);

} // namespace sound
