#include "shell/ProgramWindowGroup.h"

#include "platform/X11WindowGroup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <functional>

namespace shell {

namespace {

// The connection the program's windows live on, when they live on an X server.
_XDisplay *x11Display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The program's own windows: screens, dialogs and tool windows, not pop-up menus and hints,
// which the window system keeps apart anyway.
bool isProgramWindow(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

class WindowGroup final : public QObject
{
public:
    using QObject::QObject;

    void setLeader(QWidget *leader)
    {
        if (!m_leader)
            qApp->installEventFilter(this);
        m_leader = leader;
    }

    void minimiseAll()
    {
        const QList<QWidget *> shown = shownLowestFirst();
        m_stacking.clear();
        for (QWidget *w : shown)
            m_stacking.append(w);
        const QScopedValueRollback acting(m_acting, true);
        // The top first, so that no window below is brought forward on the way.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (!(*it)->isMinimized())
                (*it)->showMinimized();
    }

    void restoreAll()
    {
        QList<QWidget *> order;
        for (const QPointer<QWidget> &w : std::as_const(m_stacking))
            if (w && w->isVisible())
                order.append(w);
        // A window shown while the others were away came last, so it stands on top.
        for (QWidget *w : shownLowestFirst())
            if (!order.contains(w))
                order.append(w);
        m_stacking.clear();
        if (order.isEmpty())
            return;
        const QScopedValueRollback acting(m_acting, true);
        for (QWidget *w : std::as_const(order))
            if (w->isMinimized())
                w->showNormal();
        // The window brought back first was put on top by the window manager: every window
        // is raised again from the lowest up, so they stand as they did.
        for (QWidget *w : std::as_const(order))
            w->raise();
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *top = modal && modal->isVisible() ? modal : order.last();
        top->raise();
        top->activateWindow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::WindowStateChange) || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!isProgramWindow(w))
            return false;
        if (type == QEvent::Show) {
            if (w != m_leader)
                belongToWindowBelow(w);
            return false;
        }
        // What the window system did to one window is done to all of them; what this group
        // does itself comes back here as well and is left alone.
        if (m_acting)
            return false;
        const bool was = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
        const bool now = w->windowState() & Qt::WindowMinimized;
        if (was && !now)
            later(m_restorePending, [this] { restoreAll(); });
        else if (!was && now && w->isVisible())
            later(m_minimisePending, [this] { minimiseAll(); });
        return false;
    }

private:
    // A window the toolkit made a window of its own belongs to the one it opens over (in the
    // end to the backdrop): off task bars, and kept above that window by window managers,
    // which minimise and bring it back with it. The toolkit maps it once the Show has gone
    // round, and clears the mark as it does; a manager that has taken the window on meanwhile
    // may restack it as the mark comes, so the window is brought forward again, as showing it
    // meant.
    void belongToWindowBelow(QWidget *w)
    {
        _XDisplay *display = x11Display();
        if (!display || !m_leader || w->windowType() != Qt::Window)
            return;
        QPointer<QWidget> owner;
        const QList<QWidget *> below = shownLowestFirst();
        for (auto it = below.rbegin(); it != below.rend() && !owner; ++it)
            if (*it != w && !ownedBy(*it, w))
                owner = *it;
        if (!owner)
            owner = m_leader;
        m_owner.insert(w, owner);
        QTimer::singleShot(0, w, [w, owner, display] {
            if (!owner || !w->isVisible() || !owner->isVisible())
                return;
            platform::SetTransientFor(display, w->winId(), owner->winId());
            w->raise();
            if (!w->testAttribute(Qt::WA_ShowWithoutActivating))
                w->activateWindow();
        });
    }

    // Whether `w` belongs, through the windows it belongs to, to `owner`.
    bool ownedBy(QWidget *w, const QWidget *owner) const
    {
        for (int depth = 0; w && depth < 64; ++depth) {
            w = m_owner.value(w);
            if (w == owner)
                return true;
        }
        return false;
    }

    // Once the window system's events of the moment are through: a manager that brings back
    // several windows at once reports each of them.
    void later(bool &pending, const std::function<void()> &act)
    {
        if (pending)
            return;
        pending = true;
        QTimer::singleShot(0, this, [&pending, act] {
            pending = false;
            act();
        });
    }

    QList<QWidget *> shownLowestFirst() const
    {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (isProgramWindow(w) && w->isVisible())
                shown.append(w);
        if (_XDisplay *display = x11Display()) {
            QList<unsigned long> ids;
            for (QWidget *w : std::as_const(shown))
                ids.append(w->winId());
            QList<QWidget *> stacked;
            for (unsigned long id : platform::StackedLowestFirst(display, ids))
                stacked.append(shown[ids.indexOf(id)]);
            return stacked;
        }
        // Without a server to ask: the backdrop lowest, the window in use on top.
        const auto toEnd = [&shown](QWidget *w, bool last) {
            if (w && shown.removeOne(w)) {
                if (last)
                    shown.append(w);
                else
                    shown.prepend(w);
            }
        };
        toEnd(m_leader, false);
        toEnd(QApplication::activeWindow(), true);
        toEnd(QApplication::activeModalWidget(), true);
        return shown;
    }

    QPointer<QWidget> m_leader;
    QList<QPointer<QWidget>> m_stacking; // as the windows stood when minimised, the lowest first
    QHash<QWidget *, QPointer<QWidget>> m_owner; // the window each window opened over
    bool m_acting = false;
    bool m_restorePending = false;
    bool m_minimisePending = false;
};

QPointer<WindowGroup> g_group;

WindowGroup &group()
{
    // Lives as long as the application object.
    if (!g_group)
        g_group = new WindowGroup(qApp);
    return *g_group;
}

} // namespace

void JoinProgramWindows(QWidget *leader)
{
    group().setLeader(leader);
}

void MinimizeApplication()
{
    group().minimiseAll();
}

} // namespace shell
