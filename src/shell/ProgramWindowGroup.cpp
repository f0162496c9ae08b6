#include "shell/ProgramWindowGroup.h"

#include "shell/MinimiseFlow.h"

#include "platform/X11WindowGroup.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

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

// The program's own windows: screens, dialogs and tool windows, not pop-up menus, hints and
// the wait window, which no window manager handles.
bool isProgramWindow(const QWidget *w)
{
    if (!w->isWindow() || w->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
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

// The toolkit writes the owner of a window of these kinds from its transient parent as it maps
// it; of a plain window it clears the owner instead.
bool toolkitWritesOwner(const QWidget *w)
{
    return w->windowType() != Qt::Window;
}

bool fillsScreen(const QWidget *w)
{
    const QScreen *screen = w->screen();
    return screen && w->size() == screen->geometry().size();
}

MinimiseFlow::Window key(const QWidget *w)
{
    return w;
}

class WindowGroup final : public QObject, public QAbstractNativeEventFilter
{
public:
    using QObject::QObject;
    ~WindowGroup() override
    {
        if (qApp)
            qApp->removeNativeEventFilter(this);
    }

    void setLeader(QWidget *leader)
    {
        if (!m_leader) {
            qApp->installEventFilter(this);
            qApp->installNativeEventFilter(this);
            // However a show ends, the server is never held past it.
            if (auto *dispatcher = QAbstractEventDispatcher::instance())
                connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { releaseServer(); });
        }
        m_leader = leader;
    }

    void minimiseAsked() { act(m_flow.minimiseAsked(keys(shownWindows()))); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            // What the window system reports comes to the toolkit's window; the widget hears
            // only of what changed its own idea of the state.
            if (watched->isWindowType() && event->spontaneous())
                windowReported(static_cast<QWindow *>(watched));
            return false;
        case QEvent::WindowActivate:
            if (watched == m_leader)
                backdropActivated();
            return false;
        case QEvent::Show:
        case QEvent::ShowToParent:
        case QEvent::Hide:
            break;
        default:
            return false;
        }
        // A window brought back from minimised is shown again by the window system: it
        // belongs where it did.
        if (!watched->isWidgetType() || event->spontaneous())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!isProgramWindow(w))
            return false;
        if (event->type() == QEvent::Show) {
            m_reportedMinimised.remove(w);
            beforeMap(w);
        } else if (event->type() == QEvent::ShowToParent) {
            afterMap(w);
        } else {
            m_reportedMinimised.remove(w);
            act(m_flow.hidden(key(w)));
        }
        return false;
    }

    // While the program goes away or is away, the keyboard a manager hands to one of its
    // windows on its way is not taken: the toolkit would pass it on to the modal window in
    // use, and ask the manager to bring that window back with it. Once the learner brings the
    // program back, the group gives the window in use the keyboard itself.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !platform::IsKeyboardHandOver(x11Display(), message))
            return false;
        const MinimiseFlow::Phase phase = m_flow.phase();
        return phase == MinimiseFlow::Phase::Minimising || phase == MinimiseFlow::Phase::Minimised;
    }

private:
    // The window manager learns all it is to know of a window as it maps it: its owner (the
    // window it opens over, in the end the backdrop), that it stays off task bars and pagers,
    // and that it fills the screen where it does. The backdrop alone stands in a task bar.
    //
    // The toolkit clears the owner of a plain window as it maps it, so for such a window the
    // server is held from here until the owner is written after the map: the manager reads
    // the map request with the owner in place, never a window of its own for a moment.
    void beforeMap(QWidget *w)
    {
        _XDisplay *display = x11Display();
        if (!display || !m_leader)
            return;
        if (w == m_leader) {
            platform::MarkUnmappedWindow(display, w->winId(), {false, fillsScreen(w)});
            return;
        }
        QWidget *owner = ownerFor(w);
        m_owner.insert(w, owner);
        platform::MarkUnmappedWindow(display, w->winId(), {true, fillsScreen(w)});
        if (toolkitWritesOwner(w)) {
            w->windowHandle()->setTransientParent(owner->windowHandle());
            return;
        }
        if (m_mapping.isEmpty())
            m_hold = std::make_unique<platform::ServerHold>(display);
        m_mapping.insert(w, owner);
    }

    void afterMap(QWidget *w)
    {
        const auto pending = m_mapping.find(w);
        if (pending != m_mapping.end()) {
            const QPointer<QWidget> owner = pending.value();
            m_mapping.erase(pending);
            if (owner && w->isVisible())
                platform::SetTransientFor(x11Display(), w->winId(), owner->winId());
            if (m_mapping.isEmpty())
                m_hold.reset();
        }
        // A window opened over another takes the keyboard from it, whenever the manager
        // finds the request of the toolkit's last input too old to grant it by itself.
        if (x11Display() && w != m_leader && w->isVisible() && !w->testAttribute(Qt::WA_ShowWithoutActivating))
            w->activateWindow();
    }

    void releaseServer()
    {
        if (!m_hold)
            return;
        m_mapping.clear();
        m_hold.reset();
    }

    // The backdrop takes no input: a manager that hands it the keyboard (xfwm4 does when a
    // window over it closes, and then stands it over every other screen) has the keyboard
    // go on to the screen on top.
    void backdropActivated()
    {
        if (!x11Display() || m_flow.phase() != MinimiseFlow::Phase::Shown)
            return;
        const QList<QWidget *> shown = shownLowestFirst();
        if (!shown.isEmpty() && shown.last() != m_leader)
            shown.last()->activateWindow();
    }

    // The window a new one opens over: the highest shown window that is not its own.
    QWidget *ownerFor(QWidget *w) const
    {
        QList<QWidget *> candidates;
        for (QWidget *other : QApplication::topLevelWidgets())
            if (other != w && isProgramWindow(other) && other->isVisible() && !ownedBy(other, w))
                candidates.append(other);
        // With one window below there is no stacking to ask the server about.
        if (candidates.size() == 1)
            return candidates.first();
        const QList<QWidget *> below = stackedLowestFirst(candidates);
        return below.isEmpty() ? m_leader.data() : below.last();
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

    // The event's old state is the toolkit's window's, which already holds what the group
    // asked for: whether a report changes anything is read against the last report instead.
    void windowReported(QWindow *window)
    {
        const bool now = window->windowStates() & Qt::WindowMinimized;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window && isProgramWindow(w) && w->isVisible()) {
                if (m_reportedMinimised.value(w) == now)
                    return;
                m_reportedMinimised.insert(w, now);
                act(m_flow.reported(key(w), now, keys(shownWindows())));
                return;
            }
    }

    void act(MinimiseFlow::Step step)
    {
        QWidget *w = nullptr;
        if (step.window)
            for (QWidget *candidate : QApplication::topLevelWidgets())
                if (key(candidate) == step.window)
                    w = candidate;
        switch (step.kind) {
        case MinimiseFlow::Step::Nothing:
            break;
        case MinimiseFlow::Step::MinimiseAll:
            minimiseAll();
            break;
        case MinimiseFlow::Step::RestoreAll:
            restoreAll();
            break;
        case MinimiseFlow::Step::MinimiseRest:
        case MinimiseFlow::Step::RestoreRest:
            sweepLater();
            break;
        case MinimiseFlow::Step::Restored:
            stackAsBefore();
            break;
        case MinimiseFlow::Step::Minimise:
            if (w)
                setMinimised(w, true);
            break;
        case MinimiseFlow::Step::Restore:
            if (w)
                setMinimised(w, false);
            break;
        }
    }

    // Maximised and full screen stay as the window manager has them. A window brought back
    // does not ask for the keyboard on its way (the toolkit would for one that had it): the
    // window in use takes it once all are back.
    static void setMinimised(QWidget *w, bool minimised)
    {
        w->setWindowState(minimised ? w->windowState() | Qt::WindowMinimized
                                    : w->windowState() & ~(Qt::WindowMinimized | Qt::WindowActive));
    }

    bool reportedMinimised(QWidget *w) const { return m_reportedMinimised.value(w); }

    // The backdrop goes first: managers take the windows that belong to it along.
    void minimiseAll()
    {
        const QList<QWidget *> shown = shownLowestFirst();
        m_stacking.clear();
        QList<QWidget *> going;
        for (QWidget *w : shown) {
            m_stacking.append(w);
            if (!reportedMinimised(w))
                going.append(w);
        }
        m_flow.minimisingAll(keys(going), key(m_leader));
        if (going.contains(m_leader.data()))
            setMinimised(m_leader, true);
        else if (!going.isEmpty())
            sweepLater();
    }

    // The backdrop comes back first, and the manager brings back what belongs to it.
    void restoreAll()
    {
        m_restoring.clear();
        for (const QPointer<QWidget> &w : std::as_const(m_stacking))
            if (w && w->isVisible())
                m_restoring.append(w);
        // A window shown while the others were away came last, so it stands on top.
        for (QWidget *w : shownLowestFirst())
            if (!m_restoring.contains(w))
                m_restoring.append(w);
        m_stacking.clear();
        QList<QWidget *> coming;
        for (const QPointer<QWidget> &w : std::as_const(m_restoring))
            if (w && reportedMinimised(w))
                coming.append(w);
        m_flow.restoringAll(keys(coming), key(m_leader));
        if (coming.isEmpty())
            stackAsBefore();
        else if (coming.contains(m_leader.data()))
            setMinimised(m_leader, false);
        else
            sweepLater();
    }

    // Once the window system's events of the moment are through, the windows the manager did
    // not take along are asked one by one. Going away, one the manager already took is left to
    // it: asking a manager for such a window may have it hand the keyboard on and bring
    // another back.
    void sweepLater()
    {
        if (m_sweepPending)
            return;
        m_sweepPending = true;
        QTimer::singleShot(0, this, [this] {
            m_sweepPending = false;
            const bool minimising = m_flow.phase() == MinimiseFlow::Phase::Minimising;
            if (!minimising && m_flow.phase() != MinimiseFlow::Phase::Restoring)
                return;
            const QList<MinimiseFlow::Window> waiting = m_flow.waiting();
            QList<QWidget *> order = shownLowestFirst();
            if (minimising)
                std::reverse(order.begin(), order.end());
            _XDisplay *display = x11Display();
            for (QWidget *w : std::as_const(order)) {
                if (!waiting.contains(key(w)))
                    continue;
                // Coming back, a window already on the screen takes the request as nothing.
                if (minimising && display && platform::IsIconic(display, w->winId()))
                    continue;
                setMinimised(w, minimising);
            }
        });
    }

    // Every window stands above the one it belongs to, so the manager keeps them as they
    // stood; the window in use comes on top and takes the keyboard (a modal one, if any, is
    // the one in use).
    void stackAsBefore()
    {
        QList<QWidget *> order;
        for (const QPointer<QWidget> &w : std::as_const(m_restoring))
            if (w && w->isVisible())
                order.append(w);
        m_restoring.clear();
        if (order.isEmpty())
            return;
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *top = modal && modal->isVisible() ? modal : order.last();
        top->raise();
        top->activateWindow();
    }

    static QList<MinimiseFlow::Window> keys(const QList<QWidget *> &windows)
    {
        QList<MinimiseFlow::Window> out;
        for (QWidget *w : windows)
            out.append(key(w));
        return out;
    }

    // In no particular order: what a report is read against needs no stacking from the server.
    static QList<QWidget *> shownWindows()
    {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (isProgramWindow(w) && w->isVisible())
                shown.append(w);
        return shown;
    }

    QList<QWidget *> shownLowestFirst() const { return stackedLowestFirst(shownWindows()); }

    QList<QWidget *> stackedLowestFirst(QList<QWidget *> shown) const
    {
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
    MinimiseFlow m_flow;
    QList<QPointer<QWidget>> m_stacking; // as the windows stood when minimised, the lowest first
    QHash<QWidget *, QPointer<QWidget>> m_owner; // the window each window opened over
    QHash<QWidget *, QPointer<QWidget>> m_mapping; // plain windows being mapped, with their owners
    std::unique_ptr<platform::ServerHold> m_hold;  // while any of them is
    QHash<QWidget *, bool> m_reportedMinimised;    // as the window system last reported each window
    QList<QPointer<QWidget>> m_restoring;          // the windows coming back, the lowest first
    bool m_sweepPending = false;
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
    group().minimiseAsked();
}

} // namespace shell
