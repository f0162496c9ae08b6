/*
 * Keeps one measured width and measures again only when the text or font differs from the last
 * call.
 */
#include "controls/MeasuredWidth.h"

#include "controls/GdiText.h"

namespace controls {

int MeasuredWidth::of(const QFont &font, const QString &text)
{
    // -1 marks that nothing has been measured yet.
    if (m_width < 0 || m_text != text || m_font != font) {
        m_text = text;
        m_font = font;
        m_width = WideTextWidth(font, text);
    }
    return m_width;
}

} // namespace controls
