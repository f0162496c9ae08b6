#include "shell/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace shell {
namespace {

const QEvent::Type DrawnEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Events after which code may run that counts on the work being done. A queued call is not
// one: the windowing system and the window group post theirs as a window is shown, and none
// reaches what the work makes.
bool needsTheWork(QObject *receiver, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Close:
        return true;
    case QEvent::Timer:
        // A widget's own timers (delayed layouts, blinking) only redraw it.
        return !receiver->isWidgetType();
    default:
        return false;
    }
}

// A paint of the window that goes to the screen. The window itself may be covered by its
// children, in which case only they are painted; a window that is not exposed (a picture of it
// taken before it is shown) is drawn, but not on the screen.
bool paintsOnScreen(QObject *painted, const QWidget *window)
{
    if (!window || !painted->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(painted);
    if (widget != window && !window->isAncestorOf(widget))
        return false;
    const QWindow *shown = window->windowHandle();
    return shown && shown->isExposed();
}

} // namespace

AfterFirstFrame::AfterFirstFrame(QWidget *window, std::function<void()> work)
    : m_window(window)
    , m_work(std::move(work))
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

AfterFirstFrame::~AfterFirstFrame()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void AfterFirstFrame::finish()
{
    if (!m_work)
        return;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // Taken out first: the work makes windows, whose events come back through the filter.
    const std::function<void()> work = std::move(m_work);
    m_work = nullptr;
    work();
}

bool AfterFirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_work || watched == this)
        return false;
    if (event->type() == QEvent::Paint && !m_posted && paintsOnScreen(watched, m_window)) {
        // The whole frame is painted and flushed to the screen before posted events are
        // handled.
        m_posted = true;
        QCoreApplication::postEvent(this, new QEvent(DrawnEvent), Qt::HighEventPriority);
    } else if (needsTheWork(watched, event)) {
        finish();
    }
    return false;
}

void AfterFirstFrame::customEvent(QEvent *event)
{
    if (event->type() == DrawnEvent)
        finish();
}

} // namespace shell
