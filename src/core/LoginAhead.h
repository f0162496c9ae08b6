#pragma once
// What a login needs, made ready while the learner is still on the login screen: the two
// course files of the chosen base are read on a worker thread, and the memory of the tables
// the login fills is made present. The login then only puts the units into the tables. Only
// the thread of the windows calls these.
#include "core/UnitFiles.h"

#include <QString>
#include <optional>

namespace wordbase {

// Starts reading b_sba_50.txt and b_zda_50.txt of the base folder `baseDir`, unless that is
// under way or done already. Readings of another base are dropped.
void PrepareLoginAhead(const QString &baseDir);

// The reading of `fileName` started ahead, waited for, when the file has not changed since;
// nothing otherwise. Either way the reading is forgotten.
std::optional<CourseFile> TakeCourseFileReadAhead(const QString &fileName);

// Frees a reading whose units are in the tables now on the reader thread, off the login's way,
// and hands the memory the readings used back to the system.
void ForgetPlacedReading(CourseFile &&file);

} // namespace wordbase
