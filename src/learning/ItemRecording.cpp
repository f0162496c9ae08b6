/*
 * Returns the installed lookup's answer for the item, or else what sound::WordSoundPath puts in
 * the path.
 */
#include "ItemRecording.h"

#include "sound/WordSound.h"

QString ItemRecordingPath(int item, const std::function<QString(int item)> &lookup)
{
    if (lookup)
        return lookup(item);
    QString path;
    sound::WordSoundPath(item, path);
    return path;
}
