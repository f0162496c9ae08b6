#pragma once
// Thematic groups (sections) of the word base, file <BaseDir>gt_s.txt, up to 100.
#include <QString>
#include <array>

namespace wordbase {

constexpr int kGroupCapacity = 100;

extern int GroupCount;
extern std::array<int, kGroupCapacity + 1> GroupCodes;        // 1-based
extern std::array<int, kGroupCapacity + 1> GroupFlags;
extern std::array<QString, kGroupCapacity + 1> GroupAltNames;
extern std::array<QString, kGroupCapacity + 1> GroupNames;    // shown to the learner
extern std::array<QString, kGroupCapacity + 1> GroupExtra;

// Without the file the base has one group: 99 "Własne...".
void LoadThematicGroups();

} // namespace wordbase
