#pragma once
// TMLabel: the ordinary label with mouse-enter and mouse-leave events.
#include <QLabel>

class TMLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void mouseEntered();
    void mouseLeft();
protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
};
