#pragma once
// What a benchmark of a window needs before the window is made: the generated base with its
// learner logged in, the window's background picture in the program folder and the skin pack
// of this build handed to the windows, as the program has them.
#include "FullBase.h"

#include "controls/SkinModule.h"
#include "learning/LessonRoadHooks.h"

#include <QDir>
#include <QFile>

namespace benchbase {

// `picture`: a file of the program folder's "gfx" (e.g. "postepy_tlo.png").
inline bool PrepareWindowBench(const QString &picture)
{
    if (!LoginToFullBase())
        return false;
    QDir().mkpath(paths::ExeDir + QStringLiteral("gfx"));
    QFile::copy(QStringLiteral(SKOLITOR_BINARY_DIR "/app/gfx/") + picture, paths::ExeDir + QStringLiteral("gfx/") + picture);
    TSkinModule skin;
    LoadSkinModule(QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll"), skin);
    RoadHooks.skin = skin;
    return true;
}

} // namespace benchbase
