#pragma once
// TFCSImage1: an image that repeats its click while the mouse button is held (the arrows of
// the screens that step through items): first repeat after InitRepeatpause ms, then every
// Repeatpause ms, and the ordinary click on release.
#include <QImage>
#include <QWidget>

class QTimer;

class TFCSImage1 : public QWidget
{
    Q_OBJECT
public:
    explicit TFCSImage1(QWidget *parent = nullptr);

    QImage Picture() const { return m_picture; }
    void setPicture(const QImage &v) { m_picture = v; update(); }
    bool Stretch() const { return m_stretch; }
    void setStretch(bool v) { m_stretch = v; update(); }
    bool Center() const { return m_center; }
    void setCenter(bool v) { m_center = v; update(); }
    unsigned InitRepeatpause() const { return m_initRepeatPause; }
    void setInitRepeatpause(unsigned v) { m_initRepeatPause = v; }
    unsigned Repeatpause() const { return m_repeatPause; }
    void setRepeatpause(unsigned v) { m_repeatPause = v; }

signals:
    void clicked();
    void mouseDown();
    void mouseUp();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override { mousePressEvent(e); }
    void mouseReleaseEvent(QMouseEvent *) override;
    void enterEvent(QEnterEvent *) override { emit mouseEntered(); }
    void leaveEvent(QEvent *) override { emit mouseLeft(); }
    void hideEvent(QHideEvent *) override;

private:
    void repeatStep();

    QImage m_picture;
    bool m_stretch = false;
    bool m_center = false;
    unsigned m_initRepeatPause = 250;
    unsigned m_repeatPause = 75;
    QTimer *m_timer = nullptr; // made at the first press
    bool m_pressed = false;
};
