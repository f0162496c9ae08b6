#pragma once
// The course's list of exercise packages, <BaseDir>cwa_s.txt: "type = list name = title",
// then the package's items as own exercises hold them ("=" + five-digit code each).
#include <QString>

namespace results {

QString CourseListFile();

// Rebuilds the results table from the course list (every earlier record is dropped).
void GenerateCwInfo();

} // namespace results
