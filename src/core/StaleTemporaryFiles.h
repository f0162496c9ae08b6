#pragma once
// A save cut off by a kill or a power failure can leave its temporary file beside the file it
// was to replace ("en.ustaw.Ab12Cd"). Nothing else ever opens such a file, so the login clears
// them from every folder the program writes into before anything is read there.
#include <QString>
#include <QStringList>

namespace core {

// Removes every leftover temporary file of a save from `folder`: a file named after a file
// with an extension, or after one of `plainFiles` (the folder's files without an extension,
// such as the results file <BaseId>), plus a dot and six letters. Returns how many went.
int RemoveStaleTemporaryFiles(const QString &folder, const QStringList &plainFiles = {});

} // namespace core
