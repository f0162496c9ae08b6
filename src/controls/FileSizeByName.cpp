/*
 * A missing path or a directory counts as size 0, and a file that cannot be opened gives -1.
 */
#include "controls/FileSizeByName.h"

#include <QFile>
#include <QFileInfo>

qint64 FileSizeByName(const QString &FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists() || info.isDir())
        return 0;
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.size();
}
