#include "sound/SystemAudioModule.h"

#include "sound/SystemAudio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace sound {
namespace {

QString programDir()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QStringList SystemAudioModuleCandidates(const QString &programDir)
{
    const QString file = QString::fromLatin1(SystemAudioModuleFile);
    QStringList candidates;
    if (!programDir.isEmpty()) {
        candidates << QDir(programDir).filePath(file);
#ifdef SKOLITOR_MODULES_FROM_BIN
        candidates << QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(SKOLITOR_MODULES_FROM_BIN)) +
                                      QLatin1Char('/') + file);
#endif
    }
    candidates.removeDuplicates();
    return candidates;
}

SystemAudio *LoadSystemAudioModule(const QStringList &candidates)
{
    for (const QString &path : candidates) {
        if (!QFileInfo(path).isFile())
            continue;
        // Kept loaded for the life of the process: the devices it makes may outlive any owner.
        void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            continue;
        auto entry = reinterpret_cast<SystemAudioEntry>(::dlsym(handle, SystemAudioEntryName));
        if (SystemAudio *audio = entry ? entry() : nullptr)
            return audio;
        ::dlclose(handle);
    }
    return nullptr;
}

SystemAudio *systemAudio()
{
    // Devices are asked for on the window thread and on the players' threads alike.
    static SystemAudio *const audio = LoadSystemAudioModule(SystemAudioModuleCandidates(programDir()));
    return audio;
}

} // namespace sound
