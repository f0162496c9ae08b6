#include "controls/KeptPicture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QThreadPool>

#include <future>
#include <memory>

namespace controls {
namespace {

// Which version of the file a picture was decoded from.
struct Stamp
{
    QDateTime modified;
    qint64 size = -1;
    bool operator==(const Stamp &) const = default;
};

Stamp stampOf(const QFileInfo &info)
{
    return Stamp{info.lastModified(), info.size()};
}

struct Kept
{
    Stamp stamp;
    QPixmap picture;
};

QHash<QString, Kept> &kept()
{
    static QHash<QString, Kept> pictures;
    return pictures;
}

struct Ahead
{
    Stamp stamp;
    std::shared_future<QImage> image;
};

// Decodings under way; only the user-interface thread touches this table.
QHash<QString, Ahead> &ahead()
{
    static QHash<QString, Ahead> decodings;
    return decodings;
}

// Only the decoding moves to the worker: the pixmap is made on the user-interface thread,
// which also tells an opaque picture stored with an alpha channel from a transparent one
// (an opaque pixmap is drawn and scaled without blending).
QImage decode(const QString &path)
{
    return QImageReader(path).read();
}

QThreadPool &decoders()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

void DecodePictureAhead(const QString &path)
{
    if (path.isEmpty() || ahead().contains(path))
        return;
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    const Stamp stamp = stampOf(info);
    const auto it = kept().constFind(path);
    if (it != kept().cend() && it->stamp == stamp)
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    ahead().insert(path, Ahead{stamp, promise->get_future().share()});
    decoders().start([promise, path] { promise->set_value(decode(path)); });
}

QPixmap KeptPicture(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();
    const QFileInfo info(path);
    const auto started = ahead().find(path);
    std::shared_future<QImage> decoding;
    Stamp decodedFrom;
    if (started != ahead().end()) {
        decoding = started->image;
        decodedFrom = started->stamp;
        ahead().erase(started);
    }
    if (!info.isFile()) {
        kept().remove(path);
        return QPixmap();
    }
    const Stamp stamp = stampOf(info);
    auto it = kept().find(path);
    if (it != kept().end() && it->stamp == stamp)
        return it->picture;
    // A decoding started ahead counts only if the file has not changed since.
    QPixmap picture;
    if (decoding.valid() && decodedFrom == stamp) {
        QImage image = decoding.get();
        // The last holder of the decoded pixels: the pixmap takes them over instead of copying
        // megabytes of a background into fresh memory.
        decoding = {};
        picture = QPixmap::fromImage(std::move(image));
    } else {
        picture = QPixmap(path);
    }
    kept().insert(path, Kept{stamp, picture});
    return picture;
}

void ForgetKeptPictures()
{
    for (const Ahead &a : std::as_const(ahead()))
        a.image.wait();
    ahead().clear();
    kept().clear();
}

} // namespace controls
