#pragma once
// File names of the program's data come written Windows-style ("gfx\cw_bg\", "db\en\skol_s.txt")
// and with letter case that does not always match the files on disk. Every path is built here:
// relative names are joined with '/', and each component that exists in some letter case is
// found whatever its case. Names read from data files are confined to their folder.
#include <QString>
#include <QStringView>

namespace platform {

// "\" and "/" both become '/'.
QString toSlashes(QStringView name);

// `folder` (with or without a trailing '/') joined with the "\"- or "/"-style relative name.
// Components of `relative` that exist on disk in another letter case are replaced by the
// name on disk; the first component that exists in no case, and all after it, stay as written
// (so the result can name a file about to be created). A trailing separator of `relative`
// is kept. `folder` itself is taken as it is.
QString joinPath(const QString &folder, QStringView relative);

// As joinPath, with a trailing '/' (the form in which the program keeps its folders).
QString joinFolder(const QString &folder, QStringView relative);

// A whole absolute path with each component found whatever its case, as joinPath does.
QString resolveCase(const QString &path);

// The same folder with exactly one trailing '/'.
QString withTrailingSlash(const QString &folder);

// True for a single plain file or folder name: not empty, not "." or "..", no "/" or "\",
// no drive colon, no control characters.
bool isConfinedName(QStringView name);
// True for a relative name whose every component is a confined name ("bonus\wav\a.ogg").
bool isConfinedRelativePath(QStringView relative);

// joinPath for a single name taken from a data file; empty when the name is not confined.
QString confinedPath(const QString &folder, QStringView name);
// joinPath for a relative name taken from a data file; empty when it could leave the folder.
QString confinedRelativePath(const QString &folder, QStringView relative);

} // namespace platform
