#pragma once
// The sample installation of data/app for the tests that run its courses: the program's
// settings file and the answer-variant files, without any course.
#include "TempInstall.h"

#include <QFile>
#include <QString>

inline bool copySampleProgramFiles(const TempInstall &install)
{
    const QString app = QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/");
    for (const char *file : {"sv60.ini", "ss_1", "ss_2"})
        if (!QFile::copy(app + file, install.path() + file))
            return false;
    return true;
}
