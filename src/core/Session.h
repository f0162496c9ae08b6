#pragma once
// The learner's data of one login without any window: the loading order of the login and the
// save of the main window at log-out and exit. The shell's login and main window call these;
// tests and benchmarks run them directly, as often as they like in one process.
#include <QString>
#include <functional>

namespace session {

// Set by the login: the base folder holds "bonus.txt".
extern bool BonusAvailable;

struct LoginHooks
{
    // Registers the bonus exercises in the empty results table of a first login (the bonus
    // menu does this); nothing when empty.
    std::function<void()> CreateBonusProfile;
    // The base's folder is known and nothing has been read yet: the shell starts decoding the
    // main menu's pictures while the learner's data loads; nothing when empty.
    std::function<void()> BaseChosen;
};

// Logs the learner whose folder is `userDir` into the base `baseId` (a folder under
// ExeDir + "db/"): base parameters, results table (built from the course list and the bonus
// exercises and saved at the first login), own
// exercises, word base, sentence keys, settings, pop-ups, repetition records. Everything of
// an earlier login is cleared first. False when the base has no parameter file (the learner
// has been told) or the learner's folder cannot be made.
bool LoadUserData(const QString &baseId, const QString &userDir, const LoginHooks &hooks = {});

// The word base of the current base and learner loaded again from its files, with the
// sentences' search keys, as the login loads it.
void ReloadWordBase();

// The save at log-out and exit: settings; then, when any repetition record is held, the
// rotating repetition backup and the results table as <BaseId>.cwinfok. False when a write
// failed (the learner has been told).
bool SaveUserData();

} // namespace session
