#pragma once
// TALScrollBar: the picture slider of the settings (repetition frequency, learner colour,
// number of cards) and the vertical bar of the exercise choice. Holding an arrow or the track
// steps at once and then every 50 ms while the mouse stays on that area.
#include "controls/ScrollBarMath.h"
#include "controls/WheelScrolling.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop,
                   scBottom, scEndScroll };

class TAlCustomScrollBar : public QWidget
{
    Q_OBJECT
public:
    enum TScrollBarKind { sbHorizontal, sbVertical };
    Q_ENUM(TScrollBarKind)
    using TALScrollbarArea = controls::AlArea;
    static constexpr int RepeatInterval = 50;

    explicit TAlCustomScrollBar(QWidget *parent = nullptr);

    TScrollBarKind Kind() const { return m_kind; }
    void setKind(TScrollBarKind v);
    int Min() const { return m_min; }
    void setMin(int v);
    int Max() const { return m_max; }
    void setMax(int v);
    int Position() const { return m_position; }
    // Clamped to Min .. Max. A value set while the bar is disabled is kept as well.
    void setPosition(int v);
    int PreviousPosition() const { return m_previousPosition; }
    int SmallChange() const { return m_smallChange; }
    void setSmallChange(int v);
    int LargeChange() const { return m_largeChange; }
    void setLargeChange(int v);
    int ButtonWidth() const { return m_buttonWidth; }
    void setButtonWidth(int v);
    int ScrollerWidth() const { return m_scrollerWidth; }
    void setScrollerWidth(int v);
    QColor BarColor() const { return m_barColor; }
    void setBarColor(const QColor &v) { m_barColor = v; update(); }
    QColor ArrowColor() const { return m_arrowColor; }
    void setArrowColor(const QColor &v) { m_arrowColor = v; update(); }
    QColor BorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &v) { m_borderColor = v; update(); }
    QColor Color() const { return m_color; }
    void setColor(const QColor &v) { m_color = v; update(); }

    QImage IMG_UP() const { return m_imgUp; }
    void setIMG_UP(const QImage &v) { m_imgUp = v; update(); }
    QImage IMG_DOWN() const { return m_imgDown; }
    void setIMG_DOWN(const QImage &v) { m_imgDown = v; update(); }
    QImage IMG_SUWAK() const { return m_imgSuwak; }
    void setIMG_SUWAK(const QImage &v) { m_imgSuwak = v; update(); }
    QImage IMG_RYNNA1() const { return m_imgRynna1; }
    void setIMG_RYNNA1(const QImage &v) { m_imgRynna1 = v; update(); }
    QImage IMG_RYNNA2() const { return m_imgRynna2; }
    void setIMG_RYNNA2(const QImage &v) { m_imgRynna2 = v; update(); }
    QImage IMG_RYNNA3() const { return m_imgRynna3; }
    void setIMG_RYNNA3(const QImage &v) { m_imgRynna3 = v; update(); }
    QImage IMG_BKG() const { return m_imgBkg; }
    void setIMG_BKG(const QImage &v) { m_imgBkg = v; update(); }
    int Rynna1_Size() const { return m_rynna1Size; }
    void setRynna1_Size(int v) { m_rynna1Size = v; update(); }
    int Rynna3_Size() const { return m_rynna3Size; }
    void setRynna3_Size(int v) { m_rynna3Size = v; update(); }

    bool mouseInControl() const { return m_mouseIn; }
    bool MouseIsDown() const { return m_mouseIsDown; }
    TALScrollbarArea MouseDownAt() const { return m_mouseDownAt; }
    // The areas as laid out now.
    const controls::AlLayout &Layout() const { return m_layout; }

    // Lets the owner draw an area itself; clearing `continuePaint` skips the bar's own drawing.
    std::function<void(TAlCustomScrollBar *sender, bool &continuePaint, TALScrollbarArea area,
                       QPainter &painter)> OnPaint;
    // Before a position change; the handler may change the new position.
    std::function<void(TAlCustomScrollBar *sender, TScrollCode code, int &scrollPos)> OnScroll;

signals:
    void changed();
    void mouseIn();
    void mouseOut();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void changeEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override { mousePressEvent(e); }
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    // A notch moves the bar by the desktop's lines per notch times SmallChange.
    void wheelEvent(QWheelEvent *) override;

private:
    bool horizontal() const { return m_kind == sbHorizontal; }
    int length() const { return horizontal() ? width() : height(); }
    void relayout();
    void repeatStep();
    void stepArea(TALScrollbarArea area);
    void handleMove(const QPoint &p);
    void paintArea(QPainter &p, TALScrollbarArea area);

    TScrollBarKind m_kind = sbHorizontal;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_previousPosition = 0;
    int m_smallChange = 1;
    int m_largeChange = 5;
    int m_buttonWidth = 18;
    int m_scrollerWidth = 15;
    QColor m_barColor = QColor(0, 0, 0);
    QColor m_arrowColor = QColor(0, 0, 0);
    QColor m_borderColor = QColor(0, 0, 0);
    QColor m_color = QColor(240, 240, 240);
    QImage m_imgUp, m_imgDown, m_imgSuwak, m_imgRynna1, m_imgRynna2, m_imgRynna3, m_imgBkg;
    int m_rynna1Size = 0;
    int m_rynna3Size = 0;
    bool m_mouseIn = false;
    bool m_mouseIsDown = false;
    TALScrollbarArea m_mouseDownAt = TALScrollbarArea::None;
    TALScrollbarArea m_repeatArea = TALScrollbarArea::None;
    QPoint m_lastPoint{-1, -1};
    int m_grab = 0;
    QTimer m_timer{this}; // a child, so that it is found among the bar's children
    controls::AlLayout m_layout;
    controls::WheelNotches m_wheel;
};

class TALScrollBar : public TAlCustomScrollBar
{
    Q_OBJECT
public:
    explicit TALScrollBar(QWidget *parent = nullptr) : TAlCustomScrollBar(parent) {}
};
