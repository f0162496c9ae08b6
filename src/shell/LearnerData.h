#pragma once
// The loading of a learner's data at login and its saving at log-out and exit, as the shell
// runs them. The order of the loaders is the data core's; the shell only adds the windows
// (the wait window, the information box for a failed save).
namespace shell {

// After BaseId, BaseDir and UserDir are set: base parameters, results table (built and saved
// at the first login with the base), word base, settings, pop-ups, repetitions.
// False when the base parameters are missing (the program is then ending).
bool LoadLearnerData();

// Settings; with repetition records also their rotating backup and "<BaseId>.cwinfok".
// False when a write failed; the learner has been told.
bool SaveLearnerData();

} // namespace shell
