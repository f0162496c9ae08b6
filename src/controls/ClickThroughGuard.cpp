/*
 * Filters mouse events for the whole application, remembering the window, button, time and global
 * position of the last press. A press of the same button in another window, within the
 * double-click time and distance, marks that window as dropping. That press is eaten, then any
 * double-click event there, then the next release of that button, which also clears the mark.
 */
#include "controls/ClickThroughGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

namespace controls {

namespace {

// Whether a press is the second click of one that began `sinceMs` earlier and `distance`
// pixels away, as the window system counts a double click.
bool secondClickOfADouble(qint64 sinceMs, int distance)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    // A negative interval, from a timestamp that ran backwards, never counts.
    return sinceMs >= 0 && sinceMs < hints->mouseDoubleClickInterval() && distance <= hints->mouseDoubleClickDistance();
}

class ClickThroughGuard : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease)
            return false;
        // Only what the window system delivers to a window; widgets get it from there.
        if (!watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        switch (type) {
        case QEvent::MouseButtonPress: {
            const QPoint at = mouse->globalPosition().toPoint();
            const bool carried = m_lastWindow && m_lastWindow != window && m_lastButton == mouse->button()
                                 && secondClickOfADouble(qint64(mouse->timestamp()) - qint64(m_lastMs),
                                                         (at - m_lastPos).manhattanLength());
            if (carried) {
                m_dropping = window;
                m_droppedButton = mouse->button();
                m_lastWindow = nullptr; // a third click is a click again
                return true;
            }
            // A press that passes through ends any pending drop and becomes the reference for the
            // next press.
            m_dropping = nullptr;
            m_lastWindow = window;
            m_lastButton = mouse->button();
            m_lastMs = mouse->timestamp();
            m_lastPos = at;
            return false;
        }
        case QEvent::MouseButtonDblClick:
            return m_dropping == window;
        default: // release
            // Only the dropped button's release is eaten; a release of any other button passes.
            if (m_dropping && m_droppedButton == mouse->button()) {
                m_dropping = nullptr;
                return true;
            }
            return false;
        }
    }

private:
    QPointer<QWindow> m_lastWindow;
    Qt::MouseButton m_lastButton = Qt::NoButton;
    quint64 m_lastMs = 0;
    QPoint m_lastPos;
    QPointer<QWindow> m_dropping;
    Qt::MouseButton m_droppedButton = Qt::NoButton;
};

} // namespace

void installClickThroughGuard()
{
    // The guard is a child of the application and goes with it, after which the QPointer reads
    // null.
    static QPointer<ClickThroughGuard> guard;
    if (guard || !qApp)
        return;
    guard = new ClickThroughGuard(qApp);
    qApp->installEventFilter(guard);
}

} // namespace controls
