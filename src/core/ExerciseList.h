#pragma once
// The course's list of exercise packages, <BaseDir>cwa_s.txt: "type = list name = title".
namespace results {

// Rebuilds the results table from the course list (every earlier record is dropped).
void GenerateCwInfo();

} // namespace results
