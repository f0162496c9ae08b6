#pragma once
// TWOwnrScrllBar: the picture scroll bar beside the long texts (login list, exercise window,
// progress tree, information box). Drawn from seven pictures, or with standard arrows and a
// push-button thumb. The arrows step once per press; a drag moves the thumb.
#include "controls/WheelScrolling.h"

#include <QImage>
#include <QWidget>

class TWOwnrScrllBar : public QWidget
{
    Q_OBJECT
public:
    enum TOSBKind { osbVertical, osbHorizontil };
    Q_ENUM(TOSBKind)
    enum TOSBDrawStyle { osbStandard, osbOwnerDraw };
    Q_ENUM(TOSBDrawStyle)

    explicit TWOwnrScrllBar(QWidget *parent = nullptr);

    TOSBKind Kind() const { return m_kind; }
    void setKind(TOSBKind v);
    TOSBDrawStyle DrawStyle() const { return m_drawStyle; }
    void setDrawStyle(TOSBDrawStyle v);
    bool Ctrl3D() const { return m_ctrl3D; }
    void setCtrl3D(bool v);
    int Min() const { return m_min; }
    void setMin(int v);
    int Max() const { return m_max; }
    void setMax(int v);
    int Position() const { return m_position; }
    // A value outside Min .. Max is ignored; otherwise stored, repainted, then changed().
    void setPosition(int v);
    // The same without changed().
    void SetNewPosition(int v);
    int SmallChange() const { return m_smallChange; }
    void setSmallChange(int v) { m_smallChange = v; }
    int LargeChange() const { return m_largeChange; }
    void setLargeChange(int v) { m_largeChange = v; }
    int ButtonHeight() const { return m_buttonHeight; }
    void setButtonHeight(int v);
    int TrackHeight() const { return m_trackHeight; }
    void setTrackHeight(int v);
    bool AutoSizeTrack() const { return m_autoSizeTrack; }
    void setAutoSizeTrack(bool v);
    int MinTrackSize() const { return m_minTrackSize; }
    void setMinTrackSize(int v) { m_minTrackSize = v; }
    int LastChange() const { return m_lastChange; }

    QImage IMG_UP() const { return m_imgUp; }
    void setIMG_UP(const QImage &v);
    QImage IMG_DOWN() const { return m_imgDown; }
    void setIMG_DOWN(const QImage &v);
    QImage IMG_SUWAK() const { return m_imgSuwak; }
    void setIMG_SUWAK(const QImage &v);
    QImage IMG_RYNNA1() const { return m_imgRynna1; }
    void setIMG_RYNNA1(const QImage &v);
    QImage IMG_RYNNA2() const { return m_imgRynna2; }
    void setIMG_RYNNA2(const QImage &v);
    QImage IMG_RYNNA3() const { return m_imgRynna3; }
    void setIMG_RYNNA3(const QImage &v);
    QImage IMG_BKG() const { return m_imgBkg; }
    void setIMG_BKG(const QImage &v);
    int Rynna1H() const { return m_rynna1H; }
    void setRynna1H(int v);
    int Rynna3H() const { return m_rynna3H; }
    void setRynna3H(int v);

    // The thumb as it is drawn and hit (tests, gallery).
    QRect ThumbRect() const;

signals:
    void changed();
    // Fired after the frame, before the parts, so an owner can draw under them.
    void painting(QPainter &painter);

protected:
    virtual void Change();
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override { mousePressEvent(e); }
    // A notch moves the bar by the desktop's lines per notch times SmallChange, up to its ends.
    void wheelEvent(QWheelEvent *) override;

private:
    bool vertical() const { return m_kind == osbVertical; }
    int length() const { return vertical() ? height() : width(); }
    int along(const QPointF &p) const { return int(vertical() ? p.y() : p.x()); }
    void storePosition(int v, bool notify);

    TOSBKind m_kind = osbVertical;
    TOSBDrawStyle m_drawStyle = osbStandard;
    bool m_ctrl3D = true;
    int m_min = 1;
    int m_max = 100;
    int m_position = 50;
    int m_smallChange = 1;
    int m_largeChange = 4;
    int m_buttonHeight = 18;
    int m_trackHeight = 18;
    bool m_autoSizeTrack = false;
    int m_minTrackSize = 6;
    int m_lastChange = 0;
    QImage m_imgUp, m_imgDown, m_imgSuwak, m_imgRynna1, m_imgRynna2, m_imgRynna3, m_imgBkg;
    int m_rynna1H = 0;
    int m_rynna3H = 0;
    bool m_mouseDown = false;
    bool m_dragging = false;
    int m_pressedArrow = 0; // -1 top/left arrow, 1 bottom/right arrow
    int m_grab = 0;
    controls::WheelNotches m_wheel;
};
