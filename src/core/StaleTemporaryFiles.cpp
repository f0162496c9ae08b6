#include "core/StaleTemporaryFiles.h"

#include "platform/SaveTemporaryFile.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

int RemoveStaleTemporaryFiles(const QString &folder)
{
    // The folder is held open and every name is looked at and removed through it, so the file
    // removed is the one looked at. (A folder reached through a link is where the saves wrote.)
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return 0;
    DIR *dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return 0;
    }
    int removed = 0;
    const uid_t self = ::geteuid();
    while (const dirent *entry = ::readdir(dir)) {
        if (!platform::isSaveTemporaryName(QFile::decodeName(entry->d_name)))
            continue;
        struct stat st{};
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != self)
            continue;
        if (::unlinkat(folderFd, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace core
