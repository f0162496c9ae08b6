#pragma once
// TAALabel: the caption and text label of the screens, drawn anti-aliased by default.
// Auto size is applied when the text, font or width changes, never inside a paint.
#include "controls/TextFit.h"

#include <QWidget>

#include <optional>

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
    // A wrapped caption fitted to the label: a word wider than the label wrapped inside it, the
    // font stepped down to a readable size, and only then the lines that fit kept, marked as
    // cut. Caption() stays the whole text.
    void setFitToSize(bool v);
    // The caption as it is drawn when fitted to the label.
    controls::FittedText Shown() const;
    // The caption's first `length` characters quote a file: when the caption does not show
    // whole in the label, the quote is shortened until it does (0: no quote).
    void setQuotedLength(qsizetype length);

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
    bool m_fitToSize = false;
    qsizetype m_quotedLength = 0;
    struct Fitted {
        QString caption;
        qsizetype quotedLength;
        QFont font;
        QSize size;
        controls::FittedText shown;
    };
    mutable std::optional<Fitted> m_fitted;
};
