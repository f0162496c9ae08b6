#pragma once
// A caption's width kept between repaints: widgets that repaint on every hover measure their
// caption again only when the caption or the font changed.
#include <QFont>
#include <QString>

namespace controls {

class MeasuredWidth
{
public:
    // WideTextWidth(font, text), measured at the first call and after either changed.
    int of(const QFont &font, const QString &text);

private:
    QString m_text;
    QFont m_font;
    int m_width = -1;
};

} // namespace controls
