#include "controls/WindowPictureAhead.h"

#include "platform/Prefault.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QThreadPool>
#include <QWidget>

namespace controls {

void PrepareWindowPictureAhead(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    // Only where the picture is made when asked for: under Wayland it is made at the first
    // paint, and asking for it before that has nothing to give.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen"))
        return;
    window->winId(); // the native window, which brings the backing store with it
    QBackingStore *store = window->backingStore();
    if (!store)
        return;
    // The size Qt would give it at the first paint, so that the paint keeps this picture.
    if (store->size() != window->size())
        store->resize(window->size());
    QPaintDevice *device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    // Only the address goes to the worker: the kernel brings pages in without touching what
    // they hold, so the window thread may paint or drop the picture meanwhile.
    const auto *image = static_cast<const QImage *>(device);
    const uchar *bits = image->constBits();
    const auto bytes = static_cast<std::size_t>(image->sizeInBytes());
    if (!bits || bytes == 0)
        return;
    QThreadPool::globalInstance()->start([bits, bytes] { platform::PrefaultWritable(bits, bytes); });
}

} // namespace controls
