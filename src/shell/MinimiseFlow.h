#pragma once
// When the program's windows go away together and when they come back: what the window
// system reports of each window, read against what the program is doing. A window manager
// works through a minimise or a restore window by window, and on the way it may report a
// window minimised and back, or give the keyboard to another; those reports are its own
// steps and never the learner bringing the program back. Pure logic, tested without windows.
#include <QList>
#include <QSet>

namespace shell {

class MinimiseFlow
{
public:
    using Window = const void *;

    enum class Phase {
        Shown,      // every window on the screen
        Minimising, // asked away, not every window reported minimised yet
        Minimised,  // every window away
        Restoring,  // asked back, not every window reported back yet
    };

    // What the group is to do next. The backdrop goes first and comes back first: managers
    // take the windows that belong to it along, and one that is asked for a window of its own
    // may hand the keyboard to another and so bring that one back on its way.
    struct Step
    {
        enum Kind {
            Nothing,
            MinimiseAll,  // the program away: the backdrop first
            MinimiseRest, // the backdrop is away: what the manager left on the screen goes too
            RestoreAll,   // the program back: the backdrop first
            RestoreRest,  // the backdrop is back: what the manager left away comes back too
            Restored,     // every window back: stacked as they stood, the window in use active
            Minimise,     // `window` away again: the manager brought it back on its way
            Restore,      // `window` back again: the manager took it away on its way
        } kind = Nothing;
        Window window = nullptr;
    };

    Phase phase() const { return m_phase; }
    // The windows whose report the current phase still waits for.
    QList<Window> waiting() const { return m_waiting.values(); }

    // The learner's "_", with the windows shown now.
    Step minimiseAsked(const QList<Window> &shown) const;
    // The window system reports `window` minimised or back. `shown` is every window the
    // program shows now, minimised ones included.
    Step reported(Window window, bool minimised, const QList<Window> &shown);
    // The group acted on a step that takes every window: it waits for the reports of
    // `windows`, those not already where the step takes them. `leader` is the backdrop.
    void minimisingAll(const QList<Window> &windows, Window leader);
    void restoringAll(const QList<Window> &windows, Window leader);
    // A window the program hid waits for no report any more.
    Step hidden(Window window);

private:
    Step done(Window window);

    Phase m_phase = Phase::Shown;
    Window m_leader = nullptr;
    QSet<Window> m_waiting;
};

} // namespace shell
