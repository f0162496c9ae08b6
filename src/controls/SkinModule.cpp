#include "controls/SkinModule.h"

#include "controls/KvResButton.h"
#include "controls/ResourcePackCheck.h"
#include "platform/AheadResult.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QPainter>
#include <QRect>
#include <QResource>
#include <QSet>
#include <QWidget>

#include <map>
#include <optional>

namespace {

struct Pack
{
    QString path;
    QByteArray bytes;                   // the checked pack; Qt reads it in place while registered
    QString mapRoot;                    // "/skolitor-skin-<n>"
    QHash<QString, QString> pictures;   // lower-case name -> resource path
    QHash<QString, QString> sounds;
    QHash<QString, QString> storedNames; // lower-case name -> name as stored
    QHash<QString, QImage> cache;
    // Pictures already stretched to a size, by "<lower-case name>@<width>x<height>".
    QHash<QString, QImage> stretched;
    QSet<QString> reported;
    int missingReports = 0;
    QString readFrom; // read ahead: the file read, links followed
};

std::map<quint32, Pack> &packs()
{
    static std::map<quint32, Pack> p;
    return p;
}

quint32 nextHandle = 1;

Pack *findPack(quint32 handle)
{
    if (handle == 0)
        return nullptr;
    auto it = packs().find(handle);
    return it == packs().end() ? nullptr : &it->second;
}

// The picture `key` (lower case) of the pack, decoded at the first call and kept; null when the
// pack lacks it or it cannot be decoded.
QImage decodedPicture(Pack &pack, const QString &key)
{
    auto cached = pack.cache.constFind(key);
    if (cached != pack.cache.constEnd())
        return cached.value();
    const QString file = pack.pictures.value(key);
    QImage img;
    if (!file.isEmpty())
        img.load(file, "PNG");
    if (!img.isNull())
        pack.cache.insert(key, img);
    return img;
}

// The four corners of the dialog frame: a pack lacking one is no skin. The main window measures
// them first thing at start.
struct Corner
{
    const char *name;
    quint32 TSkinModule::*width;
    quint32 TSkinModule::*height;
};
constexpr Corner corners[] = {
    {"DIAL01_B", &TSkinModule::Dial01Width, &TSkinModule::Dial01Height},
    {"DIAL03_B", &TSkinModule::Dial03Width, &TSkinModule::Dial03Height},
    {"DIAL07_B", &TSkinModule::Dial07Width, &TSkinModule::Dial07Height},
    {"DIAL09_B", &TSkinModule::Dial09Width, &TSkinModule::Dial09Height},
};

void reportMissing(Pack &pack, const QString &kind, const QString &name)
{
    const QString key = kind + QLatin1Char(':') + name.toLower();
    if (pack.reported.contains(key))
        return;
    pack.reported.insert(key);
    ++pack.missingReports;
    qWarning("skin pack %s has no %s \"%s\"", qPrintable(pack.path), qPrintable(kind),
             qPrintable(name));
}

// QResource keeps a folder's listing to itself; QDirIterator would get it too, but builds a
// file-info for every entry of a pack of hundreds of pictures, at every start.
struct ResourceFolder : QResource
{
    using QResource::QResource;
    using QResource::children;
    using QResource::isDir;
};

void indexFolder(Pack &pack, const QString &sub, const QString &ext, QHash<QString, QString> &into)
{
    const QString root = QLatin1Char(':') + pack.mapRoot + QLatin1Char('/') + sub;
    const ResourceFolder folder(root);
    if (!folder.isDir())
        return;
    const QStringList names = folder.children();
    for (const QString &name : names) {
        if (!name.endsWith(ext, Qt::CaseInsensitive))
            continue;
        // A folder among the pictures would be a picture that fails to open: reported
        // missing when asked for, like any other.
        const QString base = name.chopped(ext.size());
        const QString key = base.toLower();
        into.insert(key, root + name);
        pack.storedNames.insert(sub + key, base);
    }
}

// The pack's bytes once they have been checked whole; empty for no pack or a damaged one. Qt
// is given these very bytes, so the file cannot change between the check and the use.
QByteArray readCheckedPack(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return {};
    QFile file(info.absoluteFilePath());
    if (info.size() > skinpack::MaxPackBytes || !file.open(QIODevice::ReadOnly)) {
        qWarning("skin pack %s cannot be read", qPrintable(info.absoluteFilePath()));
        return {};
    }
    // As many bytes as the file had when it was measured: a pack that grows meanwhile is cut
    // there, and the check refuses it if that leaves it incomplete.
    QByteArray bytes = file.read(info.size());
    QString why;
    if (!skinpack::IsWholeResourcePack(bytes, &why)) {
        qWarning("skin pack %s is damaged: %s", qPrintable(info.absoluteFilePath()), qPrintable(why));
        return {};
    }
    return bytes;
}

const uchar *packData(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

// Reads, checks, registers under `mapRoot` and indexes the pack: no handle yet, and nothing
// shared is touched but Qt's resource registry, so this runs on any thread.
std::optional<Pack> preparePack(const QString &path, const QString &mapRoot)
{
    Pack pack;
    pack.bytes = readCheckedPack(path);
    if (pack.bytes.isEmpty())
        return std::nullopt;
    pack.path = QFileInfo(path).absoluteFilePath();
    pack.mapRoot = mapRoot;
    // Qt is handed the checked copy, so the file cannot change between the check and the use.
    if (!QResource::registerResource(packData(pack.bytes), pack.mapRoot))
        return std::nullopt;
    indexFolder(pack, QStringLiteral("png/"), QStringLiteral(".png"), pack.pictures);
    indexFolder(pack, QStringLiteral("wav/"), QStringLiteral(".wav"), pack.sounds);
    return pack;
}

struct PackAhead
{
    QString path;
    platform::AheadResult<std::optional<Pack>> pack;
};

PackAhead &packAhead()
{
    static PackAhead a;
    return a;
}

// The pack prepared ahead for `path`, waited for; nothing when none was, or it failed.
std::optional<Pack> takePackAhead(const QString &path)
{
    PackAhead &ahead = packAhead();
    if (!ahead.pack.pending() || ahead.path != QFileInfo(path).absoluteFilePath())
        return std::nullopt;
    ahead.path.clear();
    std::optional<Pack> pack = ahead.pack.take().value_or(std::nullopt);
    // Read while the folder walk ran: the link it was read through may lead elsewhere now.
    if (pack && pack->readFrom != QFileInfo(path).canonicalFilePath()) {
        QResource::unregisterResource(packData(pack->bytes), pack->mapRoot);
        return std::nullopt;
    }
    return pack;
}

bool registerPack(const QString &path, quint32 &handle)
{
    const quint32 h = nextHandle++;
    std::optional<Pack> pack = takePackAhead(path);
    // A pack that could not be had ahead is tried again here: the file may have come meanwhile.
    if (!pack)
        pack = preparePack(path, QStringLiteral("/skolitor-skin-%1").arg(h));
    if (!pack)
        return false;
    packs().emplace(h, std::move(*pack));
    handle = h;
    return true;
}

void unregisterPack(quint32 handle)
{
    auto it = packs().find(handle);
    if (it == packs().end())
        return;
    QResource::unregisterResource(packData(it->second.bytes), it->second.mapRoot);
    packs().erase(it);
}

bool classIs(const QObject *o, const char *name)
{
    return qstricmp(o->metaObject()->className(), name) == 0;
}

// Which call a class receives; 0 none, 1 the whole record, 2 the handle, 3 Instancja.
int skinCallFor(const QObject *o)
{
    static const char *const handleClasses[] = {
        "TKvBelka", "TKvGroupFrame", "TKvZeszyt", "TKvZeszytStatystyki", "TKvZeszytPrzyklad",
        "TKvKostkaPrezentacja", "TKvProgress", "TKv3ObrazkiFrame", "TKvDymek"};
    if (classIs(o, "TKvResButton"))
        return 4;
    if (classIs(o, "TKvDialogWindow") || classIs(o, "TKvMsgBoxWindow"))
        return 1;
    for (const char *c : handleClasses)
        if (classIs(o, c))
            return 2;
    if (classIs(o, "TKvKlawiaturka"))
        return 3;
    return 0;
}

void applyTo(QObject *parent, const TSkinModule &module)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        const int call = skinCallFor(w);
        switch (call) {
        case 1:
            QMetaObject::invokeMethod(w, "setSkinModuleWords", Qt::DirectConnection,
                                      Q_ARG(QByteArray, QByteArray(reinterpret_cast<const char *>(&module),
                                                                   sizeof module)));
            break;
        case 2:
            QMetaObject::invokeMethod(w, "setSkinHandle", Qt::DirectConnection,
                                      Q_ARG(quint32, module.Handle));
            break;
        case 3:
            QMetaObject::invokeMethod(w, "setInstancja", Qt::DirectConnection,
                                      Q_ARG(quint32, module.Handle));
            break;
        case 4:
            // Buttons of undefined size carry no skin pictures and keep their own handle.
            if (auto *b = qobject_cast<TKvResButton *>(w); !b || b->Rozmiar() != TKvResButton::rozUndefined)
                QMetaObject::invokeMethod(w, "setSkinHandle", Qt::DirectConnection,
                                          Q_ARG(quint32, module.Handle));
            break;
        default:
            break;
        }
        // Controls placed on a frame or a bar are children of it here: they get the skin too.
        if (!w->isWindow())
            applyTo(w, module);
    }
}

} // namespace

std::function<void()> SkinPackAhead(const QString &Path, std::function<bool()> applicationMade)
{
    PackAhead &ahead = packAhead();
    if (ahead.pack.pending())
        return [] {};
    // Its own root: a pack taken from an earlier job may still be registered.
    static int jobs = 0;
    const QString root = QStringLiteral("/skolitor-skin-ahead-%1").arg(++jobs);
    ahead.path = QFileInfo(Path).absoluteFilePath();
    return ahead.pack.start([Path, root, applicationMade = std::move(applicationMade)] {
        const QString readFrom = QFileInfo(Path).canonicalFilePath();
        std::optional<Pack> pack = preparePack(Path, root);
        if (pack) {
            pack->readFrom = readFrom;
            // Decoded here, off the window thread, which would otherwise decode them at start;
            // but only once the application object is made: Qt's image readers come as plugins,
            // whose search paths the application object resets, unguarded, while it is made.
            if (!applicationMade || applicationMade())
                for (const Corner &corner : corners)
                    decodedPicture(*pack, QString::fromLatin1(corner.name).toLower());
        }
        return pack;
    });
}

void LoadSkinModule(const QString &Path, TSkinModule &Module)
{
    quint32 handle = 0;
    if (!registerPack(Path, handle)) {
        Module.Handle = 0;
        return;
    }
    Module.Handle = handle;
    for (const Corner &corner : corners) {
        if (!skin::HasPicture(handle, QLatin1String(corner.name))) {
            Module.Handle = 0;
            unregisterPack(handle);
            return;
        }
        const QImage img = skin::Picture(handle, QLatin1String(corner.name));
        if (img.isNull()) {
            Module.Handle = 0;
            unregisterPack(handle);
            return;
        }
        Module.*corner.width = quint32(img.width());
        Module.*corner.height = quint32(img.height());
    }
}

void ApplySkinModule(QObject *Owner, const TSkinModule &Module)
{
    if (Owner)
        applyTo(Owner, Module);
}

void FreeSkinModule(QObject *Owner, const TSkinModule &Module)
{
    TSkinModule copy = Module;
    if (copy.Handle == 0)
        return;
    unregisterPack(copy.Handle);
    copy.Handle = 0;
    ApplySkinModule(Owner, copy);
}

QString SkinPackVersion(const QString &Path)
{
    const QByteArray bytes = readCheckedPack(Path);
    if (bytes.isEmpty())
        return QStringLiteral("0000");
    static int probe = 0;
    const QString root = QStringLiteral("/skolitor-skin-version-%1").arg(++probe);
    if (!QResource::registerResource(packData(bytes), root))
        return QStringLiteral("0000");
    QString version = QStringLiteral("0000");
    QFile f(QLatin1Char(':') + root + QStringLiteral("/version.txt"));
    if (f.open(QIODevice::ReadOnly)) {
        const QStringList parts = QString::fromLatin1(f.readLine(64)).trimmed().split(QLatin1Char('.'));
        bool ok = parts.size() == 4;
        QString joined;
        for (const QString &part : parts) {
            bool isNumber = false;
            const int n = part.toInt(&isNumber);
            ok = ok && isNumber && n >= 0;
            joined += QString::number(n);
        }
        if (ok)
            version = joined;
    }
    f.close();
    QResource::unregisterResource(packData(bytes), root);
    return version;
}

namespace skin {

QImage Picture(quint32 handle, const QString &name)
{
    Pack *pack = findPack(handle);
    if (!pack)
        return {};
    const QImage img = decodedPicture(*pack, name.toLower());
    if (img.isNull())
        reportMissing(*pack, QStringLiteral("picture"), name);
    return img;
}

bool HasPicture(quint32 handle, const QString &name)
{
    Pack *pack = findPack(handle);
    return pack && pack->pictures.contains(name.toLower());
}

QSize PictureSize(quint32 handle, const QString &name)
{
    const QImage img = Picture(handle, name);
    return img.isNull() ? QSize() : img.size();
}

QByteArray Sound(quint32 handle, const QString &name)
{
    Pack *pack = findPack(handle);
    if (!pack)
        return {};
    const QString file = pack->sounds.value(name.toLower());
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        reportMissing(*pack, QStringLiteral("sound"), name);
        return {};
    }
    return f.readAll();
}

QSize Draw(QPainter &painter, quint32 handle, const QString &name, int x, int y)
{
    const QImage img = Picture(handle, name);
    if (img.isNull())
        return {};
    painter.drawImage(x, y, img);
    return img.size();
}

namespace {

void drawStretched(QPainter &painter, const QImage &img, const QRect &target)
{
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, img);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

// The picture drawn stretched onto a clear picture of that size: the same pixels as drawing it
// stretched in place, since the filter samples the same points at a whole-pixel offset.
QImage stretchedPicture(quint32 handle, const QString &name, const QImage &img, QSize size)
{
    Pack *pack = findPack(handle);
    const QString key = QStringLiteral("%1@%2x%3").arg(name.toLower()).arg(size.width()).arg(size.height());
    if (pack) {
        const auto known = pack->stretched.constFind(key);
        if (known != pack->stretched.cend())
            return *known;
    }
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        drawStretched(p, img, QRect(QPoint(0, 0), size));
    }
    if (pack) {
        if (pack->stretched.size() >= 1024)
            pack->stretched.clear(); // sizes of windows long closed
        pack->stretched.insert(key, out);
    }
    return out;
}

} // namespace

QSize Stretch(QPainter &painter, quint32 handle, const QString &name, int left, int top,
              int right, int bottom)
{
    const QImage img = Picture(handle, name);
    if (img.isNull())
        return {};
    if (right > left && bottom > top) {
        const QRect target(left, top, right - left, bottom - top);
        if (target.size() == img.size()) {
            painter.drawImage(target.topLeft(), img);
        } else if (painter.compositionMode() == QPainter::CompositionMode_SourceOver
                   && painter.worldTransform().type() <= QTransform::TxTranslate) {
            // Buttons and panels stretch the same pieces to the same sizes at every repaint:
            // each is scaled once into a picture of its own and only copied after that.
            painter.drawImage(target.topLeft(), stretchedPicture(handle, name, img, target.size()));
        } else {
            drawStretched(painter, img, target);
        }
    }
    return img.size();
}

static QStringList namesOf(quint32 handle, const QString &sub, bool pictures)
{
    QStringList out;
    Pack *pack = findPack(handle);
    if (!pack)
        return out;
    const auto &index = pictures ? pack->pictures : pack->sounds;
    for (auto it = index.constBegin(); it != index.constEnd(); ++it)
        out << pack->storedNames.value(sub + it.key(), it.key());
    out.sort(Qt::CaseInsensitive);
    return out;
}

QStringList PictureNames(quint32 handle)
{
    return namesOf(handle, QStringLiteral("png/"), true);
}

QStringList SoundNames(quint32 handle)
{
    return namesOf(handle, QStringLiteral("wav/"), false);
}

QString PackPath(quint32 handle)
{
    Pack *pack = findPack(handle);
    return pack ? pack->path : QString();
}

int MissingReports(quint32 handle)
{
    Pack *pack = findPack(handle);
    return pack ? pack->missingReports : 0;
}

} // namespace skin
