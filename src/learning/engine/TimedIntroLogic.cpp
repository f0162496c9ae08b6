/*
 * Turns the stored timing settings into delays and steps the introduction. The caller shows an
 * item and calls itemShown; the next tick then gives its translation once, and the tick after that
 * moves on.
 */
#include "TimedIntroLogic.h"

#include <algorithm>

namespace intro {

int ClampedTiming(int stored)
{
    return std::clamp(stored, 0, TimingChoices - 1);
}

int TranslationDelayMs(int optIntroTiming2)
{
    const int v = ClampedTiming(optIntroTiming2);
    // Setting 0 gives the short delay; setting 3 gives 3000 ms.
    return v == 0 ? ShortTranslationDelayMs : v * 1000;
}

int NextItemDelayMs(int optIntroTiming1)
{
    // Setting 2 gives 3000 ms, so even setting 0 waits a second.
    return ClampedTiming(optIntroTiming1) * 1000 + 1000;
}

void IntroCycle::reset(int slotCount)
{
    m_slotCount = std::max(0, slotCount);
    m_position = 0;
    m_translationPending = false;
}

IntroCycle::Step IntroCycle::tick()
{
    if (m_translationPending) {
        m_translationPending = false;
        return Step::ShowTranslation;
    }
    return moveOn();
}

IntroCycle::Step IntroCycle::moveOn()
{
    m_translationPending = false;
    ++m_position;
    if (m_position <= m_slotCount)
        return Step::ShowItem;
    // Position is held at slotCount + 1, so further calls keep returning Close.
    m_position = m_slotCount + 1;
    return Step::Close;
}

QString ItemBackgroundName(int optPresentationBackground)
{
    if (optPresentationBackground < 0 || optPresentationBackground > 1)
        return QString();
    // Setting 0 gives "prezentacja1.bmp" and setting 1 gives "prezentacja2.bmp".
    return QStringLiteral("prezentacja%1.bmp").arg(optPresentationBackground + 1);
}

} // namespace intro
