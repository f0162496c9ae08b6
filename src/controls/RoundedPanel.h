#pragma once
// A plain decoration under other controls: a rounded rectangle filled with one colour or a
// top-to-bottom gradient, with an optional one-pixel border. Mouse input goes through to the
// window as it does for a label.
#include <QColor>
#include <QWidget>

namespace controls {

struct RoundedPanelLook
{
    QColor top;
    QColor bottom;        // the same as top for a plain fill
    QColor border;        // invalid: no border
    qreal radius = 0;
};

class RoundedPanel : public QWidget
{
public:
    RoundedPanel(const RoundedPanelLook &look, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RoundedPanelLook m_look;
};

} // namespace controls
