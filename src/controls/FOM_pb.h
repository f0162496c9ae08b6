#pragma once
// TFresh_Pb: a plain paint box that reports the mouse entering and leaving it.
#include <QWidget>

#include <functional>

class TFresh_Pb : public QWidget
{
    Q_OBJECT
public:
    explicit TFresh_Pb(QWidget *parent = nullptr) : QWidget(parent) {}

    // The owner's drawing (the paint box's OnPaint).
    std::function<void(TFresh_Pb *sender, QPainter &painter)> OnPaint;

signals:
    void mouseEntered();
    void mouseLeft();
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override { emit mouseEntered(); }
    void leaveEvent(QEvent *) override { emit mouseLeft(); }
    void mouseReleaseEvent(QMouseEvent *) override;
};
