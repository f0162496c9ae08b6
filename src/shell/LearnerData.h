#pragma once
// The loading of a learner's data at login and its saving at log-out and exit. The order of
// the loaders belongs to the data core's session; the shell adds what only it knows (the
// bonus exercises of a first login).
#include <QString>

namespace shell {

// Loads the learner of `userDir` into the base `baseId`. False when the base parameters are
// missing or the folder cannot be made (the learner has been told).
bool LoadLearnerData(const QString &baseId, const QString &userDir);

// Settings; with repetition records also their rotating backup and "<BaseId>.cwinfok".
// False when a write failed (the learner has been told).
bool SaveLearnerData();

} // namespace shell
