#pragma once
// A save cut off by a kill or a power failure can leave its temporary file beside the file it
// was to replace. The program gives such files names that no person gives (see
// platform/SaveTemporaryFile.h) and nothing else ever opens them, so the login clears them
// from every folder the program writes into before anything is read there. Every other file
// stays, whatever its name: a learner's copy "en.p.backup" is his.
#include <QString>

namespace core {

// Removes from `folder` every plain file (never a link, a folder or another user's file) that
// bears the name of a save's temporary file. Returns how many went.
int RemoveStaleTemporaryFiles(const QString &folder);

} // namespace core
