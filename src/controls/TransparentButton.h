#pragma once
// TTransparentButton: an image button that takes its size, its frames and (with tbs_DefPos)
// its position from an entry of a TMyImageList: frame 0 normal, 1 highlighted, 2 pressed.
#include <QPointer>
#include <QWidget>

class TMyImageList;

class TTransparentButton : public QWidget
{
    Q_OBJECT
public:
    enum TStyleFlag { tbs_Highlighted = 1, tbs_Pressed = 2, tbs_DefPos = 4 };
    Q_DECLARE_FLAGS(TStyl, TStyleFlag)

    explicit TTransparentButton(QWidget *parent = nullptr);

    TMyImageList *ImageList() const { return m_imageList; }
    void setImageList(TMyImageList *v);
    int BitmapNormal() const { return m_bitmapNormal; }
    void setBitmapNormal(int v);
    int Stan() const { return m_stan; }
    void setStan(int v);
    TStyl Style() const { return m_style; }
    void setStyle(TStyl v);
    bool HideNormal() const { return m_hideNormal; }
    void setHideNormal(bool v) { m_hideNormal = v; update(); }

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();
    void mouseDown();
    void mouseUp();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;

private:
    // Size (and with tbs_DefPos position) from the entry; done when the entry changes, never
    // while painting.
    void takeGeometry();

    QPointer<TMyImageList> m_imageList;
    int m_bitmapNormal = 0;
    int m_stan = 0;
    TStyl m_style;
    bool m_hideNormal = false;
    bool m_pressed = false;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TTransparentButton::TStyl)
