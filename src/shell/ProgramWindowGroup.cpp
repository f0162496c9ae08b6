#include "shell/ProgramWindowGroup.h"

#include "platform/X11WindowGroup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <functional>

namespace shell {

namespace {

// The toolkit maps a window whose handle has this set without letting the window manager give
// it the keyboard (the per-window form of Qt::WA_ShowWithoutActivating, which is read only as
// the handle is made).
constexpr const char *kShowWithoutActivating = "_q_showWithoutActivating";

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
        if ((type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::WindowStateChange)
            || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!isProgramWindow(w))
            return false;
        if (type == QEvent::Show) {
            // A window brought back from minimised is shown again by the window system: it
            // belongs where it did.
            if (w != m_leader && !event->spontaneous())
                belongToWindowBelow(w);
            return false;
        }
        if (type == QEvent::ShowToParent) {
            markShown(w);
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
    // which minimise and bring it back with it.
    //
    // The manager must know whom the window belongs to before the window takes the keyboard.
    // A frameless window filling the screen stands, for a manager like openbox, in a layer
    // above all others while it or a window of its own has the keyboard, and in the normal
    // layer otherwise. A window that took the keyboard while the manager still saw it alone
    // put the window below it, and that window's owners, into the normal layer; the mark
    // coming then lifted them back, each above the highest window of its own, that is above
    // the new one, and no raise brought the new window over them again. The toolkit clears
    // the mark as it maps a window of this kind, so the mark is written right after the map,
    // and the window is mapped without taking the keyboard: it takes it afterwards, by a
    // request that the manager reads after the mark.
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
        const bool activates = !w->testAttribute(Qt::WA_ShowWithoutActivating);
        QWindow *window = w->windowHandle();
        if (activates && window)
            window->setProperty(kShowWithoutActivating, true);
        m_mapping.insert(w, activates);
        // Should the toolkit not report the window shown, the mark is written all the same.
        QTimer::singleShot(0, w, [this, w] { markShown(w); });
    }

    // The window `belongToWindowBelow` prepared is mapped: it is marked as its owner's, put on
    // top and given the keyboard, in this order.
    void markShown(QWidget *w)
    {
        const auto pending = m_mapping.constFind(w);
        if (pending == m_mapping.cend())
            return;
        const bool activates = pending.value();
        m_mapping.erase(pending);
        if (activates)
            if (QWindow *window = w->windowHandle())
                window->setProperty(kShowWithoutActivating, QVariant());
        const QPointer<QWidget> owner = m_owner.value(w);
        _XDisplay *display = x11Display();
        if (!display || !owner || !w->isVisible() || !owner->isVisible())
            return;
        platform::SetTransientFor(display, w->winId(), owner->winId());
        w->raise();
        if (activates)
            w->activateWindow();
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
    QHash<QWidget *, bool> m_mapping; // windows being mapped, and whether they take the keyboard then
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
