#pragma once
// TKvGroupFrame: a nine-piece frame around a group of controls ("RAMKA<n>_01".."_09": blue 1,
// white 6, background 2, board 3) or the board of the puzzle (definitions) exercise
// ("RAMKA4_..."), with an optional anti-aliased caption.
#include <QWidget>

#include <functional>

class TKvGroupFrame : public QWidget
{
    Q_OBJECT
public:
    enum TFrameType { ftFrame_Blue, ftFrame_White, ftBackground, ftTablica, ftPuzzle };
    Q_ENUM(TFrameType)

    explicit TKvGroupFrame(QWidget *parent = nullptr);

    TFrameType FrameType() const { return m_frameType; }
    void setFrameType(TFrameType v);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    bool ShowCaption() const { return m_showCaption; }
    void setShowCaption(bool v);
    int CaptionPositionX() const { return m_captionX; }
    void setCaptionPositionX(int v);
    int CaptionPositionY() const { return m_captionY; }
    void setCaptionPositionY(int v);
    int PuzzleWiersze() const { return m_wiersze; }
    void setPuzzleWiersze(int v);
    int PuzzleKolumny() const { return m_kolumny; }
    void setPuzzleKolumny(int v) { m_kolumny = v; }
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &v);

    quint32 SkinHandle() const { return m_skin; }
    Q_INVOKABLE void setSkinHandle(quint32 handle) { m_skin = handle; }

    // The frame of the control's FrameType at W x H onto any painter (the table exercise
    // paints frames into its own pictures). No caption, no OnPaint.
    void DrawFrameTo(QPainter &canvas, int W, int H) const;
    // The puzzle board at the control's own size onto any painter.
    void DrawPuzzleTo(QPainter &canvas) const;

    // Called after the puzzle board is painted, like the paint box's OnPaint.
    std::function<void(QPainter &)> OnPaint;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void drawPuzzle(QPainter &p, int W, int H) const;

    TFrameType m_frameType = ftFrame_Blue;
    QString m_caption;
    bool m_showCaption = false;
    int m_captionX = 20;
    int m_captionY = 4;
    int m_wiersze = 1;
    int m_kolumny = 1;
    QColor m_fontColor = Qt::black;
    quint32 m_skin = 0;
};
