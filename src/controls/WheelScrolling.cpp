#include "controls/WheelScrolling.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace controls {

namespace {

constexpr int NotchAngle = 120; // eighths of a degree, one notch of a common wheel

// Hands the wheel turned over a view to its scroll bar.
class WheelToBar final : public QObject
{
public:
    WheelToBar(QWidget *view, QWidget *bar) : QObject(view), m_bar(bar) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || !m_bar || !m_bar->isVisible() || !m_bar->isEnabled())
            return QObject::eventFilter(watched, event);
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPointF at = m_bar->mapFromGlobal(wheel->globalPosition());
        QWheelEvent forwarded(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                              wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                              wheel->pointingDevice());
        forwarded.setAccepted(false);
        QCoreApplication::sendEvent(m_bar, &forwarded);
        if (!forwarded.isAccepted())
            return false;
        wheel->accept();
        return true;
    }

private:
    QPointer<QWidget> m_bar;
};

} // namespace

int WheelNotches::take(const QWheelEvent *event)
{
    // A wheel that turns sideways (or a vertical wheel held with Shift on some desktops)
    // still scrolls a bar of either direction.
    const QPoint angle = event->angleDelta();
    const int turn = angle.y() != 0 ? angle.y() : angle.x();
    // A turn away from the user (positive) goes up the list, as the content follows the wheel.
    m_rest -= turn;
    const int notches = m_rest / NotchAngle;
    m_rest -= notches * NotchAngle;
    return notches;
}

int WheelLinesPerNotch()
{
    return qMax(1, QApplication::wheelScrollLines());
}

int WheelPosition(QWheelEvent *event, WheelNotches &notches, int position, int min, int max, int smallChange)
{
    if (max <= min) {
        event->ignore();
        return position;
    }
    event->accept();
    const int turned = notches.take(event);
    return turned == 0 ? position : std::clamp(position + turned * WheelLinesPerNotch() * smallChange, min, max);
}

void ScrollWithWheel(QWidget *view, QWidget *bar)
{
    if (!view || !bar)
        return;
    view->installEventFilter(new WheelToBar(view, bar));
}

} // namespace controls
