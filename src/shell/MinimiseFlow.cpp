#include "shell/MinimiseFlow.h"

namespace shell {

MinimiseFlow::Step MinimiseFlow::minimiseAsked(const QList<Window> &shown) const
{
    if (shown.isEmpty())
        return {};
    return {Step::MinimiseAll, nullptr};
}

MinimiseFlow::Step MinimiseFlow::reported(Window window, bool minimised, const QList<Window> &shown)
{
    switch (m_phase) {
    case Phase::Shown:
        // The manager minimised one window (a task bar click, its own key): the rest go along.
        if (minimised && shown.contains(window))
            return {Step::MinimiseAll, nullptr};
        return {};
    case Phase::Minimising:
        if (minimised)
            return done(window);
        // A manager that hands the keyboard on while it works through the windows may map one
        // back for a moment: it goes away again.
        m_waiting.insert(window);
        return {Step::Minimise, window};
    case Phase::Minimised:
        // Brought back by a task bar, a window list or a key: all of them come back.
        if (!minimised)
            return {Step::RestoreAll, nullptr};
        return {};
    case Phase::Restoring:
        if (!minimised)
            return done(window);
        m_waiting.insert(window);
        return {Step::Restore, window};
    }
    return {};
}

MinimiseFlow::Step MinimiseFlow::done(Window window)
{
    if (!m_waiting.remove(window))
        return {};
    if (m_waiting.isEmpty()) {
        const bool restoring = m_phase == Phase::Restoring;
        m_phase = restoring ? Phase::Shown : Phase::Minimised;
        return {restoring ? Step::Restored : Step::Nothing, nullptr};
    }
    if (window == m_leader)
        return {m_phase == Phase::Restoring ? Step::RestoreRest : Step::MinimiseRest, nullptr};
    return {};
}

void MinimiseFlow::minimisingAll(const QList<Window> &windows, Window leader)
{
    m_leader = leader;
    m_waiting = QSet<Window>(windows.begin(), windows.end());
    m_phase = m_waiting.isEmpty() ? Phase::Minimised : Phase::Minimising;
}

void MinimiseFlow::restoringAll(const QList<Window> &windows, Window leader)
{
    m_leader = leader;
    m_waiting = QSet<Window>(windows.begin(), windows.end());
    m_phase = m_waiting.isEmpty() ? Phase::Shown : Phase::Restoring;
}

MinimiseFlow::Step MinimiseFlow::hidden(Window window)
{
    if (m_phase != Phase::Minimising && m_phase != Phase::Restoring)
        return {};
    return done(window);
}

} // namespace shell
