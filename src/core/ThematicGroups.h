#pragma once
// Thematic groups (sections) of the word base, file <BaseDir>gt_s.txt, up to 100.
#include <QString>
#include <array>

#include "platform/SafeWrite.h"

namespace wordbase {

constexpr int kGroupCapacity = 100;

extern int GroupCount;
extern std::array<int, kGroupCapacity + 1> GroupCodes;        // 1-based
extern std::array<int, kGroupCapacity + 1> GroupFlags;
extern std::array<QString, kGroupCapacity + 1> GroupAltNames;
extern std::array<QString, kGroupCapacity + 1> GroupNames;    // shown to the learner
extern std::array<QString, kGroupCapacity + 1> GroupExtra;

// Reads "code = flags = other name = name = extra" lines; without the file the base has one
// group: 99 "Własne...".
void LoadThematicGroups();
// Rewrites the file with one line per group ("code= 1 =other name=name="); the extra field is
// not kept. A failure is shown to the learner and returned.
platform::WriteResult SaveThematicGroups();
// Name := the name of the first group with this code; left as it was when there is none.
void GetGroupName(int code, QString &name);

} // namespace wordbase
