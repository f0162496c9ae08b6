#pragma once
// The user's program folder shows the installed files without copying them: every installed
// file appears there as a symbolic link to it, inside real folders, so the program reads the
// installation through the user's folder and writes only into the user's folder (a write
// replaces the link with the user's own file, see InstalledLinkDetach.h).
#include <QString>
#include <QStringList>

namespace platform {

struct InstalledFilesReport
{
    int linked = 0;       // links made for files new to the user's folder
    int relinked = 0;     // links moved to this installation (another build or prefix before)
    int removed = 0;      // links to installed files that are gone
    QStringList failed;   // relative names that could not be shown
};

// Brings `userFolder` up to date with `installedFolder`: a link for every installed file the
// user has no file of their own for, folders made as needed; links that point at the same
// relative name in another installation are moved to this one, and links whose installed file
// is gone are removed. The user's own files, and links that are not ours (their target does
// not end in their own relative name), are never touched. `skip` holds relative names of the
// installed folder that are not shown, files or whole folders (the program file). Nothing happens when both folders
// are the same; a user folder inside the installed one is left out of the walk.
InstalledFilesReport showInstalledFiles(const QString &installedFolder, const QString &userFolder,
                                        const QStringList &skip = {});

} // namespace platform
