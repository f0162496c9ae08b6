#pragma once
// TUniLabel: a plain wide-text label with word wrap. CaptionNormal holds UTF-16 code units
// as raw bytes (two per character), shown instead of Caption when UseNormalCaption is set.
#include "controls/TextFit.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

#include <optional>

// A small holder of the label's sentence pieces; emptied when the label goes.
struct TZdanie
{
    QList<QString> Items;
    ~TZdanie() { Items.clear(); }
};

class TUniLabel : public QWidget
{
    Q_OBJECT
public:
    enum TTextAlignH { alLeft, alCenter, alRight };
    Q_ENUM(TTextAlignH)

    explicit TUniLabel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    QByteArray CaptionNormal() const { return m_captionNormal; }
    void setCaptionNormal(const QByteArray &v);
    bool UseNormalCaption() const { return m_useNormalCaption; }
    void setUseNormalCaption(bool v);
    TTextAlignH TextAlignH() const { return m_textAlignH; }
    void setTextAlignH(TTextAlignH v);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool v);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool v);
    QString OnComponent() const { return m_onComponent; }
    void setOnComponent(const QString &v) { m_onComponent = v; }
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &v);

    // The text drawn: Caption, or CaptionNormal read as UTF-16 code units.
    QString DisplayText() const;
    // A wrapped text fitted to the label: the font stepped down to a readable size, and only
    // then the lines that fit kept, the last marked as cut; never a line cut through by the
    // label's edge. DisplayText() stays the whole text.
    bool FitToSize() const { return m_fitToSize; }
    void setFitToSize(bool v);
    // The text as it is drawn when fitted to the label.
    controls::FittedText Shown() const;
    TZdanie &Zdanie() { return m_zdanie; }

signals:
    void clicked();
    void doubleClicked();
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseMoved(QPoint pos);
    void mouseUp(Qt::MouseButton button, QPoint pos);
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    unsigned flags() const;
    void applyAutoSize();

    QString m_caption = QStringLiteral("UniLabel");
    QByteArray m_captionNormal;
    bool m_useNormalCaption = false;
    TTextAlignH m_textAlignH = alLeft;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    QString m_onComponent;
    QColor m_fontColor = Qt::black;
    bool m_fitToSize = false;
    struct Fitted {
        QString text;
        QFont font;
        QSize size;
        controls::FittedText shown;
    };
    mutable std::optional<Fitted> m_fitted;
    TZdanie m_zdanie;
};
