#pragma once
// The program's file version: the four numbers (major, minor, release, build) the build
// gives it, the same that the skin pack made with it carries.
#include <QList>

namespace platform {

QList<int> ProgramVersionNumbers();

} // namespace platform
