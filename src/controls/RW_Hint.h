#pragma once
// TMyHint: the program's hint window. It replaces the tool tips of every widget: when the
// mouse rests on a widget that has a tool tip (its own or a parent's), the window shows the
// program-wide HintTextW with its small markup (bold red words, line breaks) - and nothing at
// all while HintTextW is empty. Screens set and clear HintTextW as the mouse moves.
#include "controls/HintMarkup.h"

#include <QString>
#include <QTimer>
#include <QWidget>

namespace controls {
// The hint text shown by the hint window; empty means no hint.
extern QString HintTextW;
} // namespace controls

class TMyHint : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HideAfterMs = 5000;

    explicit TMyHint(QWidget *parent = nullptr);

    // Grows `rect` by the width the markup needs and by 20 pixels for each further line, and
    // shows the window there - only when HintTextW is not empty - above `owner`'s window, the
    // window the hint belongs to (with or without a window manager).
    void ActivateHint(QRect rect, const QString &hint, QWidget *owner = nullptr);
    // The markup text the window shows now.
    QString shownText() const { return m_shown; }
    // Draws (or, with `measureOnly`, only measures) the markup text; returns the widest x.
    static int DrawMarkupText(QPainter *painter, const QString &text, bool measureOnly);
    static QFont HintFont(bool bold);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_shown;
    QTimer m_hideTimer;
};

namespace controls {
// Installs the hint window for the whole application (once): Qt's own tool tips no longer
// appear anywhere.
void installHintWindow();
// The one hint window (created by installHintWindow; null before).
TMyHint *hintWindow();
} // namespace controls
