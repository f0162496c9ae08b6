#pragma once
// TAALabel: the caption and text label of the screens, drawn anti-aliased by default.
// Auto size is applied when the text, font or width changes, never inside a paint.
#include <QWidget>

class TAALabel : public QWidget
{
    Q_OBJECT
public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    explicit TAALabel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment v);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool v);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool v);
    int ExtraWidth() const { return m_extraWidth; }
    void setExtraWidth(int v);
    bool UseAntiAlias() const { return m_useAntiAlias; }
    void setUseAntiAlias(bool v);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool v);
    QString HintW() const { return m_hintW; }
    void setHintW(const QString &v) { m_hintW = v; }
    QColor Color() const { return m_color; }
    void setColor(const QColor &v);
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &v);

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    void applyAutoSize();
    QRect wrapRect() const;
    unsigned alignFlags() const;

    QString m_caption = QStringLiteral("AntiAliasLabel");
    TAlignment m_alignment = taLeftJustify;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    int m_extraWidth = 0;
    bool m_useAntiAlias = true;
    bool m_transparent = true;
    QString m_hintW;
    QColor m_color = QColor(240, 240, 240);
    QColor m_fontColor = Qt::black;
    bool m_sizing = false;
};
