#pragma once
// TMImage: a picture with mouse-enter and mouse-leave events.
#include <QLabel>

class TMImage : public QLabel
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
