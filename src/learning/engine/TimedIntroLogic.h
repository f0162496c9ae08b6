#pragma once
// The pacing of the timed introduction, without its window: the delays from the settings
// (clamped to the choices the window offers) and the cycle item -> translation -> next item.
#include <QString>

namespace intro {

constexpr int FirstDelayMs = 600;
constexpr int ShortTranslationDelayMs = 100;
constexpr int TimingChoices = 5;  // each combo box offers indexes 0..4

int ClampedTiming(int stored);                 // 0..4
int TranslationDelayMs(int optIntroTiming2);   // 0: 100 ms, else value seconds
int NextItemDelayMs(int optIntroTiming1);      // value + 1 seconds

// The steps of the introduction over slots 1..slotCount.
class IntroCycle
{
public:
    enum class Step { ShowItem, ShowTranslation, Close };

    explicit IntroCycle(int slotCount = 0) { reset(slotCount); }
    void reset(int slotCount);

    // A timer tick: the pending translation, or on to the next item.
    Step tick();
    // ">>>", a click on the translation, or a tick with no translation pending.
    Step moveOn();
    // The item has been shown: its translation is due next.
    void itemShown() { m_translationPending = true; }

    int position() const { return m_position; }
    bool translationPending() const { return m_translationPending; }

private:
    int m_slotCount = 0;
    int m_position = 0;
    bool m_translationPending = false;
};

// The background picture of an item: the program folder + LangDir + "Gfx_s\prezentacja<n>.bmp"
// for a setting of 0 or 1; empty (no picture) for 2 or more.
QString ItemBackgroundName(int optPresentationBackground);

} // namespace intro
