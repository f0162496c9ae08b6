#pragma once
// What the windows keep of the learner who used them while the program runs (a search text and
// its options, a folder chosen for a PDF) belongs to that learner: when another learner logs
// in, all of it is forgotten before anything of theirs is shown. The same learner logging in
// again finds it as they left it.
#include <QString>
#include <functional>

class QObject;

namespace session {

// `forget` runs at every login of a learner other than the one logged in last, as long as
// `keeper` lives; with no keeper, for the rest of the program.
void WhenLearnerChanges(const QObject *keeper, std::function<void()> forget);

// The login of the learner whose folder is `userDir`: runs every forgetting when it is not the
// learner logged in last. LoadUserData calls it first.
void LearnerLoggingIn(const QString &userDir);

} // namespace session
