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

// A picture as a screen shows it: its file, and the size it is stretched to (empty: as it is).
struct PictureKey
{
    QString path;
    QSize size;
    bool operator==(const PictureKey &) const = default;
};

// Every empty size asks for the picture as it is.
PictureKey keyOf(const QString &path, QSize size)
{
    return PictureKey{path, size.isEmpty() ? QSize() : size};
}

size_t qHash(const PictureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.size.width(), key.size.height());
}

struct Kept
{
    Stamp stamp;
    QPixmap picture;
};

QHash<PictureKey, Kept> &kept()
{
    static QHash<PictureKey, Kept> pictures;
    return pictures;
}

struct Ahead
{
    Stamp stamp;
    std::shared_future<QImage> image;
};

// Decodings under way; only the user-interface thread touches this table.
QHash<PictureKey, Ahead> &ahead()
{
    static QHash<PictureKey, Ahead> decodings;
    return decodings;
}

bool allOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// Many opaque pictures are stored with an alpha channel. An opaque pixmap is drawn and scaled
// without blending, so the pixels are looked at once, here, and handed over in the format the
// pixmap keeps; making the pixmap then takes them as they are, without going over them again
// on the user-interface thread.
QImage readyForPixmap(QImage image)
{
    if (image.isNull())
        return image;
    if (!image.hasAlphaChannel()) {
        if (image.format() != QImage::Format_RGB32)
            image.convertTo(QImage::Format_RGB32);
        return image;
    }
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32);
    if (allOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32); // the same bits, alpha 255 throughout
    else
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// Only the decoding moves to the worker: the pixmap is made on the user-interface thread.
// Stretching comes last: in the pixmap's format it is a plain smooth scale, where a paletted
// or 24-bit picture would be drawn through a painter.
QImage decode(const PictureKey &key)
{
    QImage image = readyForPixmap(QImageReader(key.path).read());
    if (!key.size.isEmpty() && !image.isNull() && image.size() != key.size)
        image = image.scaled(key.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QThreadPool &decoders()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

void DecodePictureAhead(const QString &path, QSize size)
{
    const PictureKey key = keyOf(path, size);
    if (path.isEmpty() || ahead().contains(key))
        return;
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    const Stamp stamp = stampOf(info);
    const auto it = kept().constFind(key);
    if (it != kept().cend() && it->stamp == stamp)
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    ahead().insert(key, Ahead{stamp, promise->get_future().share()});
    decoders().start([promise, key] { promise->set_value(decode(key)); });
}

QPixmap KeptPicture(const QString &path, QSize size)
{
    if (path.isEmpty())
        return QPixmap();
    const PictureKey key = keyOf(path, size);
    const QFileInfo info(path);
    const auto started = ahead().find(key);
    std::shared_future<QImage> decoding;
    Stamp decodedFrom;
    if (started != ahead().end()) {
        decoding = started->image;
        decodedFrom = started->stamp;
        ahead().erase(started);
    }
    if (!info.isFile()) {
        kept().remove(key);
        return QPixmap();
    }
    const Stamp stamp = stampOf(info);
    auto it = kept().find(key);
    if (it != kept().end() && it->stamp == stamp)
        return it->picture;
    // A decoding started ahead counts only if the file has not changed since.
    QImage image;
    if (decoding.valid() && decodedFrom == stamp) {
        image = decoding.get();
        // The last holder of the decoded pixels: the pixmap takes them over instead of copying
        // megabytes of a background into fresh memory.
        decoding = {};
    } else {
        image = decode(key);
    }
    // The decoding has told opaque from transparent already.
    const QPixmap picture = QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
    kept().insert(key, Kept{stamp, picture});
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
