#pragma once
// A picture stretched over the whole widget, for the backgrounds that other controls sit on.
// It is scaled once, when it is set or the widget changes size, and each repaint draws only
// the parts of it that the window asks for, one rectangle at a time: a window that marks a
// dozen small controls dirty copies a dozen small rectangles, not the whole picture through
// a many-sided clip.
#include <QPixmap>
#include <QWidget>

class StretchedPicture : public QWidget
{
public:
    explicit StretchedPicture(QWidget *parent = nullptr);
    void setPixmap(const QPixmap &picture);
    // The picture as it was set, before any scaling.
    QPixmap pixmap() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void scaleToSize();

    QPixmap m_picture;
    QPixmap m_shown;
};
