#include "controls/KeptPicture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace controls {
namespace {

struct Kept
{
    QDateTime modified;
    qint64 size = -1;
    QPixmap picture;
};

QHash<QString, Kept> &kept()
{
    static QHash<QString, Kept> pictures;
    return pictures;
}

} // namespace

QPixmap KeptPicture(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();
    const QFileInfo info(path);
    if (!info.isFile()) {
        kept().remove(path);
        return QPixmap();
    }
    const QDateTime modified = info.lastModified();
    auto it = kept().find(path);
    if (it != kept().end() && it->modified == modified && it->size == info.size())
        return it->picture;
    Kept entry{modified, info.size(), QPixmap(path)};
    kept().insert(path, entry);
    return entry.picture;
}

void ForgetKeptPictures()
{
    kept().clear();
}

} // namespace controls
