/*
 * Places a top-level widget on the primary screen's geometry, either centred or at its top-left
 * corner. With no primary screen the widget is not moved.
 */
#include "controls/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace controls {

void CentreOnScreen(QWidget *window)
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        // The widget's own size is used, not its frame; a widget wider than the screen gets a
        // negative offset, so 1200 on a 1024-pixel screen gives x = -88.
        window->move(r.x() + (r.width() - window->width()) / 2, r.y() + (r.height() - window->height()) / 2);
    }
}

void MoveToScreenTopLeft(QWidget *window)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().topLeft());
}

} // namespace controls
