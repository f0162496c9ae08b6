#pragma once
// Loading of the sound-server module (sound/SystemAudio.h), when the first device is asked
// for. Without the module the program has no sound card, and the null devices stand in.
#include <QString>
#include <QStringList>

namespace sound {

class SystemAudio;

// Where the module is looked for, in order: beside the program (the build puts it there, and
// links to it beside the tests and benchmarks), then in the library folder of an installation.
QStringList SystemAudioModuleCandidates(const QString &programDir);
// The module's SystemAudio from the first candidate that loads, or nullptr.
SystemAudio *LoadSystemAudioModule(const QStringList &candidates);

// The module's SystemAudio, loaded at the first call, or nullptr without one.
SystemAudio *systemAudio();

} // namespace sound
